/*
 * Adds typing to a text field: committed text grows or shrinks at its end, while the text an input
 * method is still composing is held apart in composition_ and placed after it. The functions in
 * textinput pass platform input to whichever input holds the stage's focus, and drop it when there
 * is none. Committing ends a composition, and render() adds the underline and the caret over the
 * drawn text.
 */
#include <engine/Event.h>
#include <engine/Runtime.h>
#include <engine/Stage.h>
#include <engine/TextInput.h>

#include <algorithm>

#include "TextLayout.h"

namespace engine {

TextInput::TextInput() {
    setSelectable(true);
    addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) { focus(); });
}

// Does nothing off stage. On stage the input must be owned by a shared_ptr, as shared_from_this()
// requires.
void TextInput::focus() {
    if (Stage* st = stage()) st->setFocus(shared_from_this());
}

bool TextInput::focused() const {
    const Stage* st = stage();
    return st && st->focus() == this;
}

// Commits and deletions end here; changes to a composition do not, so listeners hear only of
// committed text.
void TextInput::changed() {
    invalidate();
    dispatchEvent(Event(CHANGE, true, false));
}

// Ends any composition, then appends as much as maxChars_ allows, counted in code points; 0 or
// less sets no limit. With a limit of 5 and "abc" present, "déf" is cut to "dé", which is 2 code
// points but 3 bytes.
void TextInput::commitText(const std::string& utf8) {
    const bool wasComposing = !composition_.empty();
    composition_.clear();
    compositionCursor_ = 0;
    std::string add = detail::cleanText(utf8, multiline());
    if (maxChars_ > 0) {
        const size_t have = detail::codePointCount(text());
        // The sizes are unsigned, so text already at or over the limit must give 0 here instead of
        // wrapping to a huge number.
        const size_t room = have >= static_cast<size_t>(maxChars_) ? 0 : maxChars_ - have;
        size_t i = 0, n = 0;
        while (i < add.size() && n < room) {
            detail::nextCodePoint(add, i);
            ++n;
        }
        add.resize(i);
    }
    // The finished composition must still leave the layout even though nothing was added, but no
    // CHANGE is sent.
    if (add.empty()) {
        if (wasComposing) invalidate();
        return;
    }
    setText(text() + add);
    changed();
}

// The cursor counts code points, not bytes, and is held within the composition: 9 in a text of two
// characters becomes 2. Line breaks are dropped.
void TextInput::setComposition(const std::string& utf8, int cursor) {
    std::string c = detail::cleanText(utf8, false);
    if (c == composition_ && cursor == compositionCursor_) return;
    composition_ = std::move(c);
    compositionCursor_ = std::clamp(cursor, 0, static_cast<int>(detail::codePointCount(composition_)));
    invalidate();
}

void TextInput::deleteBackward() {
    if (!composition_.empty() || text().empty()) return;  // the input method edits its own text
    const std::string& t = text();
    // Steps back over UTF-8 continuation bytes to remove one whole code point: "aé" is three
    // bytes, and cut moves from 2 to 1, leaving "a".
    size_t cut = t.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
    setText(t.substr(0, cut));
    changed();
}

void TextInput::render(RenderContext& ctx, const Matrix& world, double alpha) {
    TextField::render(ctx, world, alpha);
    auto quad = [&](double x0, double y0, double x1, double y1) {
        ctx.fillConvex({world.apply(x0, y0), world.apply(x1, y0), world.apply(x1, y1), world.apply(x0, y1)}, color(),
                       alpha);
    };
    const double lh = lineHeight();
    // One sixteenth of the text size, but at least 1: size 32 gives 2, size 12 gives 1.
    const double thin = std::max(1.0, size() / 16);
    const size_t committed = text().size();
    if (!composition_.empty()) {
        // Underline the composition, line by line where it wraps.
        const auto& ls = lines();
        for (size_t i = 0; i < ls.size(); ++i) {
            // Cuts the composition's byte range down to this line; a line it does not touch ends
            // up with a >= b.
            const size_t a = std::max(committed, ls[i].start), b = std::min(committed + composition_.size(), ls[i].end);
            if (a >= b) continue;
            const double x0 = offsetPoint(a).first, x1 = offsetPoint(b).first;
            const double y = GUTTER + i * lh + ASCENT_EMS * size() + thin;
            quad(x0, y, x1, y + thin);
        }
    }
    // The caret shows during even blink intervals of the runtime's clock, so it needs a running
    // Runtime as well as focus.
    if (!focused() || !Runtime::exists() || (Runtime::current().now() / CARET_BLINK_MS) % 2 != 0) return;
    size_t caret = committed;
    // Turns the cursor from code points into a byte offset: after 10 committed bytes, cursor 2 in
    // "かな" gives 16.
    for (size_t i = 0, n = 0; i < composition_.size() && n < static_cast<size_t>(compositionCursor_); ++n)
        detail::nextCodePoint(composition_, i), caret = committed + i;
    const auto [x, line] = offsetPoint(caret);
    // The caret is one text size tall, with 0.85 of it above the baseline and the rest below.
    const double top = GUTTER + line * lh + (ASCENT_EMS - 0.85) * size();
    quad(x, top, x + thin, top + size());
}

namespace textinput {

// The cast gives null when nothing or another kind of object has focus. The onStage() check keeps
// input from reaching a field that was removed but is still recorded as focused.
TextInput* focused() {
    if (!Runtime::exists()) return nullptr;
    auto* in = dynamic_cast<TextInput*>(Runtime::current().stage().focus());
    return in && in->onStage() ? in : nullptr;
}

bool active() { return focused() != nullptr; }

void commit(const std::string& utf8) {
    if (TextInput* in = focused()) in->commitText(utf8);
}

void compose(const std::string& utf8, int cursor) {
    if (TextInput* in = focused()) in->setComposition(utf8, cursor);
}

void backspace() {
    if (TextInput* in = focused()) in->deleteBackward();
}

}  // namespace textinput
}  // namespace engine
