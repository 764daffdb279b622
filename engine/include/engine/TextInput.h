#pragma once
// The editable text field: it takes focus when pressed (or given the stage's focus), shows a caret
// at the end of its text, takes committed text up to maxChars, shows an input method's composition
// underlined at the caret, and sends "change" (bubbling) when the player changes its text.
// The window forwards the platform's text events to the functions of engine::textinput, which act
// on the focused field.
#include <engine/TextField.h>

#include <string>

namespace engine {

class TextInput : public TextField {
public:
    static constexpr const char* CHANGE = "change";
    // The caret shows for this long, then hides for as long.
    static constexpr int64_t CARET_BLINK_MS = 500;

    TextInput();

    // Most characters (code points) the player can enter; 0: no limit. Set text is not cut.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    // Takes the stage's focus (when on the stage).
    void focus();
    bool focused() const;

    // Editing at the caret (the end of the text), as the text events ask.
    void commitText(const std::string& utf8);
    void setComposition(const std::string& utf8, int cursor);
    void deleteBackward();
    const std::string& composition() const { return composition_; }

    void render(RenderContext& ctx, const Matrix& world, double alpha) override;

protected:
    std::string shownText() const override { return text() + composition_; }

private:
    void changed();
    int maxChars_ = 0;
    std::string composition_;
    int compositionCursor_ = 0;
};

using TextInputPtr = std::shared_ptr<TextInput>;

namespace textinput {
// The focused input field, if any (on the stage of the current runtime).
TextInput* focused();
// True while an input field has the focus: the window then starts the platform's text input.
bool active();
// Text the input method (or the keyboard) has finished.
void commit(const std::string& utf8);
// Text being composed, with the cursor in code points; empty ends the composition.
void compose(const std::string& utf8, int cursor);
// The backspace key: deletes the character before the caret (unless composing).
void backspace();
}  // namespace textinput

}  // namespace engine
