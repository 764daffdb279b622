#pragma once
// A finger's tap on a display object, the way the hub and round tests give one: a click at the
// middle of the object as the stage shows it.
#include <engine/DisplayObject.h>
#include <engine/Event.h>
#include <engine/testing/Headless.h>

#include <memory>

namespace zorvik::testing {

// True when `target` heard the click (whatever lies over it in the way takes it instead).
inline bool clickMiddle(engine::testing::Headless& runtime, const engine::DisplayObjectPtr& target) {
    const auto r = target->getBounds(&runtime.stage());
    auto hit = std::make_shared<bool>(false);
    auto c = target->addEventListener(
        engine::MouseEvent::CLICK, [hit](engine::Event&) { *hit = true; }, false, 1);
    runtime.click(r.x + r.width / 2, r.y + r.height / 2);
    c.disconnect();
    return *hit;
}

}  // namespace zorvik::testing
