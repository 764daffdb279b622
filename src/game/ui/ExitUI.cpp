/*
 * Builds the exit question from a covered panel clip and text drawn in code, then turns a press on
 * either plate into a single call of the answer callback. The constructor places the title and
 * message on the panel's anchors and one outlined label on each plate, then hooks both plates to
 * choose(). That call takes the pop-up down before the callback hears the result.
 */
#include "game/ui/ExitUI.h"

#include "game/ui/OverlayKit.h"
#include "game/ui/UiKit.h"

namespace zorvik {

namespace {

constexpr uint32_t COCOA = 0x6B3E26, WHITE = 0xFFFFFF;
// The outline of a white label: cocoa copies this far around it, as the game's drawn captions have.
constexpr double OUTLINE = 2.5;

// The box is shifted by half its size, so the field's middle lies on its parent's origin: a width
// of 330 puts x at -165. The shades and the face can therefore share one holder position.
std::shared_ptr<engine::TextField> line(const std::string& text, double size, uint32_t colour, double width) {
    auto field = std::make_shared<engine::TextField>();
    field->setFormat({size, true, colour, engine::TextAlign::Center});
    field->setBoxSize(width, size * engine::TextField::LINE_EMS + 2 * engine::TextField::GUTTER);
    field->setText(text);
    field->setPosition(-width / 2, -field->boxHeight() / 2);
    field->setMouseEnabled(false);
    return field;
}

// A line of text centred on the child `at` of `clip` (its origin when the art lacks it).
std::shared_ptr<engine::Sprite> place(engine::MovieClip& clip, const std::string& at, const std::string& text,
                                      double size, double width, bool outlined) {
    auto holder = std::make_shared<engine::Sprite>();
    if (outlined) {
        // Three offsets each way, less the centre, give eight cocoa copies.
        for (double dx : {-OUTLINE, 0.0, OUTLINE})
            for (double dy : {-OUTLINE, 0.0, OUTLINE}) {
                if (dx == 0 && dy == 0) continue;
                auto shade = line(text, size, COCOA, width);
                shade->setPosition(shade->x() + dx, shade->y() + dy);
                holder->addChild(shade);
            }
    }
    // Added after the shades so the white face is drawn over them.
    holder->addChild(line(text, size, outlined ? WHITE : COCOA, width));
    if (auto anchor = at.empty() ? nullptr : clip.getChildByName(at)) holder->setPosition(anchor->x(), anchor->y());
    holder->setInputEnabled(false);
    clip.addChild(holder);
    return holder;
}

}  // namespace

ExitUI::ExitUI(const engine::ExitPrompt& prompt, std::function<void(bool)> answer) : answer_(std::move(answer)) {
    clip_ = OverlayKit::addCoveredClip(*this, CLIP);
    title_ = place(*clip_, "mc_title", prompt.title, TITLE_SIZE, TEXT_WIDTH, false);
    message_ = place(*clip_, "mc_text", prompt.message, MESSAGE_SIZE, TEXT_WIDTH, false);
    if (auto yes = UiKit::clipAt(*clip_, "btn_yes")) place(*yes, "", prompt.confirmLabel, ANSWER_SIZE, YES_WIDTH, true);
    if (auto no = UiKit::clipAt(*clip_, "btn_no")) place(*no, "", prompt.cancelLabel, ANSWER_SIZE, NO_WIDTH, true);
    scope_ += UiKit::onButton(*clip_, "btn_yes", [this] { choose(true); });
    scope_ += UiKit::onButton(*clip_, "btn_no", [this] { choose(false); });
    UiKit::popIn(scope_, clip_);
}

void ExitUI::choose(bool confirmed) {
    if (destroyed()) return;
    // Holds a reference, since leaving the parent may drop the last one while this method still
    // runs. It requires the screen to be owned by a shared_ptr.
    auto keep = std::static_pointer_cast<ExitUI>(shared_from_this());
    // Taken out before the teardown, so the callback no longer depends on the screen's members.
    auto answer = std::move(answer_);
    destroy();
    removeFromParent();
    if (answer) answer(confirmed);
}

}  // namespace zorvik
