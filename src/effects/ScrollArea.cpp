/*
 * Turns presses on the content into drags, flicks and spring-backs, and draws the bars to match. A
 * press hooks move and up handlers on the stage. Moves past the threshold set pos_ from the
 * pointer, and the release takes a speed from the recent samples and runs step() on the frame loop
 * until the content rests. pos_ is the shared position, which applyPosition() copies to the
 * content before redrawing the bars. Limits and bar lengths are cached, so a change of the
 * content's size needs refresh().
 */
#include "effects/ScrollArea.h"

#include <engine/Runtime.h>
#include <engine/Stage.h>

#include <algorithm>
#include <cmath>

namespace zorvik {

using engine::MouseEvent;

ScrollArea::ScrollArea(std::shared_ptr<engine::DisplayObjectContainer> content, engine::DisplayObjectPtr mask,
                       int direction, bool hasBar, uint32_t barColor, double barMargin, bool hBarAtBottom,
                       bool vBarAtRight)
    : content_(std::move(content)),
      mask_(std::move(mask)),
      direction_(direction & AUTO),
      barColor_(barColor),
      barMargin_(barMargin),
      hBarAtBottom_(hBarAtBottom),
      vBarAtRight_(vBarAtRight) {
    // Limits and bar lengths come first, because setHasBar() below already draws with them.
    measure();
    addChild(content_);
    addChild(mask_);
    content_->setMask(mask_);
    setHasBar(hasBar);
    down_ = content_->on<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) { onDown(e); });
    applyPosition();
}

// The handlers capture this, while the stage, the frame loop and the shared content can outlive
// the area.
ScrollArea::~ScrollArea() {
    down_.disconnect();
    move_.disconnect();
    up_.disconnect();
    inertia_.disconnect();
}

void ScrollArea::measure() {
    const double maskW = mask_->width(), maskH = mask_->height();
    const double contentW = content_->width(), contentH = content_->height();
    // With a 400 px mask and 1000 px of content the limit is -600 and the bar is 400 * 400 / 1000
    // = 160 px long. A positive limit means that the content is smaller than the mask.
    limitX_ = maskW - contentW;
    limitY_ = maskH - contentH;
    // A bar stands for the visible share of the content; content no larger than the mask (or none
    // at all) shows a bar of the whole length that never travels.
    hFull_ = contentW > maskW ? maskW * maskW / contentW : std::max(0.0, maskW);
    vFull_ = contentH > maskH ? maskH * maskH / contentH : std::max(0.0, maskH);
}

void ScrollArea::refresh() {
    measure();
    makeBars();
    applyPosition();
}

void ScrollArea::setHasBar(bool v) {
    hasBar_ = v;
    makeBars();
    drawBars();
}

void ScrollArea::setDirection(int d) {
    direction_ = d & AUTO;
    makeBars();
    applyPosition();
}

void ScrollArea::makeBars() {
    const bool wantH = hasBar_ && enabled(H), wantV = hasBar_ && enabled(V);
    auto make = [this](std::shared_ptr<engine::Shape>& bar, bool want) {
        if (bar && !want) {
            removeChild(bar);
            bar.reset();
        } else if (!bar && want) {
            bar = std::make_shared<engine::Shape>();
            // The bar lies above the content and must not catch presses meant for it.
            bar->setMouseEnabled(false);
            bar->setVisible(false);
            addChild(bar);
        }
    };
    make(hBar_, wantH);
    make(vBar_, wantV);
}

void ScrollArea::showBars(bool v) {
    if (hBar_) hBar_->setVisible(v);
    if (vBar_) vBar_->setVisible(v);
}

void ScrollArea::onDown(MouseEvent& e) {
    // Keeps the press from containers further up, such as an enclosing scroll area.
    e.stopImmediatePropagation();
    samples_.clear();
    stopInertia();
    engine::Stage* stage = this->stage();
    if (!stage) return;
    move_.disconnect();
    up_.disconnect();
    // Listening on the stage lets the drag go on when the pointer leaves the content.
    move_ = stage->on<MouseEvent>(MouseEvent::MOUSE_MOVE, [this](MouseEvent& m) { onMove(m); });
    up_ = stage->on<MouseEvent>(MouseEvent::MOUSE_UP, [this](MouseEvent& u) { onUp(u); });
    dragging_ = false;
    dragged_ = false;
    press_ = globalToLocal({e.stageX, e.stageY});
}

