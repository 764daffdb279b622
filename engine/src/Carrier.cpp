/*
 * Provides the current runtime's carrier and a scripted carrier that records its requests. Replies
 * go through answerLater, which posts a status event to the runtime instead of dispatching it
 * inside the request. The carrier is held in a runtime service slot, where setCarrier can replace
 * it.
 */
#include <engine/Carrier.h>
#include <engine/Runtime.h>
#include <engine/Settings.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "ServiceSlot.h"

namespace engine {

void CarrierExtension::answerLater(std::string code, std::string level) {
    // The weak reference means a posted answer does not keep the carrier alive; if it is gone by
    // then, the answer is dropped.
    Runtime::current().post([weak = weak_from_this(), code = std::move(code), level = std::move(level)] {
        if (auto self = weak.lock()) {
            StatusEvent e(code, level);
            self->dispatchEvent(e);
        }
    });
}

bool carrierSoundWanted() {
    std::string v = settings().get("carrier.sound");
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool off = v == "off" || v == "no" || v == "false" || v == "0";
    const bool on = v.empty() || v == "on" || v == "yes" || v == "true" || v == "1";
    if (!off && !on) {
        // Sound stays on, but a typo in the settings should not pass unseen.
        static bool told = false;
        // Told once per process. The setting is read again because `v` has been lowercased and the
        // message shows the user's own spelling.
        if (!told)
            std::fprintf(stderr, "zorvik: setting carrier.sound = \"%s\" is neither on nor off; sound stays on\n",
                         settings().get("carrier.sound").c_str());
        told = true;
    }
    return !off;
}

void ScriptedCarrier::init(const std::string& settings, const std::string& arguments) {
    inits_.push_back({settings, arguments});
}

void ScriptedCarrier::querySound(const std::string& code) {
    soundQueries_.push_back(code);
    bool yes = false;
    switch (soundAnswer_) {
        case SoundAnswer::Silent:
            // The query stays recorded although no answer is sent.
            return;
        case SoundAnswer::FromSetting:
            yes = carrierSoundWanted();
            break;
        case SoundAnswer::Yes:
            yes = true;
            break;
        case SoundAnswer::No:
            yes = false;
            break;
    }
    answerLater(code, code + (yes ? YES : NO));
}

void ScriptedCarrier::confirmExit(int argument, const ExitPrompt& prompt) {
    exitArguments_.push_back(argument);
    lastExitPrompt_ = prompt;
    if (exitAnswer_ != ExitAnswer::Silent) answerExit(exitAnswer_ == ExitAnswer::Confirm);
}

bool ScriptedCarrier::answerExit(bool confirm) {
    // There is nothing to answer until confirmExit has stored a prompt. The prompt is kept
    // afterwards, so a Silent carrier can be answered by hand at a chosen moment.
    if (!lastExitPrompt_) return false;
    answerLater(lastExitPrompt_->code, confirm ? lastExitPrompt_->confirmLevel : lastExitPrompt_->cancelLevel);
    return true;
}

namespace {
struct MakeCarrier {
    std::shared_ptr<CarrierExtension> operator()(Runtime& rt) const {
        if (rt.options().headless) return std::make_shared<ScriptedCarrier>();
        return makeDesktopCarrier();
    }
};
using CarrierSlot = detail::ServiceSlot<CarrierExtension, MakeCarrier>;
}  // namespace

CarrierExtension& carrier() { return *Runtime::current().service<CarrierSlot>().impl; }

// The extension must not be null, because carrier() dereferences it.
void setCarrier(std::shared_ptr<CarrierExtension> extension) {
    Runtime::current().service<CarrierSlot>().impl = std::move(extension);
}

}  // namespace engine
