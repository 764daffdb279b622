/*
 * Turns what a player decides into queued input, and picks the player for a game code. On each
 * frame the fingers that are due lift first; then, once the wait set by the last look is over, the
 * player looks again and presses through its hands. The hands' own record of which fingers are
 * down changes at once, while the matching input waits in the runtime's queue.
 */
#include "main/players/RoundPlayer.h"

#include <engine/Input.h>

#include "main/players/Game10Player.h"
#include "main/players/Game11Player.h"
#include "main/players/Game12Player.h"
#include "main/players/Game13Player.h"
#include "main/players/Game14Player.h"
#include "main/players/Game15Player.h"
#include "main/players/Game1Player.h"
#include "main/players/Game2Player.h"
#include "main/players/Game3Player.h"
#include "main/players/Game4Player.h"
#include "main/players/Game5Player.h"
#include "main/players/Game6Player.h"
#include "main/players/Game7Player.h"
#include "main/players/Game8Player.h"
#include "main/players/Game9Player.h"

namespace zorvik::players {

void Hands::tap(engine::Point at, int holdMs) {
    down(at);
    // Set after down(), which stores -1 (held). A tap at 1000 ms with 60 gets 1060 and lifts on
    // the first frame at or past that.
    pointer_->upAt = now() + holdMs;
}

void Hands::down(engine::Point at) {
    if (pointer_) up();
    pointer_ = Finger{at, -1};
    lastDownAt_ = now();
    // Captures the runtime and the point rather than the hands, so only the runtime has to outlive
    // the queued call.
    runtime_.post([&rt = runtime_, at] {
        rt.input().pointerMove(at.x, at.y);
        rt.input().pointerDown(at.x, at.y);
    });
}

void Hands::up() {
    if (!pointer_) return;
    // Copied before the reset destroys the finger; the lift happens where the press did.
    const engine::Point at = pointer_->at;
    pointer_.reset();
    runtime_.post([&rt = runtime_, at] { rt.input().pointerUp(at.x, at.y); });
}

void Hands::touch(int id, engine::Point at, int holdMs) {
    if (touches_.count(id)) touchUp(id);
    // Any negative hold becomes -1, held until touchUp(); 0 is due at the next frame() check.
    touches_[id] = Finger{at, holdMs < 0 ? -1 : now() + holdMs};
    lastDownAt_ = now();
    runtime_.post([&rt = runtime_, id, at] { rt.input().touchBegin(id, at.x, at.y); });
}

void Hands::touchUp(int id) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    const engine::Point at = it->second.at;
    touches_.erase(it);
    runtime_.post([&rt = runtime_, id, at] { rt.input().touchEnd(id, at.x, at.y); });
}

void Hands::frame() {
    const int64_t t = now();
    if (pointer_ && pointer_->upAt >= 0 && t >= pointer_->upAt) up();
    for (auto it = touches_.begin(); it != touches_.end();) {
        const int id = it->first;
        const bool due = it->second.upAt >= 0 && t >= it->second.upAt;
        // Step on before touchUp() erases this entry, which would invalidate the iterator.
        ++it;
        if (due) touchUp(id);
    }
}

void Hands::letGo() {
    up();
    while (!touches_.empty()) touchUp(touches_.begin()->first);
}

engine::Point Hands::middle(const engine::DisplayObject& o) {
    const auto b = o.getBounds(&runtime_.stage());
    return {b.x + b.width / 2, b.y + b.height / 2};
}

engine::Point Hands::place(const engine::DisplayObject& o) {
    // x and y are in the parent's coordinates, so the parent converts them.
    return o.parent() ? o.parent()->localToGlobal({o.x(), o.y()}) : engine::Point{o.x(), o.y()};
}

void RoundPlayer::frame() {
    hands_.frame();
    const int64_t now = hands_.now();
    if (now < nextLook_) return;
    // Counted from this frame, not from the time the look was due, so late frames are not caught
    // up: due at 1350, run at 1356 and returning 350, the next is due at 1706.
    nextLook_ = now + look();
}

std::unique_ptr<RoundPlayer> makeRoundPlayer(engine::Runtime& runtime, int code) {
    switch (code) {
        case 10001:
            return std::make_unique<Game1Player>(runtime);
        case 10002:
            return std::make_unique<Game2Player>(runtime);
        case 10003:
            return std::make_unique<Game3Player>(runtime);
        case 10004:
            return std::make_unique<Game4Player>(runtime);
        case 10005:
            return std::make_unique<Game5Player>(runtime);
        case 10006:
            return std::make_unique<Game6Player>(runtime);
        case 10007:
            return std::make_unique<Game7Player>(runtime);
        case 10008:
            return std::make_unique<Game8Player>(runtime);
        // Two even players, so the duel runs its whole clock.
        case 10009:
            // The right one starts 150 ms late, so presses alternate: left at 0 and 300, right at
            // 150 and 450.
            return std::make_unique<Game9Player>(runtime, Game9Player::EVEN_MS, Game9Player::EVEN_MS,
                                                 Game9Player::EVEN_MS / 2);
        case 10010:
            return std::make_unique<Game10Player>(runtime);
        case 10011:
            return std::make_unique<Game11Player>(runtime);
        case 10012:
            return std::make_unique<Game12Player>(runtime);
        case 10013:
            return std::make_unique<Game13Player>(runtime);
        case 10014:
            return std::make_unique<Game14Player>(runtime);
        case 10015:
            return std::make_unique<Game15Player>(runtime);
        default:
            return nullptr;
    }
}

}  // namespace zorvik::players
