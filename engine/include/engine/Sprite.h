/*
 * Answers the container's own-content hooks for bounds, hits and drawing from one Graphics member,
 * so a sprite is measured, pressed and drawn by the same shapes.
 */
#pragma once
// A container with its own vector graphics drawn below its children.
#include <engine/DisplayObjectContainer.h>
#include <engine/Graphics.h>

namespace engine {

class Sprite : public DisplayObjectContainer {
public:
    // Edits go straight to the member; this class caches nothing derived from it.
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    bool buttonMode() const { return buttonMode_; }
    // Bounds, hit test and drawing here ignore this flag.
    void setButtonMode(bool v) { buttonMode_ = v; }

protected:
    Rectangle ownBounds() const override { return graphics_.bounds(); }
    bool ownHit(double lx, double ly) const override { return graphics_.hits(lx, ly); }
    void renderOwn(RenderContext& ctx, const Matrix& world, double alpha) override {
        graphics_.render(ctx, world, alpha);
    }

private:
    Graphics graphics_;
    bool buttonMode_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
