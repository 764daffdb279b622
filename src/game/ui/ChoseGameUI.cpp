#include "game/ui/ChoseGameUI.h"

#include <engine/Art.h>
#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Tween.h>

#include "game/Game.h"
#include "game/define/Define.h"
#include "game/model/GameModel.h"
#include "game/model/xml/GameXml.h"
#include "game/ui/CanPlayCountUI.h"
#include "game/ui/UiKit.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"
#include "view/NumUtils.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace zorvik {

namespace {

constexpr const char* FONT = NumUtils::FONT_2;
constexpr const char* SOUND_LOCK = "com.c.sound_lock";
constexpr const char* SOUND_UNLOCK = "com.c.sound_unlock";
constexpr double POPUP_SECONDS = 0.2;
constexpr double POPUP_MASK_ALPHA = 0.3;
constexpr double NUDGE_SECONDS = 0.2;
// A lone offer button stands here, near the pop-up's centre line.
constexpr double LONE_BUTTON_X = -8;

GameModel& model() { return GameModel::getInstance(); }
UserData& userData() { return Game::getInstance().userData(); }
int savedState(int code) { return model().userVo.missionState(code - GlobalVars::MIN_GAME_CODE); }

void buttonSound() { SoundManager::playGameMusic("", SoundManager::SOUND_BTN_1); }

// The games of the selection in order: each one's code and its card's picture.
std::vector<std::pair<int, std::string>> gameList() {
    std::vector<std::pair<int, std::string>> list;
    for (auto game : GameXml::getInstance().getXml().children("game"))
        list.emplace_back(game.attribute("code").as_int(), game.attribute("icon").as_string());
    return list;
}

// The card of the game `code` (its picture `icon`), at the frame its saved state shows: open, or
// locked with its lock shut.
engine::MovieClipPtr cardClip(int code, const std::string& icon) {
    // Cards are made by qualified name through the class table (the library when it has none).
    const std::string cls = "com.mc." + icon;
    auto clip = std::dynamic_pointer_cast<engine::MovieClip>(Define::make(cls));
    if (!clip) clip = engine::library().make(cls);
    clip->set("code", code);
    clip->set("missionState", savedState(code));
    if (clip->get<int>("missionState") == 1) {
        clip->gotoAndStop(1);
    } else {
        clip->gotoAndStop(2);
        if (auto lock = clip->child<engine::MovieClip>("mc_lock")) lock->gotoAndStop(1);
    }
    return clip;
}

// An open card's stars: as many as the game's best score earns.
void showStars(engine::MovieClip& clip, int code) {
    const int score = model().userVo.bestScore(code - GlobalVars::MIN_GAME_CODE);
    // The duel is played for the win: its card shows no stars, whatever score a save holds.
    const int stars = code == ChoseGameUI::DUEL_CODE ? 0 : model().changeSocreToStar(code, score);
    auto box = clip.child<engine::MovieClip>("mc_box");
    if (!box) return;
    for (int k = 1; k <= 5; ++k)
        if (auto s = box->getChildByName("star" + std::to_string(k))) s->setVisible(stars > 0 && k <= stars);
}

}  // namespace

void ChoseGameUI::prepare(const engine::Matrix& layer) {
    // Made as the screen makes them, on a scratch parent that is never shown: the back clip at the
    // name of the game it opens on, that game's card and the two either side of it (all three show),
    // and the page dots.
    const auto games = gameList();
    const int last = static_cast<int>(games.size()) - 1;
    const int page = std::clamp(model().choseGamePage, 0, std::max(0, last));
    auto scratch = std::make_shared<engine::Sprite>();
    auto back = engine::library().make(BACK_CLIP);
    if (auto name = back->child<engine::MovieClip>("txt_game_name")) name->gotoAndStop(page + 1);
    scratch->addChild(back);
    for (int i = std::max(0, page - 1); i <= std::min(last, page + 1); ++i) {
        auto clip = cardClip(games[i].first, games[i].second);
        if (clip->currentFrame() == 1) showStars(*clip, games[i].first);
        scratch->addChild(clip);
    }
    for (int frame : {1, 2}) {
        auto dot = engine::library().make("com.mc.pageCircleMc");
        dot->gotoAndStop(frame);
        scratch->addChild(dot);
    }
    engine::prepareArt(*scratch, layer);
}

