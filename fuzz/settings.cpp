// The installation's settings file in the data folder.
#include <engine/Settings.h>

#include "FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = zorvik::fuzz::freshFile("settings.json", data, size);
    engine::Settings s(file.string());
    s.get("ranking.baseUrl");
    s.get("carrier.sound");
    return 0;
}
