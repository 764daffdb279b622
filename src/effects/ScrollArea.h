#pragma once
// A container that shows a content container through a mask and lets the player drag it along one
// or both axes: rubber-band edges while dragging, a flick that carries on and slows frame by frame,
// a spring back into range, and optional thin scroll bars. The content rests between its limit
// (mask size - content size) and 0 on each enabled axis.
#include <engine/Connection.h>
#include <engine/DisplayObjectContainer.h>
#include <engine/Event.h>
#include <engine/Geometry.h>
#include <engine/Shape.h>
#include <engine/Sprite.h>

#include <cstdint>
#include <deque>
#include <memory>

namespace zorvik {

class ScrollArea : public engine::Sprite {
public:
    // Direction bits: 1 the horizontal axis, 2 the vertical.
    static constexpr int H = 1;
    static constexpr int V = 2;
    static constexpr int AUTO = 3;
    // A bar's thickness, its corner and the shortest length it shrinks to.
    static constexpr double BARSIZE = 7;
    static constexpr double BAR_ALPHA = 0.7;
    // Pointer travel before a press becomes a drag.
    static constexpr double DRAG_THRESHOLD = 5;
    // The flick's speed is measured over the pointer's last this many milliseconds,
    static constexpr int TRACK_MS = 100;
    // as travel per this many milliseconds (about a frame).
    static constexpr double SPEED_UNIT_MS = 15;
    static constexpr double FRICTION = 0.95;
    // Pull back while still moving outward, and the approach once returning, per pixel of overshoot.
    static constexpr double SPRING_PULL = 0.08;
    static constexpr double SPRING_RETURN = 0.15;
    static constexpr double REST_SPEED = 0.05;
    static constexpr double REST_OVERSHOOT_SQUARED = 0.1;

    ScrollArea(std::shared_ptr<engine::DisplayObjectContainer> content, engine::DisplayObjectPtr mask,
               int direction = AUTO, bool hasBar = false, uint32_t barColor = 0, double barMargin = 0,
               bool hBarAtBottom = true, bool vBarAtRight = true);
    ~ScrollArea() override;

    // After the content changed size: limits and bars anew, the content re-placed.
    void refresh();

    bool hasBar() const { return hasBar_; }
    void setHasBar(bool v);
    int direction() const { return direction_; }
    void setDirection(int d);

    // For tests and callers that read the motion.
    engine::Point position() const { return pos_; }
    engine::Point speed() const { return speed_; }
    double limitX() const { return limitX_; }
    double limitY() const { return limitY_; }
    bool dragging() const { return dragging_; }
    bool inInertia() const { return inertia_.connected(); }
    // The bars (null when not made).
    const std::shared_ptr<engine::Shape>& hBar() const { return hBar_; }
    const std::shared_ptr<engine::Shape>& vBar() const { return vBar_; }
    // Length and offset of a bar as last drawn.
    double barLength(int axis) const { return axis == H ? hLen_ : vLen_; }
    double barOffset(int axis) const { return axis == H ? hOffset_ : vOffset_; }

private:
    struct Sample {
        int64_t time;
        int x, y;
    };
    bool enabled(int axis) const { return (direction_ & axis) != 0; }
    void measure();
    void makeBars();
    void showBars(bool v);
    void onDown(engine::MouseEvent& e);
    void onMove(engine::MouseEvent& e);
    void onUp(engine::MouseEvent& e);
    void stopInertia() { inertia_.disconnect(); }
    void step();
    void dropOldSamples(int64_t now);
    double overshoot(double pos, double limit) const;
    void applyPosition();
    void drawBars();
    // Draws one bar and returns its offset along its axis.
    void drawBar(engine::Shape& bar, bool horizontal, double pos, double limit, double maskSize, double fullLen,
                 double& len, double& offset);

    std::shared_ptr<engine::DisplayObjectContainer> content_;
    engine::DisplayObjectPtr mask_;
    int direction_;
    bool hasBar_ = false;
    uint32_t barColor_;
    double barMargin_;
    bool hBarAtBottom_, vBarAtRight_;
    std::shared_ptr<engine::Shape> hBar_, vBar_;

    double limitX_ = 0, limitY_ = 0;
    double hFull_ = 0, vFull_ = 0;  // bar lengths at rest
    double hLen_ = 0, vLen_ = 0, hOffset_ = 0, vOffset_ = 0;
    engine::Point pos_{0, 0};
    engine::Point dragStart_{0, 0};
    engine::Point press_{0, 0};
    engine::Point speed_{0, 0};
    bool dragging_ = false;
    bool dragged_ = false;
    std::deque<Sample> samples_;

    engine::Connection down_, move_, up_, inertia_;
};

}  // namespace zorvik
