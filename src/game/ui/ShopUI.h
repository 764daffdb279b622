#pragma once
// The shop: eight offer cards (clocks, hearts, a bundle, the opening of all games), the player's
// clocks, stars and hearts, and one confirmation pop-up; confirming grants the card at once. Its one
// event, "back", is answered by the screen flow.
#include <engine/MovieClip.h>
#include <engine/Sprite.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/CanPlayCountUI.h"
#include "game/ui/Screen.h"
#include "game/ui/UiKit.h"

namespace zorvik {

class ShopUI : public Screen {
public:
    static constexpr const char* BACK_CLIP = "com.mc.shopBackMc";
    static constexpr const char* BUY_POP = "com.mc.shopBuyPopUpMc";
    static constexpr const char* ALL_OPEN_POP = "com.mc.HasAllLuck";

    struct Card {
        const char* name;
        double x, y;
        int clocks;  // granted on confirmation
        int hearts;  // granted beyond the cap
        bool openAll;
    };
    static const std::vector<Card>& cards();

    ShopUI();
    // Makes the shop's pictures (its back clip, cards, digits and hearts) ready for showing through
    // `layer`, without showing them.
    static void prepare(const engine::Matrix& layer);

    const engine::MovieClipPtr& back() const { return back_; }
    engine::DisplayObjectPtr card(const std::string& name) const { return getChildByName(name); }
    const UiKit::PopUp& buyPopUp() const { return buy_; }
    const std::shared_ptr<engine::Sprite>& popUpLayer() const { return popLayer_; }
    const UiKit::PopUp& allOpenNotice() const { return allOpen_; }
    const std::shared_ptr<CanPlayCountUI>& hearts() const { return hearts_; }

private:
    void pressCard(const std::string& name);
    void answer(const std::string& button);
    void grant(const Card& card);
    void drawClocks();
    void onDestroy() override;

    engine::MovieClipPtr back_;
    std::shared_ptr<CanPlayCountUI> hearts_;
    std::shared_ptr<engine::Sprite> clockLayer_, starLayer_, popLayer_;
    UiKit::PopUp buy_, allOpen_;
    std::string lastCard_;
};

}  // namespace zorvik
