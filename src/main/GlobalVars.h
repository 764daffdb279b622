#pragma once
// Values every part of the game reads: the stage, its size in device pixels and the design constants.
// Never instantiated.
#include <engine/Stage.h>

namespace zorvik {

class GlobalVars {
public:
    GlobalVars() = delete;

    // The design stage: every position in the game is in these pixels.
    static constexpr int BACK_WIDTH = 1280;
    static constexpr int BACK_HEIGHT = 800;
    // Code of the first game; a game's index in the save's lists is its code minus this.
    static constexpr int MIN_GAME_CODE = 10001;
    // Hearts at a first start and the cap of their regrowth.
    static constexpr int FULL_COUNT = 5;

    // Set by ZorvikMain when it is made; key events, keyboard focus and stage-wide pointer events.
    static inline engine::Stage* stage = nullptr;
    // The stage size in device pixels; set when the main object is made, at the start step and on resize.
    static inline int STAGE_WIDTH = 0;
    static inline int STAGE_HEIGHT = 0;
};

}  // namespace zorvik
