#include "game/miniGame/game_12/view/GameView.h"

#include <engine/Library.h>
#include <engine/Runtime.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "events/AchCount.h"
#include "game/miniGame/game_12/model/GameModel.h"

namespace zorvik::game_12 {

namespace {
// How far inside a landed brick's centre the next landing region ends: a brick lands when it
// overlaps that brick by MIN_OVERLAP.
constexpr double REGION_INSET = GameView::HALF_GRID - GameView::MIN_OVERLAP;
// Repeated tenths drift: the twelfth step down from 2 s must come to the floor itself.
constexpr double X_TIME_EPSILON = 1e-9;

engine::TweenOptions eased(engine::Ease ease, std::function<void()> onComplete = {}) {
    engine::TweenOptions o;
    o.ease = ease;
    o.onComplete = std::move(onComplete);
    return o;
}
// The scroll's tweens keep the default easing.
engine::TweenOptions then(std::function<void()> onComplete) {
    return eased(engine::TweenOptions{}.ease, std::move(onComplete));
}
}  // namespace

double GameView::brickX(int n, double cx, int i) {
    if (n % 2 == 0) return cx - GRID_WIDTH * n / 2 + GRID_WIDTH * i + HALF_GRID;
    return cx - GRID_WIDTH * (n - 1) / 2 + GRID_WIDTH * i;
}

bool GameView::lands(double x, double xMin, double xMax) { return x + HALF_GRID >= xMin && x - HALF_GRID <= xMax; }

double GameView::fasterSweep(double xTime) {
    const double next = xTime - X_TIME_STEP;
    return next <= X_TIME_FLOOR + X_TIME_EPSILON ? X_TIME_FLOOR : next;
}

PatternSettings GameView::patternSettings() {
    // The first pointer down anywhere but on the buttons; the same press drops the row. Every fifth
    // completed row adds ADD_TIME, shown where the runner's extra time shows.
    // Paused with the view: every tween it starts (sweep, hook, falls, scrolls); the dust plays on.
    return {
        .startOnPointerDown = true,
        .bonusTime = ADD_TIME,
        .touchPointMode = true,
        .layout = PatternSettings::Template::Second,
    };
}

void GameView::addBackground() {
    _backLayer->addChild(engine::library().make(BACK_MC));
    _land = engine::library().make(LAND_MC);
    _land->setCacheAsBitmap(true);
    _land->setPosition(GROUND_X, GROUND_Y);
    _backLayer->addChild(_land);
}

void GameView::addThings() {
    _cloudLayer = std::make_shared<engine::Sprite>();
    _gzLayer = std::make_shared<engine::Sprite>();
    _gridLayer = std::make_shared<engine::Sprite>();
    for (auto& layer : {_cloudLayer, _gzLayer, _gridLayer}) {
        layer->setInputEnabled(false);
        _elementLayer->addChild(layer);
    }

    _xTime = X_TIME;
    _createGridNum = BASE_COUNT;
    _canClick = true;
    _gz = engine::library().make(HOOK_MC);
    _gz->setCacheAsBitmap(true);
    _gz->setPosition(0, GZ_Y);
    _gzLayer->addChild(_gz);

    initPos();

    _hasDropAllGridVec = createBrick(BASE_COUNT, BASE_X, BASE_Y);
    for (auto& brick : _hasDropAllGridVec) brick->set("scrollY", BASE_Y);
    _xMinRegion = _hasDropAllGridVec.front()->x() - REGION_INSET;
    _xMaxRegion = _hasDropAllGridVec.back()->x() + REGION_INSET;

    for (double y : {400.0, 200.0, 0.0}) makeCloud(y);

    // Hooked before the pattern's clock start: the first press starts the clock here and drops.
    onPress(shared_from_this(), [this](engine::Event& e) { drop(e); });
}

std::vector<engine::MovieClipPtr> GameView::createBrick(int n, double cx, double y) {
    std::vector<engine::MovieClipPtr> row;
    for (int i = 0; i < n; ++i) {
        const int kind = std::min(GRID_KINDS - 1, static_cast<int>(std::floor(engine::random() * GRID_KINDS))) + 1;
        auto brick = engine::library().make(GRID_PREFIX + std::to_string(kind));
        brick->setCacheAsBitmap(true);
        brick->setPosition(brickX(n, cx, i), y);
        _gridLayer->addChild(brick);
        row.push_back(brick);
    }
    return row;
}

void GameView::initPos() {
    _allDropCount = 0;
    _dir = engine::random() > 0.5 ? -1 : 1;
    const double from = _dir == 1 ? 0 : SWEEP;
    _willDropGridVec = createBrick(_createGridNum, from, ROW_Y);
    for (auto& brick : _willDropGridVec) {
        engine::Tween::killTweensOf(brick.get(), true);
        pausable().tween(brick, _xTime, {{"x", brick->x() + SWEEP * _dir}}, eased(engine::Ease::Linear));
    }
    _gz->setPosition(from, GZ_Y);
    engine::Tween::killTweensOf(_gz.get());
    sweep(SWEEP - from);
}

void GameView::sweep(double toX) {
    pausable().tween(_gz, _xTime, {{"x", toX}}, eased(engine::Ease::Linear, [this] { turnSweep(); }));
}

void GameView::turnSweep() {
    if (_dir == 1 && _gz->x() >= SWEEP) _dir = -1;
    else if (_dir == -1 && _gz->x() <= 0) _dir = 1;
    else return;
    sweep(_dir == 1 ? SWEEP : 0);
    // The bricks' legs end in the same frame as the hook's, maybe just after it: they finish theirs
    // first, so the row stays centred under the hook.
    for (auto& brick : _willDropGridVec) {
        engine::Tween::killTweensOf(brick.get(), true);
        pausable().tween(brick, _xTime, {{"x", brick->x() + SWEEP * _dir}}, eased(engine::Ease::Linear));
    }
}

void GameView::drop(engine::Event& e) {
    if (destroyed() || paused() || onButton(e)) return;
    startTime();
    if (!_canClick) return;
    _canClick = false;

    engine::Tween::killTweensOf(_gz.get());
    pausable().tween(_gz, HOOK_RISE_S, {{"y", _gz->y() + HOOK_RISE}}, eased(engine::Ease::Linear, [this] {
                         initPos();
                         _canClick = true;
                     }));

    std::vector<engine::MovieClipPtr> landing;
    for (auto& brick : _willDropGridVec) {
        const bool need = lands(brick->x(), _xMinRegion, _xMaxRegion);
        brick->set("need", need);
        if (!need) continue;
        brick->set("needHeight", _heightHit);
        landing.push_back(brick);
    }
    const int m = static_cast<int>(landing.size());
    _needDropCount = m;
    auto record = std::make_shared<Drop>();
    record->need = m;

    for (auto& brick : _willDropGridVec) {
        engine::Tween::killTweensOf(brick.get());
        std::weak_ptr<engine::MovieClip> weak = brick;
        auto fall = eased(engine::Ease::QuadIn);
        fall.onUpdate = [this, weak, record] {
            if (auto b = weak.lock()) fallStep(b, record);
        };
        pausable().tween(brick, FALL_S, {{"y", FALL_Y}}, std::move(fall));
    }

    if (m > 0) {
        _heightHit = UPPER_HIT_HEIGHT;
        _num = std::min(2, _num + 1);
        _createGridNum = m;
        std::sort(landing.begin(), landing.end(),
                  [](const auto& a, const auto& b) { return GameModel::compareFunction(*a, *b) < 0; });
        _xMinRegion = landing.front()->x() - REGION_INSET;
        _xMaxRegion = landing.back()->x() + REGION_INSET;
    } else {
        playEffect(SOUND_DROP);
    }
    _willDropGridVec.clear();
}

void GameView::fallStep(const engine::MovieClipPtr& brick, const std::shared_ptr<Drop>& record) {
    if (destroyed() || !brick->parent()) return;
    if (brick->get<bool>("need")) {
        const double height = brick->get<double>("needHeight");
        if (brick->y() < height) return;
        engine::Tween::killTweensOf(brick.get());
        brick->setY(height);
        landBrick(brick, record);
    } else if (brick->y() >= OUT_Y) {
        engine::Tween::killTweensOf(brick.get());
        brick->removeFromParent();
    }
}

void GameView::landBrick(const engine::MovieClipPtr& brick, const std::shared_ptr<Drop>& record) {
    auto self = shared_from_this();  // a sent event may end the round
    brick->set("scrollY", brick->y());
    _hasDropAllGridVec.push_back(brick);
    ++_allDropCount;
    ++record->landed;
    ++_currentScore;

    // The puff plays on through a pause and takes itself away at its last frame.
    auto dust = engine::library().make(DUST_MC);
    brick->addChild(dust);
    scope().whenAtEnd(dust, {}, true);

    // A brick counts at once; the score change waits for the whole row.
    for (const AchCount& c :
         {AchCount{ACH_BRICKS_A, 1, true}, AchCount{ACH_BRICKS_B, 1, true}, AchCount{ACH_SCORE_A, _currentScore, false},
          AchCount{ACH_SCORE_B, _currentScore, false}}) {
        sendAchCount(c.code, c.count, c.save);
        if (destroyed()) return;
    }
    if (record->landed == record->need) completeRow();
}

void GameView::completeRow() {
    ++_addNum;
    if (_addNum % ROWS_PER_BONUS == 0) {
        grantBonus();
        _xTime = fasterSweep(_xTime);
    }
    if (_num == 2) moveScene();
    sendScore();
}

void GameView::moveScene() {
    // Each scroll takes a brick on from where the last one will leave it, so quick rows still end
    // exactly a brick apart.
    for (auto& brick : _hasDropAllGridVec) {
        const double to = brick->get<double>("scrollY") + GRID_WIDTH;
        brick->set("scrollY", to);
        std::weak_ptr<engine::MovieClip> weak = brick;
        pausable().tween(brick, SCROLL_S, {{"y", to}}, then([this, weak] {
                             auto b = weak.lock();
                             if (!b || b->y() < OUT_Y) return;
                             std::erase(_hasDropAllGridVec, b);
                             b->removeFromParent();
                         }));
    }
    if (_land) {
        pausable().tween(_land, GROUND_SCROLL_S, {{"y", _land->y() + GRID_WIDTH}}, then([this] {
                             if (!_land || _land->y() <= GROUND_OUT_Y) return;
                             _land->removeFromParent();
                             _land.reset();
                         }));
    }
    const std::vector<engine::DisplayObjectPtr> clouds = _cloudLayer->children();
    for (auto& cloud : clouds) {
        const bool newest = cloud == clouds.back();
        std::weak_ptr<engine::DisplayObject> weak = cloud;
        pausable().tween(cloud, CLOUD_SCROLL_S, {{"y", cloud->y() + CLOUD_STEP}}, then([this, weak, newest] {
                             auto c = weak.lock();
                             if (!c) return;
                             if (newest) {
                                 _lastCloudY = c->y();
                                 if (_lastCloudY >= CLOUD_SPACE) makeCloud(NEW_CLOUD_Y);
                             }
                             if (c->y() > CLOUD_OUT_Y) c->removeFromParent();
                         }));
    }
}

void GameView::makeCloud(double y) {
    auto cloud = engine::library().make(CLOUD_MC);
    cloud->setCacheAsBitmap(true);
    cloud->setPosition(CLOUD_X + engine::random() * CLOUD_X_SPREAD, y);
    _cloudLayer->addChild(cloud);
}

void GameView::onDestroy() {
    _willDropGridVec.clear();
    _hasDropAllGridVec.clear();
    for (auto& layer : {_cloudLayer, _gzLayer, _gridLayer})
        if (layer) layer->removeChildren();
    _gz.reset();
    _land.reset();
}

}  // namespace zorvik::game_12
