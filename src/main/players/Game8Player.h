#pragma once
// game_8: two fingers on the tray buttons. The player reads where each ball will come down once it
// is on its way down (and when, from its speed), and where each clock falls; it plans the tray
// through the next landings and clocks, keeps a clock (seconds more to play) over a ball when it
// cannot have both, and lets a button go a little early, since the tray runs on for a tenth of a
// second. A press on the board sets the round off.
#include <engine/MovieClip.h>

#include "game/miniGame/game_8/view/GameView.h"
#include "main/players/RoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace zorvik::players {

class Game8Player : public PlayerOf<game_8::GameView> {
public:
    // Planned with less than the tray's speed and less than the boxes' reach, for a margin.
    static constexpr double PLAN_SPEED = 400;
    static constexpr double BALL_REACH = 80, CLOCK_REACH = 90;
    // Where a clock's middle is when its touch box meets the tray's (the middle of that stretch).
    static constexpr double CLOCK_MEET_Y = 583;
    // Let go this far before the goal: the 100 ms run-on covers it.
    static constexpr double LET_GO = 45;
    static constexpr int LEFT_ID = 11, RIGHT_ID = 12;
    using PlayerOf::PlayerOf;

protected:
    // Looks and moves its fingers every frame.
    int look(game_8::GameView& v) override {
        if (!v.isClicked()) {
            hands().tap(Hands::onStage(v, 640, 300));
            return 0;
        }
        const double x = v.tray()->x();
        const double goal = plan(v, x);
        int want = 0;
        if (goal > x + LET_GO) want = 1;
        if (goal < x - LET_GO) want = -1;
        if (want == holding_) return 0;
        if (holding_ != 0) hands().touchUp(holding_ > 0 ? RIGHT_ID : LEFT_ID);
        if (want != 0)
            hands().touch(want > 0 ? RIGHT_ID : LEFT_ID, hands().middle(*(want > 0 ? v.rightButton() : v.leftButton())),
                          -1);
        holding_ = want;
        return 0;
    }

private:
    struct Need {
        double at;  // ms on the runtime clock
        double lo, hi;
        bool clock;
    };

    double plan(game_8::GameView& v, double x) {
        using game_8::GameView;
        const double now = static_cast<double>(hands().now());
        std::vector<Need> needs;
        for (auto& c : v.thingLayer()->children()) {
            auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c);
            if (!clip || clip == v.tray()) continue;
            if (clip->linkage() == GameView::CLOCK_MC) {
                if (!v.moving(clip.get()) || clip->y() > CLOCK_MEET_Y) continue;
                const double at = now + (CLOCK_MEET_Y - clip->y()) / 415.0 * 1000;
                needs.push_back({at, clip->x() - CLOCK_REACH, clip->x() + CLOCK_REACH, true});
            } else if (clip->has("targetX")) {
                const int l = clip->get<int>("targetX");
                if (clip->x() >= l) continue;
                auto [it, fresh] = seen_.try_emplace(std::weak_ptr<engine::DisplayObject>(clip), now);
                const double at = it->second + (l + 180) * clip->get<double>("time") / 210 * 1000;
                needs.push_back({at, l - BALL_REACH, l + BALL_REACH, false});
            }
        }
        std::sort(needs.begin(), needs.end(), [](const Need& a, const Need& b) { return a.at < b.at; });
        std::vector<Need> chosen;
        for (const auto& n : needs) {
            chosen.push_back(n);
            if (feasible(x, now, chosen)) continue;
            chosen.pop_back();
            if (!n.clock) continue;
            // A clock is worth several balls: give up the latest balls before it instead.
            std::vector<Need> kept = chosen;
            bool fits = false;
            while (!fits && !kept.empty()) {
                auto ball = std::find_if(kept.rbegin(), kept.rend(), [](const Need& k) { return !k.clock; });
                if (ball == kept.rend()) break;
                kept.erase(std::next(ball).base());
                kept.push_back(n);
                fits = feasible(x, now, kept);
                if (!fits) kept.pop_back();
            }
            if (fits) chosen = kept;
        }
        if (chosen.empty()) return x;
        const Need& first = chosen.front();
        const double lo = clampX(first.lo), hi = clampX(first.hi);
        // Inside the first need, lean towards the next one.
        double aim = chosen.size() > 1 ? (chosen[1].lo + chosen[1].hi) / 2 : (lo + hi) / 2;
        aim = std::clamp(aim, lo + 10, std::max(lo + 10, hi - 10));
        const double reach = PLAN_SPEED * std::max(0.0, first.at - now) / 1000;
        if (std::abs(aim - x) > reach) aim = std::clamp(x, lo + 10, std::max(lo + 10, hi - 10));
        return aim;
    }

    static double clampX(double x) { return std::clamp(x, game_8::GameView::TRAY_MIN_X, game_8::GameView::TRAY_MAX_X); }

    static bool feasible(double x, double now, const std::vector<Need>& needs) {
        std::vector<Need> sorted = needs;
        std::sort(sorted.begin(), sorted.end(), [](const Need& a, const Need& b) { return a.at < b.at; });
        double p = x, t = now;
        for (const auto& n : sorted) {
            const double lo = clampX(n.lo), hi = clampX(n.hi);
            if (lo > hi) return false;
            const double reach = PLAN_SPEED * std::max(0.0, n.at - t) / 1000;
            const double to = std::clamp(p, lo, hi);
            if (std::abs(to - p) > reach) return false;
            p = to;
            t = std::max(t, n.at);
        }
        return true;
    }

    int holding_ = 0;
    // When each ball was first seen on its way down (so, when its second leg began).
    std::map<std::weak_ptr<engine::DisplayObject>, double, std::owner_less<>> seen_;
};

}  // namespace zorvik::players
