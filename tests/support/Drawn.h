#pragma once
// What one display object adds to the picture: the stage drawn as it stands and again with the
// object hidden, compared pixel by pixel inside the object's box on the stage. Pictures that tests
// save are checked with it, so that a sheet or a screen that lost a piece (an empty picture, a clip
// off the stage, one hidden under another) fails instead of leaving a picture nobody looks at.
#include <engine/DisplayObject.h>
#include <engine/Render.h>
#include <engine/Snapshot.h>
#include <engine/testing/Headless.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace zorvik::testing {

struct WithAndWithout {
    engine::Image shown, behind;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the object's box on the stage, in pixels, clipped to it

    // Calls `f(shown, behind)` with the RGBA of each pixel of the box where the two pictures differ
    // by more than anti-aliasing noise.
    template <class F>
    void forEachChanged(F&& f) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t at = (static_cast<size_t>(y) * shown.width + x) * 4;
                const uint8_t* a = &shown.rgba[at];
                const uint8_t* b = &behind.rgba[at];
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) >= 24) f(a, b);
            }
    }
    int changed() const {
        int n = 0;
        forEachChanged([&](const uint8_t*, const uint8_t*) { ++n; });
        return n;
    }
};

inline WithAndWithout drawWithAndWithout(engine::testing::Headless& runtime, engine::DisplayObject& o,
                                         uint32_t background = 0xffffff) {
    WithAndWithout d;
    const auto box = o.getBounds(&runtime.stage());
    d.shown = runtime.draw(background).image();
    const bool was = o.visible();
    o.setVisible(false);
    d.behind = runtime.draw(background).image();
    o.setVisible(was);
    runtime.draw(background);
    d.x0 = std::clamp(static_cast<int>(std::floor(box.x)), 0, d.shown.width);
    d.y0 = std::clamp(static_cast<int>(std::floor(box.y)), 0, d.shown.height);
    d.x1 = std::clamp(static_cast<int>(std::ceil(box.x + box.width)), 0, d.shown.width);
    d.y1 = std::clamp(static_cast<int>(std::ceil(box.y + box.height)), 0, d.shown.height);
    return d;
}

// The pixels of the stage that `o` changes.
inline int pixelsDrawnBy(engine::testing::Headless& runtime, engine::DisplayObject& o, uint32_t background = 0xffffff) {
    return drawWithAndWithout(runtime, o, background).changed();
}

// Every piece laid out on the stage shows: each of its children changes at least `least` pixels.
inline void expectEachPieceDrawn(engine::testing::Headless& runtime, int least, uint32_t background = 0xffffff) {
    const auto pieces = runtime.stage().children();
    for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_GE(pixelsDrawnBy(runtime, *pieces[i], background), least)
            << "piece " << i << " of " << pieces.size() << " (" << pieces[i]->name() << ") draws nothing to be seen";
}

}  // namespace zorvik::testing
