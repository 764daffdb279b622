// On the walk through the hub and a round, every dialog the player meets (the exit question, the
// shop's question, the unlock offers and the question over them, the pause menu, the offer to play
// on with its badge and its price, the clock offer with its cards and the question over it, the
// time-up banner, the level-up pop-ups) has texts that stand out from what they are written on:
// 4.5:1 for body text and 3:1 for large text, and an outlined text by its outline against the
// ground and its fill against the outline (3:1 each).
#include <engine/Art.h>
#include <engine/TextField.h>

#include "../round/HubWalk.h"
#include "../support/Contrast.h"
#include "StageTexts.h"
#include "TextFit.h"
#include "game/ui/ChoseGameUI.h"
#include "game/ui/EndUI.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace zorvik::testing {
namespace {

// One text of a dialog as the player sees it: where, how large on the stage, in what colours.
struct Label {
    std::string text;
    Box box;
    double size;
    bool bold;
    std::string fill, outline;  // "#RRGGBB"; outline "" when it has none
    size_t paintedAfter;        // how many grounds were painted before it
};

struct Ground {
    Box box;
    std::string fill;
};

// The texts of a picture among its solid shapes, in the order the picture paints them.
struct Painted {
    std::vector<std::pair<int, Ground>> grounds;
    std::vector<std::pair<int, SvgText>> texts;
};

std::string hex(uint32_t rgb) {
    char out[8];
    std::snprintf(out, sizeof out, "#%06X", rgb & 0xFFFFFF);
    return out;
}

// The texts and the filled rectangles under `root`, in paint order, on the stage.
class DialogLook {
public:
    explicit DialogLook(const engine::DisplayObject& root) { visit(root, 1); }
    std::vector<Label> labels;
    std::vector<Ground> grounds;

private:
    static Box onStage(const engine::Matrix& m, const Box& b) {
        const auto r = m.apply(engine::Rectangle{b.x, b.y, b.w, b.h});
        return {r.x, r.y, r.width, r.height};
    }
    static const Painted& paintedIn(const std::filesystem::path& file) {
        static std::map<std::string, Painted> known;
        auto [it, fresh] = known.try_emplace(file.string());
        if (fresh) {
            for (auto& g : solidShapes(file)) it->second.grounds.push_back({g.order, {g.box, g.fill}});
            Box vb;
            for (auto& t : measureTexts(file, vb)) it->second.texts.push_back({t.order, t});
            auto byOrder = [](auto& a, auto& b) { return a.first < b.first; };
            std::sort(it->second.grounds.begin(), it->second.grounds.end(), byOrder);
            std::sort(it->second.texts.begin(), it->second.texts.end(), byOrder);
        }
        return it->second;
    }
    void visit(const engine::DisplayObject& o, double alpha) {
        alpha *= o.alpha();
        if (!o.visible() || alpha <= 0.01) return;
        const auto world = o.concatenatedMatrix();
        const double scale = std::sqrt(std::abs(world.determinant()));
        if (auto* field = dynamic_cast<const engine::TextField*>(&o)) field_(*field, scale);
        if (auto* pic = dynamic_cast<const engine::ArtPicture*>(&o)) {
            for (auto& ref : pic->pictures()) {
                if (!ref.art) continue;
                const auto shifted = world * engine::Matrix{1, 0, 0, 1, ref.x, ref.y};
                const auto& painted = paintedIn(ref.art->file());
                auto ground = painted.grounds.begin();
                for (auto& [order, t] : painted.texts) {
                    for (; ground != painted.grounds.end() && ground->first < order; ++ground)
                        grounds.push_back({onStage(shifted, ground->second.box), ground->second.fill});
                    labels.push_back(
                        {t.text, onStage(shifted, t.ink), t.size * scale, t.bold, t.fill, t.outline, grounds.size()});
                }
                for (; ground != painted.grounds.end(); ++ground)
                    grounds.push_back({onStage(shifted, ground->second.box), ground->second.fill});
            }
        }
        if (auto* c = dynamic_cast<const engine::DisplayObjectContainer*>(&o))
            for (auto& kid : c->children()) visit(*kid, alpha);
    }
    // A label drawn as text fields: the front copy, and the copies around it that outline it.
    void field_(const engine::TextField& field, double scale) {
        if (field.text().empty()) return;
        std::string outline;
        if (auto* holder = field.parent()) {
            const engine::TextField* front = nullptr;
            for (auto& kid : holder->children())
                if (auto* f = dynamic_cast<const engine::TextField*>(kid.get()); f && f->text() == field.text()) {
                    if (front && front->color() != f->color()) outline = hex(front->color());
                    front = f;
                }
            if (front != &field) return;  // an outline copy
        }
        labels.push_back({field.text(), stageBox(field), field.size() * scale, field.bold(), hex(field.color()),
                          outline, grounds.size()});
    }
};

class DialogContrastWalk : public HubWalkFixture {
protected:
    // Every text of `dialog` against the last ground painted beneath its middle.
    void look(const engine::DisplayObject* dialog, const std::string& where) {
        ASSERT_TRUE(dialog) << where;
        DialogLook look(*dialog);
        EXPECT_FALSE(look.labels.empty()) << where;
        for (auto& l : look.labels) {
            const double cx = l.box.x + l.box.w / 2, cy = l.box.y + l.box.h / 2;
            const Ground* ground = nullptr;
            for (size_t i = 0; i < l.paintedAfter; ++i) {
                const auto& g = look.grounds[i].box;
                if (cx >= g.x && cx <= g.right() && cy >= g.y && cy <= g.bottom()) ground = &look.grounds[i];
            }
            const std::string what = where + ": \"" + l.text + "\"";
            if (!ground) {
                ADD_FAILURE() << what << " stands on nothing the dialog paints";
                continue;
            }
            if (l.fill == "none") continue;
            ASSERT_TRUE(parseColour(l.fill) && parseColour(ground->fill))
                << what << " " << l.fill << " on " << ground->fill;
            if (said_.count(what + l.fill + ground->fill)) continue;
            said_.insert(what + l.fill + ground->fill);
            if (!l.outline.empty()) {
                EXPECT_GE(contrast(l.outline, ground->fill), 3.0)
                    << what << ": outline " << l.outline << " on " << ground->fill;
                EXPECT_GE(contrast(l.fill, l.outline), 3.0) << what << ": fill " << l.fill << " in " << l.outline;
            } else {
                // Large text: 24 px, or 18.66 px bold, on the stage.
                const bool large = l.size >= 24 || (l.bold && l.size >= 18.66);
                EXPECT_GE(contrast(l.fill, ground->fill), large ? 3.0 : 4.5)
                    << what << " (" << l.size << " px" << (l.bold ? " bold" : "") << "): " << l.fill << " on "
                    << ground->fill;
            }
        }
    }
    std::set<std::string> said_;
};

TEST_F(DialogContrastWalk, EveryDialogsTextsStandOutFromTheirGround) {
    std::set<Stop> looked;
    ASSERT_NO_FATAL_FAILURE(walk([&](Stop stop) {
        auto chose = std::dynamic_pointer_cast<ChoseGameUI>(ui().screen(UIManager::Kind::ChoseGame));
        const engine::DisplayObject* dialog = nullptr;
        switch (stop) {
            case Stop::ExitPrompt:
                dialog = ui().exitPopUp() ? ui().exitPopUp()->clip().get() : nullptr;
                break;
            case Stop::Shop:
                if (auto shop = std::dynamic_pointer_cast<ShopUI>(ui().screen(UIManager::Kind::Shop)))
                    dialog = shop->buyPopUp().clip.get();
                break;
            case Stop::UnlockChoice:
                dialog = chose ? chose->choicePopUp().get() : nullptr;
                break;
            case Stop::UnlockAsk:
                dialog = chose ? chose->confirmPopUp().get() : nullptr;
                break;
            case Stop::PauseMenu:
                dialog = pauseMenu() ? pauseMenu()->menu().get() : nullptr;
                break;
            case Stop::UseClock:
                dialog = runner().useClockPopUp() ? runner().useClockPopUp()->clip().get() : nullptr;
                break;
            case Stop::TimeUp:
                dialog = ui().screen(UIManager::Kind::TimeUp).get();
                break;
            case Stop::ClockOffer:
                dialog = runner().clockShopPopUp() ? runner().clockShopPopUp()->clip().get() : nullptr;
                break;
            case Stop::ClockAsk:
                dialog = runner().confirmPopUp() ? runner().confirmPopUp()->clip().get() : nullptr;
                break;
            case Stop::LevelUp:
                advance(500);  // grown
                dialog = endScreen() ? endScreen()->popUp().clip.get() : nullptr;
                break;
            case Stop::LevelUpNext:
                dialog = endScreen() ? endScreen()->popUp().clip.get() : nullptr;
                break;
            default:
                return;
        }
        looked.insert(stop);
        look(dialog, where(stop));
    }));
    EXPECT_EQ(looked.size(), 11u);
}

}  // namespace
}  // namespace zorvik::testing
