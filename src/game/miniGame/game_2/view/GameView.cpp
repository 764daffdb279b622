#include "game/miniGame/game_2/view/GameView.h"

#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Stage.h>
#include <engine/Tween.h>

#include "game/miniGame/game_2/model/GameModel.h"

#include <algorithm>

namespace zorvik::game_2 {

PatternSettings GameView::patternSettings() {
    PatternSettings s;
    s.clockStartTime = 20000;
    s.startOnClick = true;  // and a press on a hop button (onHopPress)
    s.pollPeriod = 50;
    s.bonusTime = ADD_TIME;  // a clock taken from a nest
    s.timeAddPosition = {600, 120};
    s.stageWait = true;
    s.touchPointMode = false;
    s.layout = PatternSettings::Template::First;
    // Paused with the view: the slides (pausable()), the chick's watch and the splashes with theirs
    // (pausable()), the chick's inner clip (onStop). A nest's landing bounce runs on (scope()).
    return s;
}

GameView::GameView() : MiniGameView(GameModel::getInstancePtr(), patternSettings()) {}

// ---- build ----

void GameView::buildView() {
    auto& model = GameModel::getInstance();
    model.reset();
    _canDown = true;
    _chickAnCom = true;
    _posArr.clear();

    addChild(engine::library().make(BACK_MC));
    addButtons();
    addSceneLayers();
    addTimeAddLayer();

    _chick = engine::library().make(CHICK_MC);
    _chick->gotoAndStop(START_FRAME);
    _chick->setPosition(CHICK_X, LINE_Y);
    _chickLayer->addChild(_chick);

    makeStartLine();
    addHud();
    addClock();
    // With _lastX at 0 the first place is refused: the round starts with decorations at 320 ... 1220.
    for (int i = 0; i < ITEM_BUILD_COUNT; ++i) createItem(ITEM_FIRST_X + i * ITEM_SPACING);
    hookClockStart();
    hookButtonLooks();
}

void GameView::addButtons() {
    _nextOneBtn = engine::library().make(NEXT_ONE_BTN);
    _nextTwoBtn = engine::library().make(NEXT_TWO_BTN);
    _nextOneBtn->setPosition(ONE_BTN_X, BTN_Y);
    _nextTwoBtn->setPosition(TWO_BTN_X, BTN_Y);
    for (auto [button, step] : {std::pair{_nextOneBtn, 1}, std::pair{_nextTwoBtn, 2}}) {
        button->gotoAndStop(BTN_UP);
        button->setMouseChildren(false);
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
    _itemLayer = std::make_shared<engine::Sprite>();
    _leafLayer = std::make_shared<engine::Sprite>();
    _chickLayer = std::make_shared<engine::Sprite>();
    _splashLayer = std::make_shared<engine::Sprite>();
    _leafLayer->setY(NEST_LAYER_Y);
    _chickLayer->setY(CHICK_LAYER_Y);
    _splashLayer->setY(SPLASH_LAYER_Y);
    for (auto& layer : {_itemLayer, _leafLayer, _chickLayer, _splashLayer}) {
        layer->setInputEnabled(false);
        addChild(layer);
    }
}

void GameView::hookButtonLooks() {
    scope() += addEventListener(engine::MouseEvent::MOUSE_UP, [this](engine::Event&) { showButtonsUp(); });
    if (auto* s = stage())
        scope() += s->addEventListener(engine::Event::MOUSE_LEAVE, [this](engine::Event&) { showButtonsUp(); });
}

void GameView::showButtonsUp() {
    if (_nextOneBtn) _nextOneBtn->gotoAndStop(BTN_UP);
    if (_nextTwoBtn) _nextTwoBtn->gotoAndStop(BTN_UP);
}

// ---- the line ----

void GameView::makeStartLine() {
    auto& model = GameModel::getInstance();
    const auto types = model.getInitType();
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
    _leafLayer->addChild(leaf);
    return leaf;
}

void GameView::addNextLeaf(int k) {
    const int x = CHICK_X + SPACING * k;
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
    for (const auto& c : _itemLayer->children())
        if (c->x() == x) return;
    if (x - _lastX < _itemSpacing) return;
    auto item = GameModel::getInstance().getNextItem();
    const auto& name = item->linkage();
    const double y = name == GameModel::ITEM_WINDOW                           ? ITEM_WINDOW_Y
                     : name == std::string(GameModel::ITEM_PREFIX) + "1" ? ITEM_1_Y
                                                                            : ITEM_Y;
    item->setCacheAsBitmap(true);
    item->setPosition(x, y);
    item->setInputEnabled(false);
    _itemLayer->addChild(item);
}

// ---- a hop ----

void GameView::onHopPress(int step, const engine::MovieClipPtr& button) {
    if (destroyed()) return;
    auto self = shared_from_this();
    button->gotoAndStop(BTN_HELD);
    startTime();
    // A move under way (or a pause: nothing moves under it) leaves the press at the button's look.
    if (!_canDown || paused()) return;
    _canDown = false;
    _isAdd = true;
    _step = step;
    chickJump(JUMP_FRAME);
    _isDrop = typeAhead(_step) == GameModel::WATER;
    if (_isDrop) {
        sendAchCount(ACH_FALLS, 1, true);
        if (destroyed()) return;
    }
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
            _tweenTable[raw] = pausable().tween(thing, SLIDE_SECONDS, {{"x", thing->x() + dx}}, o);
        }
    };
    slideAll(*_itemLayer, &GameView::onItemSlideEnd);
    slideAll(*_leafLayer, &GameView::onLeafSlideEnd);
    _moveCom = false;
    for (auto& s : _posArr) s.x += dx;
    _posArr.erase(std::remove_if(_posArr.begin(), _posArr.end(), [](const Slot& s) { return s.x <= SLOT_GONE_X; }),
                  _posArr.end());
}

