#include "game/miniGame/game_14/view/GameView.h"

#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Shape.h>

#include "game/miniGame/game_14/model/GameModel.h"
#include "game/miniGame/game_14/utils/Pool.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvik::game_14 {

namespace {
constexpr double STAGE_W = 1280, STAGE_H = 800;
constexpr uint32_t FLASH_COLOUR = 0xFFFFFF;

std::vector<engine::MovieClipPtr> clipsOf(const engine::DisplayObjectContainer& layer) {
    std::vector<engine::MovieClipPtr> out;
    for (auto& c : layer.children())
        if (auto clip = std::dynamic_pointer_cast<engine::MovieClip>(c)) out.push_back(clip);
    return out;
}
}  // namespace

PatternSettings GameView::patternSettings() {
    // The first pointer down anywhere but on the buttons; the same press makes the first flap.
    // Paused with the view: the world timer, the blink and the chick's own animation.
    return {
        .startOnPointerDown = true,
        .bonusTime = ADD_TIME,  // per clock taken, shown at (600, 120) like the runner's extra time
        .touchPointMode = true,
        .layout = PatternSettings::Template::Second,
        .stopButton = {1148, 22},
        .helpButton = {1012, 22},
    };
}

engine::DisplayObjectPtr GameView::hitBox() const {
    if (!_chick) return nullptr;
    auto box = _chick->getChildByName(HIT_BOX);
    return box ? box : _chick;
}

void GameView::buildView() {
    addTemplateLayers();
    // The flash layer (the template's fourth) never takes a press.
    _uiLayer->setInputEnabled(false);
    _backLayer->addChild(engine::library().make(BACK_MC));

    addHud();
    // Here the pause and help buttons stand in the main layer, with the clock backing and the clock.
    _mainLayer->addChild(_stopBtn);
    _mainLayer->addChild(_helpBtn);
    addClock();

    _pillar_x_count = START_X_COUNT;
    _canClick = true;
    _pillarYSpace = PILLAR_Y_SPACE;

    // Far scene, pillars, clocks, road and chick, bottom to top.
    _pillarLayer = std::make_shared<engine::Sprite>();
    _clockLayer = std::make_shared<engine::Sprite>();
    _roadLayer = std::make_shared<engine::Sprite>();
    _chickLayer = std::make_shared<engine::Sprite>();
    for (auto& layer : {_pillarLayer, _clockLayer, _roadLayer, _chickLayer}) _elementLayer->addChild(layer);

    // Started at once; it does nothing until the clock has started.
    _worldTimer = pausable().every(WORLD_MS, [this] { worldTick(); });
    // Hooked before the clock start, so the first press flaps and then starts the clock; the flap
    // takes effect at the next world tick.
    scope() += addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event& e) { flap(e); });

    _chick = engine::library().make(CHICK_MC);
    _chick->gotoAndStop(1);
    _chick->setPosition(_chickPos.x, _chickPos.y);
    _chick->setCacheAsBitmap(true);
    _chickLayer->addChild(_chick);
    if (auto anim = childClip(_chick)) pausable().hold(anim);

    _mountain = engine::library().make(MOUNTAIN_MC);
    _mountain->setPosition(0, STAGE_H);
    _mountain->setCacheAsBitmap(true);
    _elementLayer->addChildAt(_mountain, 0);

    for (size_t i = 0; i < _roads.size(); ++i) {
        _roads[i] = engine::library().make(ROAD_MC);
        _roads[i]->setPosition(ROAD_WIDTH * static_cast<double>(i), STAGE_H);
        _roads[i]->setCacheAsBitmap(true);
        _roadLayer->addChild(_roads[i]);
    }

    hookClockStart();
}

void GameView::flap(engine::Event& e) {
    if (destroyed() || paused() || onButton(e) || !_canClick) return;
    // Near or above the top edge a flap gives no lift: it only stops the chick.
    _chickMouseDownAy = _chick->y() < TOP_LIMIT ? -_chickAy : -_chickAy - FLAP_SPEED;
}

