#pragma once
// A leaf display object that shows vector graphics. It is never a press target of its own: a press
// on it targets its nearest interactive ancestor.
#include <engine/DisplayObject.h>
#include <engine/Graphics.h>

namespace engine {

class Shape : public DisplayObject {
public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rectangle localBounds() const override { return graphics_.bounds(); }
    bool hitsLocal(double lx, double ly) const override { return graphics_.hits(lx, ly); }
    void render(RenderContext& ctx, const Matrix& world, double alpha) override { graphics_.render(ctx, world, alpha); }

private:
    Graphics graphics_;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace engine
