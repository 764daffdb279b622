#include "game/miniGame/game_13/view/GameView.h"

#include <engine/Event.h>
#include <engine/Library.h>

#include "game/miniGame/game_13/model/GameModel.h"

#include <string>
#include <vector>

namespace zorvik::game_13 {

namespace {

// The five bands of the belt (band i shows the eggs egg_<i+1>): from which item on, and the belt
// ticks between its items. The 7th and 14th items of a band are clocks; in the last band every
// tenth item of the round is.
struct Band {
    int first;
    int space;
};
constexpr Band BANDS[] = {{1, 25}, {16, 22}, {31, 20}, {46, 18}, {61, 16}};
constexpr int CLOCK_AFTER_A = 6;
constexpr int CLOCK_AFTER_B = 13;
constexpr int LAST_BAND_CLOCK_EVERY = 10;

// The four items on the belt before the first press.
constexpr double START_ITEMS_X[] = {-120, 280, 680, 1080};

}  // namespace

GameView::ItemPlan GameView::planFor(int n) {
    int b = 0;
    for (int i = 0; i < static_cast<int>(std::size(BANDS)); ++i)
        if (n >= BANDS[i].first) b = i;
    const Band& band = BANDS[b];
    const bool last = b == static_cast<int>(std::size(BANDS)) - 1;
    const bool clock =
        last ? n % LAST_BAND_CLOCK_EVERY == 0 : (n == band.first + CLOCK_AFTER_A || n == band.first + CLOCK_AFTER_B);
    ItemPlan plan;
    plan.linkage = clock ? std::string(CLOCK_MC) : EGG_PREFIX + std::to_string(b + 1);
    // The first band is the belt's start; each later one speeds it up as its first item comes.
    if (b > 0 && n == band.first) {
        plan.faster = true;
        plan.space = band.space;
    }
    return plan;
}

PatternSettings GameView::patternSettings() {
    // The first pointer down anywhere but on the buttons; the same press throws the first hammer.
    // Paused with the view: the belt timer, which also carries the hammer.
    return {
        .startOnPointerDown = true,
        .bonusTime = ADD_TIME,  // per clock item taken, shown at the clock's place
        .touchPointMode = true,
        .layout = PatternSettings::Template::Second,
        .background = BACK_MC,
    };
}

bool GameView::isHit(const engine::DisplayObjectPtr& item) { return item && item->get<bool>("isHit"); }

bool GameView::isClock(const engine::DisplayObjectPtr& item) { return item && item->get<bool>("clock"); }

void GameView::addThings() {
    _itemLayer = std::make_shared<engine::Sprite>();
    _hammerLayer = std::make_shared<engine::Sprite>();
    _elementLayer->addChild(_itemLayer);
    _elementLayer->addChild(_hammerLayer);

    _moveSpeed = START_SPEED;
    _currentEggSpace = START_SPACE;
    _lastEggX = START_COUNT;
    _eggTotalCount = 0;
    _canCreateHammer = true;
    _gravity = GRAVITY;
    for (double x : START_ITEMS_X) makeItem(x);

    // Hooked before the pattern's clock start, so the first press throws its hammer and then starts
    // the clock; the hammer moves from the next belt tick on.
    scope() += addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event& e) { throwHammer(e); });
}

void GameView::startIdle() {
    _beltTimer = pausable().every(BELT_MS, [this] { beltTick(); });
}

void GameView::makeItem(double x) {
    const ItemPlan plan = planFor(++_eggTotalCount);
    if (plan.faster) {
        _moveSpeed += SPEED_STEP;
        _currentEggSpace = plan.space;
    }
    auto item = engine::library().make(plan.linkage);
    if (plan.linkage == CLOCK_MC) {
        item->set("clock", true);  // left playing its own timeline
    } else {
        item->set("score", 1);
        item->gotoAndStop(1);
    }
    item->setCacheAsBitmap(true);
    item->setInputEnabled(false);
    item->setPosition(x, BELT_Y);
    _itemLayer->addChild(item);
}

void GameView::beltTick() {
    if (!_isClicked || destroyed()) return;
    if (_lastEggX % _currentEggSpace == 0) {
        _lastEggX = 0;
        makeItem(ENTRY_X);
    }
    ++_lastEggX;
    // A new speed applies to every item at once: they all move by the belt's speed of this tick.
    const std::vector<engine::DisplayObjectPtr> items = _itemLayer->children();
    for (auto& item : items) {
        item->setX(item->x() - _moveSpeed);
        if (item->x() <= -item->width() / 2) _itemLayer->removeChild(item.get());
    }
    moveHammer();
}

void GameView::throwHammer(engine::Event& e) {
    if (destroyed() || paused() || onButton(e) || !_canCreateHammer) return;
    auto* press = e.as<engine::MouseEvent>();
    if (!press) return;
    _canCreateHammer = false;
    _ay = HAMMER_Y_UP_SPEED;
    _hammer = engine::library().make(HAMMER_MC);
    _hammer->gotoAndStop(1);
    _hammer->setInputEnabled(false);
    _hammer->setPosition(globalToLocal({press->stageX, press->stageY}).x, HAMMER_START_Y);
    _hammerLayer->addChild(_hammer);
}

void GameView::moveHammer() {
    if (!_hammer) return;
    _hammer->setScaleX(_hammer->scaleX() - HAMMER_SHRINK);
    _hammer->setScaleY(_hammer->scaleY() - HAMMER_SHRINK);
    _hammer->setRotation(_hammer->rotation() + HAMMER_TURN);
    _hammer->setY(_hammer->y() + _ay);
    _ay += _gravity;
    if (_ay > 0 && _hammer->y() > LANDING_Y) landHammer();
}

void GameView::landHammer() {
    // The newest item first: the one on top of the item layer.
    engine::MovieClipPtr target;
    const auto& items = _itemLayer->children();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (isHit(*it) || !(*it)->hitTestObject(*_hammer)) continue;
        target = std::dynamic_pointer_cast<engine::MovieClip>(*it);
        break;
    }
    _hammerLayer->removeChild(_hammer.get());
    _hammer.reset();
    _canCreateHammer = true;
    if (!target) return;
    target->set("isHit", true);
    if (isClock(target)) takeClock(target);
    else breakEgg(target);
}

void GameView::takeClock(const engine::MovieClipPtr& clock) {
    grantBonus(ADD_TIME, {clock->x() + TIME_ADD_DX, clock->y() + TIME_ADD_DY});
    // The clock's picture goes; the rest of the clip rides on.
    if (clock->numChildren() > 1) clock->removeChildAt(1);
}

void GameView::breakEgg(const engine::MovieClipPtr& egg) {
    auto self = shared_from_this();  // a sent event may end the round
    playEffect(SOUND_EGG_BROKEN);
    egg->gotoAndStop(2);
    if (auto crack = childClip(egg)) {
        std::weak_ptr<engine::MovieClip> weak = crack;
        crack->addFrameScript(crack->totalFrames(), [weak] {
            if (auto c = weak.lock()) c->stop();
        });
    }
    _currentScore += egg->get<int>("score");
    reportScore({{ACH_EGGS_A, 1, true}, {ACH_EGGS_B, 1, true}, {ACH_SCORE_ROUND, _currentScore, false}});
}

void GameView::lastSends() { sendAchCount(ACH_SCORE_END, _currentScore, false); }

void GameView::onDestroy() {
    if (_hammerLayer) _hammerLayer->removeChildren();
    if (_itemLayer) _itemLayer->removeChildren();
    _hammer.reset();
    _beltTimer.reset();
}

}  // namespace zorvik::game_13
