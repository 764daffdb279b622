#pragma once
// The root of the display tree. It reports its size, sends resize, holds the keyboard focus and
// finds the object under a stage point for pointer input.
#include <engine/DisplayObjectContainer.h>

namespace engine {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Changes the size and sends "resize" to the stage's listeners.
    void resize(int width, int height);

    // The object that takes key presses; a screen takes it when it opens.
    DisplayObject* focus() const;
    void setFocus(const DisplayObjectPtr& obj);
    bool stageFocusRect() const { return focusRect_; }
    void setStageFocusRect(bool v) { focusRect_ = v; }

    // The innermost interactive object whose drawn content lies under the stage point, honouring
    // visibility, masks, mouseEnabled and mouseChildren; the stage itself when nothing else is hit.
    DisplayObjectPtr hitTarget(double stageX, double stageY);

    // One frame tick for every object on the stage (clip timelines).
    void tickAll();
    // Draws the whole tree.
    void renderAll(RenderContext& ctx);

private:
    int width_;
    int height_;
    std::weak_ptr<DisplayObject> focus_;
    bool focusRect_ = true;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace engine
