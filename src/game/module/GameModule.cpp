#include "game/module/GameModule.h"

#include <engine/Art.h>
#include <engine/DisplayObjectContainer.h>
#include <engine/Library.h>
#include <engine/Memory.h>

#include "ConstVar.h"
#include "events/AchCount.h"
#include "events/ActionEvent.h"
#include "events/ActionEvent2.h"
#include "events/InfoEvent.h"
#include "game/Game.h"
#include "game/layer/BlackCover.h"
#include "game/layer/LayerManger.h"
#include "game/model/DealAch.h"
#include "game/model/GameModel.h"
#include "game/model/xml/GameXml.h"
#include "game/ui/EndUI.h"
#include "game/ui/HelpUI.h"
#include "game/ui/TimeUpUI.h"
#include "game/ui/manager/UIManager.h"
#include "main/GlobalVars.h"
#include "mini/MiniGameView.h"
#include "sound/SoundManager.h"
#include "view/NumUtils.h"

namespace zorvik {

namespace {

GameModel& model() { return GameModel::getInstance(); }
UserData& userData() { return Game::getInstance().userData(); }
engine::Sprite& uiLayer() { return *LayerManger::getInstance().uiLayer(); }
void buttonSound() { SoundManager::playGameMusic("", SoundManager::SOUND_BTN_1); }

void closeOverlay(UIManager::Kind kind) {
    if (auto s = UIManager::getInstance().screen(kind)) {
        s->destroy();
        s->removeFromParent();
    }
}

}  // namespace

GameModule::~GameModule() {
    gameEvents_.clear();
    countDownScope_.clear();
}

// ---- the round ----

void GameModule::dealModule(const engine::DisplayObjectPtr& game) {
    const int index = model().currentGameCode - GlobalVars::MIN_GAME_CODE;
    const int played = model().userVo.isPlayed(index);

    gameEvents_.clear();
    module = std::dynamic_pointer_cast<IMiniGame>(game);
    if (!module) return;
    gameEvents_ += game->addEventListener(ConstVar::GAME_OVER, [this](engine::Event& e) { onGameOver(e); });
    gameEvents_ +=
        game->addEventListener(ConstVar::GAME_STOP, [](engine::Event&) { UIManager::getInstance().addStopMenuUI(); });
    gameEvents_ +=
        game->addEventListener(ConstVar::GAME_HELP, [](engine::Event&) { UIManager::getInstance().addHelpUI(); });
    gameEvents_ += game->addEventListener(ConstVar::GAME_SCORE_CHANGE, [this](engine::Event& e) {
        if (auto* a = e.as<ActionEvent>()) fillStars(a->score);
    });
    gameEvents_ += game->addEventListener(ConstVar::SEND_NEW_COUNT, [this](engine::Event& e) { onSendNewCount(e); });

    moduleStart();

    if (played == 0 && module) {
        // The flag is saved before the overlay opens, so leaving now still counts as played.
        userData().writePlayedArr(index, 1);
        module->stop(false, false);
        UIManager::getInstance().addHelpUI();
    }
}

void GameModule::moduleStart() {
    if (!module) return;
    model().currentStep = "game";
    SoundManager::playBgMusic("", SoundManager::SOUND_MISSION_1);
    countDownValue_ = COUNT_DOWN_FROM;
    _count = OFFERS;
    removeStars();
    // Held for the call: a game may end its round while it starts.
    auto game = module;
    game->start();
    if (model().currentGameCode != DUEL_CODE && module == game) {
        if (auto container = std::dynamic_pointer_cast<engine::DisplayObjectContainer>(game)) {
            for (int i = 0; i < STAR_COUNT; ++i) {
                auto meter = engine::library().make(SHOW_STAR_MC);
                meter->setPosition(STAR_X + STAR_STEP * i, STAR_Y);
                container->addChild(meter);
                stars_.push_back(meter);
                partialFill(meter, 0);
            }
        }
    }
    model().unlockNewAch.clear();
    if (auto shown = std::dynamic_pointer_cast<engine::DisplayObject>(game); shown && module == game)
        prepareRound(*shown);
}

void GameModule::prepareAhead() {
    // While the loading screen stands (two seconds at least) the frames have time to spare: what
    // the round will show is made over them, a little each frame, instead of all in the frame the
    // round opens in. Its board is not built yet (a view may wait for the stage): the pictures of
    // the game's own family are, as its symbols show them, held until the round opens: what its
    // board shows is then held by the board, the rest goes as unused art goes.
    // Even noting what to make costs: the cues' clips alone take some 6 ms to build, on top of the
    // frame that takes the selection down and puts the loading screen up. So each piece is noted
    // in a frame of its own, one after the other.
    aheadScope_.clear();
    aheadPieces_ = cuePieces();
    aheadPieces_.push_back(
        [] { MiniGameView::prepareFurniture(LayerManger::getInstance().gameLayer()->concatenatedMatrix()); });
    aheadArt_.clear();
    aheadScope_.delayedCall(0, [this] { prepareNextPiece(); });
}

void GameModule::prepareNextPiece() {
    const engine::Matrix board = LayerManger::getInstance().gameLayer()->concatenatedMatrix();
    if (!aheadPieces_.empty()) {
        {
            engine::ArtHold::Collect into(aheadArt_);
            engine::PrepareLater later;
            aheadPieces_.front()();
        }
        aheadPieces_.erase(aheadPieces_.begin());
        aheadScope_.delayedCall(0, [this] { prepareNextPiece(); });
        return;
    }
    roundArt_ = std::move(aheadArt_);
    engine::ArtHold family;
    {
        engine::ArtHold::Collect into(family);
        engine::library().prepareFamilySoon(
            "com.game_" + std::to_string(model().currentGameCode - GlobalVars::MIN_GAME_CODE + 1), board);
    }
    familyArt_ = std::move(family);
}

void GameModule::prepareRound(const engine::DisplayObject& game) {
    // The round's first frame shows the whole board and its star meters; what it shows on cue (the
    // help page, the time-up, the offers of extra time, the end page) comes in over a full stage.
    // Rasterised in those frames, they take many times a frame's budget; made now, while the round
    // opens, those frames only draw. Nothing shows most of it until then: the round holds it. What
    // the loading screen made ahead is found made (and is held on by the new hold before the old
    // lets it go).
    engine::ArtHold held;
    {
        engine::ArtHold::Collect into(held);
        engine::prepareArt(game, game.concatenatedMatrix());
        prepareCues();
    }
    roundArt_ = std::move(held);
    familyArt_.clear();
}

void GameModule::prepareCues() {
    for (const auto& piece : cuePieces()) piece();
}

std::vector<std::function<void()>> GameModule::cuePieces() {
    const bool duel = model().currentGameCode == DUEL_CODE;
    auto layer = [] { return uiLayer().concatenatedMatrix(); };
    std::vector<std::function<void()>> pieces;
    pieces.push_back([layer] {
        HelpUI::prepare(layer());
        TimeUpUI::prepare(layer());
    });
    if (!duel) {
        pieces.push_back([layer] {
            // The star meters of the board.
            auto meter = engine::library().make(SHOW_STAR_MC);
            engine::prepareArt(*meter, layer());
        });
        pieces.push_back([layer] {
            // The use-clock offer with every cost its button shows and every digit of the clock count.
            auto useClock = RoundPopUp::prepare(USE_CLOCK_UI, layer());
            useClock->addChild(clockCountRow(1234567890));
            auto cost = useClock->child<engine::MovieClip>("btn_yes.mc_count");
            for (int f = 1; f <= (cost ? cost->totalFrames() : 1); ++f) {
                if (cost) cost->gotoAndStop(f);
                engine::prepareArt(*useClock, layer() * useClock->localMatrix());
            }
        });
        pieces.push_back([layer] { RoundPopUp::prepare(CLOCK_SHOP, layer()); });
    }
    pieces.push_back([layer] {
        // The banner an achievement earned mid-round slides in with, under the name of each of
        // this game's achievements not yet earned (it only slides: one size serves all its frames).
        const int game = model().currentGameCode - GlobalVars::MIN_GAME_CODE + 1;
        auto pop = engine::library().make(GET_ACH_POP);
        auto name = pop->child<engine::MovieClip>("mc_anim.mc_ach_name");
        for (const AchState& a : *model().userVo.achStateArr) {
            if (a.state != 0 || a.code / DealAch::CODES_PER_GAME != game) continue;
            if (name) name->gotoAndStop("ach_" + std::to_string(a.code));
            engine::prepareArt(*pop, layer());
        }
    });
    pieces.push_back([layer, duel] { EndUI::prepare(duel ? 1 : 0, layer()); });
    return pieces;
}

void GameModule::disposModule(int type) {
    // The end page's prepared pictures stay held until the page shows them.
    engine::ArtHold endPage = std::move(roundArt_);
    closeRound();
    UIManager::getInstance().addEndUI(model().gameScore, type);
}

void GameModule::closeRound() {
    // Nothing of the round may stay behind to act on a round that no longer exists: the in-round
    // overlays and whatever the extra-time flow still shows go with it.
    closeOverlay(UIManager::Kind::StopMenu);
    closeOverlay(UIManager::Kind::Help);
    closeOverlay(UIManager::Kind::TimeUp);
    closeExtraTime();
    removeStars();
    LayerManger::getInstance().gameLayer()->removeChildren();
    roundArt_.clear();
    if (module) {
        gameEvents_.clear();
        auto game = std::move(module);
        module.reset();
        game->dispose();
    }
    // The round's objects and art are gone: their pages go back to the system rather than stay
    // resident until another round happens to reuse them.
    engine::releaseFreedMemory();
}

void GameModule::onGameOver(engine::Event& event) {
    if (auto* duel = event.as<ActionEvent2>()) {
        model().gameScore = duel->score;
        if (duel->state == 0) UIManager::getInstance().addTimeUpUI("end", 1);
        else disposModule(1);
        return;
    }
    auto* action = event.as<ActionEvent>();
    model().gameScore = action ? action->score : 0;
    std::string kind = "end";
    if (_count > 0) {
        kind = "item";
        --_count;
    }
    UIManager::getInstance().addTimeUpUI(kind, 0);
}

// ---- star meters ----

void GameModule::fillStars(int score) {
    if (stars_.size() != STAR_COUNT || score < 0) return;
    auto info = GameXml::getInstance().getGameInfo(model().currentGameCode);
    if (!info || info->scoreArr.size() < STAR_COUNT) return;
    const auto& t = info->scoreArr;
    const double s = score;
    if (score >= t[4]) {
        makeFull(stars_[4]);
        return;
    }
    // The meter whose threshold the score has not reached yet fills in part; the one before it is full.
    for (int i = 4; i >= 1; --i) {
        if (score >= t[i - 1]) {
            partialFill(stars_[i], (s - t[i - 1]) / (t[i] - t[i - 1]));
            makeFull(stars_[i - 1]);
            return;
        }
    }
    partialFill(stars_[0], s / t[0]);
}

void GameModule::partialFill(const engine::MovieClipPtr& meter, double fraction) {
    auto star = meter->child<engine::MovieClip>("mc_star");
    auto mask = meter->getChildByName("mc_mask");
    if (mask) {
        mask->setScaleX(fraction);
        mask->setVisible(true);
    }
    if (star) {
        star->setMask(mask);
        star->gotoAndStop(1);
    }
    meter->set("hasPlay", false);
}

void GameModule::makeFull(const engine::MovieClipPtr& meter) {
    auto star = meter->child<engine::MovieClip>("mc_star");
    auto mask = meter->getChildByName("mc_mask");
    if (mask) mask->setScaleX(1);
    if (meter->get<bool>("hasPlay")) return;
    SoundManager::playGameMusic("", SOUND_GET_STAR);
    if (star) {
        star->setMask(nullptr);
        star->gotoAndStop(2);
    }
    if (mask) mask->setVisible(false);
    if (star) {
        if (auto burst = star->child<engine::MovieClip>("mc_anim")) {
            std::weak_ptr<engine::MovieClip> weak = burst;
            burst->addFrameScript(burst->totalFrames(), [weak] {
                if (auto b = weak.lock()) b->stop();
            });
            burst->gotoAndPlay(1);
        }
    }
    meter->set("hasPlay", true);
}

void GameModule::removeStars() {
    for (auto& meter : stars_) meter->removeFromParent();
    stars_.clear();
}

// ---- achievements ----

void GameModule::onSendNewCount(engine::Event& event) {
    auto* info = event.as<InfoEvent>();
    const AchCount* ach = info ? info->objAs<AchCount>() : nullptr;
    if (!ach) return;
    int reached = 0;
    if (ach->save) {
        userData().addAchCount(ach->code, ach->count);
        if (model().getAchState(ach->code) == 0)
            reached = DealAch::getInstance().checkReach(ach->code, model().userVo.achCount(ach->code));
    } else if (model().getAchState(ach->code) == 0) {
        reached = DealAch::getInstance().checkReach(ach->code, ach->count);
    }
    // Announced only when the save has a record to mark: nothing is shown that was not kept.
    if (reached == 0 || !userData().writeAchState(reached)) return;
    model().unlockNewAch.push_back(reached);
    showAchPop(reached);
    userData().pushUnclickedAch(reached);
}

void GameModule::showAchPop(int code) {
    SoundManager::playGameMusic("", SOUND_GET_ACH_POP);
    achPops_.emplace_back();
    AchPop* pop = &achPops_.back();
    pop->clip = engine::library().make(GET_ACH_POP);
    pop->label = "ach_" + std::to_string(code);
    pop->clip->set("label", pop->label);
    auto showName = [pop] {
        if (auto name = pop->clip->child<engine::MovieClip>("mc_anim.mc_ach_name")) name->gotoAndStop(pop->label);
    };
    showName();
    pop->clip->setPosition(GlobalVars::BACK_WIDTH / 2.0, 0);
    LayerManger::getInstance().topLayer()->addChild(pop->clip);
    pop->scope.onFrame([this, pop, showName] {
        showName();
        if (pop->clip->atLastFrame()) endAchPop(pop);
    });
}

void GameModule::endAchPop(AchPop* pop) {
    pop->clip->stop();
    pop->clip->removeFromParent();
    pop->scope.clear();
    achPops_.remove_if([pop](const AchPop& p) { return &p == pop; });
}

// ---- extra time ----

void GameModule::addUseItemUI() {
    if (_count >= 2 && _count <= 4) _needClockNum = OFFER_COSTS[4 - _count];
    if (model().userVo.clockNum >= _needClockNum || _count <= 1) openUseClock();
    else openClockShop();
}

void GameModule::closePopUp(std::shared_ptr<RoundPopUp>& popUp) {
    if (!popUp) return;
    auto p = std::move(popUp);
    popUp.reset();
    p->close();
}

std::shared_ptr<RoundPopUp> GameModule::openPopUp(std::shared_ptr<RoundPopUp>& slot, const char* linkage,
                                                  double coverAlpha) {
    // A pop-up still held from before goes from the display too, not only from our hands.
    closePopUp(slot);
    slot = std::make_shared<RoundPopUp>(linkage, coverAlpha);
    uiLayer().addChild(slot);
    return slot;
}

void GameModule::openUseClock() {
    auto pop = openPopUp(useClock_, USE_CLOCK_UI, COVER_ALPHA);
    const int n = offer();
    if (auto yes = pop->button("btn_yes")) {
        yes->gotoAndStop(1);
        if (auto count = yes->child<engine::MovieClip>("mc_count")) count->gotoAndStop(n);
    }
    pop->pressLook("btn_yes");
    pop->onClick("btn_yes", [this] {
        if (_count >= 2) {
            closeUseClock();
            countDownValue_ = COUNT_DOWN_FROM;
            userData().addClockNum(-_needClockNum);
            startCountDown();
        } else {
            openTimeIsAdd();
        }
    });
    pop->onClick("btn_no", [this] {
        closeUseClock();
        buttonSound();
        disposModule();
    });
    auto decoration = pop->clip()->getChildByName("mc_num");
    if (n > 3) {
        if (decoration) decoration->setVisible(false);
    } else {
        if (decoration) decoration->setVisible(true);
        auto clocks = clockCountRow(model().userVo.clockNum);
        clocks->setName("clockCount");
        clocks->setInputEnabled(false);
        pop->clip()->addChild(clocks);
    }
}

std::shared_ptr<engine::Sprite> GameModule::clockCountRow(int clocks) {
    auto row = NumUtils::showNum(clocks, CLOCK_COUNT_SPACING, NumUtils::FONT_2, "center", CLOCK_COUNT_SCALE);
    row->setPosition(CLOCK_COUNT_X, CLOCK_COUNT_Y);
    return row;
}

void GameModule::closeUseClock() { closePopUp(useClock_); }

void GameModule::openTimeIsAdd() {
    auto pop = openPopUp(timeIsAdd_, TIME_IS_ADD, COVER_ALPHA);
    pop->onClick("btn_yes", [this] {
        timeIsAdd_->mute();
        closePopUp(timeIsAdd_);
        closeUseClock();
        countDownValue_ = COUNT_DOWN_FROM;
        startCountDown();
    });
    for (const char* refuse : {"btn_no", "btn_close"}) {
        pop->onClick(refuse, [this] {
            timeIsAdd_->mute();
            // The use-clock pop-up beneath is there again, answering as before.
            closePopUp(timeIsAdd_);
        });
    }
}

void GameModule::openClockShop() {
    auto pop = openPopUp(clockShop_, CLOCK_SHOP, COVER_ALPHA);
    pop->onClick("btn_no", [this] {
        buttonSound();
        disposModule();
        closePopUp(clockShop_);
    });
    for (int k = 0; k < 3; ++k) {
        pop->onClick("clock_" + std::to_string(k + 1), [this, k] {
            buttonSound();
            _buyNum = CLOCK_CARDS[k];
            openConfirm();
        });
    }
}

void GameModule::openConfirm() {
    auto pop = openPopUp(confirm_, SHOP_BUY_POP_UP, 0.0);
    // The question names the card it confirms.
    if (auto question = pop->clip()->child<engine::MovieClip>("mc_text"))
        question->gotoAndStop(CONFIRM_CLOCKS + std::to_string(_buyNum));
    pop->grow(CONFIRM_GROW_SECONDS);
    pop->onClick("btn_yes", [this] {
        buttonSound();
        confirm_->mute();
        closePopUp(clockShop_);
        closeUseClock();
        userData().addClockNum(_buyNum);
        openUseClock();
        closePopUp(confirm_);
    });
    for (const char* refuse : {"btn_no", "btn_close"}) {
        pop->onClick(refuse, [this] {
            buttonSound();
            // The clock offer beneath is there again; nothing is granted.
            closePopUp(confirm_);
        });
    }
}

void GameModule::closeExtraTime() {
    closePopUp(confirm_);
    closePopUp(timeIsAdd_);
    closePopUp(clockShop_);
    closePopUp(useClock_);
    if (countDownTimer_ || countDownLayer_) {
        countDownScope_.clear();
        countDownTimer_.reset();
        if (countDownLayer_) countDownLayer_->removeFromParent();
        countDownLayer_.reset();
    }
}

// ---- the continue countdown ----

void GameModule::startCountDown() {
    // One countdown at a time.
    countDownScope_.clear();
    if (countDownLayer_) countDownLayer_->removeFromParent();

    SoundManager::playGameMusic("", SOUND_ADD_TIME_DOWN);
    countDownLayer_ = std::make_shared<engine::Sprite>();
    countDownLayer_->setName("countDown");
    countDownLayer_->addChild(std::make_shared<BlackCover>(COVER_ALPHA));
    drawCountDown();
    uiLayer().addChild(countDownLayer_);
    countDownTimer_ = countDownScope_.timer(COUNT_DOWN_STEP_MS);
    countDownScope_ +=
        countDownTimer_->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) { countDownStep(); });
    countDownTimer_->start();
}

void GameModule::drawCountDown() {
    while (countDownLayer_->numChildren() > 1) countDownLayer_->removeChildAt(1);
    auto digits = NumUtils::showNum(countDownValue_, 70, NumUtils::FONT_1, "center", 1);
    digits->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    countDownLayer_->addChild(digits);
}

void GameModule::countDownStep() {
    --countDownValue_;
    if (countDownValue_ > 0) {
        SoundManager::playGameMusic("", SOUND_ADD_TIME_DOWN);
        drawCountDown();
        return;
    }
    endCountDown();
}

void GameModule::endCountDown() {
    countDownValue_ = 0;
    if (countDownLayer_) {
        countDownLayer_->removeChildren();
        countDownLayer_->removeFromParent();
        countDownLayer_.reset();
    }
    // Dropped from inside its own tick: the timer and the scope allow it.
    countDownScope_.clear();
    countDownTimer_.reset();
    if (auto game = module) {
        game->addTime(EXTRA_TIME_MS);
        game->resume();
    }
}

void GameModule::stopCountDown() {
    if (countDownTimer_) countDownTimer_->stop();
}

void GameModule::resumeCountDown() {
    if (countDownTimer_) countDownTimer_->start();
}

}  // namespace zorvik
