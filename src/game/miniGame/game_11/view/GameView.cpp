#include "game/miniGame/game_11/view/GameView.h"

#include <engine/Event.h>
#include <engine/Graphics.h>
#include <engine/Library.h>
#include <engine/Runtime.h>
#include <engine/Shape.h>

#include "events/AchCount.h"
#include "game/define/Define.h"
#include "game/miniGame/game_11/model/GameModel.h"
#include "game/miniGame/game_11/utils/Pool.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace zorvik::game_11 {

namespace {

// A road segment is a plain container; the pool makes one by this name when it has none.
const zorvik::Define::Registration segmentClass(GameView::SEGMENT_CLASS,
                                                [] { return std::make_shared<engine::Sprite>(); });

constexpr uint32_t BACK_COLOR = (185u << 16) | (185u << 8) | 187u;

const char* const OBSTACLES[] = {"com.game_11.road_item_1", "com.game_11.road_item_2", "com.game_11.road_item_3",
                                 "com.game_11.road_item_4", "com.game_11.road_item_5"};
// An obstacle's picture changes every 15 000 px of distance, up to the fifth.
constexpr double OBSTACLE_STEP = 15000;

// The roadside items and the running sums of their chances (the last takes the rest).
struct Roadside {
    const char* linkage;
    double upTo;
};
constexpr Roadside ROADSIDE[] = {{"com.game_11.item_1", 0.1},  {"com.game_11.item_2", 0.2},
                                 {"com.game_11.item_3", 0.3},  {"com.game_11.item_4", 0.38},
                                 {"com.game_11.item_5", 0.45}, {"com.game_11.item_6", 0.56},
                                 {"com.game_11.item_7", 0.67}, {"com.game_11.item_8", 0.75},
                                 {"com.game_11.item_10", 0.9}, {"com.game_11.item_11", 2}};

int pick(double draw, int n) { return std::clamp(static_cast<int>(std::floor(draw * n)), 0, n - 1); }

}  // namespace

GameView::Speeds GameView::speedsOf(RoadState state) {
    switch (state) {
        case RoadState::Boosted:
            return {ROAD_ELEMENT_INCREASE_SPEED, RXD_ELEMENT_INCREASE_SPEED, FAST_SCENE_INCREASE_SPEED, INCREASE_TICKS};
        case RoadState::Slowed:
            return {ROAD_ELEMENT_DECREASE_SPEED, RXD_ELEMENT_DECREASE_SPEED, FAST_SCENE_DECREASE_SPEED, DECREASE_TICKS};
        case RoadState::Normal:
            break;
    }
    return {ROAD_ELEMENT_NORMAL_SPEED, RXD_ELEMENT_NORMAL_SPEED, FAST_SCENE_NORMAL_SPEED, 0};
}

GameView::GroupPlan GameView::planGroup(int made, double distance, double drawA, double drawB, double drawSecond) {
    GroupPlan plan;
    plan.laneA = pick(drawA, 3);
    int others[2];
    for (int lane = 0, i = 0; lane < 3; ++lane)
        if (lane != plan.laneA) others[i++] = lane;
    plan.laneB = others[pick(drawB, 2)];
    plan.laneC = 3 - plan.laneA - plan.laneB;
    plan.count = made + 1;
    if (plan.count == ARROW_GROUP) {
        plan.count = 1;
        plan.extra = Extra::Arrow;
    } else if (plan.count == CLOCK_GROUP) {
        plan.extra = Extra::Clock;
    }
    plan.second = distance >= SECOND_OBSTACLE_FROM && drawSecond < SECOND_OBSTACLE_ODDS;
    return plan;
}

std::string GameView::obstacleFor(double distance) {
    const int n = static_cast<int>(std::size(OBSTACLES));
    return OBSTACLES[std::clamp(static_cast<int>(std::floor(distance / OBSTACLE_STEP)), 0, n - 1)];
}

std::string GameView::roadsideFor(double draw) {
    for (const Roadside& r : ROADSIDE)
        if (draw < r.upTo) return r.linkage;
    return ROADSIDE[std::size(ROADSIDE) - 1].linkage;
}

bool GameView::touches(const engine::DisplayObject& chick, const engine::DisplayObject& thing) {
    return thing.y() == chick.y() && thing.hitTestObject(chick);
}

bool GameView::isClock(const engine::DisplayObjectPtr& thing) { return thing && thing->get<bool>("clock"); }

bool GameView::isObstacle(const engine::DisplayObjectPtr& thing) { return thing && thing->get<bool>("obstacle"); }