ChoseGameUI::ChoseGameUI()
    : scroll_(GlobalVars::stage ? GlobalVars::stage : &engine::Runtime::current().stage(), SNAP_SECONDS,
              engine::Ease::Linear, GlobalVars::BACK_WIDTH, GlobalVars::BACK_HEIGHT, "center") {
    setName("choseGameView");
    GameModel& m = model();
    const auto list = gameList();
    const int pages = static_cast<int>(list.size());
    m.choseGamePage = std::clamp(m.choseGamePage, 0, std::max(0, pages - 1));
    const int page = m.choseGamePage;

    // 1. The back clip and its buttons.
    back_ = engine::library().make(BACK_CLIP);
    addChild(back_);
    if (auto name = back_->child<engine::MovieClip>("txt_game_name")) name->gotoAndStop(page + 1);
    if (auto shop = back_->getChildByName("btn_shop_1"))
        connections_ += shop->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) {
            buttonSound();
            dispatchEvent(engine::Event("shop"));
        });
    if (auto backBtn = back_->getChildByName("btn_back"))
        connections_ += backBtn->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) {
            buttonSound();
            dispatchEvent(engine::Event("back"));
        });

    // 2. The cards on the move layer, and the page dots.
    moveLayer_ = std::make_shared<engine::Sprite>();
    moveLayer_->setX(-page * PAGE_WIDTH);
    back_->addChild(moveLayer_);
    std::vector<engine::DisplayObjectPtr> items;
    for (int i = 0; i < pages; ++i) {
        auto card = std::make_unique<Card>();
        card->code = list[i].first;
        card->clip = cardClip(card->code, list[i].second);
        auto& clip = *card->clip;
        clip.setCacheAsBitmap(true);
        clip.setMouseChildren(false);
        if (clip.get<int>("missionState") == 1) {
            noteRest(*card);
            armNudge(*card);
        }
        Card* c = card.get();
        card->click = clip.on<engine::MouseEvent>(
            engine::MouseEvent::CLICK, [this, c](engine::MouseEvent& e) { onCardClick(*c, e.stageX, e.stageY); });
        clip.setPosition(PAGE_WIDTH + PAGE_WIDTH * i, CARD_Y);
        moveLayer_->addChild(card->clip);
        if (clip.currentFrame() == 1) setStar(*card);
        items.push_back(card->clip);
        cards_.push_back(std::move(card));

        auto dot = engine::library().make("com.mc.pageCircleMc");
        dot->setPosition(350 + 45 * i, 738);
        dot->gotoAndStop(i == page ? 2 : 1);
        dot->setInputEnabled(false);
        addChild(dot);
        dots_.push_back(dot);
    }

    // 3. The swiper; the buttons above the move layer.
    scroll_.startScroll(items, moveLayer_, this, SWIPE_DIST, PAGE_WIDTH, PAGE_WIDTH * pages + PAGE_WIDTH,
                        [this](int p) { moveComplete(p); });
    for (auto* name : {"btn_back", "btn_shop_1", "btn_shop_2"})
        if (auto b = back_->getChildByName(name)) back_->setChildIndex(b, back_->numChildren() - 1);
    prepareCards(page);

    // 4. The current card; a game opened since the last visit opens now.
    if (page < pages) {
        Card& current = *cards_[page];
        currentCode_ = current.code;
        if (savedState(current.code) == 2) {
            userData().writeMissionState(current.code - GlobalVars::MIN_GAME_CODE, 1);
            startOpening(current);
        }
    }

    // 5. Stars and clocks.
    auto total = NumUtils::showNum(m.getTotalStar(), 28, FONT, "right", 0.9);
    total->setPosition(1096, 68);
    auto max = NumUtils::showNum(m.getMaxStar(), 28, FONT, "left", 0.9);
    max->setPosition(1157, 68);
    auto clocks = NumUtils::showNum(m.userVo.clockNum, 28, FONT, "left", 0.9);
    clocks->setPosition(763, 68);
    for (auto& row : {total, max}) {
        row->setInputEnabled(false);
        back_->addChild(row);
    }
    clocks->setInputEnabled(false);
    addChild(clocks);

    // 6. Hearts.
    hearts_ = std::make_shared<CanPlayCountUI>();
    hearts_->setPosition(44, 15);
    hearts_->setMouseChildren(false);
    back_->addChild(hearts_);
    connections_ += hearts_->addEventListener(engine::MouseEvent::CLICK, [this](engine::Event&) {
        buttonSound();
        dispatchEvent(engine::Event("shop"));
    });
    heartAnimDone_ = hearts_->addEventListener(CanPlayCountUI::HEART_ANIM_COMPLETE, [this](engine::Event&) {
        heartAnimDone_.disconnect();
        model().currentGameCode = tappedCode_;
        dispatchEvent(engine::Event("next"));
    });
    if (m.userVo.canPlayCount < GlobalVars::FULL_COUNT) hearts_->startTime();

    // 7. The new-player hint towards the second game, newly opened.
    if (m.userVo.isPlayed(1) == 0 && m.userVo.missionState(1) == 2 && page == 0) {
        hint_ = engine::library().make("com.mc.layerPlayer");
        hint_->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
        hint_->setName(HINT_NAME);
        hint_->setInputEnabled(false);
        addChild(hint_);
    }
}

