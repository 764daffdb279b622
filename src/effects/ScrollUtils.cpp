/*
 * Drags a strip sideways under the pointer and tweens it to a page on release. press() records
 * where the strip was grabbed, move() places the strip and reports the page it is heading for, and
 * release() picks the target and starts the tween. Drag and tween both go through follow(), which
 * holds the press surface still and lets cull() attach or detach items. The strip is held weakly,
 * so the methods that use it first check that it still exists. Page n corresponds to a strip x of
 * -n * w_.
 */
#include "effects/ScrollUtils.h"

#include <engine/Event.h>

#include <algorithm>
#include <cmath>

namespace zorvik {

ScrollUtils::ScrollUtils(engine::Stage* stage, double duration, engine::Ease ease, double maxBackWidth,
                         double maxBackHeight, std::string align)
    : stage_(stage),
      duration_(duration),
      ease_(ease),
      maxW_(maxBackWidth),
      maxH_(maxBackHeight),
      align_(std::move(align)) {}

ScrollUtils::~ScrollUtils() { destroy(); }

// Differs from std::round on negative halves: -0.5 gives 0 here, not -1.
double ScrollUtils::roundHalfUp(double v) { return std::floor(v + 0.5); }

// Listeners are added to scope_ on top of those already there, so call destroy() before starting
// again on the same swiper.
void ScrollUtils::startScroll(std::vector<engine::DisplayObjectPtr> items,
                              std::shared_ptr<engine::DisplayObjectContainer> strip,
                              const engine::DisplayObject* reference, double dist, double w, double totalW,
                              std::function<void(int)> onPage) {
    items_ = std::move(items);
    strip_ = strip;
    reference_ = reference;
    dist_ = dist;
    w_ = w;
    totalW_ = totalW;
    onPage_ = std::move(onPage);

    // A clear surface under the items, kept still on screen, so a press anywhere in the visible area
    // lands on the strip.
    surface_ = std::make_shared<engine::Shape>();
    surface_->graphics().beginFill(0x000000, 0);
    surface_->graphics().drawRect(0, 0, maxW_, maxH_);
    surface_->setCacheAsBitmap(true);
    strip->addChildAt(surface_, 0);
    // Cancels the strip's own offset; follow() repeats this whenever the strip moves.
    surface_->setX(-strip->x());

    using engine::MouseEvent;
    scope_ += strip->on<MouseEvent>(MouseEvent::MOUSE_DOWN, [this](MouseEvent& e) { press(e.stageX, e.stageY); });
    scope_ += strip->on<MouseEvent>(MouseEvent::MOUSE_MOVE, [this](MouseEvent& e) { move(e.stageX, e.stageY); });
    scope_ += strip->on<MouseEvent>(MouseEvent::MOUSE_UP, [this](MouseEvent& e) {
        lastStageX_ = e.stageX;
        lastStageY_ = e.stageY;
        if (pressed_) release(e.stageX);
    });
    if (stage_) {
        // No mouse-up arrives once the pointer has left the stage, so the drag ends at the last
        // known position.
        scope_ += stage_->addEventListener(engine::Event::MOUSE_LEAVE, [this](engine::Event&) {
            if (pressed_) release(lastStageX_);
        });
    }
    cull();
}

// Uses lastStageY_ for the conversion, so handlers store the pointer's position before calling
// this. Without a reference the stage x serves as it is.
double ScrollUtils::refX(double stageX) const {
    return reference_ ? reference_->globalToLocal({stageX, lastStageY_}).x : stageX;
}

// The button is looked up by name among the strip's siblings; if there is none, nothing happens.
void ScrollUtils::setBackEnabled(bool on) {
    auto strip = strip_.lock();
    if (!strip || !strip->parent()) return;
    if (auto back = strip->parent()->getChildByName("btn_back")) {
        back->setMouseEnabled(on);
        if (back->isContainer()) std::static_pointer_cast<engine::DisplayObjectContainer>(back)->setMouseChildren(on);
    }
}

void ScrollUtils::report(int page) {
    if (onPage_) onPage_(page);
}

void ScrollUtils::press(double stageX, double stageY) {
    auto strip = strip_.lock();
    if (!strip) return;
    lastStageX_ = stageX;
    lastStageY_ = stageY;
    setBackEnabled(false);
    // A strip still settling would otherwise be moved by the tween and the pointer at once.
    engine::Tween::killTweensOf(strip.get());
    pressed_ = true;
    startX_ = refX(stageX);
    // Grabbed at reference x 500 with the strip at -400, this is 900; a move to 450 then puts the
    // strip at 450 - 900 = -450.
    pressStripX_ = strip->globalToLocal({stageX, stageY}).x;
}

void ScrollUtils::move(double stageX, double stageY) {
    lastStageX_ = stageX;
    lastStageY_ = stageY;
    auto strip = strip_.lock();
    if (!pressed_ || !strip) return;
    // The strip follows the pointer by the distance it travelled since the press.
    strip->setX(refX(stageX) - pressStripX_);
    follow();
    const double x = strip->x();
    const double d = refX(stageX) - startX_;
    // A drag to the right heads for the lower page, one to the left for the higher. With w_ 400
    // and x at -130 after a left drag, ceil(0.325) reports page 1.
    if (d >= dist_) report(static_cast<int>(std::floor(-x / w_)));
    else if (d <= -dist_) report(static_cast<int>(std::ceil(-x / w_)));
    else report(static_cast<int>(roundHalfUp(-x / w_)));
    setBackEnabled(false);
}

void ScrollUtils::release(double stageX) {
    auto strip = strip_.lock();
    if (!strip) return;
    setBackEnabled(true);
    pressed_ = false;
    const double e = startX_ - refX(stageX);
    const double x = strip->x();
    // The furthest the strip may settle to the left, with two page widths still to show: w_ 400
    // and totalW_ 2000 give -1200. std::clamp below needs this to be no greater than 0, so totalW_
    // must be at least 2 * w_.
    const double last = 2 * w_ - totalW_;
    engine::Tween::killTweensOf(strip.get());
    double target;
    // e is positive for a drag to the left. At x -130 with w_ 400, floor(-0.325) * 400 gives -400,
    // the page that move() reported.
    if (e >= dist_) target = x < last ? last : std::floor(x / w_) * w_;
    else if (e <= -dist_) target = x > 0 ? 0 : std::ceil(x / w_) * w_;
    else target = std::clamp(roundHalfUp(x / w_) * w_, last, 0.0);
    engine::TweenOptions opts;
    opts.ease = ease_;
    opts.onUpdate = [this] { follow(); };
    opts.onComplete = [this] {
        auto s = strip_.lock();
        if (!s) return;
        setBackEnabled(true);
        report(static_cast<int>(std::floor(-s->x() / w_)));
    };
    scope_.tween(strip, duration_, {{"x", target}}, std::move(opts));
}

void ScrollUtils::follow() {
    auto strip = strip_.lock();
    if (!strip) return;
    if (surface_) surface_->setX(-strip->x());
    cull();
}

void ScrollUtils::cull() {
    auto strip = strip_.lock();
    if (!strip) return;
    for (auto& item : items_) {
        // Assumes that the visible area starts at x 0 of the strip's parent. Unless align_ is
        // "left", an item's x is its centre. An item that just touches an edge stays attached, and
        // detached ones stay alive through items_.
        const double left = strip->x() + item->x();
        const double W = item->width();
        const double l = align_ == "left" ? left : left - W / 2;
        const double r = align_ == "left" ? left + W : left + W / 2;
        const bool inStrip = item->parent() == strip.get();
        if (r < 0 || l > maxW_) {
            if (inStrip) strip->removeChild(item);
        } else if (!inStrip) {
            strip->addChild(item);
        }
    }
    if (surface_ && surface_->parent() == strip.get()) strip->setChildIndex(surface_, 0);
}

void ScrollUtils::destroy() {
    // Must come before strip_ is reset, while the strip can still be reached. A second call, such
    // as the destructor's, finds everything already empty.
    if (auto strip = strip_.lock()) engine::Tween::killTweensOf(strip.get());
    scope_.clear();
    items_.clear();
    strip_.reset();
    reference_ = nullptr;
    onPage_ = nullptr;
    surface_.reset();
}

}  // namespace zorvik
