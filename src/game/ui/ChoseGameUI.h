#pragma once
// The game selection: a carousel of game cards, one per page, swiped with the page swiper. Tapping the
// centred open card spends a heart (the duel is free) and asks for the game with "next"; a locked card
// shakes its lock and offers to open this game or all games. Games opened since the last visit play
// their opening when the player first reaches their page. "back" and "shop" lead away.
#include <engine/Art.h>
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>

#include "effects/ScrollUtils.h"
#include "game/ui/Screen.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvik {

class CanPlayCountUI;

class ChoseGameUI : public Screen {
public:
    static constexpr const char* BACK_CLIP = "com.mc.choseBackMc";
    static constexpr double PAGE_WIDTH = 640;
    static constexpr double CARD_Y = 480;
    // A click counts as a tap only when the pointer moved strictly less than this sideways.
    static constexpr double TAP_SLOP = 10;
    static constexpr double SWIPE_DIST = 300;
    static constexpr double SNAP_SECONDS = 0.4;
    // The frames of the confirmation's question for the two unlock offers.
    static constexpr const char* CONFIRM_THIS_GAME = "thisGame";
    static constexpr const char* CONFIRM_ALL_GAMES = "allGames";
    static constexpr int DUEL_CODE = 10009;
    static constexpr int WISH_CODE = 10016;
    // The frame of the opening animation that plays its sound.
    static constexpr int UNLOCK_SOUND_FRAME = 15;
    static constexpr const char* HINT_NAME = "新手引导";

    enum class Offer { ThisGame, AllGames };

    ChoseGameUI();
    // Makes the pictures the screen first shows (its back clip, the card of the game it opens on and
    // its neighbours, the page dots) ready for showing through `layer`, without showing them.
    static void prepare(const engine::Matrix& layer);
    ~ChoseGameUI() override;

    // The swiper's page report.
    void moveComplete(int page);

    int pageCount() const { return static_cast<int>(cards_.size()); }
    int currentCode() const { return currentCode_; }
    const std::shared_ptr<engine::MovieClip>& back() const { return back_; }
    const std::shared_ptr<engine::Sprite>& moveLayer() const { return moveLayer_; }
    const std::shared_ptr<CanPlayCountUI>& hearts() const { return hearts_; }
    std::shared_ptr<engine::MovieClip> card(int page) const;
    std::shared_ptr<engine::MovieClip> dot(int page) const;
    // The in-memory state of the card on `page`; 0 outside the list.
    int cardState(int page) const;
    // The pop-ups while open, else null.
    const std::shared_ptr<engine::MovieClip>& choicePopUp() const { return choice_.clip; }
    const std::shared_ptr<engine::MovieClip>& confirmPopUp() const { return confirm_.clip; }
    const std::shared_ptr<engine::MovieClip>& noHeartsPopUp() const { return noHearts_.clip; }
    ScrollUtils& scroll() { return scroll_; }

protected:
    void onDestroy() override;

private:
    struct Card {
        std::shared_ptr<engine::MovieClip> clip;
        int code = 0;
        engine::Connection click;
        engine::Connections nudge;
        engine::Connection opening;
        engine::Connection lockShake;
        bool unlockSoundPlayed = false;
    };
    struct PopUp {
        std::shared_ptr<engine::MovieClip> clip;
        std::shared_ptr<engine::Sprite> mask;
        engine::Connections buttons;
    };

    Card* cardOf(int code);
    int pageOf(int code) const;
    void setStar(Card& card);
    void noteRest(Card& card);
    void armNudge(Card& card);
    void putBack(Card& card);
    void startOpening(Card& card);
    void onCardClick(Card& card, double stageX, double stageY);
    void shakeLock(Card& card);
    void spendAndPlay(Card& card);
    void addAllUnlockPopUp();
    void addChoseUnlockPopUp(Offer offer);
    void showNotEnoughCount();
    void unlockCurrent();
    void unlockAll();
    void openPopUp(PopUp& pop, const char* linkage);
    void closePopUp(PopUp& pop);
    void showChoiceClose(bool shown);
    void listen(PopUp& pop, const char* button, std::function<void()> action);
    void removeHint();
    void prepareCards(int page);

    std::shared_ptr<engine::MovieClip> back_;
    std::shared_ptr<engine::Sprite> moveLayer_;
    std::vector<std::unique_ptr<Card>> cards_;
    std::vector<std::shared_ptr<engine::MovieClip>> dots_;
    std::shared_ptr<CanPlayCountUI> hearts_;
    std::shared_ptr<engine::MovieClip> hint_;
    engine::Connection heartAnimDone_;
    engine::Connection prepareCards_;
    // What it queued to be made while it opens, held while it stands: the names of pages not shown
    // yet are then not let go as pictures nothing shows before a swipe shows them.
    engine::ArtHold queued_;
    int currentCode_ = 0;
    int tappedCode_ = 0;
    Offer confirmOffer_ = Offer::ThisGame;
    PopUp choice_, confirm_, noHearts_;
    ScrollUtils scroll_;
    engine::Connections connections_;
};

}  // namespace zorvik
