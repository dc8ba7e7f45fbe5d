// Generates the program's sounds as 16-bit mono PCM WAVE files.
//   varnika-wavgen <output folder>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Sets both the number of samples made per second and the rate in the file header, so pitch and
// length stay right if it changes.
constexpr int kRate = 22050;

using Samples = std::vector<double>;  // -1..1

// A tone of frequency f(t) (Hz, t in seconds) with amplitude envelope a(t).
void addTone(Samples& out, double seconds, const std::function<double(double)>& f,
             const std::function<double(double)>& a) {
    // The phase is summed step by step instead of computed from t, so the wave stays continuous
    // when the frequency jumps in ring or slides in wop.
    double phase = 0;
    // The fraction is dropped: 0.11 s gives 2425 samples, not 2425.5.
    const int n = static_cast<int>(seconds * kRate);
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        phase += 2 * std::numbers::pi * f(t) / kRate;
        out.push_back(a(t) * std::sin(phase));
    }
}

void addSilence(Samples& out, double seconds) { out.insert(out.end(), static_cast<std::size_t>(seconds * kRate), 0.0); }

// Short linear fades at both ends keep the edges click-free.
std::function<double(double)> fadeEnvelope(double seconds, double level) {
    // Captures by value, because the returned function outlives this call's parameters.
    return [=](double t) {
        const double fade = 0.008;
        // The smallest of the three wins. With level 0.5, t = 0.004 gives an edge of 0.5 and so an
        // amplitude of 0.25.
        const double edge = std::min({1.0, t / fade, (seconds - t) / fade});
        return level * std::max(edge, 0.0);
    };
}

Samples ding() {
    Samples s;
    // Rises in 4 ms, then decays. At 0.6 s the level is about 0.009, low enough to end without a
    // fade.
    addTone(s, 0.6, [](double) { return 1320.0; },
            [](double t) { return 0.6 * std::min(1.0, t / 0.004) * std::exp(-t * 7.0); });
    return s;
}

Samples ring() {
    Samples s;
    for (int burst = 0; burst < 2; ++burst) {
        // Two close tones warbling at 20 Hz, like a bell ringer.
        addTone(s, 0.4, [](double t) { return std::fmod(t * 20.0, 1.0) < 0.5 ? 440.0 : 480.0; },
                fadeEnvelope(0.4, 0.5));
        addSilence(s, 0.12);
    }
    return s;
}

Samples tududu() {
    Samples s;
    // Each note is followed by a short pause, and the whole lasts about 0.42 s.
    for (double f : {660.0, 880.0, 1100.0}) {
        addTone(s, 0.11, [f](double) { return f; }, fadeEnvelope(0.11, 0.5));
        addSilence(s, 0.03);
    }
    return s;
}

Samples wop() {
    Samples s;
    // Falls from 900 Hz to 360 Hz over its 0.18 s.
    addTone(s, 0.18, [](double t) { return 900.0 - 3000.0 * t; }, fadeEnvelope(0.18, 0.55));
    return s;
}

// WAVE numbers are little-endian, so the low byte goes first whatever the machine's own order.
void put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    f.write(b, 2);
}

void put32(std::ofstream& f, std::uint32_t v) {
    put16(f, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

bool writeWave(const std::string& path, const Samples& samples) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The 36 is what follows this field before the samples: 4 for WAVE, 24 for the format chunk
    // and 8 for the data header.
    put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);        // format chunk size
    put16(f, 1);         // PCM
    put16(f, 1);         // mono
    put32(f, kRate);     // sample rate
    put32(f, kRate * 2); // byte rate
    put16(f, 2);         // block align
    put16(f, 16);        // bits per sample
    f.write("data", 4);
    put32(f, dataBytes);
    for (double v : samples) {
        // Values beyond full scale are cut off before scaling, as they would not fit in 16 bits.
        const double clamped = std::max(-1.0, std::min(1.0, v));
        put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0))));
    }
    // Stream errors stick, so this one test covers all the writes above.
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const struct {
        const char* name;
        Samples (*make)();
    } sounds[] = {{"ding.wav", ding}, {"ring.wav", ring}, {"tududu.wav", tududu}, {"wop.wav", wop}};
    for (const auto& s : sounds) {
        // The folder must already exist, since opening a file does not create it.
        const std::string path = dir + "/" + s.name;
        if (!writeWave(path, s.make())) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
