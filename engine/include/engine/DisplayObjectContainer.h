#pragma once
// A display object with an ordered list of children (index 0 at the bottom).
#include <engine/DisplayObject.h>

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    // Adding a child that has another parent moves it. Returns the child.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // Removing an object that is not a child changes nothing and returns nullptr.
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    DisplayObjectPtr getChildAt(int index) const;
    // The first child with this name; a dotted path ("mc_anim.mc_ach_name") walks down.
    DisplayObjectPtr getChildByName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> child(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(getChildByName(path));
    }
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObjectPtr& child, int index);
    void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // True for this object itself and any descendant.
    bool contains(const DisplayObject* obj) const;
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // When false, presses on descendants target this container instead.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    // Both switches at once: whether the container and everything inside it take presses.
    void setInputEnabled(bool v) {
        setMouseEnabled(v);
        setMouseChildren(v);
    }

    Rectangle localBounds() const override { return boundsUnder(Matrix{}); }
    Rectangle boundsUnder(const Matrix& m) const override;
    bool hitsLocal(double lx, double ly) const override;
    void render(RenderContext& ctx, const Matrix& world, double alpha) override;
    bool isContainer() const override { return true; }
    bool isInteractive() const override { return true; }

protected:
    // Own content drawn below the children (a Sprite's graphics, a clip's art).
    virtual Rectangle ownBounds() const { return {}; }
    virtual bool ownHit(double lx, double ly) const { return false; }
    virtual void renderOwn(RenderContext& ctx, const Matrix& world, double alpha) {}
    void stageChanged(Stage* oldStage, Stage* newStage) override;

private:
    friend class Stage;
    void attach(const DisplayObjectPtr& child, int index);
    DisplayObjectPtr detachAt(int index);
    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
};

using ContainerPtr = std::shared_ptr<DisplayObjectContainer>;

}  // namespace engine
