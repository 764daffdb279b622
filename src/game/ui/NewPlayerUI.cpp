/*
 * Runs the nickname dialog: it places a text input over the art's marker, checks the entry when
 * yes is pressed, and reports the outcome as a bubbling event. The banned list is loaded once per
 * dialog and passed to refusal(), which returns the text to show or an empty string for an
 * accepted name. A refused entry leaves the buttons hooked for another try, while an accepted one
 * or a no unhooks them before the event goes out.
 */
#include "game/ui/NewPlayerUI.h"

#include "events/InfoEvent.h"
#include "main/GlobalVars.h"
#include "sound/SoundManager.h"

#include <engine/Content.h>
#include <engine/Event.h>
#include <engine/Library.h>
#include <engine/TextField.h>

#include <algorithm>
#include <cstdio>

namespace zorvik {

namespace {
constexpr double INPUT_WIDTH = 400;
constexpr double INPUT_HEIGHT = 56;
constexpr double INPUT_SIZE = 36;
constexpr uint32_t INPUT_COLOR = 0x6B3E26;

// Code points of valid UTF-8, or -1 when the text is not valid UTF-8.
int utf8Length(const std::string& s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++n) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the sequence length: 0xE6 >> 4 is 14, so three bytes. A
        // continuation byte in lead position gives 0 and fails.
        const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // Also keeps the loop below from reading past the end when the last sequence is cut short.
        if (len == 0 || i + len > s.size()) return -1;
        for (int k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return -1;
        i += len;
    }
    return n;
}

bool hasControlOrDelimiter(const std::string& s) {
    // Unsigned matters: bytes of multi-byte characters are 0x80 or above, and as signed values
    // they would be negative and pass for control characters.
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f || c == ',' || c == ';') return true;
    return false;
}
}  // namespace

std::vector<std::string> NewPlayerUI::loadBannedWords() {
    std::vector<std::string> out;
    std::string text;
    // If the list can't be read, the error is logged and the list stays empty, so the dialog still
    // works but refuses no name as banned.
    try {
        text = engine::content::text(BANNED_WORDS);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorvik: %s\n", e.what());
        return out;
    }
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) out.push_back(text.substr(start, end - start));
        // Steps over the CR LF. After a last line without one, start lands beyond the size and the
        // loop ends.
        start = end + 2;
    }
    return out;
}

bool NewPlayerUI::validNickname(const std::string& name) {
    if (name.empty() || hasControlOrDelimiter(name)) return false;
    const int n = utf8Length(name);
    return n > 0 && n <= MAX_NAME_CHARS;
}

// The first failing check decides the message. Malformed text has to be caught before the length
// test, because its -1 would pass as short enough.
std::string NewPlayerUI::refusal(const std::string& name, const std::vector<std::string>& banned) {
    if (name.empty()) return EMPTY_TEXT;
    if (hasControlOrDelimiter(name) || utf8Length(name) < 0) return BAD_CHARACTER_TEXT;
    if (utf8Length(name) > MAX_NAME_CHARS) return TOO_LONG_TEXT;
    if (std::find(banned.begin(), banned.end(), name) != banned.end()) return BANNED_TEXT;
    return "";
}

NewPlayerUI::NewPlayerUI() : banned_(loadBannedWords()) {
    clip_ = engine::library().make(SYMBOL);
    clip_->setPosition(GlobalVars::BACK_WIDTH / 2.0, GlobalVars::BACK_HEIGHT / 2.0);
    addChild(clip_);
    // The art marks where the field goes; the field itself is made here.
    input_ = std::make_shared<engine::TextInput>();
    input_->setName("name_Input");
    input_->setFormat({INPUT_SIZE, true, INPUT_COLOR, engine::TextAlign::Left});
    input_->setBoxSize(INPUT_WIDTH, INPUT_HEIGHT);
    input_->setMaxChars(MAX_NAME_CHARS);
    if (auto place = clip_->getChildByName("name_Input")) {
        input_->setPosition(place->x(), place->y());
        place->removeFromParent();
    }
    clip_->addChild(input_);
    // The player types at once: the field takes the keyboard when the dialog is shown.
    focus_ = addEventListener(engine::Event::ADDED_TO_STAGE, [this](engine::Event& e) {
        // Reacts only when the dialog itself is the event's target.
        if (e.target() == this) input_->focus();
    });
    // Each button plays the click sound, then runs its handler; a button the art lacks is skipped.
    auto hook = [this](const char* name, void (NewPlayerUI::*act)()) {
        if (auto b = clip_->getChildByName(name))
            buttons_ += b->addEventListener(engine::MouseEvent::CLICK, [this, act](engine::Event&) {
                SoundManager::playGameMusic("", SoundManager::SOUND_BTN_1);
                (this->*act)();
            });
    };
    hook("btn_yes", &NewPlayerUI::onYes);
    hook("btn_no", &NewPlayerUI::onNo);
}

void NewPlayerUI::unhook() { buttons_.clear(); }

void NewPlayerUI::onYes() {
    const std::string name = input_->text();
    const std::string why = refusal(name, banned_);
    if (!why.empty()) {
        showMessage(why);
        return;
    }
    // Unhooked first: the window may take the dialog away while it hears the event.
    unhook();
    // Keeps the dialog alive until dispatch returns, even if a listener drops the last reference
    // to it.
    auto keep = shared_from_this();
    dispatchEvent(InfoEvent(NEWPLAYER_OPEN, name, true));
}

void NewPlayerUI::onNo() {
    unhook();
    auto keep = shared_from_this();
    dispatchEvent(engine::Event(NEWPLAYER_CLOSE, true));
}

// Each call makes its own field, so a second refusal within the second shows beside the first
// one's remaining rise. The field ignores the mouse and removes itself when the tween from y 100
// to 0 completes.
void NewPlayerUI::showMessage(const std::string& text) {
    auto msg = std::make_shared<engine::TextField>();
    msg->setFormat({MESSAGE_SIZE, false, MESSAGE_COLOR, engine::TextAlign::Left});
    msg->setWordWrap(true);
    msg->setBoxSize(MESSAGE_WIDTH, MESSAGE_SIZE * engine::TextField::LINE_EMS + 2 * engine::TextField::GUTTER);
    msg->setAutoSize(engine::TextAutoSize::Left);
    msg->setText(text);
    msg->setPosition(MESSAGE_X, MESSAGE_Y);
    msg->setMouseEnabled(false);
    addChild(msg);
    engine::TweenOptions o;
    o.onComplete = [msg] { msg->removeFromParent(); };
    scope_.tween(msg, MESSAGE_SECONDS, {{"y", 0}}, o);
}

}  // namespace zorvik
