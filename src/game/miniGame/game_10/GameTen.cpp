#include "game/miniGame/game_10/GameTen.h"

#include <engine/Library.h>

#include "game/define/Define.h"

namespace zorvik::game_10 {

namespace {
const zorvik::Define::ClassRegistration<GameTen> registration;
// The pool makes a bubble by this name when it has none to hand out.
const zorvik::Define::Registration bubble(GameView::BUBBLE_MC, []() -> engine::DisplayObjectPtr {
    return engine::library().make(GameView::BUBBLE_MC);
});
}  // namespace

}  // namespace zorvik::game_10
