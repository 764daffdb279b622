#pragma once
// Sound files by linkage name: where each one is, and its length read from the WAV header, so
// lengths are known without an audio device. A missing or unreadable file is reported once per
// name and reads as a silent sound of length 0.
#include <cstdint>
#include <memory>
#include <string>

namespace engine::detail {

struct SoundFile {
    std::string linkage;
    std::string path;  // empty when missing
    double lengthMs = 0;
};
using SoundFilePtr = std::shared_ptr<const SoundFile>;

struct WavInfo {
    int rate = 0;
    int channels = 0;
    int blockAlign = 0;
    uint64_t dataBytes = 0;
    double lengthMs() const { return rate > 0 && blockAlign > 0 ? (dataBytes / blockAlign) * 1000.0 / rate : 0; }
};
// Reads the header of a RIFF WAVE file; false when it is not one.
bool readWavInfo(const std::string& path, WavInfo& out);

// "com.bg.sound_bg" -> "<dir>/com.bg/sound_bg.wav"; empty for a name that is not family.name.
std::string soundPath(const std::string& dir, const std::string& linkage);

// The file for a linkage name, looked up once per sound dir. `warn` reports a missing one (once).
SoundFilePtr soundFile(const std::string& linkage, bool warn);

}  // namespace engine::detail