void GameView::onItemSlideEnd(engine::DisplayObject* item) {
    _tweenTable.erase(item);
    const bool newest = _itemLayer->numChildren() > 0 && _itemLayer->children().back().get() == item;
    if (newest) _lastX = static_cast<int>(item->x());
    if (item->x() <= ITEM_GONE_X) item->removeFromParent();
}

void GameView::onLeafSlideEnd(engine::DisplayObject* leaf) {
    _tweenTable.erase(leaf);
    const bool topmost = _leafLayer->numChildren() > 0 && _leafLayer->children().back().get() == leaf;
    if (leaf->x() <= SLOT_GONE_X) leaf->removeFromParent();
    if (topmost) onSlideEnd();
}

void GameView::onSlideEnd() {
    if (destroyed()) return;
    auto self = shared_from_this();
    if (_isAdd) {
        landingCheck();
        _currentScore += _step;
        if (_isDrop) {
            // The score already holds the hop's steps; the step back comes off after the splash.
            playEffect(SOUND_DROP);
            return;
        }
        _moveCom = true;
        if (_chickAnCom) _canDown = true;
        playEffect(SOUND_ON_HENHOUSE);
        reportScore({{ACH_LANDED_A, 1, true}, {ACH_LANDED_B, 1, true}, {ACH_SCORE, _currentScore, false}});
        return;
    }
    playEffect(SOUND_ON_HENHOUSE);
    chickJump(CLIMB_FRAME);
    _moveCom = true;
    _currentScore -= 1;
    reportScore({{ACH_SCORE, _currentScore, false}});
}

void GameView::landingCheck() {
    if (destroyed() || !_leafLayer) return;
    const auto leaves = _leafLayer->children();
    for (auto it = leaves.rbegin(); it != leaves.rend(); ++it) {
        auto leaf = *it;
        if (leaf->x() != CHICK_X || leaf->y() != LINE_Y) continue;
        if (auto clock = leaf->get<engine::MovieClipPtr>("cl")) {
            clock->removeFromParent();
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

engine::MovieClipPtr GameView::chickClip() const {
    if (!_chick || _chick->numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<engine::MovieClip>(_chick->getChildAt(0));
}

void GameView::chickJump(int frame) {
    // Entering the frame makes a fresh inner clip, also when the chick already shows it.
    if (_chick->currentFrame() == frame) _chick->gotoAndStop(REST_FRAME);
    _chick->gotoAndStop(frame);
    _chickAnCom = false;
    _chick->setVisible(true);
    watchChick();
}

void GameView::watchChick() {
    _chickWatch.disconnect();
    _chickClipFrame = 0;
    _chickWatch = pausable().onFrame([this] {
        auto clip = chickClip();
        if (!clip || clip->atLastFrame()) {
            if (clip) clip->stop();
            _chick->gotoAndStop(REST_FRAME);
            _chickWatch.disconnect();
            _chickAnCom = true;
            if (_moveCom) _canDown = true;
            return;
        }
        const int frame = clip->currentFrame();
        const bool landing = frame == LANDING_FRAME && _chickClipFrame != LANDING_FRAME;
        _chickClipFrame = frame;
        if (!landing) return;
        if (_isAdd && _isDrop)
            startSplash();
        else
            landingCheck();
    });
}

void GameView::startSplash() {
    _chick->setVisible(false);
    auto splash = engine::library().make(DROP_WAVE_MC);
    splash->setPosition(CHICK_X, LINE_Y);
    splash->setInputEnabled(false);
    _splashLayer->addChild(splash);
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
    _isAdd = false;
    _step = 1;
    slide(SPACING);
}

void GameView::completeSlides() {
    dropEndedTweens();
    if (_tweenTable.empty()) return;
    std::vector<engine::DisplayObjectPtr> order(_itemLayer->children());
    order.insert(order.end(), _leafLayer->children().begin(), _leafLayer->children().end());
    for (const auto& o : order) {
        if (destroyed()) return;
        auto it = _tweenTable.find(o.get());
        if (it == _tweenTable.end()) continue;
        auto tween = it->second;
        tween.kill(true);
        _tweenTable.erase(o.get());
    }
}

void GameView::dropEndedTweens() {
    for (auto it = _tweenTable.begin(); it != _tweenTable.end();)
        it = it->second.active() ? std::next(it) : _tweenTable.erase(it);
}

size_t GameView::tweenTableSize() const { return _tweenTable.size(); }

// ---- pause and release ----

void GameView::onStop() {
    if (auto clip = chickClip()) clip->stop();
}

void GameView::onResume() {
    // The inner clip plays on only when a hop or a climb was under way.
    if (_chickWatch.connected())
        if (auto clip = chickClip()) clip->play();
}

void GameView::onDestroy() {
    _chickWatch.disconnect();
    for (auto& [object, tween] : _tweenTable) tween.kill();
    _tweenTable.clear();
    if (_leafLayer)
        for (const auto& c : _leafLayer->children()) engine::Tween::killTweensOf(c.get());
}

}  // namespace zorvik::game_2
