/*
 * Runs the climb as a chain of tween callbacks. A button press enters hop(), which adds the next
 * row, slides every cloud down and moves the chick sideways; cloudSlideEnd() and chickMoveEnd()
 * then meet through two flags, and the later one calls land(). A whole cloud scores and reopens
 * input, while a broken one leads through the falls and the recovery timer to recover(), whose
 * fade-in reopens it. _canDown is the gate that keeps hops from overlapping, and _hopId ties slide
 * and move callbacks to the hop that started them.
 */
#include "game/miniGame/game_4/view/GameView.h"

#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Stage.h>

#include "game/miniGame/game_4/model/GameModel.h"
#include "game/miniGame/game_4/model/xml/ConfigXml.h"

#include <cmath>
#include <string>
#include <tuple>

namespace zorvik::game_4 {

namespace {
engine::TweenOptions linear() {
    engine::TweenOptions o;
    o.ease = engine::Ease::Linear;
    return o;
}
}  // namespace

PatternSettings GameView::patternSettings() {
    // The 20-second clock starts at the first pointer down anywhere but on the pause and help
    // buttons. Paused with the view (all made through pausable()): the recovery timer, every tween of
    // the running hop, the drifts, and the chick's hop clip.
    return {
        .startOnPointerDown = true,  // a press on a hop button counts too
        .bonusTime = ADD_TIME,       // a clock on a cloud
        .stageWait = true,
    };
}

template <class Key>
engine::TweenHandle GameView::tween(std::map<Key, engine::TweenHandle>& table, Key key, engine::DisplayObjectPtr target,
                                    double seconds, engine::PropertyList to, engine::TweenOptions opts) {
    // An entry goes when its tween ends, also one taken over by a later tween of its property.
    std::erase_if(table, [](const auto& entry) { return !entry.second.active(); });
    // The caller's callback is moved into the wrapper before the wrapper replaces it. The entry
    // goes first, so `done` already sees a table without this tween. The table is captured by
    // reference and so has to be a member of the view.
    opts.onComplete = [&table, key, done = std::move(opts.onComplete)] {
        table.erase(key);
        if (done) done();
    };
    auto handle = pausable().tween(std::move(target), seconds, std::move(to), std::move(opts));
    table[key] = handle;
    return handle;
}

engine::TweenHandle GameView::hopTween(engine::DisplayObjectPtr target, double seconds, engine::PropertyList to,
                                       engine::TweenOptions opts) {
    // A fresh key per tween lets several run on one target, such as the chick's x and y moves in
    // the same hop.
    return tween(_hopTweens, ++_hopTweenKey, std::move(target), seconds, std::move(to), std::move(opts));
}

// Bottom to top: the sky, the scenery, the clouds, the chick, the time-added layer, the heads-up
// display, the hop buttons and the clock.
void GameView::buildView() {
    // Has to come before makeRow(), which reads the level to choose the clouds' look.
    GameModel::getInstance().level = 0;
    _canDown = true;
    addChild(engine::library().make(BACK_MC));
    _sceneryLayer = std::make_shared<engine::Sprite>();
    _cloudLayer = std::make_shared<engine::Sprite>();
    _chickLayer = std::make_shared<engine::Sprite>();
    for (auto& layer : {_sceneryLayer, _cloudLayer, _chickLayer}) {
        layer->setInputEnabled(false);
        addChild(layer);
    }
    addTimeAddLayer();
    addHud();

    _chick = engine::library().make(CHICK_MC);
    _chick->gotoAndStop(REST_FRAME);
    _chick->setPosition(CHICK_X, CHICK_Y);
    _chick->setInputEnabled(false);
    _chickLayer->addChild(_chick);

    // Rows 0 and 1 stand at y 400 and 180, above the chick at 620. Row 2 is the next to be made,
    // and hop() brings it in at -40.
    makeRow(0, MAX_SHOW_Y);
    makeRow(1, MAX_SHOW_Y - Y_SPACE);
    _currentIndex = INIT_ROW;

    for (auto [button, x, side] : {std::tuple{&_btnLeft, LEFT_X, -1}, std::tuple{&_btnRight, RIGHT_X, 1}}) {
        auto b = engine::library().make(side < 0 ? BTN_LEFT : BTN_RIGHT);
        b->gotoAndStop(RELEASED);
        b->setPosition(x, BUTTON_Y);
        addChild(b);
        *button = b;
        // Weak, so that the button's own listener doesn't keep the button alive.
        std::weak_ptr<engine::MovieClip> weak = b;
        onPress(b, [this, weak, side = side](engine::Event&) {
            if (auto pressed = weak.lock()) hop(pressed, side);
        });
        scope() += b->addEventListener(engine::MouseEvent::MOUSE_UP, [weak](engine::Event&) {
            if (auto released = weak.lock()) released->gotoAndStop(RELEASED);
        });
    }

    makeDriftCloud();
    auto land = engine::library().make(LAND_MC);
    land->setPosition(LAND_X, LAND_Y);
    _sceneryLayer->addChild(land);

    addClock();
    hookClockStart();
    // Covers a pointer let go away from the button, which would otherwise stay on its held frame.
    scope() += addEventListener(engine::MouseEvent::MOUSE_UP, [this](engine::Event&) { releaseButtons(); });
    if (auto* s = stage())
        scope() += s->addEventListener(engine::Event::MOUSE_LEAVE, [this](engine::Event&) { releaseButtons(); });
    // A pause stops it; the resume starts it again for a full second.
    _recoverTimer = pausable().timer(RECOVER_MS, 1);
    scope() += _recoverTimer->addEventListener(engine::TimerEvent::TIMER, [this](engine::Event&) { recover(); });
}

void GameView::releaseButtons() {
    for (auto& b : {_btnLeft, _btnRight})
        if (b) b->gotoAndStop(RELEASED);
}

void GameView::makeRow(int index, double y) {
    auto& model = GameModel::getInstance();
    for (const auto& info : ConfigXml::getInstance().getInfo(index)) {
        auto cloud = model.getTreeMc(info.type);
        if (!cloud) continue;
        cloud->setPosition(info.x, y);
        cloud->setCacheAsBitmap(true);
        cloud->setInputEnabled(false);
        // hop() and recover() read the type back from the clip; the layout isn't consulted again.
        cloud->set("type", info.type);
        cloud->set("clock", info.clock);
        if (info.clock == 1) {
            auto clock = engine::library().make(CLOCK_MC);
            cloud->addChild(clock);
            cloud->set("cl", std::static_pointer_cast<engine::DisplayObject>(clock));
        }
        _cloudLayer->addChild(cloud);
    }
    // _hasTree starts at INIT_ROW, so the 38th row made brings it to 40 and the rows after that
    // one take the next look.
    if (++_hasTree % LOOK_ROWS == 0) ++model.level;
}

engine::MovieClipPtr GameView::cloudAt(double x, double y) const {
    if (!_cloudLayer) return nullptr;
    // The comparison is exact, so it relies on clouds resting precisely on lattice points (180 +
    // 220 = 400). Call it between slides, not during one.
    for (const auto& c : _cloudLayer->children())
        if (c->x() == x && c->y() == y)
            if (auto cloud = std::dynamic_pointer_cast<engine::MovieClip>(c)) return cloud;
    return nullptr;
}

engine::MovieClipPtr GameView::hopClip() const { return childClip(_chick); }

void GameView::playHop() {
    // An earlier hop's watch must not put the chick at rest in the middle of this one.
    _hopWatch.disconnect();
    _chick->gotoAndStop(HOP_FRAME);
    // The clip is looked up after the frame change, since it is a child of the hop frame.
    auto clip = hopClip();
    if (!clip) {
        _chick->gotoAndStop(REST_FRAME);
        return;
    }
    clip->gotoAndPlay(HOP_CLIP_FROM);
    // At its last frame the chick stands at rest again; a pause holds the clip where it is.
    _hopWatch = pausable().whenAtEnd(clip, [this] { _chick->gotoAndStop(REST_FRAME); });
}

void GameView::hop(const engine::MovieClipPtr& button, int side) {
    if (destroyed() || paused()) return;
    // The button shows as held even when the gate below refuses the hop.
    button->gotoAndStop(HELD);
    if (!_canDown) return;
    _chick->setScaleX(side);
    _hopTweens.clear();
    _chickMoveCom = _treeMoveCom = false;
    // Half a gap, so 160 either way: from x 640 the chick looks for a cloud at 480 or 800, one row
    // up.
    const double dx = side * X_SPACE / 2;
    auto target = cloudAt(_chick->x() + dx, _chick->y() - Y_SPACE);
    if (!target) return;  // no cloud that side: the chick has only turned
    _currentTree = target;
    _isDrop = target->get<int>("type") == GameModel::BROKEN;

    // Made before the slide loop, so the new row slides along with the others, from -40 to 180.
    makeRow(_currentIndex, NEW_ROW_Y);
    if (++_currentIndex >= ConfigXml::getInstance().getTotalLen()) _currentIndex = 0;
    playHop();

    // Callbacks carry this number, and one from an earlier hop is ignored.
    const int hopId = ++_hopId;
    _slidesLeft = 0;
    for (const auto& cloud : _cloudLayer->children()) {
        auto opts = linear();
        opts.onComplete = [this, hopId] { cloudSlideEnd(hopId); };
        hopTween(cloud, SLIDE_SECONDS, {{"y", cloud->y() + Y_SPACE}}, opts);
        ++_slidesLeft;
    }
    // The rise lasts as long as the slides (twice 0.1 s against 0.2 s), so the previous one may
    // still hold y when a new hop starts.
    engine::Tween::killTweensOf(_chick.get());
    auto side_ = linear();
    side_.onComplete = [this, hopId] { chickMoveEnd(hopId); };
    hopTween(_chick, SIDE_SECONDS, {{"x", _chick->x() + dx}}, side_);
    auto rise = linear();
    // Up by RISE and back down, once.
    rise.yoyo = true;
    rise.repeat = 1;
    hopTween(_chick, SIDE_SECONDS, {{"y", _chick->y() - RISE}}, rise);
    for (const auto& thing : _sceneryLayer->children()) {
        auto opts = linear();
        std::weak_ptr<engine::DisplayObject> weak = thing;
        opts.onComplete = [this, weak] {
            auto t = weak.lock();
            // Treats y as the bottom edge: after the first hop the land is at 1020, and leaves
            // only if it is less than 220 tall.
            if (!t || t->y() - t->height() <= BOTTOM) return;
            dropDecoration(t.get());
            t->removeFromParent();
        };
        hopTween(thing, SLIDE_SECONDS, {{"y", thing->y() + Y_SPACE}}, opts);
    }
    _canDown = false;

    // Tested after makeRow() raised the count: the first hop makes it 5 and sends a flyer, 8 sends
    // a cloud, and 20 fits both but sends only the flyer. Whatever is made here misses this hop's
    // slide, whose loop has already run.
    if (_hasTree % 5 == 0) makeFlyer();
    else if (_hasTree % 4 == 0) makeDriftCloud();
    if (_slidesLeft == 0) cloudSlideEnd(hopId);
}

void GameView::cloudSlideEnd(int hopId) {
    // The order matters: a stale callback returns before it can lower the count of the current
    // hop.
    if (hopId != _hopId || _treeMoveCom || --_slidesLeft > 0) return;
    _treeMoveCom = true;
    // A copy of the list, because the loop removes children from the layer.
    const auto clouds = _cloudLayer->children();
    // A row that slid from 620 to 840 goes; the one now at 620 stays under the chick.
    for (const auto& cloud : clouds)
        if (cloud->y() > BOTTOM) _cloudLayer->removeChild(cloud);
    // Undoes whatever is left of the rise, so that the next cloudAt() lookup starts from the exact
    // row height.
    _chick->setY(CHICK_Y);
    if (_chickMoveCom) land();
}

void GameView::chickMoveEnd(int hopId) {
    if (hopId != _hopId) return;
    _chickMoveCom = true;
    // The slides are still running; cloudSlideEnd() will land the chick instead.
    if (!_treeMoveCom) return;
    _chick->setY(CHICK_Y);
    land();
}

void GameView::land() {
    auto self = shared_from_this();  // a sent event may end the round
    auto cloud = _currentTree;
    if (!cloud) return;
    if (!_isDrop) {
        playEffect(SOUND_ON_CLOUD);
        ++_currentScore;
        _canDown = true;
        // A false result ends the landing here, before any clock is taken.
        if (!reportScore({{ACH_WHOLE_A, 1, true}, {ACH_WHOLE_B, 1, true}, {ACH_SCORE, _currentScore, false}})) return;
    } else {
        playEffect(SOUND_DROP_CLOUD);
        // _canDown stays false on this path until recover() has faded the chick back in.
        auto fall = linear();
        std::weak_ptr<engine::MovieClip> weak = cloud;
        fall.onComplete = [weak] {
            if (auto c = weak.lock()) c->removeFromParent();
        };
        hopTween(cloud, CLOUD_FALL_SECONDS, {{"y", cloud->y() + Y_SPACE}}, fall);
        auto chickFall = linear();
        chickFall.onComplete = [this] {
            _isRecoverDelay = true;
            // Reset first, so that the one-shot timer can run again after an earlier fall.
            _recoverTimer->reset();
            _recoverTimer->start();
        };
        // From 620 to 990, well below BOTTOM.
        hopTween(_chick, CHICK_FALL_SECONDS, {{"y", _chick->y() + CHICK_FALL}}, chickFall);
        sendAchCount(ACH_BROKEN, 1, true);
    }
    if (destroyed()) return;
    // Reached for broken clouds too, so their clock pays even as the chick falls.
    takeClock(cloud);
}

void GameView::takeClock(const engine::MovieClipPtr& cloud) {
    auto clock = cloud->has("cl") ? cloud->get<engine::DisplayObjectPtr>("cl") : nullptr;
    if (!clock) return;
    clock->removeFromParent();
    // Cleared so that a clock pays once, whether land() or recover() reaches the cloud.
    cloud->set("cl", engine::DisplayObjectPtr{});
    grantBonus();
}

void GameView::recover() {
    if (destroyed()) return;
    _isRecoverDelay = false;
    // The whole cloud beside the broken one in its row, the left one first.
    engine::MovieClipPtr spot;
    // _currentTree still holds the broken cloud after it left the layer, so its x can be read: 800
    // makes the loop try 480, then 1120.
    const double brokenX = _currentTree ? _currentTree->x() : CHICK_X;
    for (double x : {brokenX - X_SPACE, brokenX + X_SPACE}) {
        auto c = cloudAt(x, CHICK_Y);
        if (c && c->get<int>("type") == GameModel::WHOLE) {
            spot = c;
            break;
        }
    }
    if (spot) takeClock(spot);
    if (destroyed()) return;
    playHop();
    // With no whole neighbour the chick returns at the middle.
    _chick->setPosition(spot ? spot->x() : CHICK_X, CHICK_Y);
    _chick->setAlpha(0);
    auto fade = linear();
    // Input reopens only when the fade is over, so a hop can't start on a half-visible chick.
    fade.onComplete = [this] { _canDown = true; };
    hopTween(_chick, FADE_IN_SECONDS, {{"alpha", 1}}, fade);
}

// ---- decorations ----

void GameView::makeFlyer() {
    const double pick = engine::random();
    // Kinds 1, 2 and 3 come up 35, 30 and 35 percent of the time.
    const int kind = pick < 0.35 ? 1 : pick < 0.65 ? 2 : 3;
    auto flyer = engine::library().make(ITEM_PREFIX + std::to_string(kind));
    // Kind 3 crosses in 6 or 7 seconds, the others in 12 to 14.
    const double seconds = kind == 3 ? 6 + std::floor(engine::random() * 2) : 12 + std::floor(engine::random() * 3);
    // Starts at -100 to 200 or at 1000 to 1200, then heads for the opposite side.
    const double x = engine::random() < 0.5 ? -100 + engine::random() * 300 : 1000 + engine::random() * 200;
    const double width = flyer->width();
    const bool right = x < 640;
    if (kind == 3 && right) flyer->setScaleX(-1);
    flyer->setPosition(x, FLYER_Y);
    drift(flyer, seconds, right ? 1280 + width + 20 : -width - 20);
}

void GameView::makeDriftCloud() {
    auto cloud = engine::library().make(std::string(ITEM_PREFIX) + "4");
    const double seconds = 22 + std::floor(engine::random() * 3);
    const double width = cloud->width();
    const bool right = engine::random() < 0.5;
    // Unlike a flyer, the direction is drawn first and the start follows from it.
    const double x = right ? -width / 2 : 1000 + engine::random() * 200;
    cloud->setPosition(x, DRIFT_Y);
    drift(cloud, seconds, right ? 1280 + width + 20 : -width - 20);
}

void GameView::drift(const engine::DisplayObjectPtr& deco, double seconds, double toX) {
    deco->setCacheAsBitmap(true);
    _sceneryLayer->addChild(deco);
    auto opts = linear();
    std::weak_ptr<engine::DisplayObject> weak = deco;
    opts.onComplete = [this, weak] {
        auto d = weak.lock();
        if (!d) return;
        dropDecoration(d.get());
        d->removeFromParent();
    };
    // The cast gives the key the map's own const pointer type; without it the template's Key would
    // be deduced two ways.
    tween(_driftTweens, static_cast<const engine::DisplayObject*>(deco.get()), deco, seconds, {{"x", toX}}, opts);
}

// A decoration that is done (its drift over, or slid below the stage): its tweens end with it.
void GameView::dropDecoration(const engine::DisplayObject* deco) {
    _driftTweens.erase(deco);
    // Also ends a hop slide on the same object; its entry in _hopTweens is swept out by the next
    // tween() call.
    engine::Tween::killTweensOf(deco);
}

// ---- release ----

void GameView::onDestroy() {
    _hopWatch.disconnect();
    if (_recoverTimer) _recoverTimer->stop();
    // Killed before the tables are emptied, as the callbacks use this view and its tables.
    for (auto& [key, t] : _hopTweens) t.kill();
    for (auto& [deco, t] : _driftTweens) t.kill();
    _hopTweens.clear();
    _driftTweens.clear();
    _currentTree.reset();
}

}  // namespace zorvik::game_4
