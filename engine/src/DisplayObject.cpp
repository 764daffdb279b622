/*
 * Implements the geometry, named properties and stage tracking shared by display objects.
 * Positions are converted by multiplying local matrices up the parent chain, and bounds and hit
 * tests build on that product through boundsUnder and hitsLocal. Named access maps strings to the
 * built-in properties and falls back to the open record. Stage changes are worked out from the
 * parent's current stage, so parent_ has to be updated before stageChanged is called.
 */
#include <engine/DisplayObject.h>
#include <engine/DisplayObjectContainer.h>
#include <engine/Stage.h>

#include <atomic>
#include <cmath>

namespace engine {

uint64_t Image::newId() {
    // Ids start at 1, and the atomic counter keeps them distinct when images are made on several
    // threads.
    static std::atomic<uint64_t> next{1};
    return next++;
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask may outlive this object, so its count of users has to be given back here.
    if (mask_) mask_->maskOwners_--;
}

void DisplayObject::setRotation(double degrees) {
    // Brings the angle into the range above -180 up to and including 180: 270 becomes -90, 540
    // becomes 180, and -180 becomes 180.
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    rotation_ = r;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    // Releasing the old mask before counting the new one leaves the count unchanged when the same
    // mask is set again.
    if (mask_) mask_->maskOwners_--;
    mask_ = std::move(m);
    if (mask_) mask_->maskOwners_++;
}

// Measured through the local matrix, so scale and rotation count; a square turned by 45 degrees
// reports a larger width.
double DisplayObject::width() const { return boundsUnder(localMatrix()).width; }
double DisplayObject::height() const { return boundsUnder(localMatrix()).height; }

void DisplayObject::setWidth(double w) {
    // The scale is taken from the unscaled size: content 50 wide set to 100 gets scaleX 2,
    // whatever it was before. With no width to scale, the call changes nothing.
    const double base = localBounds().width;
    if (base > 0) scaleX_ = w / base;
}

void DisplayObject::setHeight(double h) {
    const double base = localBounds().height;
    if (base > 0) scaleY_ = h / base;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    // The parent's matrix goes on the left, so a point passes through this object's matrix first
    // and the outermost ancestor's last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parentPtr() const {
    if (!parent_) return nullptr;
    // lock() also gives null when no shared_ptr owns the parent any more, as during its
    // destruction.
    return std::static_pointer_cast<DisplayObjectContainer>(parent_->weak_from_this().lock());
}

Stage* DisplayObject::stage() const { return stage_; }

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

Rectangle DisplayObject::getBounds(const DisplayObject* space) const {
    if (space == this) return localBounds();
    Matrix toSpace = concatenatedMatrix();
    // Going up to the root and back down lets `space` be a sibling or any other object in the same
    // tree.
    if (space) toSpace = space->concatenatedMatrix().inverted() * toSpace;
    else toSpace = Matrix{};
    return boundsUnder(toSpace);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    // Compares bounding boxes in root coordinates, so objects can hit where their shapes do not
    // touch.
    Rectangle a = boundsUnder(concatenatedMatrix());
    Rectangle b = other.boundsUnder(other.concatenatedMatrix());
    return a.intersects(b);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    const Matrix world = concatenatedMatrix();
    if (!shapeFlag) return boundsUnder(world).contains(stageX, stageY);
    // A scale of 0 flattens the object and leaves no inverse to map the point with, so it cannot
    // be hit.
    if (!world.invertible()) return false;
    Point lp = world.inverted().apply(stageX, stageY);
    return hitsLocal(lp.x, lp.y);
}

double DisplayObject::getProperty(const std::string& p) const {
    if (p == "x") return x_;
    if (p == "y") return y_;
    if (p == "scaleX") return scaleX_;
    if (p == "scaleY") return scaleY_;
    if (p == "rotation") return rotation_;
    if (p == "alpha") return alpha_;
    if (p == "width") return width();
    if (p == "height") return height();
    return get<double>(p, 0.0);
}

bool DisplayObject::isTweenable(const std::string& p) const {
    if (p == "x" || p == "y" || p == "scaleX" || p == "scaleY" || p == "rotation" || p == "alpha" || p == "width" ||
        p == "height")
        return true;
    // A value the owner put in the open record first (a score counted up) is its to tween.
    return record_.count(p) > 0;
}

void DisplayObject::setProperty(const std::string& p, double v) {
    // Rotation, width and height go through their setters to keep the angle range and the scale
    // rule. An unknown name creates a record entry, after which isTweenable accepts it.
    if (p == "x") x_ = v;
    else if (p == "y") y_ = v;
    else if (p == "scaleX") scaleX_ = v;
    else if (p == "scaleY") scaleY_ = v;
    else if (p == "rotation") setRotation(v);
    else if (p == "alpha") alpha_ = v;
    else if (p == "width") setWidth(v);
    else if (p == "height") setHeight(v);
    else record_[p] = v;
}

void DisplayObject::collectAncestors(std::vector<std::shared_ptr<EventDispatcher>>& out) const {
    std::vector<std::shared_ptr<EventDispatcher>> up;
    for (const DisplayObject* p = parent_; p; p = p->parent_) {
        auto sp = const_cast<DisplayObject*>(p)->weak_from_this().lock();
        if (sp) up.push_back(std::move(sp));
    }
    // Gathered from the nearest parent upwards, then reversed, so the outermost ancestor comes
    // first.
    out.assign(up.rbegin(), up.rend());
}

std::shared_ptr<EventDispatcher> DisplayObject::selfRef() { return weak_from_this().lock(); }

void DisplayObject::stageChanged(Stage* oldStage, Stage* newStage) {
    // The stage follows the parent chain as it is now, even if a handler moved things meanwhile.
    Stage* actual = parent_ ? parent_->stage_ : nullptr;
    if (actual == stage_) return;
    Stage* old = stage_;
    // Set before dispatching, so handlers already see the new stage. The early return above keeps
    // a repeated call from sending the event twice.
    stage_ = actual;
    // Holds the object while handlers run, as one of them may drop the last other reference.
    auto keep = weak_from_this().lock();
    // A direct change from one stage to another sends neither event.
    if (old && !actual) dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
    else if (!old && actual) dispatchEvent(Event(Event::ADDED_TO_STAGE));
}

std::optional<double> DisplayObject::numberOf(const std::any& v) {
    // any_cast matches the exact stored type without converting, so each number type needs its own
    // test; other types give no number.
    if (auto* i = std::any_cast<int>(&v)) return *i;
    if (auto* d = std::any_cast<double>(&v)) return *d;
    if (auto* l = std::any_cast<int64_t>(&v)) return static_cast<double>(*l);
    if (auto* f = std::any_cast<float>(&v)) return *f;
    if (auto* b = std::any_cast<bool>(&v)) return *b ? 1.0 : 0.0;
    if (auto* u = std::any_cast<unsigned>(&v)) return *u;
    return std::nullopt;
}

}  // namespace engine