ChoseGameUI::~ChoseGameUI() { destroy(); }

std::shared_ptr<engine::MovieClip> ChoseGameUI::card(int page) const {
    return page >= 0 && page < pageCount() ? cards_[page]->clip : nullptr;
}

std::shared_ptr<engine::MovieClip> ChoseGameUI::dot(int page) const {
    return page >= 0 && page < static_cast<int>(dots_.size()) ? dots_[page] : nullptr;
}

int ChoseGameUI::cardState(int page) const {
    auto c = card(page);
    return c ? c->get<int>("missionState") : 0;
}

ChoseGameUI::Card* ChoseGameUI::cardOf(int code) {
    for (auto& c : cards_)
        if (c->code == code) return c.get();
    return nullptr;
}

int ChoseGameUI::pageOf(int code) const {
    for (int i = 0; i < pageCount(); ++i)
        if (cards_[i]->code == code) return i;
    return -1;
}

void ChoseGameUI::setStar(Card& card) { showStars(*card.clip, card.code); }

void ChoseGameUI::noteRest(Card& card) {
    auto& clip = *card.clip;
    if (auto box = clip.getChildByName("mc_box")) {
        clip.set("boxX", box->x());
        clip.set("boxY", box->y());
    }
    if (auto glow = clip.getChildByName("mc_glow")) {
        clip.set("glowX", glow->x());
        clip.set("glowY", glow->y());
    }
}

void ChoseGameUI::putBack(Card& card) {
    auto& clip = *card.clip;
    if (auto box = clip.getChildByName("mc_box")) {
        engine::Tween::killTweensOf(box.get());
        if (clip.currentFrame() == 1) box->setPosition(clip.get<double>("boxX"), clip.get<double>("boxY"));
    }
    if (auto glow = clip.getChildByName("mc_glow")) {
        engine::Tween::killTweensOf(glow.get());
        if (clip.currentFrame() == 1) glow->setPosition(clip.get<double>("glowX"), clip.get<double>("glowY"));
    }
}

