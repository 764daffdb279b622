#pragma once
// What a construction that must be refused says: the single-instance classes throw a logic_error
// when a second instance is made.
#include <stdexcept>
#include <string>

namespace zorvik::testing {

// The message of the logic_error `make` throws, or "(no error)" when it throws none.
template <class Make>
std::string refusal(Make make) {
    try {
        make();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace zorvik::testing
