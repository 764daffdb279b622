#pragma once
// Silent WAV files of known lengths, written into a test's own folder, so sound tests do not depend
// on the game's music.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace zorvik::testing {

// Writes <dir>/<family>/<name>.wav for the linkage "family.name": 16-bit mono PCM, `ms` long.
inline void writeSilentWav(const std::filesystem::path& dir, const std::string& linkage, int ms) {
    const auto dot = linkage.rfind('.');
    const auto folder = dir / linkage.substr(0, dot);
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / (linkage.substr(dot + 1) + ".wav"), std::ios::binary);
    const uint32_t rate = 8000;
    const uint32_t samples = rate * static_cast<uint32_t>(ms) / 1000;
    const uint32_t dataBytes = samples * 2;
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::string silence(dataBytes, '\0');
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

}  // namespace zorvik::testing