PatternSettings GameView::patternSettings() {
    // The first pointer down anywhere but on the pause and help buttons (a lane button's counts); the
    // same press puts the chick into its riding frame.
    // Paused with the view: the move timer, the knocked obstacles' flights and their own animation,
    // the chick's animation; the lane buttons show released. A lane change runs on.
    return {
        .startOnPointerDown = true,
        .bonusTime = ADD_TIME,  // per clock caught, shown above the clock's place
        .stageWait = true,
        .touchPointMode = true,
        .layout = PatternSettings::Template::Second,
    };
}

// ---- build ----

void GameView::addBackground() {
    auto back = std::make_shared<engine::Shape>();
    back->graphics().beginFill(BACK_COLOR);
    back->graphics().drawRect(0, 0, 1280, 800);
    _backLayer->addChild(back);
    fast1_ = engine::library().make(FAST_1);
    fast1_->setPosition(PANEL_WIDTH, 0);
    fast2_ = engine::library().make(FAST_2);
    fast2_->setPosition(0, 0);
    auto roadBack = engine::library().make(ROAD_BACK_MC);
    roadBack->setPosition(0, ROAD_Y);
    for (auto& o : std::vector<engine::DisplayObjectPtr>{fast1_, fast2_, roadBack}) {
        o->setCacheAsBitmap(true);
        _backLayer->addChild(o);
    }
}

void GameView::addLayers() {
    segmentLayer_ = std::make_shared<engine::Sprite>();
    itemLayer_ = std::make_shared<engine::Sprite>();
    arrowLayer_ = std::make_shared<engine::Sprite>();
    roadLayer_ = std::make_shared<engine::Sprite>();
    for (auto& layer : {segmentLayer_, itemLayer_, arrowLayer_, roadLayer_}) {
        // Nothing on the road takes a press of its own: a press anywhere is the view's.
        layer->setInputEnabled(false);
        _elementLayer->addChild(layer);
    }
}

void GameView::addThings() {
    btnLeft_ = engine::library().make(BTN_LEFT);
    btnLeft_->setPosition(172, 700);
    btnRight_ = engine::library().make(BTN_RIGHT);
    btnRight_->setPosition(1110, 700);
    for (auto& [button, direction] : {std::pair{btnLeft_, -1}, std::pair{btnRight_, 1}}) {
        button->gotoAndStop(1);
        _uiLayer->addChild(button);
        std::weak_ptr<engine::MovieClip> weak = button;
        const int dir = direction;
        scope() += button->addEventListener(engine::MouseEvent::MOUSE_DOWN, [this, weak, dir](engine::Event&) {
            if (auto b = weak.lock()) pressLane(b, dir);
        });
    }

    chick_ = engine::library().make(CHICK_MC);
    chick_->gotoAndStop(1);
    chick_->setPosition(CHICK_X, LANE_Y[1]);
    chickTargetY_ = LANE_Y[1];
    roadLayer_->addChild(chick_);
    holdChickAnimation();

    for (int i = 0; i < START_SEGMENTS; ++i) layRoadSegment(i * SEGMENT_STEP);
}

void GameView::startIdle() {
    moveTimer_ = pausable().every(MOVE_MS, [this] { moveTick(); });
    // Hooked after the pattern's clock start: a press that started the clock also starts the ride.
    scope() += addEventListener(engine::MouseEvent::MOUSE_DOWN, [this](engine::Event&) {
        if (!_isClicked || !chick_ || chick_->currentFrame() != 1) return;
        chick_->gotoAndStop(2);
        holdChickAnimation();
    });
    scope() += addEventListener(engine::MouseEvent::MOUSE_UP, [this](engine::Event&) { releaseButtons(); });
}

void GameView::holdChickAnimation() {
    if (auto anim = childClip(chick_)) pausable().hold(anim);
}

void GameView::layRoadSegment(double x) {
    auto segment = Pool::getInstance().pop(SEGMENT_CLASS);
    // A reused segment keeps its dividers; a new one gets them.
    if (segment->numChildren() == 0) {
        for (double y : {GANG_UPPER_Y, GANG_LOWER_Y}) {
            auto gang = engine::library().make(GANG_MC);
            gang->setPosition(GANG_X, y);
            segment->addChild(gang);
        }
    }
    segment->setPosition(x, ROAD_Y);
    segment->setCacheAsBitmap(true);
    segmentLayer_->addChild(segment);
    lastSegmentX_ = x;
}

