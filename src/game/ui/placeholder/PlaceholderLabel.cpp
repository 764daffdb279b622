#include "game/ui/placeholder/PlaceholderLabel.h"

#include <engine/TextField.h>

#include <memory>

namespace zorvik {

engine::DisplayObjectPtr PlaceholderLabel::make(const std::string& text, int size, uint32_t color) {
    auto field = std::make_shared<engine::TextField>();
    field->setName(text);
    engine::TextFormat format;
    format.size = size;
    format.bold = true;
    format.color = color;
    field->setFormat(format);
    field->setAutoSize(engine::TextAutoSize::Left);
    field->setText(text);
    // Labels are read, never pressed: presses go to the button beneath.
    field->setMouseEnabled(false);
    return field;
}

}  // namespace zorvik
