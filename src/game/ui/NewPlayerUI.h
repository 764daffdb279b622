#pragma once
// The nickname dialog of the ranking window: an input field with a yes and a no button. Yes checks
// the entry (not empty, none of the reply format's delimiters or control characters, not too long,
// not one of the banned words) and sends the bubbling InfoEvent "NEWPLAYER_OPEN" with the nickname;
// a refused entry shows why in a red line that rises for a second while the dialog stays open. No sends
// "NEWPLAYER_CLOSE". Either answer unhooks both buttons.
#include <engine/Connection.h>
#include <engine/MovieClip.h>
#include <engine/Sprite.h>
#include <engine/TextInput.h>
#include <engine/Time.h>

#include <memory>
#include <string>
#include <vector>

namespace zorvik {

class NewPlayerUI : public engine::Sprite {
public:
    static constexpr const char* NEWPLAYER_OPEN = "NEWPLAYER_OPEN";
    static constexpr const char* NEWPLAYER_CLOSE = "NEWPLAYER_CLOSE";
    static constexpr const char* SYMBOL = "com.mc.newPlayer";
    // The embedded banned-word list: UTF-8, one entry per line, lines ending in CR LF.
    static constexpr const char* BANNED_WORDS = "NewPlayerUI_txtCls.txt";
    // Longest nickname, in characters: it has to fit a ranking row.
    static constexpr int MAX_NAME_CHARS = 12;

    static constexpr const char* EMPTY_TEXT = "昵称不能为空，请重新输入";
    static constexpr const char* BANNED_TEXT = "该昵称含有敏感词，请重新输入";
    static constexpr const char* BAD_CHARACTER_TEXT = "昵称不能含有逗号、分号或控制字符，请重新输入";
    static constexpr const char* TOO_LONG_TEXT = "昵称最多12个字，请重新输入";

    // The refusal message: where it starts, how wide, how long it rises to y 0.
    static constexpr double MESSAGE_X = 150;
    static constexpr double MESSAGE_Y = 100;
    static constexpr double MESSAGE_WIDTH = 500;
    static constexpr double MESSAGE_SIZE = 15;
    static constexpr uint32_t MESSAGE_COLOR = 0xFF0000;
    static constexpr double MESSAGE_SECONDS = 1;

    NewPlayerUI();

    // Why `name` cannot be registered, or "" when it can. Banned words match whole entries only.
    static std::string refusal(const std::string& name, const std::vector<std::string>& banned);
    // A nickname the service's replies can carry: not empty, at most MAX_NAME_CHARS characters of
    // valid UTF-8, no "," or ";", no control characters.
    static bool validNickname(const std::string& name);
    // The embedded list split at each CR LF (empty entries dropped).
    static std::vector<std::string> loadBannedWords();

    const std::vector<std::string>& bannedWords() const { return banned_; }
    const engine::MovieClipPtr& clip() const { return clip_; }
    const std::shared_ptr<engine::TextInput>& nameInput() const { return input_; }

private:
    void onYes();
    void onNo();
    void showMessage(const std::string& text);
    void unhook();

    std::vector<std::string> banned_;
    engine::MovieClipPtr clip_;
    std::shared_ptr<engine::TextInput> input_;
    engine::Connections buttons_;
    engine::Connection focus_;
    engine::Scope scope_;
};

}  // namespace zorvik
