#pragma once
// A plain stand-in for a screen or overlay that is not built yet: it draws its step name and sends
// its events (or runs its actions) from labelled buttons, so the whole flow can be walked.
#include "game/ui/Screen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zorvik {

class PlaceholderScreen : public Screen {
public:
    using Action = std::pair<std::string, std::function<void()>>;

    // A full screen: one button per event it sends.
    PlaceholderScreen(std::string stepName, const std::vector<std::string>& events, uint32_t color);
    // An overlay: buttons that act directly, over a dimmed stage.
    PlaceholderScreen(std::string stepName, std::vector<Action> actions, uint32_t color, bool overlay);

    const std::string& stepName() const { return stepName_; }
    std::vector<std::string> buttonLabels() const;

private:
    void build(std::vector<Action> actions, uint32_t color, bool overlay);
    std::string stepName_;
};

}  // namespace zorvik
