#pragma once
// The help overlay over a paused round: a dimming cover and the help page of the current game
// (`helpUIMc` frame N for game_N). A tap anywhere closes it and resumes the round.
#include <engine/MovieClip.h>

#include "game/ui/Screen.h"

namespace zorvik {

class HelpUI : public Screen {
public:
    static constexpr const char* HELP_CLIP = "com.common.helpUIMc";
    HelpUI();
    // Makes the current game's help page ready for showing through `layer` (the UI layer's
    // matrix), without showing it.
    static void prepare(const engine::Matrix& layer);

    const engine::MovieClipPtr& page() const { return page_; }

private:
    void onDestroy() override;
    engine::MovieClipPtr page_;
};

}  // namespace zorvik
