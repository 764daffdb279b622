#pragma once
// Text of the stand-in screens.
#include <engine/DisplayObject.h>

#include <cstdint>
#include <string>

namespace zorvik {

class PlaceholderLabel {
public:
    PlaceholderLabel() = delete;
    static engine::DisplayObjectPtr make(const std::string& text, int size, uint32_t color);
};

}  // namespace zorvik
