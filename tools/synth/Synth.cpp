/*
 * Turns the text of a sound recipe into mono 16-bit WAV audio. parse reads the text line by line
 * into a Recipe whose voices and steps are parallel lists: entry v of one belongs to entry v of
 * the other. render sizes a buffer with lengthInSamples, adds the notes of each voice into it,
 * then scales the whole mix; writeWav stores the result. Bad recipe text ends in a RecipeError
 * that carries the recipe name and line, while writeWav reports failure by its return value. The
 * noise comes from seeds counted step by step, so equal recipes give equal samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace synth {

namespace {

constexpr double PI = 3.14159265358979323846;

// Being noreturn lets the parsing helpers below end on a call to it without returning a value.
[[noreturn]] void fail(const std::string& name, int line, const std::string& why) {
    throw RecipeError(name + ":" + std::to_string(line) + ": " + why);
}

// The whole token has to be used up, so "12ms" is refused rather than read as 12. Whatever stod
// throws, and the throw made here, is caught below and becomes the same RecipeError.
double number(const std::string& s, const std::string& name, int line, const std::string& what) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        // Infinity and NaN have to stop here: NaN compares false with both bounds and would pass
        // through inRange.
        if (used != s.size() || !std::isfinite(v)) throw std::invalid_argument(s);
        return v;
    } catch (const std::exception&) {
        fail(name, line, what + " is not a number: \"" + s + "\"");
    }
}

// Both bounds are allowed values. The value comes back unchanged, so the check can wrap a number
// inside an expression.
double inRange(double v, double lo, double hi, const std::string& name, int line, const std::string& what) {
    if (v < lo || v > hi) {
        std::ostringstream os;
        os << what << " must be between " << lo << " and " << hi;
        fail(name, line, os.str());
    }
    return v;
}

Wave waveNamed(const std::string& s, const std::string& name, int line) {
    static const std::map<std::string, Wave> waves = {
        {"sine", Wave::Sine},   {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
        {"noise", Wave::Noise}, {"kick", Wave::Kick},     {"snare", Wave::Snare},       {"hat", Wave::Hat}};
    auto it = waves.find(s);
    if (it == waves.end()) fail(name, line, "unknown wave \"" + s + "\"");
    return it->second;
}

bool isDrum(Wave w) { return w == Wave::Kick || w == Wave::Snare || w == Wave::Hat; }

// A pitch: a note name, a frequency in Hz, or "x" (the voice's natural pitch).
double pitch(const std::string& s, const std::string& name, int line) {
    // 0 stands for the natural pitch and cannot clash with a typed frequency, which is at least 1.
    // renderNote replaces it with 50 Hz for a kick, 185 Hz for a snare and 440 Hz for tones; the
    // hat uses no pitch.
    if (s == "x") return 0;
    if (!s.empty() && (std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.'))
        return inRange(number(s, name, line, "frequency"), 1, 20000, name, line, "a frequency");
    try {
        return noteHz(s);
    } catch (const std::invalid_argument&) {
        fail(name, line, "not a note: \"" + s + "\"");
    }
}

// Reads one token of a play line. "C4+E4/2" is a chord of two pitches lasting 2 beats, "C4>G4" a
// glide, and "r/2" a rest. The length is split off first, so it applies to each of these forms.
Step step(const std::string& tok, const std::string& name, int line) {
    Step st;
    st.line = line;
    std::string head = tok;
    if (auto slash = tok.find('/'); slash != std::string::npos) {
        head = tok.substr(0, slash);
        st.beats = number(tok.substr(slash + 1), name, line, "a length in beats");
        if (st.beats <= 0) fail(name, line, "a length in beats must be above 0");
    }
    // A rest is a step with no pitches. render and lengthInSamples recognise it by the empty hz
    // and only move time on.
    if (head == "r") return st;
    if (auto gt = head.find('>'); gt != std::string::npos) {
        st.hz.push_back(pitch(head.substr(0, gt), name, line));
        st.glideTo = pitch(head.substr(gt + 1), name, line);
        // Both ends must be real pitches because renderNote divides one by the other; "x" gives 0
        // and is refused here.
        if (st.hz[0] <= 0 || st.glideTo <= 0) fail(name, line, "a glide needs two pitches");
        return st;
    }
    std::string part;
    std::istringstream parts(head);
    while (std::getline(parts, part, '+')) st.hz.push_back(pitch(part, name, line));
    if (st.hz.empty()) fail(name, line, "empty note");
    return st;
}

// ADSR level at `t` seconds into a note held for `held` seconds.
double envelope(const Voice& v, double t, double held) {
    // Level while the note is still held: up to 1 over the attack, down to the sustain level over
    // the decay, then level. A stage of zero length is skipped by its comparison, so its division
    // is not reached.
    auto sustained = [&](double u) {
        if (u < v.attack) return v.attack > 0 ? u / v.attack : 1.0;
        u -= v.attack;
        if (u < v.decay) return 1.0 - (1.0 - v.sustain) * (u / v.decay);
        return v.sustain;
    };
    if (t < held) return sustained(t);
    // The release starts from the level reached at the moment of letting go, which avoids a jump
    // when a note ends early. With attack 0.1, release 0.2 and a note held 0.05 s, it starts at
    // 0.5 and is at 0.25 after another 0.1 s.
    const double from = sustained(held);
    if (v.release <= 0) return 0;
    const double r = (t - held) / v.release;
    return r >= 1 ? 0 : from * (1 - r);
}

// A reproducible noise source, so a recipe always gives the same file.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1) {}
    // Relies on unsigned 32-bit wrap-around. The top 24 bits divided by 2^23 give 0 up to just
    // under 2, so the result lies from -1 up to just under 1.
    double next() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 8388608.0 - 1.0;
    }
};

// Phase is counted in cycles, and only its fraction matters. The triangle runs from -1 at 0
// through 0 at 0.25 to 1 at 0.5, then back down. Only waves without a shape of their own draw from
// the noise source.
double oscillator(Wave w, double phase, double duty, Noise& noise) {
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2 * PI * p);
        case Wave::Square:
            return p < duty ? 1.0 : -1.0;
        case Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw:
            return 2 * p - 1;
        default:
            return noise.next();
    }
}

// Renders one note (every pitch of a chord) of `seconds` held time plus release into `out` from
// sample `at`; samples past `wrap` (when looping) fold back to the start.
void renderNote(const Recipe& r, const Voice& v, const Step& st, double heldSec, size_t at, uint32_t seed,
                std::vector<double>& out, size_t wrap) {
    const double rate = r.rate;
    const double tail = isDrum(v.wave) ? std::max(v.release, 0.0) : v.release;
    double natural = 0;  // drums decay by themselves
    if (v.wave == Wave::Kick) natural = 0.45;
    if (v.wave == Wave::Snare) natural = 0.25;
    if (v.wave == Wave::Hat) natural = 0.08;
    double total = heldSec + tail;
    // A drum stops at its natural length however long its step is; by then its own exponential
    // decay is down to about 2%. A shorter step plus release still ends it sooner, as the envelope
    // applies to drums too.
    if (natural > 0) total = std::min(total, natural);
    const size_t n = static_cast<size_t>(std::ceil(total * rate));
    // Dividing by the root of the pitch count keeps chords from growing much louder than single
    // notes: four pitches play at half gain each. The count is not zero, because render skips
    // rests.
    const double voiceGain = v.gain / std::sqrt(static_cast<double>(st.hz.size()));
    for (size_t k = 0; k < st.hz.size(); ++k) {
        // Each pitch of a chord gets its own noise sequence; identical ones would simply add up to
        // one louder noise.
        Noise noise(seed * 31 + static_cast<uint32_t>(k));
        double phase = 0;
        double prev = 0;  // for the hat's high-pass
        for (size_t i = 0; i < n; ++i) {
            const double t = i / rate;
            double s = 0;
            if (v.wave == Wave::Kick) {
                const double base = st.hz[k] > 0 ? st.hz[k] : 50;
                // The kick starts at 3.5 times its base pitch, 175 Hz for the default 50, and
                // drops towards the base with a 30 ms time constant. Phase is summed sample by
                // sample because the frequency keeps changing.
                const double f = base + base * 2.5 * std::exp(-t / 0.03);
                phase += f / rate;
                s = std::sin(2 * PI * phase) * std::exp(-t / 0.12);
            } else if (v.wave == Wave::Snare) {
                const double f = st.hz[k] > 0 ? st.hz[k] : 185;
                phase += f / rate;
                s = (0.65 * noise.next() + 0.35 * std::sin(2 * PI * phase)) * std::exp(-t / 0.06);
            } else if (v.wave == Wave::Hat) {
                const double x = noise.next();
                s = (x - prev) * 0.6 * std::exp(-t / 0.02);
                prev = x;
            } else {
                double f = st.hz[k] > 0 ? st.hz[k] : 440;
                // The glide moves by equal ratios, not equal steps in Hz: from 220 to 880 it
                // passes 440 halfway. The min holds the target pitch during the release.
                if (st.glideTo > 0 && heldSec > 0) f = f * std::pow(st.glideTo / f, std::min(t / heldSec, 1.0));
                s = oscillator(v.wave, phase, v.duty, noise);
                phase += f / rate;
            }
            size_t idx = at + i;
            // In a loop of 1000 samples, a note starting at 990 puts its sample 25 at 15, so its
            // tail sounds under the start of the loop. Without a loop, wrap is 0 and samples past
            // the end are dropped below.
            if (wrap > 0) idx %= wrap;
            if (idx >= out.size()) break;
            out[idx] += s * envelope(v, t, heldSec) * voiceGain;
        }
    }
}

double beatSeconds(const Recipe& r) { return 60.0 / r.tempo; }

double voiceBeats(const std::vector<Step>& steps) {
    double b = 0;
    for (auto& s : steps) b += s.beats;
    return b;
}

}  // namespace

// Accepts a letter in either case, an optional accidental and an octave from 0 to 9; anything else
// throws invalid_argument, which pitch turns into a RecipeError. "A4" gives 12 * 5 + 9 = 69 and so
// exactly 440 Hz, "Bb4" gives 70.
double noteHz(const std::string& note) {
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2) throw std::invalid_argument(note);
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') throw std::invalid_argument(note);
    int semitone = semis[letter - 'A'];
    size_t i = 1;
    if (note[i] == '#') ++semitone, ++i;
    else if (note[i] == 'b') --semitone, ++i;
    if (i >= note.size()) throw std::invalid_argument(note);
    int octave = 0;
    for (; i < note.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(note[i]))) throw std::invalid_argument(note);
        octave = octave * 10 + (note[i] - '0');
        // Checked after every digit, so a long run of digits cannot overflow the octave.
        if (octave > 9) throw std::invalid_argument(note);
    }
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Commands take effect in order: a voice must be defined before a play line names it, and a later
// rate, tempo, gain or length replaces an earlier one.
Recipe parse(const std::string& text, const std::string& name) {
    Recipe r;
    std::map<std::string, size_t> voiceIndex;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::string cmd;
        if (!(words >> cmd)) continue;
        std::vector<std::string> args;
        for (std::string w; words >> w;) args.push_back(w);
        // Shared by the commands with a single value; the text passed in only appears in the error
        // message.
        auto one = [&](const std::string& what) {
            if (args.size() != 1) fail(name, line, cmd + " takes one value (" + what + ")");
            return args[0];
        };
        if (cmd == "rate") {
            r.rate = static_cast<int>(
                inRange(number(one("samples per second"), name, line, "rate"), 8000, 96000, name, line, "rate"));
        } else if (cmd == "tempo") {
            r.tempo = inRange(number(one("beats per minute"), name, line, "tempo"), 10, 1000, name, line, "tempo");
        } else if (cmd == "gain") {
            r.gain = inRange(number(one("0..4"), name, line, "gain"), 0, 4, name, line, "gain");
        } else if (cmd == "length") {
            r.length = inRange(number(one("seconds"), name, line, "length"), 0.001, 600, name, line, "length");
        } else if (cmd == "loop") {
            if (!args.empty()) fail(name, line, "loop takes no value");
            r.loop = true;
        } else if (cmd == "voice") {
            if (args.empty()) fail(name, line, "voice needs a name");
            Voice v;
            v.name = args[0];
            if (voiceIndex.count(v.name)) fail(name, line, "voice \"" + v.name + "\" is defined twice");
            for (size_t i = 1; i < args.size(); ++i) {
                auto eq = args[i].find('=');
                if (eq == std::string::npos) fail(name, line, "expected key=value, got \"" + args[i] + "\"");
                const std::string key = args[i].substr(0, eq), val = args[i].substr(eq + 1);
                if (key == "wave") v.wave = waveNamed(val, name, line);
                else if (key == "attack") v.attack = inRange(number(val, name, line, key), 0, 10, name, line, key);
                else if (key == "decay") v.decay = inRange(number(val, name, line, key), 0, 10, name, line, key);
                else if (key == "sustain") v.sustain = inRange(number(val, name, line, key), 0, 1, name, line, key);
                else if (key == "release") v.release = inRange(number(val, name, line, key), 0, 10, name, line, key);
                else if (key == "gain") v.gain = inRange(number(val, name, line, key), 0, 1, name, line, key);
                else if (key == "duty") v.duty = inRange(number(val, name, line, key), 0.01, 0.99, name, line, key);
                else fail(name, line, "unknown voice setting \"" + key + "\"");
            }
            voiceIndex[v.name] = r.voices.size();
            r.voices.push_back(v);
            // Adds the empty step list at the same index as the new voice, which keeps the two
            // lists parallel even if the voice is never played.
            r.steps.emplace_back();
        } else if (cmd == "play") {
            // play NAME [xN]: steps...
            std::string rest = raw.substr(raw.find("play") + 4);
            // Up to the colon stand the voice name and an optional repeat, after it the notes:
            // "lead x2: C4 r" appends four steps to lead.
            auto colon = rest.find(':');
            if (colon == std::string::npos) fail(name, line, "play needs \"NAME:\" before its notes");
            std::istringstream head(rest.substr(0, colon));
            std::string voice, times;
            head >> voice >> times;
            auto it = voiceIndex.find(voice);
            if (it == voiceIndex.end()) fail(name, line, "no voice named \"" + voice + "\"");
            int repeat = 1;
            if (!times.empty()) {
                if (times[0] != 'x') fail(name, line, "expected a repeat such as x4, got \"" + times + "\"");
                repeat = static_cast<int>(
                    inRange(number(times.substr(1), name, line, "repeat"), 1, 1000, name, line, "repeat"));
            }
            std::vector<Step> seq;
            std::istringstream toks(rest.substr(colon + 1));
            for (std::string tok; toks >> tok;) seq.push_back(step(tok, name, line));
            if (seq.empty()) fail(name, line, "play has no notes");
            auto& steps = r.steps[it->second];
            // Steps are appended, so several play lines for one voice sound one after the other,
            // while different voices all start at time 0.
            for (int k = 0; k < repeat; ++k) steps.insert(steps.end(), seq.begin(), seq.end());
        } else {
            fail(name, line, "unknown command \"" + cmd + "\"");
        }
    }
    bool any = false;
    for (auto& s : r.steps) any = any || !s.empty();
    // A negative length means that none was set. A recipe without notes is accepted when it has a
    // length, and renders as silence.
    if (!any && r.length < 0) fail(name, line, "nothing to play (no notes and no length)");
    return r;
}

// A set length wins over the notes. Otherwise a loop lasts as long as its longest voice in beats,
// and a plain sound also covers the release tails. At tempo 120, four one-beat notes with a
// release of 0.3 s last 2 s looped and 2.3 s unlooped.
size_t lengthInSamples(const Recipe& r) {
    if (r.length >= 0) return static_cast<size_t>(std::llround(r.length * r.rate));
    double end = 0;
    const double beat = beatSeconds(r);
    for (size_t v = 0; v < r.voices.size(); ++v) {
        const double beats = voiceBeats(r.steps[v]);
        if (r.loop) {
            end = std::max(end, beats * beat);
            continue;
        }
        double t = 0;
        for (auto& s : r.steps[v]) {
            if (!s.hz.empty()) end = std::max(end, t + s.beats * beat + r.voices[v].release);
            t += s.beats * beat;
        }
        // Rests at the end count too, so they can lengthen the sound with silence.
        end = std::max(end, t);
    }
    return static_cast<size_t>(std::llround(end * r.rate));
}

std::vector<float> render(const Recipe& r) {
    const size_t total = lengthInSamples(r);
    std::vector<double> mix(total, 0.0);
    const double beat = beatSeconds(r);
    uint32_t seed = 1;
    for (size_t v = 0; v < r.voices.size(); ++v) {
        double t = 0;
        for (auto& s : r.steps[v]) {
            if (!s.hz.empty()) {
                // The start is rounded from the running time in seconds, so rounding errors do not
                // add up from note to note.
                const auto at = static_cast<size_t>(std::llround(t * r.rate));
                renderNote(r, r.voices[v], s, s.beats * beat, at, seed, mix, r.loop ? total : 0);
            }
            // Rests use up a seed as well, so swapping a rest for a note leaves the noise of the
            // other steps as it was.
            ++seed;
            t += s.beats * beat;
        }
    }
    // The recipe gain is applied before the peak is measured, so raising it makes the sound louder
    // only until the peak reaches 0.99.
    double peak = 0;
    for (double& s : mix) {
        s *= r.gain;
        peak = std::max(peak, std::abs(s));
    }
    // Never clip: a loud mix is scaled down as a whole.
    const double scale = peak > 0.99 ? 0.99 / peak : 1.0;
    std::vector<float> out(total);
    for (size_t i = 0; i < total; ++i) out[i] = static_cast<float>(mix[i] * scale);
    // A cut at a forced length fades over 5 ms instead of clicking.
    if (r.length >= 0 && !r.loop) {
        // At 48000 samples per second the fade covers 240 samples and the very last one becomes 0.
        // The min keeps it inside sounds shorter than that. Loops are left out because their end
        // runs on into their start.
        const size_t fade = std::min<size_t>(total, static_cast<size_t>(r.rate * 0.005));
        for (size_t i = 0; i < fade; ++i) out[total - 1 - i] *= static_cast<float>(i) / fade;
    }
    return out;
}

// An existing file is emptied as soon as it is opened, so a failed write does not keep the old
// content. The error pointer may be null.
bool writeWav(const std::string& path, const std::vector<float>& samples, int rate, std::string* error) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        if (error) *error = "cannot write " + path;
        return false;
    }
    // Bytes are written lowest first by shifting, which gives the little-endian order of WAV on
    // any host.
    auto u32 = [&](uint32_t v) {
        const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
        f.write(b, 4);
    };
    auto u16 = [&](uint16_t v) {
        const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
        f.write(b, 2);
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The size counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk and
    // 8 for the data header, plus the samples.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    for (float s : samples) {
        // Clamping comes before the conversion because a value beyond the 16-bit range would not
        // survive the cast. Full scale is 32767 both ways, so -1 becomes -32767.
        const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<uint16_t>(v));
    }
    // Flushing first brings out errors that are still hidden in the stream's buffer, such as a
    // full disk, before the state is tested.
    f.flush();
    if (!f) {
        if (error) *error = "write failed for " + path;
        return false;
    }
    return true;
}

}  // namespace synth
