#pragma once
// The base of everything on the display tree: transform, visibility, masks, bounds, hit tests and an
// open record of named values. Display objects are held by std::shared_ptr; a parent owns its
// children and nothing owns its parent.
#include <engine/EventDispatcher.h>
#include <engine/Geometry.h>
#include <engine/Render.h>

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace engine {

class DisplayObjectContainer;
class Stage;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Transform.
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }  // degrees, kept in (-180, 180]
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    void setPosition(double px, double py) { x_ = px, y_ = py; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    void setScale(double v) { scaleX_ = scaleY_ = v; }
    void setRotation(double degrees);
    void setAlpha(double v) { alpha_ = v; }
    void setVisible(bool v) { visible_ = v; }
    // Width and height of the object's bounds in its parent's space; setting them changes the scale.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);
    Matrix localMatrix() const { return Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_); }
    // From this object's space to the stage's.
    Matrix concatenatedMatrix() const;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Pointer input: a disabled object is never a target (its children may be, see containers).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // A mask limits both what is drawn (by its stage bounding box) and where presses hit.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);

    // A hint the platform may use to draw a complex clip once; drawing here never depends on it.
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v) { cacheAsBitmap_ = v; }

    DisplayObjectContainer* parent() const { return parent_; }
    std::shared_ptr<DisplayObjectContainer> parentPtr() const;
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    // Removes this object from its parent, if any.
    void removeFromParent();

    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds in the space of `space` (nullptr: the object's own space).
    Rectangle getBounds(const DisplayObject* space) const;
    Rectangle getRect(const DisplayObject* space) const { return getBounds(space); }
    // Bounding boxes on the stage overlap.
    bool hitTestObject(const DisplayObject& other) const;
    // Stage point inside the stage bounding box, or with shapeFlag inside drawn pixels/shapes.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    // Open record: named values hung on the object by the code that made it.
    template <class T>
    void set(const std::string& key, T value) {
        if constexpr (std::is_same_v<std::decay_t<T>, const char*>) record_[key] = std::string(value);
        else record_[key] = std::move(value);
    }
    bool has(const std::string& key) const { return record_.count(key) != 0; }
    void unset(const std::string& key) { record_.erase(key); }
    // The value under `key` as T; numbers convert between int, int64, double and bool.
    template <class T>
    T get(const std::string& key, T fallback = T{}) const {
        auto it = record_.find(key);
        if (it == record_.end()) return fallback;
        if (auto* v = std::any_cast<T>(&it->second)) return *v;
        if constexpr (std::is_arithmetic_v<T>) {
            if (auto n = numberOf(it->second)) return static_cast<T>(*n);
        }
        return fallback;
    }
    std::any* getAny(const std::string& key) {
        auto it = record_.find(key);
        return it == record_.end() ? nullptr : &it->second;
    }

    // Named numeric properties, as tweens address them: "x", "y", "scaleX", "scaleY", "rotation",
    // "alpha", "width", "height"; other names read and write numbers in the open record.
    virtual double getProperty(const std::string& prop) const;
    // Whether tweens may address `prop`: the names above ("scale" is split into scaleX and scaleY
    // before it gets here) and values already set in the open record. A tween of any other name is
    // a mistake (a misspelt property), not a silent write into the record.
    virtual bool isTweenable(const std::string& prop) const;
    virtual void setProperty(const std::string& prop, double value);

    // ---- for the runtime and subclasses ----
    // The content bounds in the object's own space, children included.
    virtual Rectangle localBounds() const { return {}; }
    // The box around the content (children included) mapped through `m`. Containers map each
    // child's content through its own full transform, so turns that cancel out down the tree still
    // give a tight box.
    virtual Rectangle boundsUnder(const Matrix& m) const { return m.apply(localBounds()); }
    // True if the local point lies on drawn content (pixels or filled shapes), children included.
    virtual bool hitsLocal(double lx, double ly) const { return false; }
    virtual void render(RenderContext& ctx, const Matrix& world, double alpha) {}
    // Called once per frame for objects on the stage (clips advance their timelines here).
    virtual void frameTick() {}
    virtual bool isContainer() const { return false; }
    // Whether a press on this object's own content makes it (and not its parent) the target.
    virtual bool isInteractive() const { return false; }
    bool isMask() const { return maskOwners_ > 0; }

protected:
    void collectAncestors(std::vector<std::shared_ptr<EventDispatcher>>& out) const override;
    std::shared_ptr<EventDispatcher> selfRef() override;
    virtual void stageChanged(Stage* oldStage, Stage* newStage);
    static std::optional<double> numberOf(const std::any& v);

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool cacheAsBitmap_ = false;
    int maskOwners_ = 0;
    std::string name_;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::map<std::string, std::any> record_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace engine
