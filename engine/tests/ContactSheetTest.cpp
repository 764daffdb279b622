// Draws every symbol of the real asset library into one picture, build/screens/contact-sheet.png,
// so anyone can look at the whole library at once. Clips of up to ten frames show every frame.
#include "AssetFixture.h"

#include <engine/Art.h>
#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Snapshot.h>
#include <engine/Sprite.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

constexpr int CELL_W = 210, CELL_H = 190, COLUMNS = 8, CAPTION_H = 26;
constexpr int MAX_FRAMES_SHOWN = 10;

// Quotes stay as they are because the result goes between tags, not into an attribute. Each input
// character is looked at once, so the ampersand of an inserted entity is not escaped again.
std::string xmlEscaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// Captions are drawn as SVG text through the same art path as the symbols.
DisplayObjectPtr caption(const std::filesystem::path& dir, int index, const std::string& text) {
    const auto file = dir / ("caption" + std::to_string(index) + ".svg");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before SvgArt::load reads it.
    std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " << CELL_W << " " << CAPTION_H
                        << "'><text x='" << CELL_W / 2 << "' y='17' text-anchor='middle' font-family='DejaVu Sans' "
                        << "font-size='12' fill='#6B3E26'>" << xmlEscaped(text) << "</text></svg>";
    return std::make_shared<ArtPicture>(std::vector<PictureRef>{{SvgArt::load(file), 0, 0}});
}

TEST(ContactSheet, EverySymbolOfTheLibraryDrawsWithoutProblems) {
    Library lib(std::filesystem::path(ZORVIK_SOURCE_DIR) / "assets");
    const auto names = lib.linkages();
    ASSERT_FALSE(names.empty());
    struct Cell {
        std::string linkage;
        int frame;
    };
    std::vector<Cell> cells;
    for (auto& n : names) {
        // Frames count from 1. A clip of 10 frames gets 10 cells, one of 11 gets a single cell
        // with its first frame.
        const int frames = lib.symbol(n)->frames;
        for (int f = 1; f <= (frames <= MAX_FRAMES_SHOWN ? frames : 1); ++f) cells.push_back({n, f});
    }
    // Rounds up, so a partly filled last row counts: 17 cells give (17 + 7) / 8 = 3 rows.
    const int rows = (static_cast<int>(cells.size()) + COLUMNS - 1) / COLUMNS;
    const int width = CELL_W * COLUMNS, height = CELL_H * rows;
    Runtime rt(RuntimeOptions{width, height});
    engine::test::AssetFixture captions;

    std::vector<MovieClipPtr> clips;
    for (size_t i = 0; i < cells.size(); ++i) {
        // The division is done on integers before the conversion, so it yields whole rows: cell 10
        // is column 2, row 1, at (420, 190).
        const double cx = CELL_W * double(i % COLUMNS), cy = CELL_H * double(i / COLUMNS);
        auto frame = std::make_shared<Sprite>();
        frame->graphics().beginFill((i / COLUMNS + i % COLUMNS) % 2 ? 0xfff6e0 : 0xffeec8);
        frame->graphics().drawRect(0, 0, CELL_W, CELL_H);
        frame->setPosition(cx, cy);
        rt.stage().addChild(frame);

        auto clip = lib.make(cells[i].linkage);
        clip->gotoAndStop(cells[i].frame);
        // Measured after the frame is chosen, and in the clip's own space, so its position and
        // scale play no part.
        const Rectangle b = clip->getBounds(clip.get());
        // The scale below divides by width and height, so an empty box has to end the test here.
        ASSERT_FALSE(b.isEmpty()) << cells[i].linkage;
        const double room = CELL_H - CAPTION_H - 12;
        const double scale = std::min({1.0, (CELL_W - 12) / b.width, room / b.height});
        clip->setScale(scale);
        // The registration point can lie anywhere in the art, so the scaled centre of the bounds
        // is subtracted. Bounds from 0 to 100 at scale 1 put the clip 50 left of the cell's
        // middle.
        clip->setPosition(cx + CELL_W / 2.0 - (b.x + b.width / 2) * scale,
                          cy + 6 + room / 2 - (b.y + b.height / 2) * scale);
        rt.stage().addChild(clip);
        clips.push_back(clip);

        std::string text = cells[i].linkage;
        if (lib.symbol(cells[i].linkage)->frames > 1) text += "  " + std::to_string(cells[i].frame);
        auto cap = caption(captions.root(), static_cast<int>(i), text);
        cap->setPosition(cx, cy + CELL_H - CAPTION_H);
        rt.stage().addChild(cap);
    }

    OffscreenCanvas canvas(width, height);
    canvas.draw(rt.stage(), 0xffffff);
    // The message after << is evaluated only on failure, so begin() is not dereferenced when there
    // are no problems.
    EXPECT_TRUE(lib.problems().empty()) << "first problem: " << *lib.problems().begin();
    const std::string out = std::string(ZORVIK_SCREENS_DIR) + "/contact-sheet.png";
    ASSERT_TRUE(canvas.savePng(out));
    EXPECT_GT(std::filesystem::file_size(out), 1000u);

    // Every cell shows something besides its backing.
    Image img = canvas.image();
    for (size_t i = 0; i < cells.size(); ++i) {
        const int x0 = CELL_W * int(i % COLUMNS), y0 = CELL_H * int(i / COLUMNS);
        // Two pixels in from the cell's corner lies outside the 6 pixel margin the clips are
        // fitted to, so this samples the backing. The cast keeps the index of a tall sheet out of
        // int range trouble.
        const uint8_t* corner = &img.rgba[(static_cast<size_t>(y0 + 2) * width + x0 + 2) * 4];
        int differing = 0;
        // The scan stops above the caption, whose text would otherwise make an empty cell pass. It
        // takes one pixel in nine, and small colour differences up to a sum of 30 do not count.
        for (int y = y0 + 6; y < y0 + CELL_H - CAPTION_H; y += 3)
            for (int x = x0 + 6; x < x0 + CELL_W - 6; x += 3) {
                const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * width + x) * 4];
                if (std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) + std::abs(p[2] - corner[2]) > 30)
                    ++differing;
            }
        EXPECT_GT(differing, 20) << cells[i].linkage << " frame " << cells[i].frame << " draws nothing";
    }
}

}  // namespace
