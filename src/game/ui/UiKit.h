#pragma once
// Small pieces the hub screens share: buttons that play the press sound before they act, pop-ups
// that grow in, and the labelled frames of the achievement art.
#include <engine/Connection.h>
#include <engine/DisplayObjectContainer.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/Time.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zorvik {

class UiKit {
public:
    UiKit() = delete;

    static constexpr double POP_SECONDS = 0.2;

    // The press sound of every button.
    static void playButtonSound();
    // Listens to clicks on the child at `path` of `host`: the press sound (unless `sound` is false),
    // then `fn`. A missing child gives an empty connection.
    static engine::Connection onButton(const engine::DisplayObjectContainer& host, std::string_view path,
                                       std::function<void()> fn, bool sound = true);
    // Listens to clicks on `target` itself the same way.
    static engine::Connection onClick(const engine::DisplayObjectPtr& target, std::function<void()> fn,
                                      bool sound = true);
    // Shows `clip` from scale 0 growing to 1 (default easing).
    static void popIn(engine::Scope& scope, const engine::DisplayObjectPtr& clip, double seconds = POP_SECONDS);
    // A pop-up clip centred on the design stage over a 30 % black cover that takes the presses meant
    // for what lies below, both in one holder added on top of `layer`; the clip grows from scale 0
    // over `growSeconds` (none when 0). `close()` takes both away.
    struct PopUp {
        std::shared_ptr<engine::Sprite> holder;
        engine::MovieClipPtr clip;
        void close() {
            if (holder) holder->removeFromParent();
            holder.reset();
            clip.reset();
        }
        explicit operator bool() const { return holder != nullptr; }
    };
    static PopUp openPopUp(engine::Scope& scope, engine::DisplayObjectContainer& layer, const std::string& linkage,
                           double growSeconds = POP_SECONDS);
    // The refusals of an open pop-up, "btn_no" and "btn_close" (with the press sound unless `sound`
    // is false), hooked into `buttons`: each ends those listeners and closes `pop`. Returns that
    // closing, for the pop-up's other answers.
    static std::function<void()> closeOnRefusal(engine::Connections& buttons, PopUp& pop, bool sound = true);
    // "ach_" + code: the frame label of an achievement in the icon and name art.
    static std::string achLabel(int code) { return "ach_" + std::to_string(code); }
    // Stops `clip` on the frame labelled for the achievement (frame 1 when the art lacks it).
    static void showAch(const std::shared_ptr<engine::MovieClip>& clip, int code);
    // The child clip at `path`, or null.
    static std::shared_ptr<engine::MovieClip> clipAt(const engine::DisplayObjectContainer& host, std::string_view path);
};

}  // namespace zorvik
