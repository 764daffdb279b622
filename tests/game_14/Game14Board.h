#pragma once
// game_14 driven by world ticks for its rule tests: the round on a headless runtime, a count of the
// world timer's ticks, presses that flap, and the pillars arranged where a case needs them.
#include "../pattern/MiniGameFixture.h"

#include <engine/MovieClip.h>
#include <engine/Timer.h>

#include "game/miniGame/game_14/GameFourteen.h"
#include "game/miniGame/game_14/utils/Pool.h"
#include "game/miniGame/game_14/view/GameView.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zorvik::game_14::testing {

class Game14Board : public zorvik::testing::MiniGameFixture {
public:
    // Where flaps are pressed: open board, away from the buttons.
    static constexpr double PRESS_X = 800, PRESS_Y = 500;
    // Pressed every FLAP_EVERY ticks from a flap, the chick swings between its height at the flap
    // and 144 px above it (17 moves: -32, -28, ..., +32 sum to 0).
    static constexpr int FLAP_EVERY = 17;

    // Pillars left in the pool by an earlier test's runtime are not handed to this one.
    static void drainPool() {
        while (Pool::getInstance().size() > 0) Pool::getInstance().pop(PILLAR_CLASS);
    }

    void begin() {
        drainPool();
        take(std::make_shared<GameFourteen>());
        ASSERT_TRUE(board());
        hookTicks();
    }
    void hookTicks() {
        ticks = 0;
        tickCount =
            board()->worldTimer()->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) { ++ticks; });
    }
    std::shared_ptr<GameView> board() { return viewAs<GameView>(); }

    void press() { tap(PRESS_X, PRESS_Y); }
    // Runs the world `n` ticks on (the view's own tick runs before the count's).
    void runTicks(int n) {
        const int until = ticks + n;
        for (int guard = 0; ticks < until && guard < n * GameView::WORLD_MS + 100; ++guard) runtime->advance(1);
        ASSERT_EQ(ticks, until);
    }
    // Runs `n` ticks pressing every FLAP_EVERY ticks (counting from `phase`), with every pair's gap
    // opened around the chick's swing as it comes, so the chick flies on.
    void fly(int n, int& phase) {
        for (int i = 0; i < n; ++i) {
            if (phase++ % FLAP_EVERY == 0) press();
            runTicks(1);
            openGaps();
        }
    }
    // Every pair's gap from OPEN_TOP to OPEN_TOP + 450 (the chick swings between 267 and 411).
    static constexpr double OPEN_TOP = 150;
    void openGaps() {
        for (auto& [upper, lower] : pairs()) {
            if (upper->get<bool>("opened")) continue;
            placeGap(upper, lower, OPEN_TOP);
            upper->set("opened", true);
        }
    }
    void placeGap(const engine::MovieClipPtr& upper, const engine::MovieClipPtr& lower, double top) {
        const double h = upper->height();
        const double shift = top - (upper->y() + h);
        upper->setY(upper->y() + shift);
        lower->setY(lower->y() + shift);
        // A clock of the pair keeps to the middle of the gap.
        for (auto& c : board()->clockLayer()->children())
            if (c->x() == upper->x()) c->setY(top + GameView::PILLAR_Y_SPACE / 2);
    }

    std::vector<engine::MovieClipPtr> pillars() { return clipsOf(*board()->pillarLayer()); }
    std::vector<std::pair<engine::MovieClipPtr, engine::MovieClipPtr>> pairs() {
        std::vector<std::pair<engine::MovieClipPtr, engine::MovieClipPtr>> out;
        auto p = pillars();
        for (size_t i = 0; i + 1 < p.size(); i += 2) out.emplace_back(p[i], p[i + 1]);
        return out;
    }
    int flashes() { return board()->flashLayer()->numChildren(); }

    int ticks = 0;
    engine::Connection tickCount;
};

}  // namespace zorvik::game_14::testing
