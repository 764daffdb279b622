// The ranking service's list reply: records "nickname,score,level" separated by ";".
#include "FuzzFiles.h"
#include "game/ui/RankUI.h"

#include <string>

// Splits the input at each semicolon and parses every piece, empty ones and the last included:
// "a;" gives "a" and "".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    size_t from = 0;
    for (;;) {
        const size_t at = reply.find(';', from);
        auto rec =
            zorvik::RankUI::parseRecord(reply.substr(from, at == std::string::npos ? std::string::npos : at - from));
        // A piece may be refused, but an accepted record must have its level within 0 to
        // MAX_LEVEL.
        if (rec && (rec->level < 0 || rec->level > zorvik::RankUI::MAX_LEVEL)) __builtin_trap();
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return 0;
}
