#pragma once
// The pause menu over a paused round: continue, replay (one heart), leave for the selection or the
// start screen, and the music and effects switches. It makes a hearts widget that it never shows:
// making it brings the heart count up to date, and a replay spends its heart through it.
#include <engine/MovieClip.h>

#include <memory>

#include "game/ui/CanPlayCountUI.h"
#include "game/ui/Screen.h"
#include "game/ui/UiKit.h"

namespace zorvik {

class StopMenuUI : public Screen {
public:
    static constexpr const char* MENU_CLIP = "com.common.stopMenuMc";
    static constexpr const char* REPLAY_POP = "com.mc.replayPOP";
    static constexpr const char* NOT_ENOUGH_POP = "com.mc.notEnoughCountMc";
    // The game fades in from black after a replay.
    static constexpr double REPLAY_FADE_SECONDS = 0.5;
    StopMenuUI();

    const engine::MovieClipPtr& menu() const { return menu_; }
    const UiKit::PopUp& replayPopUp() const { return replay_; }
    const UiKit::PopUp& notEnoughPopUp() const { return notEnough_; }

private:
    void redrawSwitches();
    void askReplay();
    void replay();
    void leaveFor(void (*open)());
    void focusLayer();
    void onDestroy() override;

    engine::MovieClipPtr menu_;
    std::shared_ptr<CanPlayCountUI> hearts_;
    UiKit::PopUp replay_, notEnough_;
    engine::Connections popUpButtons_;
};

}  // namespace zorvik