void GameView::makeRoadsideItem() {
    auto item = engine::library().make(roadsideFor(engine::random()));
    item->setPosition(ITEM_X, ITEM_Y);
    item->setCacheAsBitmap(true);
    itemLayer_->addChild(item);
    lastItemX_ = ITEM_X;
}

engine::MovieClipPtr GameView::putOnRoad(const std::string& linkage, int lane, double x,
                                         const std::shared_ptr<engine::Sprite>& layer) {
    auto thing = engine::library().make(linkage);
    thing->gotoAndStop(1);
    thing->setPosition(x, LANE_Y[lane]);
    thing->setCacheAsBitmap(true);
    layer->addChild(thing);
    return thing;
}

void GameView::makeGroup(double x) {
    const double drawA = engine::random();
    const double drawB = engine::random();
    // The second obstacle's odds are only drawn once the distance allows one.
    const double drawSecond = distance_ >= SECOND_OBSTACLE_FROM ? engine::random() : 1;
    const GroupPlan plan = planGroup(groupCount_, distance_, drawA, drawB, drawSecond);
    groupCount_ = plan.count;
    if (plan.extra == Extra::Arrow) {
        putOnRoad(ADD_SPEED_MC, plan.laneB, x, arrowLayer_);
    } else if (plan.extra == Extra::Clock) {
        auto clock = putOnRoad(CLOCK_MC, plan.laneB, x, roadLayer_);
        clock->set("clock", true);
        roadElements_.push_back(clock);
    }
    const std::string obstacle = obstacleFor(distance_);
    auto addObstacle = [&](int lane) {
        auto o = putOnRoad(obstacle, lane, x, roadLayer_);
        o->set("obstacle", true);
        roadElements_.push_back(o);
    };
    addObstacle(plan.laneA);
    if (plan.second) addObstacle(plan.laneC);
    lastElementX_ = x;
}

// ---- the lane buttons ----

void GameView::pressLane(const engine::MovieClipPtr& button, int direction) {
    if (destroyed() || paused()) return;
    button->gotoAndStop(2);
    playEffect(SOUND_DIR_CHANGE);
    // A change still under way ends at once: the chick stands in its target lane.
    if (laneTween_.active()) laneTween_.kill(true);
    chick_->setY(chickTargetY_);
    const double y = chick_->y();
    if (direction < 0 && y > LANE_Y.front()) chickTargetY_ = y - LANE_STEP;
    else if (direction > 0 && y < LANE_Y.back()) chickTargetY_ = y + LANE_STEP;
    else return;
    // Outside the pause: a lane change under way runs on through it.
    laneTween_ = scope().tween(chick_, LANE_CHANGE_SECONDS, {{"y", chickTargetY_}});
}

void GameView::releaseButtons() {
    for (auto& b : {btnLeft_, btnRight_})
        if (b) b->gotoAndStop(1);
}

// ---- the move tick ----

void GameView::setRoadState(RoadState state) {
    const Speeds s = speedsOf(state);
    state_ = state;
    roadSpeed_ = s.road;
    rxdSpeed_ = s.roadside;
    fastSpeed_ = s.panels;
    stateTicks_ = 0;
    stateLength_ = s.lasts;
}

void GameView::moveTick() {
    if (!_isClicked || destroyed() || paused()) return;
    auto self = shared_from_this();  // a sent event may end the round

    distance_ += roadSpeed_;
    _currentScore = static_cast<int>(std::floor(distance_ / PX_PER_POINT));
    if (!reportScore()) return;

    const auto items = itemLayer_->children();
    for (auto& item : items) {
        item->setX(item->x() - rxdSpeed_);
        if (item->x() < -item->width()) itemLayer_->removeChild(item.get());
    }

    const auto segments = segmentLayer_->children();
    for (auto& segment : segments) {
        segment->setX(segment->x() - roadSpeed_);
        if (segment->x() < -segment->width()) {
            segmentLayer_->removeChild(segment.get());
            Pool::getInstance().push(std::static_pointer_cast<engine::Sprite>(segment));
        }
    }

    if (!moveRoadElements()) return;
    movePanels();
    touchRoad();
    if (destroyed()) return;
    sortRoadLayer();

    if (segmentLayer_->numChildren() > 0) lastSegmentX_ = segmentLayer_->children().back()->x();
    if (lastSegmentX_ <= NEXT_SEGMENT_AT) layRoadSegment(lastSegmentX_ + SEGMENT_STEP);

    if (itemLayer_->numChildren() > 0) lastItemX_ = itemLayer_->children().back()->x();
    if (lastItemX_ <= NEXT_ITEM_AT) makeRoadsideItem();

    // An empty road (only ever at the start) gets a group at once.
    lastElementX_ = roadElements_.empty() ? 0 : roadElements_.back()->x();
    if (lastElementX_ <= ENTRY_X + roadSpeed_ - GROUP_SPACE) makeGroup(ENTRY_X + roadSpeed_);

    if (state_ != RoadState::Normal && ++stateTicks_ >= stateLength_) setRoadState(RoadState::Normal);
}

