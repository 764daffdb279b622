#pragma once
// The settings screen: switches for sound effects (`btn_music`) and music (`btn_bg_music`), and the
// ways to the intro, the about page and back. It talks back by the plain events "back", "anim",
// "info" and "team".
#include <engine/MovieClip.h>

#include "game/ui/Screen.h"

namespace zorvik {

class SetUI : public Screen {
public:
    static constexpr const char* BACK_CLIP = "com.mc.setBackMc";
    SetUI();

private:
    void redrawSwitches();
    void send(const char* type);
    void onDestroy() override;

    engine::MovieClipPtr back_;
};

}  // namespace zorvik
