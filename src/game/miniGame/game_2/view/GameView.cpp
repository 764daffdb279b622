/*
 * A press starts two things that run side by side: the line slides left, and the chick's inner
 * clip plays its jump. Whichever ends last sets _canDown again, through the pair _moveCom and
 * _chickAnCom. A hop onto a nest is complete at that point; a hop into water goes on through a
 * splash, a slide back by one slot and a climb before the next press counts. The slot list takes
 * its final places as a slide starts, while the clips are still on their way.
 */
#include "game/miniGame/game_2/view/GameView.h"

#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Stage.h>
#include <engine/Tween.h>

#include "game/miniGame/game_2/model/GameModel.h"

#include <algorithm>

namespace zorvik::game_2 {

PatternSettings GameView::patternSettings() {
    // Paused with the view: the slides, the chick's watch and the splashes with theirs (pausable()),
    // the chick's inner clip (onStop). A nest's landing bounce runs on (scope()).
    return {
        .startOnClick = true,  // and a press on a hop button (onHopPress)
        .pollPeriod = 50,
        .bonusTime = ADD_TIME,  // a clock taken from a nest
        .stageWait = true,
    };
}

// ---- build ----

void GameView::buildView() {
    auto& model = GameModel::getInstance();
    // The model outlives this view, so it must be reset before makeStartLine draws slots from it.
    model.reset();
    _canDown = true;
    _chickAnCom = true;
    _posArr.clear();

    addChild(engine::library().make(BACK_MC));
    addButtons();
    addSceneLayers();
    addTimeAddLayer();

    chick_ = engine::library().make(CHICK_MC);
    chick_->gotoAndStop(START_FRAME);
    chick_->setPosition(CHICK_X, LINE_Y);
    chickLayer_->addChild(chick_);

    makeStartLine();
    addHud();
    addClock();
    // With _lastX at 0 the first place is refused: the round starts with decorations at 320 ... 1220.
    for (int i = 0; i < ITEM_BUILD_COUNT; ++i) createItem(ITEM_FIRST_X + i * ITEM_SPACING);
    hookClockStart();
    hookButtonLooks();
}

void GameView::addButtons() {
    nextOneBtn_ = engine::library().make(NEXT_ONE_BTN);
    nextTwoBtn_ = engine::library().make(NEXT_TWO_BTN);
    nextOneBtn_->setPosition(ONE_BTN_X, BTN_Y);
    nextTwoBtn_->setPosition(TWO_BTN_X, BTN_Y);
    for (auto [button, step] : {std::pair{nextOneBtn_, 1}, std::pair{nextTwoBtn_, 2}}) {
        button->gotoAndStop(BTN_UP);
        button->setMouseChildren(false);
        // The handlers hold the button weakly, so a handler stored with its own button does not
        // keep it alive.
        std::weak_ptr<engine::MovieClip> weak = button;
        onPress(button, [this, weak, step = step](engine::Event&) {
            if (auto b = weak.lock()) onHopPress(step, b);
        });
        scope() += button->addEventListener(engine::MouseEvent::MOUSE_UP, [weak](engine::Event&) {
            if (auto b = weak.lock()) b->gotoAndStop(BTN_UP);
        });
        addChild(button);
    }
}

void GameView::addSceneLayers() {
    itemLayer_ = std::make_shared<engine::Sprite>();
    leafLayer_ = std::make_shared<engine::Sprite>();
    chickLayer_ = std::make_shared<engine::Sprite>();
    splashLayer_ = std::make_shared<engine::Sprite>();
    leafLayer_->setY(NEST_LAYER_Y);
    chickLayer_->setY(CHICK_LAYER_Y);
    splashLayer_->setY(SPLASH_LAYER_Y);
    // The order of adding is the drawing order, from decorations up to the splash. These layers
    // lie above the buttons, so their input is off to let presses through.
    for (auto& layer : {itemLayer_, leafLayer_, chickLayer_, splashLayer_}) {
        layer->setInputEnabled(false);
        addChild(layer);
    }
}

void GameView::hookButtonLooks() {
    // A pointer released away from the button sends it no MOUSE_UP, so these wider listeners bring
    // both buttons back up.
    scope() += addEventListener(engine::MouseEvent::MOUSE_UP, [this](engine::Event&) { showButtonsUp(); });
    if (auto* s = stage())
        scope() += s->addEventListener(engine::Event::MOUSE_LEAVE, [this](engine::Event&) { showButtonsUp(); });
}

void GameView::showButtonsUp() {
    if (nextOneBtn_) nextOneBtn_->gotoAndStop(BTN_UP);
    if (nextTwoBtn_) nextTwoBtn_->gotoAndStop(BTN_UP);
}

// ---- the line ----

void GameView::makeStartLine() {
    auto& model = GameModel::getInstance();
    const auto types = model.getInitType();
    // The next slot made is then number 5. Types 1, 1, 0, 1, 1 would stand at x 640, 785, 930,
    // 1075 and 1220 and leave a run of 2 nests.
    model.setCount(GameModel::START_SLOTS);
    _lastLeafCount = 0;
    for (size_t i = 0; i < types.size(); ++i) {
        const int x = CHICK_X + SPACING * static_cast<int>(i);
        if (types[i] != GameModel::WATER) {
            makeLeaf(types[i], x);
            ++_lastLeafCount;
        } else {
            _lastLeafCount = 0;
        }
        _posArr.push_back({x, types[i]});
    }
    _lastType = types.back();
}

engine::MovieClipPtr GameView::makeLeaf(int type, int x) {
    auto leaf = engine::library().make(GameModel::getInstance().getLeafClass(type));
    leaf->gotoAndStop(1);
    leaf->setCacheAsBitmap(true);
    leaf->setPosition(x, LINE_Y);
    leaf->setInputEnabled(false);
    leafLayer_->addChild(leaf);
    return leaf;
}

void GameView::addNextLeaf(int k) {
    const int x = CHICK_X + SPACING * k;
    // After a fall the line has slid back and reaches five slots ahead, to x 1365. The next
    // one-slot hop then finds that place taken and must not generate a second slot there.
    if (std::any_of(_posArr.begin(), _posArr.end(), [x](const Slot& s) { return s.x == x; })) return;
    auto& model = GameModel::getInstance();
    const int type = model.getNextType(_lastType, _lastLeafCount);
    if (type != GameModel::WATER) {
        auto leaf = makeLeaf(type, x);
        ++_lastLeafCount;
        if (model.isCreateClock) {
            auto clock = engine::library().make(CLOCK_MC);
            clock->setInputEnabled(false);
            leaf->addChild(clock);
            leaf->set("cl", clock);
        }
    } else {
        _lastLeafCount = 0;
    }
    // Raised after getNextType, which reads the count as this slot's number for the clock, the
    // checkpoints and the look.
    model.setCount(model.count() + 1);
    _lastType = type;
    _posArr.push_back({x, type});
}

int GameView::typeAhead(int k) const {
    const int x = CHICK_X + SPACING * k;
    for (const auto& s : _posArr)
        if (s.x == x) return s.type;
    return -1;
}

void GameView::createItem(int x) {
    for (const auto& c : itemLayer_->children())
        if (c->x() == x) return;
    // _lastX is the newest decoration's place as its last slide ended. With one-slot hops, one
    // placed at 1520 ends its slides at 1375, 1230 and 1085; the offers that follow measure 145,
    // 290 and 435, so the third is the first to be taken.
    if (x - _lastX < _itemSpacing) return;
    auto item = GameModel::getInstance().getNextItem();
    const auto& name = item->linkage();
    const double y = name == GameModel::ITEM_WINDOW                      ? ITEM_WINDOW_Y
                     : name == std::string(GameModel::ITEM_PREFIX) + "1" ? ITEM_1_Y
                                                                         : ITEM_Y;
    item->setCacheAsBitmap(true);
    item->setPosition(x, y);
    item->setInputEnabled(false);
    itemLayer_->addChild(item);
}

// ---- a hop ----

void GameView::onHopPress(int step, const engine::MovieClipPtr& button) {
    if (destroyed()) return;
    // Holds the view alive through this call, as the achievement call below may end in its
    // destruction; hence the second destroyed() test.
    auto self = shared_from_this();
    button->gotoAndStop(BTN_HELD);
    startTime();
    // A move under way (or a pause: nothing moves under it) leaves the press at the button's look.
    if (!_canDown || paused()) return;
    _canDown = false;
    _isAdd = true;
    _step = step;
    chickJump(JUMP_FRAME);
    // Must be read before slide() shifts the slots, while _step still counts from the chick's
    // present place.
    _isDrop = typeAhead(_step) == GameModel::WATER;
    if (_isDrop) {
        sendAchCount(ACH_FALLS, 1, true);
        if (destroyed()) return;
    }
    // New slots join the line before the slide starts, so their nests ride in with it and four
    // slots still lie ahead afterwards.
    addNextLeaf(5);
    if (_step == 2) addNextLeaf(6);
    slide(-SPACING * _step);
    // The slides have only begun: a decoration placed at the last hop still stands here and refuses
    // this one, which takes no part in the running slide.
    createItem(ITEM_OFFER_X);
}

void GameView::slide(int dx) {
    dropEndedTweens();
    // Decorations first, nests after, each in its layer's order: the topmost nest's slide, which
    // ends the move, is the last to end.
    auto slideAll = [this, dx](const engine::Sprite& layer, void (GameView::*onEnd)(engine::DisplayObject*)) {
        const auto things = layer.children();
        for (const auto& thing : things) {
            engine::TweenOptions o;
            auto* raw = thing.get();
            o.onComplete = [this, raw, onEnd] { (this->*onEnd)(raw); };
            tweenTable_[raw] = pausable().tween(thing, SLIDE_SECONDS, {{"x", thing->x() + dx}}, o);
        }
    };
    slideAll(*itemLayer_, &GameView::onItemSlideEnd);
    slideAll(*leafLayer_, &GameView::onLeafSlideEnd);
    _moveCom = false;
    // The slots jump to their end places now, while the clips need the whole slide. Lookups by
    // exact x therefore already see the line as it will stand.
    for (auto& s : _posArr) s.x += dx;
    // A slot six behind the chick stands at -230 and stays; one seven behind, at -375, goes. Nests
    // are removed by the same limit when their slide ends.
    _posArr.erase(std::remove_if(_posArr.begin(), _posArr.end(), [](const Slot& s) { return s.x <= SLOT_GONE_X; }),
                  _posArr.end());
}

void GameView::onItemSlideEnd(engine::DisplayObject* item) {
    tweenTable_.erase(item);
    // A decoration added after this slide began is the last child but does not slide, so _lastX
    // keeps its old value until the next slide.
    const bool newest = itemLayer_->numChildren() > 0 && itemLayer_->children().back().get() == item;
    if (newest) _lastX = static_cast<int>(item->x());
    if (item->x() <= ITEM_GONE_X) item->removeFromParent();
}

void GameView::onLeafSlideEnd(engine::DisplayObject* leaf) {
    tweenTable_.erase(leaf);
    // Worked out before the removal below, which can change the last child and release the nest.
    const bool topmost = leafLayer_->numChildren() > 0 && leafLayer_->children().back().get() == leaf;
    if (leaf->x() <= SLOT_GONE_X) leaf->removeFromParent();
    if (topmost) onSlideEnd();
}

void GameView::onSlideEnd() {
    if (destroyed()) return;
    auto self = shared_from_this();
    if (_isAdd) {
        landingCheck();
        // A two-slot hop into water adds 2 here and loses 1 at the climb, so it nets 1; a one-slot
        // hop into water nets 0.
        _currentScore += _step;
        if (_isDrop) {
            // The score already holds the hop's steps; the step back comes off after the splash.
            playEffect(SOUND_DROP);
            return;
        }
        _moveCom = true;
        // If the jump is still playing, the chick's watch finds _moveCom set and unlocks the
        // buttons itself.
        if (_chickAnCom) _canDown = true;
        playEffect(SOUND_ON_HENHOUSE);
        reportScore({{ACH_LANDED_A, 1, true}, {ACH_LANDED_B, 1, true}, {ACH_SCORE, _currentScore, false}});
        return;
    }
    playEffect(SOUND_ON_HENHOUSE);
    // Clears _chickAnCom before _moveCom is set, so the buttons stay locked until the climb has
    // played out.
    chickJump(CLIMB_FRAME);
    _moveCom = true;
    _currentScore -= 1;
    reportScore({{ACH_SCORE, _currentScore, false}});
}

// Runs at the end of a forward slide and at the chick's landing frame, in either order. While the
// line still moves, no nest stands exactly at CHICK_X, so the later call does the work.
void GameView::landingCheck() {
    if (destroyed() || !leafLayer_) return;
    const auto leaves = leafLayer_->children();
    for (auto it = leaves.rbegin(); it != leaves.rend(); ++it) {
        auto leaf = *it;
        // The y test skips a nest already in its bounce; a second bounce started from there would
        // settle off the line.
        if (leaf->x() != CHICK_X || leaf->y() != LINE_Y) continue;
        if (auto clock = leaf->get<engine::MovieClipPtr>("cl")) {
            clock->removeFromParent();
            // Without this a second check on the same nest would grant the bonus again.
            leaf->unset("cl");
            grantBonus();
        }
        engine::TweenOptions bounce;
        bounce.yoyo = true;
        bounce.repeat = 1;
        scope().tween(leaf, BOUNCE_SECONDS, {{"y", LINE_Y + BOUNCE_DY}}, bounce);
        return;
    }
}

// ---- the chick and the splash ----

engine::MovieClipPtr GameView::chickClip() const { return childClip(chick_); }

void GameView::chickJump(int frame) {
    // Entering the frame makes a fresh inner clip, also when the chick already shows it.
    if (chick_->currentFrame() == frame) chick_->gotoAndStop(REST_FRAME);
    chick_->gotoAndStop(frame);
    _chickAnCom = false;
    // The splash hid the chick, so the climb has to show it again.
    chick_->setVisible(true);
    watchChick();
}

void GameView::watchChick() {
    chickWatch_.disconnect();
    chickClipFrame_ = 0;
    chickWatch_ = pausable().onFrame([this] {
        auto clip = chickClip();
        // A missing inner clip counts as finished; otherwise the buttons would stay locked for
        // good.
        if (!clip || clip->atLastFrame()) {
            if (clip) clip->stop();
            chick_->gotoAndStop(REST_FRAME);
            chickWatch_.disconnect();
            _chickAnCom = true;
            if (_moveCom) _canDown = true;
            return;
        }
        const int frame = clip->currentFrame();
        // The landing counts on the change to the frame: frames seen as 4, 5, 5, 6 trigger it
        // once.
        const bool landing = frame == LANDING_FRAME && chickClipFrame_ != LANDING_FRAME;
        chickClipFrame_ = frame;
        if (!landing) return;
        if (_isAdd && _isDrop) startSplash();
        else landingCheck();
    });
}

void GameView::startSplash() {
    chick_->setVisible(false);
    auto splash = engine::library().make(DROP_WAVE_MC);
    splash->setPosition(CHICK_X, LINE_Y);
    splash->setInputEnabled(false);
    splashLayer_->addChild(splash);
    splash->gotoAndPlay(1);
    std::weak_ptr<engine::MovieClip> weak = splash;
    pausable().whenAtEnd(splash, [this, weak] {
        if (auto s = weak.lock()) onSplashEnd(s);
    });
}

void GameView::onSplashEnd(const engine::MovieClipPtr& splash) {
    auto self = shared_from_this();
    splash->removeFromParent();
    // A splash quicker than the forward slide: that slide ends first, where it was heading, so the
    // line stays on its grid and the landing checks still find their nests.
    completeSlides();
    if (destroyed()) return;
    // Changed after completeSlides, whose last completion must still see a forward hop and add its
    // steps. From here the slide's end leads to the climb, and the climb's landing frame to a nest
    // check instead of a splash.
    _isAdd = false;
    _step = 1;
    slide(SPACING);
}

void GameView::completeSlides() {
    dropEndedTweens();
    if (tweenTable_.empty()) return;
    // This copy keeps the objects alive and the loop valid while completions take clips out of
    // their layers.
    std::vector<engine::DisplayObjectPtr> order(itemLayer_->children());
    order.insert(order.end(), leafLayer_->children().begin(), leafLayer_->children().end());
    for (const auto& o : order) {
        if (destroyed()) return;
        auto it = tweenTable_.find(o.get());
        if (it == tweenTable_.end()) continue;
        // The completion erases this table entry while the tween is being ended, so a copy of the
        // handle is used.
        auto tween = it->second;
        tween.kill(true);
        tweenTable_.erase(o.get());
    }
}

void GameView::dropEndedTweens() {
    for (auto it = tweenTable_.begin(); it != tweenTable_.end();)
        it = it->second.active() ? std::next(it) : tweenTable_.erase(it);
}

size_t GameView::tweenTableSize() const { return tweenTable_.size(); }

// ---- pause and release ----

void GameView::onStop() {
    if (auto clip = chickClip()) clip->stop();
}

void GameView::onResume() {
    // The inner clip plays on only when a hop or a climb was under way.
    if (chickWatch_.connected())
        if (auto clip = chickClip()) clip->play();
}

void GameView::onDestroy() {
    chickWatch_.disconnect();
    // Ended without completions, so no score, sound or climb follows from a view being torn down.
    for (auto& [object, tween] : tweenTable_) tween.kill();
    tweenTable_.clear();
    // Landing bounces are not in tweenTable_, so they are stopped by nest. The layer is null if
    // the view was never built.
    if (leafLayer_)
        for (const auto& c : leafLayer_->children()) engine::Tween::killTweensOf(c.get());
}

}  // namespace zorvik::game_2