bool GameView::moveRoadElements() {
    // Newest first, so that what leaves in one tick is counted newest first.
    const auto elements = roadElements_;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const auto& e = *it;
        e->setX(e->x() - roadSpeed_);
        if (e->x() >= -e->width()) continue;
        roadElements_.erase(std::find(roadElements_.begin(), roadElements_.end(), e));
        roadLayer_->removeChild(e.get());
        if (!isObstacle(e)) continue;  // a clock that got away counts for nothing
        ++dodgedCount_;
        for (const AchCount& c : {AchCount{ACH_DODGED_A, 1, true}, AchCount{ACH_DODGED_B, 1, true},
                                  AchCount{ACH_DODGED_ROUND, dodgedCount_, false}}) {
            sendAchCount(c.code, c.count, c.save);
            if (destroyed()) return false;
        }
    }
    const auto arrows = arrowLayer_->children();
    for (auto& a : arrows) {
        a->setX(a->x() - roadSpeed_);
        if (a->x() < -a->width()) arrowLayer_->removeChild(a.get());
    }
    return true;
}

void GameView::movePanels() {
    fast1_->setX(fast1_->x() - fastSpeed_);
    fast2_->setX(fast2_->x() - fastSpeed_);
    // The two panels make one endless strip: the one that has gone off the left goes behind the other.
    if (fast1_->x() <= -PANEL_WIDTH) fast1_->setX(fast2_->x() + PANEL_WIDTH);
    else if (fast2_->x() <= -PANEL_WIDTH) fast2_->setX(fast1_->x() + PANEL_WIDTH);
}

void GameView::touchRoad() {
    // Road elements, newest first: one at most per tick.
    for (auto it = roadElements_.rbegin(); it != roadElements_.rend(); ++it) {
        auto e = *it;
        if (!touches(*chick_, *e)) continue;
        roadElements_.erase(std::next(it).base());
        if (isClock(e)) catchClock(e);
        else knock(e);
        if (destroyed()) return;
        break;
    }
    // Arrows stay on the road: every tick of contact plays the sound again and restarts the boost.
    for (auto& a : arrowLayer_->children()) {
        if (!touches(*chick_, *a)) continue;
        // One copy of the sound at a time, however many ticks the contact lasts.
        SoundManager::restartGameMusic("", SOUND_SPEED_UP);
        setRoadState(RoadState::Boosted);
    }
}

void GameView::catchClock(const engine::MovieClipPtr& clock) {
    roadLayer_->removeChild(clock.get());
    grantBonus(ADD_TIME, {clock->x(), clock->y() + TIME_ADD_DY});
}

void GameView::knock(const engine::MovieClipPtr& obstacle) {
    setRoadState(RoadState::Slowed);
    obstacle->gotoAndStop(2);
    if (auto tumble = childClip(obstacle)) pausable().hold(tumble);
    std::weak_ptr<engine::MovieClip> weak = obstacle;
    engine::TweenOptions flight;
    flight.onComplete = [weak] {
        if (auto o = weak.lock()) o->removeFromParent();
    };
    pausable().tween(obstacle, KNOCK_SECONDS, {{"x", KNOCK_X}, {"y", KNOCK_Y}}, flight);
    sendAchCount(ACH_HIT, 1, true);
}

void GameView::sortRoadLayer() {
    auto children = roadLayer_->children();
    std::stable_sort(
        children.begin(), children.end(),
        [](const engine::DisplayObjectPtr& a, const engine::DisplayObjectPtr& b) { return a->y() < b->y(); });
    for (int i = 0; i < static_cast<int>(children.size()); ++i)
        if (roadLayer_->getChildAt(i) != children[i]) roadLayer_->setChildIndex(children[i], i);
}

// ---- pause ----

void GameView::onStop() { releaseButtons(); }

void GameView::onDestroy() {
    // The segments still on the road are not handed back: those pushed earlier serve the next round.
    if (laneTween_.active()) laneTween_.kill();
    roadElements_.clear();
    moveTimer_.reset();
}

}  // namespace zorvik::game_11
