#pragma once
// The about page: one page of the drawn text clip `intro` and a back button ("back").
#include <engine/MovieClip.h>

#include "game/ui/Screen.h"

namespace zorvik {

class AboutUI : public Screen {
public:
    static constexpr const char* BACK_CLIP = "com.mc.aboutBackMc";
    explicit AboutUI(int page);
    // Makes the page's pictures ready for showing through `layer`, without showing them.
    static void prepare(const engine::Matrix& layer, int page);

private:
    // The back clip at `page`, as the screen shows it.
    static engine::MovieClipPtr makeBack(int page);
    void onDestroy() override;
    engine::MovieClipPtr back_;
};

}  // namespace zorvik
