#pragma once
// The carrier game-service extension that phones of the game's home market carry, and its desktop
// stand-in. It answers through StatusEvents ("status") dispatched on the extension object during a
// later loop turn, never inside the call that asked.
//
// The engine knows none of the game's codes or texts: the sound query's answer echoes the code it
// was asked with (level: that code followed by ":yes" or ":no"), and the exit confirmation shows
// the texts and answers with the code and levels that the game passes in its ExitPrompt.
//
// On the desktop the sound answer comes from the setting "carrier.sound" ("off", "no", "false" or
// "0" mean no; anything else, unset included, means yes) and the exit confirmation is the game's
// own drawing when its prompt brings one (`show`), else a native message box. Headless runs get a
// ScriptedCarrier, which tests steer.
#include <engine/EventDispatcher.h>
#include <engine/StatusEvent.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ExitPrompt {
    std::string code;   // the answer's status code
    std::string title;  // the dialog's title and question
    std::string message;
    std::string confirmLabel;  // the buttons
    std::string cancelLabel;
    std::string confirmLevel;  // the answer's level when the player confirms, or cancels
    std::string cancelLevel;
    // Draws the confirmation in the game itself, for stand-ins that have no dialog of their own:
    // called with the prompt and the answer to give once the player has chosen (true confirms).
    std::function<void(const ExitPrompt&, std::function<void(bool)>)> show = {};
};

// Make implementations with std::make_shared: answers are delivered only while the object lives.
class CarrierExtension : public EventDispatcher, public std::enable_shared_from_this<CarrierExtension> {
public:
    static constexpr const char* YES = ":yes";
    static constexpr const char* NO = ":no";

    // Starts the extension; there is no answer.
    virtual void init(const std::string& settings, const std::string& arguments) = 0;
    // Asks whether sound is wanted; answered with StatusEvent(code, code + YES or code + NO).
    virtual void querySound(const std::string& code) = 0;
    // Shows the exit confirmation; answered with StatusEvent(prompt.code, prompt.confirmLevel or
    // prompt.cancelLevel).
    virtual void confirmExit(int argument, const ExitPrompt& prompt) = 0;

protected:
    // Dispatches a StatusEvent at the start of the next loop turn, if this object still lives then.
    void answerLater(std::string code, std::string level);
};

// The desktop stand-in's sound answer: the setting "carrier.sound".
bool carrierSoundWanted();

// The desktop stand-in (the prompt's own drawing, or a native message box, for the exit confirmation).
std::shared_ptr<CarrierExtension> makeDesktopCarrier();

// A stand-in that tests steer and inspect.
class ScriptedCarrier : public CarrierExtension {
public:
    enum class SoundAnswer { FromSetting, Yes, No, Silent };
    enum class ExitAnswer { Confirm, Cancel, Silent };

    void init(const std::string& settings, const std::string& arguments) override;
    void querySound(const std::string& code) override;
    void confirmExit(int argument, const ExitPrompt& prompt) override;

    void setSoundAnswer(SoundAnswer a) { soundAnswer_ = a; }
    // Default Silent: the prompt waits for answerExit().
    void setExitAnswer(ExitAnswer a) { exitAnswer_ = a; }
    // Answers the last prompt shown (at the next turn); false if none was shown.
    bool answerExit(bool confirm);
    // Sends any status at the next turn.
    void sendStatus(std::string code, std::string level) { answerLater(std::move(code), std::move(level)); }

    struct Init {
        std::string settings;
        std::string arguments;
    };
    const std::vector<Init>& inits() const { return inits_; }
    const std::vector<std::string>& soundQueries() const { return soundQueries_; }
    const std::vector<int>& exitArguments() const { return exitArguments_; }
    const std::optional<ExitPrompt>& lastExitPrompt() const { return lastExitPrompt_; }

private:
    SoundAnswer soundAnswer_ = SoundAnswer::FromSetting;
    ExitAnswer exitAnswer_ = ExitAnswer::Silent;
    std::vector<Init> inits_;
    std::vector<std::string> soundQueries_;
    std::vector<int> exitArguments_;
    std::optional<ExitPrompt> lastExitPrompt_;
};

// The current runtime's extension: made on first use (desktop in a window, scripted when headless).
CarrierExtension& carrier();
void setCarrier(std::shared_ptr<CarrierExtension> extension);

}  // namespace engine