void GameView::worldTick() {
    if (!_isClicked || destroyed()) return;
    auto self = shared_from_this();  // a sent event may end the round
    if (_canClick) {
        if (++_pillar_x_count >= PILLAR_X_SPACE) {
            _pillar_x_count = 0;
            auto upper = makePair();
            ++_pillarCount;
            if (_pillarCount % CLOCK_EVERY == 0) makeClock(upper);
        }
        movePillars();
        const bool landed = moveChick();
        moveRoad();
        moveClocks();
        // A chick that has just come down on the ground is no longer flying into a pillar.
        scoreAndHits(!landed);
        if (destroyed()) return;
    }
    if (_isChickStartDrop) moveChick();
    if (_isReocver && ++_recoverCount >= RECOVER_COUNT) {
        _recoverCount = 0;
        _isReocver = false;
        startBlink();
        setChickBack();
    }
}

engine::MovieClipPtr GameView::makePair() {
    auto upper = takePillar(UPPER_Y_MIN + engine::random() * UPPER_Y_RANGE, true);
    auto lower = takePillar(upper->y() + 2 * upper->height() + _pillarYSpace, false);
    // Upper first, so that upper pillars keep the even places of the layer.
    _pillarLayer->addChild(upper);
    _pillarLayer->addChild(lower);
    return upper;
}

engine::MovieClipPtr GameView::takePillar(double y, bool upper) {
    // A pillar from the pool keeps what its last use left on it: everything is set anew.
    auto pillar = Pool::getInstance().pop(PILLAR_CLASS);
    pillar->set("isSocred", false);
    pillar->setCacheAsBitmap(true);
    pillar->setX(ENTRY_X);
    pillar->setScaleY(upper ? -1 : 1);
    pillar->setY(y);
    return pillar;
}

void GameView::makeClock(const engine::MovieClipPtr& upper) {
    auto clock = engine::library().make(CLOCK_MC);
    clock->setCacheAsBitmap(true);
    clock->setPosition(ENTRY_X, upper->y() + upper->height() + _pillarYSpace / 2);
    _clockLayer->addChild(clock);
}

void GameView::movePillars() {
    // From the top of the layer down, so a pair that leaves pushes its lower pillar first and the
    // pool hands back a former upper pillar for the next upper place.
    const auto pillars = clipsOf(*_pillarLayer);
    for (auto it = pillars.rbegin(); it != pillars.rend(); ++it) {
        auto& pillar = *it;
        pillar->setX(pillar->x() - _pillarMoveSpeed);
        if (pillar->x() < -pillar->width()) {
            _pillarLayer->removeChild(pillar.get());
            Pool::getInstance().push(pillar);
        }
    }
}

bool GameView::moveChick() {
    const int v = _chickAy + _chickMouseDownAy;
    _chick->setY(_chick->y() + v);
    if (v >= 0) {
        _turnBack.kill();
        _chick->setRotation(std::min(MAX_TURN, _chick->rotation() + v * TURN_PER_SPEED));
    } else {
        // Runs on through a pause, like the flash.
        _turnBack = scope().tween(_chick, TURN_BACK_SECONDS, {{"rotation", 0}});
    }
    _chickAy += _gravity;
    if (_chick->y() < GROUND_Y) return false;
    _chick->setY(GROUND_Y);
    _canClick = false;
    _isChickStartDrop = false;
    _isReocver = true;
    // A pillar crash flashed and sounded when it happened.
    if (!_isHit) {
        flash();
        playEffect(SOUND_SFX_HIT);
    }
    return true;
}

void GameView::moveRoad() {
    for (auto& road : _roads) {
        road->setX(road->x() - _pillarMoveSpeed);
        if (road->x() <= -ROAD_WIDTH) road->setX(ROAD_WIDTH);
    }
}

