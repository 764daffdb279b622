/*
 * Manages an ordered child list, where later children lie on top, and carries bounds, hit tests,
 * rendering and stage changes down the tree. Adding and removing go through attach and detachAt,
 * which keep the list, parent_ and stage_ in step and send the events. Handlers run in the middle
 * of these operations and may rearrange the tree, so the code holds references and checks parent_
 * again after dispatching. Reordering within one parent sends no events.
 */
#include <engine/DisplayObjectContainer.h>
#include <engine/Stage.h>

#include <algorithm>

namespace engine {

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children can outlive the container through other references, so their raw pointers to it and
    // to the stage are cleared; no events are sent.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->stage_ = nullptr;
    }
}

void DisplayObjectContainer::attach(const DisplayObjectPtr& child, int index) {
    // Out-of-range positions are clamped: a negative index puts the child at the bottom, a large
    // one on top.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    auto keep = child;
    child->dispatchEvent(Event(Event::ADDED, true));
    // An ADDED handler may have moved the child elsewhere. In that case the other attach has dealt
    // with its stage, and this one must leave it alone.
    if (child->parent_ == this) child->stageChanged(nullptr, stage_);
}

DisplayObjectPtr DisplayObjectContainer::detachAt(int index) {
    auto child = children_[index];
    children_.erase(children_.begin() + index);
    // Has to come before stageChanged, which reads the new stage from parent_; with the old parent
    // still set it would see no change.
    child->parent_ = nullptr;
    child->stageChanged(stage_, nullptr);
    return child;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    // A child already here leaves its place before being put back, so the top index is one lower:
    // among three children it is 2, not 3.
    const int top = numChildren() + (child && child->parent_ == this ? -1 : 0);
    return addChildAt(std::move(child), top);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child || child.get() == this) return child;
    // Refuses to add an ancestor, since the resulting cycle would make the walks along parent_
    // endless.
    if (child->isContainer() && static_cast<DisplayObjectContainer*>(child.get())->contains(this)) return child;
    if (child->parent_ == this) {
        setChildIndex(child, index);
        return child;
    }
    // The old parent lets go first, so removal events come before ADDED and the child never sits
    // in two lists. The `child` parameter keeps it alive in between.
    if (child->parent_) child->parent_->removeChild(child.get());
    attach(child, index);
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) { return removeChild(child.get()); }

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return detachAt(i);
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    return detachAt(index);
}

// Takes the top child and tests the list afresh each time, because a removal handler may itself
// add or remove children.
void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) detachAt(numChildren() - 1);
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObjectPtr DisplayObjectContainer::getChildByName(std::string_view path) const {
    // Resolves one name per level: "panel.button" finds "panel" here and asks it for "button". The
    // first child with a matching name decides; a later one of the same name is not tried.
    auto dot = path.find('.');
    std::string_view head = path.substr(0, dot);
    for (auto& c : children_) {
        if (c->name() != head) continue;
        if (dot == std::string_view::npos) return c;
        if (!c->isContainer()) return nullptr;
        return static_cast<DisplayObjectContainer*>(c.get())->getChildByName(path.substr(dot + 1));
    }
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, int index) {
    int i = getChildIndex(child.get());
    if (i < 0) return;
    // Keeps the child alive across the erase, also when `child` refers to the very list element
    // being erased.
    auto keep = children_[i];
    children_.erase(children_.begin() + i);
    // The index counts positions after the removal: moving A to 1 in A, B, C gives B, A, C.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b) {
    int i = getChildIndex(a.get()), j = getChildIndex(b.get());
    if (i >= 0 && j >= 0) std::swap(children_[i], children_[j]);
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
    // The walk starts at `obj` itself, so a container contains itself.
    for (const DisplayObject* p = obj; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::boundsUnder(const Matrix& m) const {
    Rectangle r = m.apply(ownBounds());
    for (auto& c : children_) {
        // Hidden children and objects serving as masks do not add to the size.
        if (!c->visible() || c->isMask()) continue;
        r = r.united(c->boundsUnder(m * c->localMatrix()));
    }
    return r;
}

bool DisplayObjectContainer::hitsLocal(double lx, double ly) const {
    // Runs from the top child down, the reverse of drawing order, and tries the container's own
    // content last because it is drawn beneath the children.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto& c = *it;
        if (!c->visible() || c->isMask() || !c->localMatrix().invertible()) continue;
        Point p = c->localMatrix().inverted().apply(lx, ly);
        if (c->mask()) {
            // The mask can sit elsewhere in the tree, so the point is tested in root coordinates.
            // A miss only rules out this child, and those below it are still tried.
            Point g = localToGlobal({lx, ly});
            if (!c->mask()->hitTestPoint(g.x, g.y, true)) continue;
        }
        if (c->hitsLocal(p.x, p.y)) return true;
    }
    return ownHit(lx, ly);
}

void DisplayObjectContainer::render(RenderContext& ctx, const Matrix& world, double alpha) {
    renderOwn(ctx, world, alpha);
    for (size_t i = 0; i < children_.size(); ++i) {
        DisplayObject* c = children_[i].get();
        if (!c->visible() || c->isMask() || c->alpha() <= 0) continue;
        // Alpha multiplies down the tree: a child at 0.5 inside a parent at 0.5 is drawn at 0.25.
        const double a = alpha * c->alpha();
        const Matrix w = world * c->localMatrix();
        if (c->mask()) {
            const DisplayObject* m = c->mask().get();
            // Clips to the mask's bounding rectangle, not its outline. The clip covers the child's
            // whole subtree and has to be popped before the next sibling is drawn.
            ctx.pushClip(m->boundsUnder(m->concatenatedMatrix()));
            c->render(ctx, w, a);
            ctx.popClip();
        } else {
            c->render(ctx, w, a);
        }
    }
}

void DisplayObjectContainer::stageChanged(Stage* oldStage, Stage* newStage) {
    Stage* before = stage();
    DisplayObject::stageChanged(oldStage, newStage);
    // Without an actual change the subtree is already up to date, and going on would be wasted
    // work.
    if (stage() == before) return;
    // The container's own event goes out before its children's. Handlers may edit the list, so a
    // copy is walked, and children that have left this parent are skipped.
    auto snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent_ == this) c->stageChanged(before, stage());
}

}  // namespace engine
