#pragma once
// A small synthesiser that turns a sound recipe (a text file, see README.md) into mono PCM samples,
// so the repository keeps readable recipes instead of opaque audio files.
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

// A recipe that cannot be read; what() says "<name>:<line>: <reason>".
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Sine, Square, Triangle, Saw, Noise, Kick, Snare, Hat };

struct Voice {
    std::string name;
    Wave wave = Wave::Sine;
    double attack = 0.005;  // seconds to full level
    double decay = 0.0;     // seconds from full level down to the sustain level
    double sustain = 1.0;   // level held while the note is held
    double release = 0.02;  // seconds from the note's end down to silence
    double gain = 0.5;
    double duty = 0.5;  // square waves: the part of a cycle that is high
};

// One step of a voice: a rest (no pitches), a note, a chord (several pitches) or a glide.
struct Step {
    std::vector<double> hz;  // empty: rest
    double glideTo = 0;      // > 0: the single pitch slides to this frequency over the step
    double beats = 1;
    int line = 0;
};

struct Recipe {
    int rate = 22050;
    double tempo = 120;  // beats per minute
    double gain = 1.0;   // master gain, before the guard against clipping
    bool loop = false;   // the sound repeats: exact length, tails wrap around to the start
    double length = -1;  // seconds; < 0: from the notes
    std::vector<Voice> voices;
    std::vector<std::vector<Step>> steps;  // per voice, in order
};

Recipe parse(const std::string& text, const std::string& name = "recipe");
// The length in samples that render() gives.
size_t lengthInSamples(const Recipe& r);
// Mono samples in [-1, 1].
std::vector<float> render(const Recipe& r);
// 16-bit mono PCM WAV. Returns false with a reason in `error`.
bool writeWav(const std::string& path, const std::vector<float>& samples, int rate, std::string* error);
// Frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb2"; throws std::invalid_argument.
double noteHz(const std::string& note);

}  // namespace synth
