#include "game/ui/placeholder/PlaceholderLabel.h"

#include <engine/Shape.h>

#include <algorithm>

namespace zorvik {

engine::DisplayObjectPtr PlaceholderLabel::make(const std::string& text, int size, uint32_t color) {
    // Until the engine draws text: a bar as long as the text, so the layout reads the same.
    auto bar = std::make_shared<engine::Shape>();
    bar->setName(text);
    bar->graphics().beginFill(color, 0.6);
    bar->graphics().drawRoundRect(0, 0, std::max<double>(size, 0.55 * size * text.size()), size, size / 2.0);
    bar->graphics().endFill();
    return bar;
}

}  // namespace zorvik