void ChoseGameUI::armNudge(Card& card) {
    card.nudge.clear();
    Card* c = &card;
    card.nudge += card.clip->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this, c](engine::Event&) {
        auto& clip = *c->clip;
        if (c->code != currentCode_ || clip.currentFrame() != 1) return;
        engine::TweenOptions linear;
        linear.ease = engine::Ease::Linear;
        if (auto box = clip.getChildByName("mc_box"))
            scope_.tween(box, NUDGE_SECONDS,
                         {{"x", clip.get<double>("boxX") + 5}, {"y", clip.get<double>("boxY") + 10}}, linear);
        if (auto glow = clip.getChildByName("mc_glow"))
            scope_.tween(glow, NUDGE_SECONDS,
                         {{"x", clip.get<double>("glowX") - 3}, {"y", clip.get<double>("glowY") - 5}}, linear);
    });
    for (auto* type : {engine::MouseEvent::MOUSE_OUT, engine::MouseEvent::MOUSE_UP})
        card.nudge += card.clip->addEventListener(type, [this, c](engine::Event&) { putBack(*c); });
}

void ChoseGameUI::startOpening(Card& card) {
    card.clip->gotoAndStop(3);
    card.unlockSoundPlayed = false;
    card.opening.disconnect();
    Card* c = &card;
    card.opening = scope_.onFrame([this, c] {
        auto& clip = *c->clip;
        auto box3 = clip.currentFrame() == 3 ? clip.child<engine::MovieClip>("mc_box3") : nullptr;
        if (!box3) {
            c->opening.disconnect();
            return;
        }
        if (box3->currentFrame() == UNLOCK_SOUND_FRAME && !c->unlockSoundPlayed) {
            c->unlockSoundPlayed = true;
            SoundManager::playGameMusic("", SOUND_UNLOCK);
        }
        if (box3->atLastFrame()) {
            box3->stop();
            c->opening.disconnect();
            clip.gotoAndStop(1);
            noteRest(*c);
            armNudge(*c);
            setStar(*c);
        }
    });
}

void ChoseGameUI::prepareCards(int page) {
    // Pages nearest the one shown first: a quick swipe reaches them soonest.
    std::vector<Card*> order;
    for (auto& c : cards_) order.push_back(c.get());
    std::stable_sort(order.begin(), order.end(), [this, page](Card* a, Card* b) {
        return std::abs(pageOf(a->code) - page) < std::abs(pageOf(b->code) - page);
    });
    // Rasterising a card's pictures is the costly part of showing it, so every card's are queued
    // to be made while the screen opens (by the art thread, in the window), instead of the frames
    // that slide it in making them mid-swipe. The game's name above the cards changes with the
    // page, so its frames come last.
    prepareCards_ = scope_.onFrame([this, order = std::move(order)] {
        prepareCards_.disconnect();
        // First what stands on the screen as it is (the back, the buttons, the page shown), so even
        // a frame that had not drawn it yet finds it made (the fade before the screen made most).
        engine::prepareArt(*this, concatenatedMatrix());
        engine::ArtHold::Collect into(queued_);
        for (Card* c : order)
            // Shown on the strip at its own place: the strip's transform with the card's.
            engine::prepareArtSoon(*c->clip, moveLayer_->concatenatedMatrix() * c->clip->localMatrix());
        auto name = back_->child<engine::MovieClip>("txt_game_name");
        if (!name) return;
        const int shown = name->currentFrame();
        for (int f = 1; f <= name->totalFrames(); ++f) {
            name->gotoAndStop(f);
            engine::prepareArtSoon(*name, name->concatenatedMatrix());
        }
        name->gotoAndStop(shown);
    });
}

void ChoseGameUI::moveComplete(int page) {
    if (destroyed()) return;
    const int pages = pageCount();
    if (page >= 0 && page < pages) currentCode_ = cards_[page]->code;
    model().choseGamePage = std::clamp(page, 0, std::max(0, pages - 1));
    const int shown = model().choseGamePage;
    if (auto name = back_->child<engine::MovieClip>("txt_game_name")) name->gotoAndStop(shown + 1);
    if (savedState(currentCode_) == 2) {
        userData().writeMissionState(currentCode_ - GlobalVars::MIN_GAME_CODE, 1);
        if (Card* c = cardOf(currentCode_)) startOpening(*c);
        removeHint();
    }
    for (int i = 0; i < static_cast<int>(dots_.size()); ++i) dots_[i]->gotoAndStop(i == shown ? 2 : 1);
}

void ChoseGameUI::removeHint() {
    if (hint_) {
        hint_->removeFromParent();
        hint_.reset();
    }
}

