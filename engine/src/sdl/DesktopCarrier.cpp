// The desktop stand-in for the carrier extension: the sound answer from a setting, the exit
// confirmation drawn by the game when the prompt brings a drawing (native message boxes need a
// desktop with dialog support, which many have not), else as a native message box.
#include <SDL.h>
#include <engine/Carrier.h>
#include <engine/Runtime.h>

#include <cstdio>

namespace engine {

namespace {

class DesktopCarrier : public CarrierExtension {
public:
    void init(const std::string&, const std::string&) override {}

    void querySound(const std::string& code) override { answerLater(code, code + (carrierSoundWanted() ? YES : NO)); }

    void confirmExit(int, const ExitPrompt& prompt) override {
        if (prompt.show) {
            prompt.show(prompt, [weak = weak_from_this(), code = prompt.code, yes = prompt.confirmLevel,
                                 no = prompt.cancelLevel](bool confirmed) {
                if (auto self = std::static_pointer_cast<DesktopCarrier>(weak.lock()))
                    self->answerLater(code, confirmed ? yes : no);
            });
            return;
        }
        // The dialog is modal; it opens at the next turn so the asking handler finishes first.
        Runtime::current().post([weak = weak_from_this(), prompt] {
            auto self = std::static_pointer_cast<DesktopCarrier>(weak.lock());
            if (!self) return;
            const bool confirmed = self->ask(prompt);
            StatusEvent e(prompt.code, confirmed ? prompt.confirmLevel : prompt.cancelLevel);
            self->dispatchEvent(e);
        });
    }

private:
    bool ask(const ExitPrompt& prompt) {
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, prompt.cancelLabel.c_str()},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, prompt.confirmLabel.c_str()},
        };
        SDL_MessageBoxData box{};
        box.flags = SDL_MESSAGEBOX_INFORMATION;
        box.window = SDL_GL_GetCurrentWindow();
        box.title = prompt.title.c_str();
        box.message = prompt.message.c_str();
        box.numbuttons = 2;
        box.buttons = buttons;
        int chosen = 0;
        if (SDL_ShowMessageBox(&box, &chosen) != 0) {
            // Without a dialog the player stays; closing the window still ends the game.
            if (!reported_) std::fprintf(stderr, "zorvik: cannot show the exit confirmation: %s\n", SDL_GetError());
            reported_ = true;
            return false;
        }
        return chosen == 1;
    }
    bool reported_ = false;
};

}  // namespace

std::shared_ptr<CarrierExtension> makeDesktopCarrier() { return std::make_shared<DesktopCarrier>(); }

}  // namespace engine
