#pragma once
// The page swiper: turns a horizontal strip of items into pages the player drags sideways. The strip
// follows the pointer; a drag of the threshold or more turns the page on release, a shorter one
// snaps to the nearest page; the page shown is reported to the owner. Items wholly outside the
// visible width are taken off the display and put back when they come near, and the owner's back
// button takes no input while a drag runs.
#include <engine/DisplayObjectContainer.h>
#include <engine/Shape.h>
#include <engine/Stage.h>
#include <engine/Time.h>
#include <engine/Tween.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvik {

class ScrollUtils {
public:
    ScrollUtils(engine::Stage* stage = nullptr, double duration = 1, engine::Ease ease = engine::Ease::BackOut,
                double maxBackWidth = 800, double maxBackHeight = 400, std::string align = "center");
    ~ScrollUtils();
    ScrollUtils(const ScrollUtils&) = delete;
    ScrollUtils& operator=(const ScrollUtils&) = delete;

    void startScroll(std::vector<engine::DisplayObjectPtr> items, std::shared_ptr<engine::DisplayObjectContainer> strip,
                     const engine::DisplayObject* reference, double dist, double w, double totalW,
                     std::function<void(int)> onPage);
    // The reference's pointer x at the last press. The reference (the owner) must outlive the swiper.
    double startX() const { return startX_; }
    bool pressed() const { return pressed_; }
    void destroy();

    // Halves go up, towards the larger number.
    static double roundHalfUp(double v);

private:
    void press(double stageX, double stageY);
    void move(double stageX, double stageY);
    void release(double stageX);
    double refX(double stageX) const;
    void follow();
    void cull();
    void setBackEnabled(bool on);
    void report(int page);

    engine::Stage* stage_;
    double duration_;
    engine::Ease ease_;
    double maxW_, maxH_;
    std::string align_;

    std::vector<engine::DisplayObjectPtr> items_;
    std::weak_ptr<engine::DisplayObjectContainer> strip_;
    const engine::DisplayObject* reference_ = nullptr;  // the owner: it outlives its swiper
    double dist_ = 0, w_ = 0, totalW_ = 0;
    std::function<void(int)> onPage_;

    bool pressed_ = false;
    double startX_ = 0;
    double pressStripX_ = 0;  // the pointer's x within the strip at the press
    double lastStageX_ = 0, lastStageY_ = 0;
    std::shared_ptr<engine::Shape> surface_;
    engine::Scope scope_;
};

}  // namespace zorvik