void ChoseGameUI::onCardClick(Card& card, double stageX, double stageY) {
    if (destroyed() || card.code == WISH_CODE) return;  // the coming-soon card leads nowhere
    const double d = scroll_.startX() - globalToLocal({stageX, stageY}).x;
    auto& clip = *card.clip;
    if (!(d > -TAP_SLOP && d < TAP_SLOP)) {  // the click ends a swipe
        if (clip.currentFrame() == 1) putBack(card);
        return;
    }
    if (card.code != currentCode_) return;
    if (clip.currentFrame() == 1) {
        buttonSound();
        if (card.code == DUEL_CODE) {  // the duel costs no heart
            model().currentGameCode = DUEL_CODE;
            dispatchEvent(engine::Event("next"));
        } else if (model().userVo.canPlayCount <= 0) {
            showNotEnoughCount();
        } else {
            spendAndPlay(card);
        }
        return;
    }
    if (savedState(card.code) == 0) addAllUnlockPopUp();
    shakeLock(card);
}

void ChoseGameUI::spendAndPlay(Card& card) {
    card.click.disconnect();  // no second tap while the heart goes
    model().currentGameCode = card.code;
    tappedCode_ = card.code;
    hearts_->playHeartAnim();
    hearts_->addCount(-1);
}

void ChoseGameUI::shakeLock(Card& card) {
    auto lock = card.clip->child<engine::MovieClip>("mc_lock");
    if (!lock) return;
    if (lock->currentFrame() == 1) SoundManager::playGameMusic("", SOUND_LOCK);
    if (card.lockShake.connected()) return;  // already shaking: it goes on from where it stands
    lock->play();
    std::weak_ptr<engine::MovieClip> weak = lock;
    Card* c = &card;
    card.lockShake = scope_.onFrame([c, weak] {
        auto l = weak.lock();
        if (!l || !l->onStage()) {
            c->lockShake.disconnect();
        } else if (l->atLastFrame()) {
            l->gotoAndStop(1);
            c->lockShake.disconnect();
        }
    });
}

// ---- pop-ups ----

void ChoseGameUI::openPopUp(PopUp& pop, const char* linkage) {
    pop.mask = std::make_shared<engine::Sprite>();
    pop.mask->graphics().beginFill(0x000000, POPUP_MASK_ALPHA);
    pop.mask->graphics().drawRect(0, 0, GlobalVars::BACK_WIDTH, GlobalVars::BACK_HEIGHT);
    pop.mask->setCacheAsBitmap(true);
    addChild(pop.mask);
    pop.clip = engine::library().make(linkage);
    pop.clip->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    pop.clip->setScale(0);
    addChild(pop.clip);
    scope_.tween(pop.clip, POPUP_SECONDS, {{"scaleX", 1}, {"scaleY", 1}});
}

void ChoseGameUI::closePopUp(PopUp& pop) {
    pop.buttons.clear();
    if (pop.clip) {
        engine::Tween::killTweensOf(pop.clip.get());
        pop.clip->removeFromParent();
        pop.clip.reset();
    }
    if (pop.mask) {
        pop.mask->removeFromParent();
        pop.mask.reset();
    }
}

void ChoseGameUI::listen(PopUp& pop, const char* button, std::function<void()> action) {
    if (auto b = pop.clip->getChildByName(button))
        pop.buttons +=
            b->addEventListener(engine::MouseEvent::CLICK, [action = std::move(action)](engine::Event&) { action(); });
}