void GameView::moveClocks() {
    for (auto& clock : clipsOf(*_clockLayer)) {
        clock->setX(clock->x() - _pillarMoveSpeed);
        // Gone past the left edge: it can no longer be taken.
        if (clock->x() < -clock->width()) _clockLayer->removeChild(clock.get());
    }
}

void GameView::scoreAndHits(bool hits) {
    const auto box = hitBox();
    const auto pillars = clipsOf(*_pillarLayer);
    // Newest to oldest; upper pillars stand at the even places.
    for (size_t i = pillars.size(); i-- > 0;) {
        const auto& pillar = pillars[i];
        if (i % 2 == 0 && !isScored(pillar) && pillar->x() < _chickPos.x) {
            pass(pillar);
            if (destroyed()) return;
        }
        if (hits && pillar->hitTestObject(*box)) {
            crash();
            if (destroyed()) return;
            break;
        }
    }
    takeClocks();
}

void GameView::pass(const engine::MovieClipPtr& upper) {
    playEffect(SOUND_SFX_POINT);
    upper->set("isSocred", true);
    ++_currentScore;
    reportScore({{ACH_PASS_A, 1, true}, {ACH_PASS_B, 1, true}, {ACH_SCORE_ROUND, _currentScore, false}});
}

void GameView::crash() {
    playEffect(SOUND_SFX_HIT);
    // Not held by a pause; ended with the view.
    scope().delayedCall(DROP_SOUND_MS, [this] { playEffect(SOUND_DROP); });
    flash();
    _isHit = true;
    _canClick = false;
    _isChickStartDrop = true;
    sendAchCount(ACH_CRASH, 1, true);
}

void GameView::takeClocks() {
    const auto box = hitBox();
    const auto clocks = clipsOf(*_clockLayer);
    for (auto it = clocks.rbegin(); it != clocks.rend(); ++it) {
        if (!(*it)->hitTestObject(*box)) continue;
        grantBonus(ADD_TIME, {TIME_ADD_X, TIME_ADD_Y});
        _clockLayer->removeChild(it->get());
    }
}

void GameView::flash() {
    auto white = std::make_shared<engine::Shape>();
    white->graphics().beginFill(FLASH_COLOUR);
    white->graphics().drawRect(0, 0, STAGE_W, STAGE_H);
    _uiLayer->addChild(white);
    std::weak_ptr<engine::Shape> weak = white;
    engine::TweenOptions opts;
    opts.onComplete = [weak] {
        if (auto w = weak.lock()) w->removeFromParent();
    };
    scope().tween(white, FLASH_SECONDS, {{"alpha", 0}}, opts);
}

void GameView::setChickBack() {
    _chick->setRotation(0);
    _chick->setY(_chickPos.y);
    // Into the gap of the oldest pair near the chick, if one is.
    for (auto& pillar : clipsOf(*_pillarLayer)) {
        const double distance = std::abs(pillar->x() - _chickPos.x);
        if (distance <= 0 || distance >= SET_BACK_REACH) continue;
        const double h = pillar->height();
        _chick->setY(pillar->y() > 0 ? pillar->y() - h - _pillarYSpace / 2 : pillar->y() + h + _pillarYSpace / 2);
        break;
    }
}

void GameView::startBlink() {
    engine::TweenOptions opts;
    opts.repeat = BLINK_REPEATS;
    opts.yoyo = true;
    opts.onComplete = [this] {
        // Back in the air, hanging still: it falls from rest.
        _isHit = false;
        _canClick = true;
        _chickAy = 0;
        _chickMouseDownAy = 0;
    };
    _blink = pausable().tween(_chick, BLINK_SECONDS, {{"alpha", 0}}, opts);
}

void GameView::onDestroy() {
    // Pillars still on the playfield go with the view; the pool keeps only those that left it.
    for (auto& layer : {_pillarLayer, _clockLayer, _roadLayer, _chickLayer})
        if (layer) layer->removeChildren();
    _worldTimer.reset();
}

}  // namespace zorvik::game_14