void ScrollArea::onMove(MouseEvent& e) {
    e.stopPropagation();
    // From the first move until onUp() the content's children get no mouse input, so a button
    // under the pointer takes no part in the drag.
    content_->setMouseChildren(false);
    showBars(true);
    const engine::Point p = globalToLocal({e.stageX, e.stageY});
    if (!dragging_) {
        const bool far = (enabled(H) && std::abs(p.x - press_.x) > DRAG_THRESHOLD) ||
                         (enabled(V) && std::abs(p.y - press_.y) > DRAG_THRESHOLD);
        if (!far) return;
        stopInertia();
        dragging_ = dragged_ = true;
        // The origin moves to where the threshold was crossed, so the content starts from its
        // present place instead of jumping by the distance already travelled.
        press_ = p;
        dragStart_ = pos_ = {content_->x(), content_->y()};
    }
    const int64_t now = engine::getTimer();
    dropOldSamples(now);
    samples_.push_back({now, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
    pos_ = {dragStart_.x + (p.x - press_.x), dragStart_.y + (p.y - press_.y)};
    auto band = [](double pos, double limit) {
        // Content that fits rests at 0, so its whole offset is halved. Otherwise only the part out
        // of range is: with limit -600 a position of -640 becomes -620.
        if (limit > 0) return pos / 2;
        const double over = pos > 0 ? pos : pos < limit ? pos - limit : 0;
        return pos - over / 2;
    };
    pos_.x = band(pos_.x, limitX_);
    pos_.y = band(pos_.y, limitY_);
    applyPosition();
}

void ScrollArea::onUp(MouseEvent& e) {
    e.stopPropagation();
    content_->setMouseChildren(true);
    move_.disconnect();
    up_.disconnect();
    const bool dragged = dragged_;
    dragging_ = dragged_ = false;
    if (!dragged) return;
    // A pointer held still for more than TRACK_MS before the release leaves no samples, and so no
    // flick.
    dropOldSamples(engine::getTimer());
    speed_ = {0, 0};
    // The time span is a divisor and must not be 0. Samples 60 ms and 80 px apart make 4 units and
    // a speed of 20 px per step.
    if (samples_.size() >= 2 && samples_.back().time != samples_.front().time) {
        const double frames = static_cast<double>(samples_.back().time - samples_.front().time) / SPEED_UNIT_MS;
        speed_.x = (samples_.back().x - samples_.front().x) / frames;
        speed_.y = (samples_.back().y - samples_.front().y) / frames;
    }
    stopInertia();
    // Started even at zero speed, since step() also springs the content back and hides the bars.
    inertia_ = engine::Runtime::current().onFrame([this] { step(); });
}

void ScrollArea::dropOldSamples(int64_t now) {
    while (!samples_.empty() && now - samples_.front().time > TRACK_MS) samples_.pop_front();
}

double ScrollArea::overshoot(double pos, double limit) const {
    double o = 0;
    if (limit > 0) o = pos;
    else if (pos < limit) o = pos - limit;
    else if (pos > 0) o = pos;
    // Less than about 0.32 px counts as in range; the returning spring covers only a share of the
    // remaining distance per frame.
    return o * o < REST_OVERSHOOT_SQUARED ? 0 : o;
}

void ScrollArea::step() {
    pos_.x += speed_.x;
    pos_.y += speed_.y;
    speed_.x *= FRICTION;
    speed_.y *= FRICTION;
    double ox = 0, oy = 0;
    if (enabled(H)) ox = overshoot(pos_.x, limitX_);
    else speed_.x = 0;
    if (enabled(V)) oy = overshoot(pos_.y, limitY_);
    else speed_.y = 0;
    auto spring = [](double o, double& speed) {
        if (o == 0) return;
        const double p = -o;
        // p points back into range. While the content still moves outward the pull is added: 20 px
        // over at speed 5 gives 5 - 1.6 = 3.4. Once it returns, the speed is 15% of the remaining
        // distance, here 3 px per frame.
        if (p * speed <= 0) speed += p * SPRING_PULL;
        else speed = p * SPRING_RETURN;
    };
    spring(ox, speed_.x);
    spring(oy, speed_.y);
    const bool rest = ox == 0 && oy == 0 && std::hypot(speed_.x, speed_.y) < REST_SPEED;
    if (rest) {
        speed_ = {0, 0};
        stopInertia();
        showBars(false);
    }
    applyPosition();
}

// A disabled axis leaves the content's own coordinate alone and holds pos_ at 0.
void ScrollArea::applyPosition() {
    if (enabled(H)) content_->setX(pos_.x);
    else pos_.x = 0;
    if (enabled(V)) content_->setY(pos_.y);
    else pos_.y = 0;
    drawBars();
}

void ScrollArea::drawBars() {
    const double maskX = mask_->x(), maskY = mask_->y();
    const double maskW = mask_->width(), maskH = mask_->height();
    if (hBar_) {
        drawBar(*hBar_, true, content_->x(), limitX_, maskW, hFull_, hLen_, hOffset_);
        hBar_->setPosition(maskX + hOffset_, maskY + (hBarAtBottom_ ? maskH - BARSIZE + barMargin_ : barMargin_));
    }
    if (vBar_) {
        drawBar(*vBar_, false, content_->y(), limitY_, maskH, vFull_, vLen_, vOffset_);
        vBar_->setPosition(maskX + (vBarAtRight_ ? maskW - BARSIZE + barMargin_ : barMargin_), maskY + vOffset_);
    }
}

void ScrollArea::drawBar(engine::Shape& bar, bool horizontal, double pos, double limit, double maskSize, double fullLen,
                         double& len, double& offset) {
    // The content's far end: the limit, or 0 when the content fits and rests at 0.
    const double end = std::min(limit, 0.0);
    const double travel = maskSize - fullLen;
    len = fullLen;
    // A 160 px bar in a 400 px mask can travel 240 px, so content at -300 of -600 puts it at 120.
    offset = limit < 0 ? pos * travel / limit : 0;
    if (maskSize > 0 && pos > 0) {
        offset = 0;
        len = std::max(BARSIZE, (1 - pos / maskSize) * fullLen);
    } else if (maskSize > 0 && pos < end) {
        // Past the far end the bar shrinks against its own end: 100 px beyond -600 gives length
        // 120 and offset 240 + 40 = 280, so it still ends at 400.
        len = std::max(BARSIZE, (1 - (end - pos) / maskSize) * fullLen);
        offset = travel + (fullLen - len);
    }
    auto& g = bar.graphics();
    g.clear();
    if (len <= 0) return;
    g.beginFill(barColor_, BAR_ALPHA);
    if (horizontal) g.drawRoundRect(0, 0, len, BARSIZE, BARSIZE);
    else g.drawRoundRect(0, 0, BARSIZE, len, BARSIZE);
    g.endFill();
}

}  // namespace zorvik
