#include "game/miniGame/game_10/view/GameView.h"

#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/Runtime.h>

#include "game/miniGame/game_10/model/GameModel.h"
#include "game/miniGame/game_10/model/xml/ConfigXml.h"
#include "game/miniGame/game_10/utils/Pool.h"

#include <vector>

namespace zorvik::game_10 {

namespace {
// The scenery of the build: two near clouds and six far ones, the last of each the newest. The far
// clouds below the stage leave at the first tick.
constexpr double START_NEAR_Y[] = {400, 0};
constexpr double START_FAR_Y[] = {1525, 1225, 925, 625, 325, 25};

void still(const engine::MovieClipPtr& clip) {
    clip->setCacheAsBitmap(true);
    clip->setInputEnabled(false);
}
}  // namespace

double GameView::slideTarget(double x, bool left) {
    const double target = left ? x - SLIDE : x + SLIDE;
    if (target <= SLIDE_MIN || target >= SLIDE_MAX) return left ? x + SLIDE : x - SLIDE;
    return target;
}

PatternSettings GameView::patternSettings() {
    // A pointer down anywhere but on the pause and help buttons; a jet press counts. The runner's
    // extra time shows its clip at the corner of its layer.
    // Paused with the view: the move timer (pausable) and the jet buttons' pressed look (onStop);
    // the chick's slide and its flames run on.
    return {
        .startOnPointerDown = true,
        .bonusTime = ADD_TIME,  // per clock caught, shown where the clock was
        .timeAddPosition = {0, 0},
        .stageWait = true,
        .touchPointMode = true,
        .layout = PatternSettings::Template::Second,
    };
}

bool GameView::isClock(const engine::DisplayObjectPtr& item) {
    return item && item->has("type") && item->get<int>("type") == BubbleInfo::CLOCK;
}

void GameView::addBackground() {
    _backLayer->addChild(engine::library().make(BACK_MC));
    _backLayer->setMouseChildren(false);
}

void GameView::addThings() {
    _farCloudLayer = std::make_shared<engine::Sprite>();
    _balloonLayer = std::make_shared<engine::Sprite>();
    _nearCloudLayer = std::make_shared<engine::Sprite>();
    _itemLayer = std::make_shared<engine::Sprite>();
    _chickLayer = std::make_shared<engine::Sprite>();
    // Nothing of the world takes a press: it reaches the view (the clock start).
    _elementLayer->setMouseChildren(false);
    for (auto& layer : {_farCloudLayer, _balloonLayer, _nearCloudLayer, _itemLayer, _chickLayer})
        _elementLayer->addChild(layer);

    _btnLeft = engine::library().make(BTN_LEFT);
    _btnLeft->setPosition(LEFT_X, BUTTON_Y);
    _btnRight = engine::library().make(BTN_RIGHT);
    _btnRight->setPosition(RIGHT_X, BUTTON_Y);
    for (auto& [button, left] : {std::pair{_btnLeft, true}, std::pair{_btnRight, false}}) {
        button->gotoAndStop(1);
        button->setMouseChildren(false);
        _uiLayer->addChild(button);
        // Pointer events only: with touch points on, the first finger still sends them.
        scope() += button->addEventListener(engine::MouseEvent::MOUSE_DOWN,
                                            [this, b = button, l = left](engine::Event&) { jet(b, l); });
    }
    scope() += addEventListener(engine::MouseEvent::MOUSE_UP, [this](engine::Event&) { releaseButtons(); });

    _chick = engine::library().make(CHICK_MC);
    _chick->setPosition(CHICK_X, CHICK_Y);
    for (const char* jetName : {"mc_left.mc_huo", "mc_right.mc_huo"})
        if (auto flame = _chick->child<engine::MovieClip>(jetName)) flame->gotoAndStop(1);
    _chickLayer->addChild(_chick);

    _ground = engine::library().make(LAND_MC);
    still(_ground);
    _ground->setPosition(GROUND_X, GROUND_Y);
    _backLayer->addChild(_ground);

    _flight = Flight{};
    for (double y : START_NEAR_Y) makeScenery(_nearCloudLayer, NEAR_CLOUD_MC, NEAR_X + engine::random() * NEAR_SPAN, y);
    for (double y : START_FAR_Y) makeScenery(_farCloudLayer, FAR_CLOUD_MC, FAR_X + engine::random() * FAR_SPAN, y);
    _flight.newestNearCloud = START_NEAR_Y[std::size(START_NEAR_Y) - 1];
    _flight.newestFarCloud = START_FAR_Y[std::size(START_FAR_Y) - 1];
}

void GameView::startIdle() {
    // Paused with the view; the chick's slide (in scope()) runs on.
    _moveTimer = pausable().every(MOVE_MS, [this] { moveTick(); });
}

void GameView::jet(const engine::MovieClipPtr& button, bool left) {
    if (destroyed() || paused() || !_chick) return;
    button->gotoAndStop(2);
    _flight = pushed(_flight);
    // The jet on the far side fires and pushes the chick away from it.
    if (auto flame = _chick->child<engine::MovieClip>(left ? "mc_right.mc_huo" : "mc_left.mc_huo"))
        flame->gotoAndPlay(2);
    // A new slide takes x over from one still running, from where the chick stands now.
    scope().tween(_chick, SLIDE_SECONDS, {{"x", slideTarget(_chick->x(), left)}});
}

void GameView::releaseButtons() {
    for (auto& button : {_btnLeft, _btnRight})
        if (button) button->gotoAndStop(1);
}

void GameView::onStop() { releaseButtons(); }

void GameView::moveTick() {
    if (destroyed() || paused()) return;
    Spawns spawns;
    _flight = ticked(_flight, &spawns);
    scroll(_itemLayer, _flight.ground, ENTRY_OUT_Y);
    scroll(_nearCloudLayer, _flight.nearCloud, CLOUD_OUT_Y);
    scroll(_balloonLayer, _flight.balloon, BALLOON_OUT_Y);
    scroll(_farCloudLayer, _flight.farCloud, CLOUD_OUT_Y);
    if (_ground) {
        _ground->setY(_ground->y() + _flight.ground);
        if (_ground->y() > GROUND_OUT_Y) {
            _backLayer->removeChild(_ground.get());
            _ground.reset();
        }
    }
    if (spawns.entry) makeEntry();
    if (spawns.nearCloud)
        makeScenery(_nearCloudLayer, NEAR_CLOUD_MC, NEAR_X + engine::random() * NEAR_SPAN, Flight::CLOUD_MADE_Y);
    if (spawns.farCloud)
        makeScenery(_farCloudLayer, FAR_CLOUD_MC, FAR_X + engine::random() * FAR_SPAN, Flight::CLOUD_MADE_Y);
    if (spawns.balloon) {
        const char* kind = engine::random() < 0.5 ? BALLOON_1_MC : BALLOON_2_MC;
        makeScenery(_balloonLayer, kind, BALLOON_X + engine::random() * BALLOON_SPAN, Flight::BALLOON_MADE_Y);
    }
    catchOne();
}

void GameView::scroll(const std::shared_ptr<engine::Sprite>& layer, double speed, double outY) {
    const std::vector<engine::DisplayObjectPtr> items = layer->children();
    for (auto& item : items) {
        item->setY(item->y() + speed);
        if (item->y() <= outY) continue;
        layer->removeChild(item.get());
        if (layer == _itemLayer && !isClock(item))
            Pool::getInstance().push(std::dynamic_pointer_cast<engine::MovieClip>(item));
    }
}

void GameView::makeEntry() {
    auto& model = GameModel::getInstance();
    const auto& config = ConfigXml::getInstance();
    const BubbleInfo info = config.getInfo(model.level);
    // A reused bubble keeps what it had: everything it relies on is set again here.
    auto item = info.type == BubbleInfo::CLOCK ? engine::library().make(CLOCK_MC) : Pool::getInstance().pop(BUBBLE_MC);
    item->set("type", info.type);
    still(item);
    item->setPosition(info.x, Flight::ENTRY_MADE_Y);
    _itemLayer->addChild(item);
    model.nextLevel(config.getTotalLen());
}

void GameView::makeScenery(const std::shared_ptr<engine::Sprite>& layer, const char* linkage, double x, double y) {
    auto clip = engine::library().make(linkage);
    still(clip);
    clip->setPosition(x, y);
    layer->addChild(clip);
}

void GameView::catchOne() {
    auto hit = _chick ? _chick->getChildByName("mc_hit") : nullptr;
    if (!hit) return;
    // The newest first: the one on top of the layer.
    engine::DisplayObjectPtr caught;
    const auto& items = _itemLayer->children();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!(*it)->hitTestObject(*hit)) continue;
        caught = *it;
        break;
    }
    if (!caught) return;
    _itemLayer->removeChild(caught.get());
    if (isClock(caught)) {
        grantBonus(ADD_TIME, {caught->x(), caught->y()});
        return;
    }
    Pool::getInstance().push(std::dynamic_pointer_cast<engine::MovieClip>(caught));
    playEffect(SOUND_HIT_BUBBLE);
    catchBubble();
}

void GameView::catchBubble() {
    ++_currentScore;
    reportScore({{ACH_BUBBLES_A, 1, true}, {ACH_BUBBLES_B, 1, true}, {ACH_SCORE_ROUND, _currentScore, false}});
}

void GameView::lastSends() { sendAchCount(ACH_SCORE_END, _currentScore, false); }

void GameView::onDestroy() {
    // What is still on the stage goes with the view; only bubbles that left in play are pooled.
    _moveTimer.reset();
    _chick.reset();
    _ground.reset();
    _btnLeft.reset();
    _btnRight.reset();
    _farCloudLayer.reset();
    _balloonLayer.reset();
    _nearCloudLayer.reset();
    _itemLayer.reset();
    _chickLayer.reset();
}

}  // namespace zorvik::game_10
