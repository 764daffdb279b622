#include <engine/Stage.h>

namespace engine {

namespace {

struct Hit {
    bool hit = false;
    DisplayObject* target = nullptr;
};

bool maskAllows(const DisplayObject& o, double sx, double sy) {
    return !o.mask() || o.mask()->hitTestPoint(sx, sy, true);
}

Hit find(DisplayObject* o, const Matrix& parentWorld, double sx, double sy) {
    if (!o->visible() || o->isMask()) return {};
    if (!maskAllows(*o, sx, sy)) return {};
    const Matrix w = parentWorld * o->localMatrix();
    if (!w.invertible()) return {};  // squashed flat: nothing of it or its children is under a point
    if (!o->isContainer()) {
        const Point lp = w.inverted().apply(sx, sy);
        if (!o->hitsLocal(lp.x, lp.y)) return {};
        if (!o->isInteractive()) return {true, nullptr};  // shapes and art: their parent takes it
        return o->mouseEnabled() ? Hit{true, o} : Hit{};
    }
    auto* c = static_cast<DisplayObjectContainer*>(o);
    if (!c->mouseEnabled() && !c->mouseChildren()) return {};
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Hit h = find(it->get(), w, sx, sy);
        if (!h.hit) continue;
        if (!c->mouseChildren()) return {true, c};
        if (h.target) return h;
        // Plain content of this container was pressed.
        return c->mouseEnabled() ? Hit{true, c} : Hit{};
    }
    const Point lp = w.inverted().apply(sx, sy);
    // Own graphics (no children hit): the container itself.
    if (c->mouseEnabled() && c->hitsLocal(lp.x, lp.y)) return {true, c};
    return {};
}

void tick(DisplayObject* o) {
    if (!o->isContainer()) {
        o->frameTick();
        return;
    }
    auto* c = static_cast<DisplayObjectContainer*>(o);
    // Children made by this tick start next frame; children removed by it are skipped.
    auto snapshot = c->children();
    o->frameTick();
    for (auto& ch : snapshot) {
        // Off the stage during its own tick or a child's: the children left stop too.
        if (!o->onStage()) return;
        if (ch->parent() == c) tick(ch.get());
    }
}

}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) { stage_ = this; }

Stage::~Stage() = default;

void Stage::resize(int width, int height) {
    width_ = width;
    height_ = height;
    dispatchEvent(Event(Event::RESIZE));
}

DisplayObject* Stage::focus() const { return focus_.lock().get(); }

void Stage::setFocus(const DisplayObjectPtr& obj) { focus_ = obj; }

DisplayObjectPtr Stage::hitTarget(double stageX, double stageY) {
    Hit h = find(this, Matrix{}, stageX, stageY);
    if (h.target && h.target != this) return h.target->shared_from_this();
    return shared_from_this();
}

void Stage::tickAll() { tick(this); }

void Stage::renderAll(RenderContext& ctx) { render(ctx, Matrix{}, 1.0); }

}  // namespace engine
