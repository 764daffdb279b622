#pragma once
// Between the library and MovieClip: the symbol a bound class's default constructor takes.
#include <memory>

namespace engine {
class Symbol;
namespace detail {
std::shared_ptr<const Symbol>& pendingSymbol();
}
}  // namespace engine
