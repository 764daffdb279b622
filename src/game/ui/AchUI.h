#pragma once
// The achievements screen: every achievement of the save record as a slot, twelve to a page (four
// columns by three rows), paged by the swiper with a dot per page; an earned one shows its icon, an
// unearned one an empty slot. A tap on any slot opens a pop-up with the icon and the name. Above the
// grid stand the number earned and the number in all. Its one event is "back".
#include <engine/MovieClip.h>
#include <engine/Sprite.h>

#include <memory>
#include <vector>

#include "effects/ScrollUtils.h"
#include "game/model/vo/AchState.h"
#include "game/ui/Screen.h"
#include "game/ui/UiKit.h"

namespace zorvik {

class AchUI : public Screen {
public:
    static constexpr const char* BACK_CLIP = "com.mc.achBackMc";
    static constexpr const char* ICON_CLIP = "com.mc.gridMc";
    static constexpr const char* EMPTY_CLIP = "com.mc.wGridMc";
    static constexpr const char* DOT_CLIP = "com.mc.pageCircleMc";
    static constexpr const char* POP_CLIP = "com.mc.achPopUpMc";
    static constexpr int ONE_PAGE_NUM = 12;
    static constexpr int COLUMNS = 4;
    static constexpr double SLOT_PITCH = 160;
    static constexpr double PAGE_WIDTH = 1280;
    static constexpr double TAP_SLOP = 10;

    // Pages for `n` records: as many as hold them, never an empty one at the end (one when none).
    static int pageCount(int n) { return n <= 0 ? 1 : (n + ONE_PAGE_NUM - 1) / ONE_PAGE_NUM; }

    AchUI();
    // Makes the screen's pictures (its back clip, the slots the save record shows, the page dots
    // and the digits of the counts) ready for showing through `layer`, without showing them.
    static void prepare(const engine::Matrix& layer);

    int currentPage() const { return page_; }
    const std::vector<engine::MovieClipPtr>& dots() const { return dots_; }
    const std::vector<engine::MovieClipPtr>& slots() const { return slots_; }
    const std::vector<std::shared_ptr<engine::Sprite>>& pages() const { return pages_; }
    const std::shared_ptr<engine::Sprite>& moveLayer() const { return moveLayer_; }
    const engine::MovieClipPtr& back() const { return back_; }
    const UiKit::PopUp& popUp() const { return pop_; }

    // The swiper's page report.
    void moveComplete(int page);

private:
    void openPopUp(const AchState& record);
    void onDestroy() override;

    ScrollUtils scroll_;
    engine::MovieClipPtr back_;
    std::shared_ptr<engine::Sprite> moveLayer_, popLayer_;
    std::vector<std::shared_ptr<engine::Sprite>> pages_;
    std::vector<engine::MovieClipPtr> dots_, slots_;
    UiKit::PopUp pop_;
    engine::Connections popButtons_;
    int page_ = 0;
    int records_ = 0;
};

}  // namespace zorvik