void ChoseGameUI::addAllUnlockPopUp() {
    if (choice_.clip) return;  // one at a time
    openPopUp(choice_, "com.mc.choseUnlockPopUp2");
    const int page = model().choseGamePage;
    // Before the first card there is none: it reads as locked.
    const int previous = cardState(page - 1);
    auto btn1 = choice_.clip->getChildByName("btn_1");
    auto btn2 = choice_.clip->getChildByName("btn_2");
    if (previous == 0) {
        if (btn2) btn2->setX(LONE_BUTTON_X);
        if (btn1) btn1->setVisible(false);
    } else if (page != pageOf(DUEL_CODE)) {
        // both offers
    } else {
        if (btn1) btn1->setX(LONE_BUTTON_X);
        if (btn2) btn2->setVisible(false);
    }
    listen(choice_, "btn_1", [this] {
        buttonSound();
        addChoseUnlockPopUp(Offer::ThisGame);
    });
    listen(choice_, "btn_2", [this] {
        buttonSound();
        addChoseUnlockPopUp(Offer::AllGames);
    });
    listen(choice_, "btn_no", [this] {
        buttonSound();
        closePopUp(choice_);
    });
}

void ChoseGameUI::addChoseUnlockPopUp(Offer offer) {
    if (confirm_.clip) return;
    confirmOffer_ = offer;
    openPopUp(confirm_, "com.mc.shopBuyPopUpMc");
    // The question names the offer it confirms.
    if (auto question = UiKit::clipAt(*confirm_.clip, "mc_text"))
        question->gotoAndStop(offer == Offer::ThisGame ? CONFIRM_THIS_GAME : CONFIRM_ALL_GAMES);
    // One close button on the stage: the choice's own waits beneath until the confirmation goes.
    showChoiceClose(false);
    auto answer = [this](bool yes) {
        buttonSound();
        confirm_.buttons.clear();
        showChoiceClose(true);
        if (yes) {
            closePopUp(choice_);
            if (confirmOffer_ == Offer::ThisGame) unlockCurrent();
            else unlockAll();
        }
        closePopUp(confirm_);
    };
    listen(confirm_, "btn_yes", [answer] { answer(true); });
    listen(confirm_, "btn_no", [answer] { answer(false); });
    listen(confirm_, "btn_close", [answer] { answer(false); });
}

void ChoseGameUI::showChoiceClose(bool shown) {
    if (choice_.clip)
        if (auto close = choice_.clip->getChildByName("btn_no")) close->setVisible(shown);
}

void ChoseGameUI::unlockCurrent() {
    if (savedState(currentCode_) != 0) return;
    userData().writeMissionState(currentCode_ - GlobalVars::MIN_GAME_CODE, 1);
    if (Card* c = cardOf(currentCode_)) {
        c->clip->set("missionState", 1);
        startOpening(*c);
    }
}

void ChoseGameUI::unlockAll() {
    UserData::Group group(userData());  // one durable write for all the openings
    for (auto& c : cards_) {
        const int index = c->code - GlobalVars::MIN_GAME_CODE;
        // The coming-soon card has no place in the save: it stays as it is.
        if (index < 0 || index >= model().totalGameCount || savedState(c->code) != 0) continue;
        if (c->code == currentCode_) {
            userData().writeMissionState(index, 1);
            c->clip->set("missionState", 1);
            startOpening(*c);
        } else {
            userData().writeMissionState(index, 2);
            c->clip->set("missionState", 2);
        }
    }
}

void ChoseGameUI::showNotEnoughCount() {
    if (noHearts_.clip) return;
    openPopUp(noHearts_, "com.mc.notEnoughCountMc");
    listen(noHearts_, "btn_no", [this] {
        buttonSound();
        closePopUp(noHearts_);
    });
    listen(noHearts_, "btn_close", [this] {
        buttonSound();
        closePopUp(noHearts_);
    });
    listen(noHearts_, "btn_yes", [this] {
        buttonSound();
        dispatchEvent(engine::Event("shop"));
    });
}

void ChoseGameUI::onDestroy() {
    heartAnimDone_.disconnect();
    prepareCards_.disconnect();
    queued_.clear();
    if (hearts_) hearts_->destroy();
    connections_.clear();
    for (auto& c : cards_) {
        c->click.disconnect();
        c->nudge.clear();
        c->opening.disconnect();
        c->lockShake.disconnect();
    }
    for (auto* p : {&choice_, &confirm_, &noHearts_}) p->buttons.clear();
    scope_.clear();
    scroll_.destroy();
    removeChildren();
}

}  // namespace zorvik
