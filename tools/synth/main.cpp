// Makes every sound of the game out of arithmetic: noise, filters, struck resonators, plucked and hit tones, a pad and
// a little room. `synth DIR` writes 16-bit mono WAV files into DIR, effects at 44.1 kHz and the music at 22.05 kHz.
//
// Everything is drawn from one seeded generator per sound and computed in plain double arithmetic, so the same build
// writes the same bytes every time; the files in assets/sounds/ are its output, committed so the game needs no build
// step for them.
//
// The effects are the sounds of things: a wooden click is a short burst of noise that sets a few resonant modes of the
// wood ringing for some tens of milliseconds, over the low thump of the board's body. Tunes are played on a soft mallet
// and a plucked string, whose upper partials die sooner than the fundamental, the way real ones do.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace Vantoro::Synth {

constexpr double PI = std::numbers::pi;
constexpr int EFFECT_RATE = 44100;
// The music is long and soft; half the rate keeps the file near 2 MB and loses nothing a phone speaker plays.
constexpr int MUSIC_RATE = 22050;
// ln(1000): the amplitude of a mode falls by 60 dB over its t60.
constexpr double LN_1000 = 6.907755278982137;

// A small, well-mixed generator (splitmix64), so a sound's noise never depends on the standard library's choice.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}
    double Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Signed() { return 2.0 * Uniform() - 1.0; }
    double Between(double low, double high) { return low + (high - low) * Uniform(); }

private:
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state;
};

struct Track {
    Track(int rate, double seconds) : rate(rate), samples(std::size_t(std::lround(seconds * rate)), 0.0) {}
    std::size_t Index(double seconds) const { return std::size_t(std::max(0L, std::lround(seconds * rate))); }
    double Seconds() const { return double(samples.size()) / rate; }
    void Add(std::size_t at, double value) {
        if (at < samples.size())
            samples[at] += value;
    }

    int rate;
    std::vector<double> samples;
};

double MidiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Filters ------------------------------------------------------------------------------------------------------

// The usual two-pole, two-zero filters, from their cookbook formulas.
class Biquad {
public:
    static Biquad LowPass(double hz, double q, int rate) { return Make(hz, q, rate, Kind::LowPass); }
    static Biquad HighPass(double hz, double q, int rate) { return Make(hz, q, rate, Kind::HighPass); }
    static Biquad BandPass(double hz, double q, int rate) { return Make(hz, q, rate, Kind::BandPass); }

    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
    void Run(std::vector<double>& v) {
        for (double& x : v)
            x = Step(x);
    }

private:
    enum class Kind { LowPass, HighPass, BandPass };
    static Biquad Make(double hz, double q, int rate, Kind kind) {
        const double w = 2.0 * PI * std::min(hz, 0.45 * rate) / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        Biquad f;
        const double a0 = 1.0 + alpha;
        switch (kind) {
        case Kind::LowPass:
            f.b0 = (1.0 - c) / 2.0 / a0;
            f.b1 = (1.0 - c) / a0;
            f.b2 = f.b0;
            break;
        case Kind::HighPass:
            f.b0 = (1.0 + c) / 2.0 / a0;
            f.b1 = -(1.0 + c) / a0;
            f.b2 = f.b0;
            break;
        case Kind::BandPass:
            f.b0 = alpha / a0;
            f.b1 = 0.0;
            f.b2 = -alpha / a0;
            break;
        }
        f.a1 = -2.0 * c / a0;
        f.a2 = (1.0 - alpha) / a0;
        return f;
    }
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// One way a struck object rings: a two-pole resonator that an impulse sets sounding at `hz` with unit amplitude,
// dying away by 60 dB over `t60` seconds.
class Resonator {
public:
    Resonator(double hz, double t60, int rate) {
        const double w = 2.0 * PI * hz / rate;
        const double r = std::exp(-LN_1000 / (t60 * rate));
        a1 = 2.0 * r * std::cos(w);
        a2 = -r * r;
        b0 = std::sin(w);
    }
    double Step(double x) {
        const double y = b0 * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double a1, a2, b0;
    double y1 = 0, y2 = 0;
};

// A room: Schroeder's parallel combs with damping, then allpasses, at the delays that are usual for a small hall.
class Room {
public:
    Room(int rate, double size, double damping) : damping(damping), feedback(0.7 + 0.28 * size) {
        for (int d : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617})
            combs.push_back(Line(d * rate / 44100));
        for (int d : {556, 441, 341, 225})
            allpasses.push_back(Line(d * rate / 44100));
    }
    double Step(double x) {
        double out = 0.0;
        const double in = x * 0.015;
        for (Line& c : combs) {
            const double y = c.buffer[c.at];
            c.store = y * (1.0 - damping) + c.store * damping;
            c.buffer[c.at] = in + c.store * feedback;
            c.at = (c.at + 1) % c.buffer.size();
            out += y;
        }
        for (Line& a : allpasses) {
            const double y = a.buffer[a.at];
            a.buffer[a.at] = out + y * 0.5;
            a.at = (a.at + 1) % a.buffer.size();
            out = y - out;
        }
        return out;
    }

private:
    struct Line {
        explicit Line(int length) : buffer(std::size_t(std::max(length, 1)), 0.0) {}
        std::vector<double> buffer;
        std::size_t at = 0;
        double store = 0.0;
    };
    double damping, feedback;
    std::vector<Line> combs, allpasses;
};

void AddRoom(Track& t, double wet, double size, double damping) {
    Room room(t.rate, size, damping);
    for (double& x : t.samples)
        x = x * (1.0 - wet * 0.5) + wet * room.Step(x);
}

// Sources ------------------------------------------------------------------------------------------------------

// A burst of noise with an exponential fall: the contact of two hard things. The shorter it is, the brighter the hit.
std::vector<double> Click(Random& random, int rate, double tau, double length) {
    std::vector<double> v(std::size_t(length * rate));
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = random.Signed() * std::exp(-double(i) / rate / tau);
    return v;
}

struct Mode {
    double hz;
    double gain;
    double t60;
};

// Sets each mode ringing from the excitation and adds the result into the track at `at` seconds.
void Ring(Track& t, double at, const std::vector<double>& excitation, const std::vector<Mode>& modes, double gain) {
    const std::size_t start = t.Index(at);
    for (const Mode& m : modes) {
        Resonator r(m.hz, m.t60, t.rate);
        const std::size_t length = excitation.size() + std::size_t(m.t60 * 1.1 * t.rate);
        for (std::size_t i = 0; i < length; ++i) {
            const double x = i < excitation.size() ? excitation[i] : 0.0;
            t.Add(start + i, gain * m.gain * r.Step(x));
        }
    }
}

void AddFiltered(Track& t, double at, std::vector<double> v, Biquad filter, double gain) {
    filter.Run(v);
    const std::size_t start = t.Index(at);
    for (std::size_t i = 0; i < v.size(); ++i)
        t.Add(start + i, gain * v[i]);
}

// A partial of a tone: a multiple of the fundamental, its level, how fast it dies, and a small offset in hertz that
// beats against the others and keeps the tone from sounding like a test signal.
struct Partial {
    double ratio;
    double gain;
    double t60;
    double detuneHz = 0.0;
};

void Tone(Track& t, double at, double hz, const std::vector<Partial>& partials, double gain, double attack,
          double glide = 0.0) {
    const std::size_t start = t.Index(at);
    double longest = 0.0;
    for (const Partial& p : partials)
        longest = std::max(longest, p.t60);
    const std::size_t length = std::size_t(longest * t.rate);
    for (const Partial& p : partials) {
        double phase = 0.0;
        for (std::size_t i = 0; i < length; ++i) {
            const double time = double(i) / t.rate;
            const double bend = glide != 0.0 ? std::pow(2.0, glide * std::min(time / longest, 1.0) / 12.0) : 1.0;
            phase += 2.0 * PI * (hz * p.ratio * bend + p.detuneHz) / t.rate;
            if (hz * p.ratio * bend >= 0.45 * t.rate)
                break;
            const double rise = time < attack ? 0.5 - 0.5 * std::cos(PI * time / attack) : 1.0;
            t.Add(start + i, gain * p.gain * rise * std::exp(-LN_1000 * time / p.t60) * std::sin(phase));
        }
    }
}

// A soft mallet on a wooden bar: the bar's partials sit near 1, 4 and 10 times the fundamental, and the harder the
// mallet the more of the upper ones it wakes.
void Mallet(Track& t, Random& random, double at, double hz, double velocity, double hardness = 0.5,
            double sustain = 1.0) {
    const double t60 = sustain * std::clamp(1.4 * std::sqrt(440.0 / hz), 0.35, 2.6);
    Tone(t, at, hz,
         {{1.0, 1.0, t60, 0.0},
          {1.0, 0.35, t60 * 0.9, 0.9},
          {3.93, 0.25 * hardness, t60 * 0.28, 0.0},
          {9.6, 0.09 * hardness, t60 * 0.09, 0.0}},
         velocity, 0.003);
    AddFiltered(t, at, Click(random, t.rate, 0.0015, 0.01), Biquad::BandPass(hz * 2.0, 1.0, t.rate),
                velocity * 0.25 * hardness);
}

// A plucked string: bright at first, its upper harmonics dying sooner, with a tiny pick noise.
void Pluck(Track& t, Random& random, double at, double hz, double velocity, double t60, double brightness = 0.6) {
    std::vector<Partial> partials;
    for (int k = 1; k <= 12; ++k) {
        const double level = std::abs(std::sin(k * PI * 0.23)) / std::pow(k, 1.6 - 0.6 * brightness);
        partials.push_back({k * (1.0 + 0.0003 * k * k), level, t60 / (1.0 + 0.45 * (k - 1)), k == 1 ? 0.4 : 0.0});
    }
    Tone(t, at, hz, partials, velocity * 0.8, 0.002);
    AddFiltered(t, at, Click(random, t.rate, 0.001, 0.006), Biquad::BandPass(hz * 4.0, 0.8, t.rate), velocity * 0.2);
}

// A small bell: inharmonic partials, the lowest pair slightly apart so that it shimmers as it fades.
void Bell(Track& t, double at, double hz, double velocity, double t60) {
    Tone(t, at, hz,
         {{1.0, 1.0, t60, 0.0},
          {1.0, 0.5, t60, 1.7},
          {2.0, 0.55, t60 * 0.7, -1.1},
          {2.76, 0.4, t60 * 0.5, 0.0},
          {4.07, 0.22, t60 * 0.33, 0.0},
          {5.43, 0.14, t60 * 0.22, 0.0},
          {6.8, 0.07, t60 * 0.15, 0.0}},
         velocity * 0.5, 0.001);
}

double PolyBlep(double phase, double step) {
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

// A pad chord: three slightly detuned saws a note, darkened by a low-pass, swelling in and fading out slowly.
void Pad(Track& t, Random& random, double at, double length, const std::vector<double>& notes, double gain,
         double cutoff, double attack, double release) {
    const std::size_t count = std::size_t((length + release) * t.rate);
    std::vector<double> v(count, 0.0);
    for (double note : notes) {
        for (double cents : {-8.0, 0.0, 7.0}) {
            const double hz = MidiHz(note) * std::pow(2.0, cents / 1200.0);
            const double step = hz / t.rate;
            double phase = random.Uniform();
            for (std::size_t i = 0; i < count; ++i) {
                v[i] += (2.0 * phase - 1.0 - PolyBlep(phase, step)) / 3.0;
                phase += step;
                if (phase >= 1.0)
                    phase -= 1.0;
            }
        }
    }
    Biquad first = Biquad::LowPass(cutoff, 0.6, t.rate);
    Biquad second = Biquad::LowPass(cutoff * 1.4, 0.5, t.rate);
    const std::size_t start = t.Index(at);
    for (std::size_t i = 0; i < count; ++i) {
        const double time = double(i) / t.rate;
        double envelope = time < attack ? 0.5 - 0.5 * std::cos(PI * time / attack) : 1.0;
        if (time > length)
            envelope *= std::exp(-LN_1000 * (time - length) / release);
        const double breath = 1.0 + 0.08 * std::sin(2.0 * PI * 0.23 * time);
        t.Add(start + i, gain * envelope * breath * second.Step(first.Step(v[i])) / double(notes.size()));
    }
}

// Finishing --------------------------------------------------------------------------------------------------------

void FadeOut(Track& t, double seconds) {
    const std::size_t n = std::min(t.samples.size(), std::size_t(seconds * t.rate));
    for (std::size_t i = 0; i < n; ++i) {
        const double k = double(i) / double(n);
        t.samples[t.samples.size() - 1 - i] *= 0.5 - 0.5 * std::cos(PI * k);
    }
}

void RemoveDc(Track& t) {
    double x1 = 0.0, y1 = 0.0;
    for (double& x : t.samples) {
        const double y = x - x1 + 0.9985 * y1;
        x1 = x;
        y1 = y;
        x = y;
    }
}

void Normalise(Track& t, double peak) {
    double highest = 1e-9;
    for (double x : t.samples)
        highest = std::max(highest, std::abs(x));
    for (double& x : t.samples)
        x *= peak / highest;
}

// For loops: whatever rang on past the loop's end is laid back over its start, so the last bar's tails run into the
// first bar exactly as they would if the piece went round again.
void Wrap(Track& t, double loopSeconds) {
    const std::size_t n = t.Index(loopSeconds);
    for (std::size_t i = n; i < t.samples.size(); ++i)
        t.samples[i % n] += t.samples[i];
    t.samples.resize(n);
}

void WriteWav(const Track& t, const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    auto word = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(char((v >> (8 * i)) & 0xFF));
    };
    const std::uint32_t dataBytes = std::uint32_t(t.samples.size() * 2);
    out.write("RIFF", 4);
    word(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    word(16, 4);
    word(1, 2);
    word(1, 2);
    word(std::uint32_t(t.rate), 4);
    word(std::uint32_t(t.rate * 2), 4);
    word(2, 2);
    word(16, 2);
    out.write("data", 4);
    word(dataBytes, 4);
    for (double x : t.samples) {
        const long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
        word(std::uint32_t(std::uint16_t(std::int16_t(v))), 2);
    }
}

// The sounds --------------------------------------------------------------------------------------------------------

// The striker meeting a coin: a dry crack of hard wood over a low knock of the board.
Track StrikerHit() {
    Track t(EFFECT_RATE, 0.3);
    Random random(101);
    const auto click = Click(random, t.rate, 0.0007, 0.004);
    Ring(t, 0.0, click, {{1650, 0.5, 0.045}, {2350, 0.7, 0.035}, {3100, 0.45, 0.025}, {4300, 0.22, 0.015}}, 1.0);
    AddFiltered(t, 0.0, click, Biquad::BandPass(2200, 1.2, t.rate), 0.6);
    auto thump = Click(random, t.rate, 0.002, 0.008);
    Biquad::LowPass(400, 0.7, t.rate).Run(thump);
    Ring(t, 0.0, thump, {{140, 1.0, 0.12}, {95, 0.5, 0.15}, {260, 0.3, 0.07}}, 0.22);
    RemoveDc(t);
    FadeOut(t, 0.05);
    Normalise(t, 0.9);
    return t;
}

// Two coins: lighter and higher than the striker, with hardly any body.
Track CoinHit() {
    Track t(EFFECT_RATE, 0.2);
    Random random(202);
    const auto click = Click(random, t.rate, 0.0004, 0.0025);
    Ring(t, 0.0, click, {{2900, 0.6, 0.03}, {4200, 0.5, 0.022}, {5600, 0.35, 0.015}, {7300, 0.2, 0.01}}, 1.0);
    AddFiltered(t, 0.0, click, Biquad::BandPass(3800, 1.5, t.rate), 0.4);
    auto body = Click(random, t.rate, 0.0015, 0.005);
    Biquad::LowPass(900, 0.7, t.rate).Run(body);
    Ring(t, 0.0, body, {{420, 1.0, 0.05}}, 0.2);
    RemoveDc(t);
    FadeOut(t, 0.04);
    Normalise(t, 0.75);
    return t;
}

// A coin into the cushion: the frame's wood is thick and damped, so the sound is low and short.
Track CoinWall() {
    Track t(EFFECT_RATE, 0.3);
    Random random(303);
    auto hit = Click(random, t.rate, 0.002, 0.006);
    Biquad::LowPass(1500, 0.7, t.rate).Run(hit);
    Ring(t, 0.0, hit, {{210, 1.0, 0.09}, {470, 0.6, 0.06}, {880, 0.35, 0.04}, {1600, 0.2, 0.02}, {90, 0.5, 0.1}}, 1.5);
    AddFiltered(t, 0.0, Click(random, t.rate, 0.0005, 0.002), Biquad::BandPass(2600, 1.0, t.rate), 0.15);
    RemoveDc(t);
    FadeOut(t, 0.05);
    Normalise(t, 0.8);
    return t;
}

// A coin dropping into a pocket: it ticks on the rim, lands with a soft thump in the net, rustles it, and settles in
// a few ever quicker, ever quieter rattles.
void PocketInto(Track& t, Random& random, double at) {
    auto rim = Click(random, t.rate, 0.0004, 0.002);
    Ring(t, at, rim, {{3300, 0.4, 0.02}, {4800, 0.3, 0.012}}, 0.35);
    auto thump = Click(random, t.rate, 0.003, 0.012);
    Biquad::LowPass(300, 0.7, t.rate).Run(thump);
    Ring(t, at + 0.02, thump, {{85, 1.0, 0.18}, {130, 0.6, 0.12}, {240, 0.25, 0.06}}, 2.2);
    std::vector<double> rustle(std::size_t(0.09 * t.rate));
    for (std::size_t i = 0; i < rustle.size(); ++i) {
        const double time = double(i) / t.rate;
        rustle[i] = random.Signed() * (1.0 - std::exp(-time / 0.004)) * std::exp(-time / 0.03);
    }
    AddFiltered(t, at + 0.02, rustle, Biquad::BandPass(2400, 0.8, t.rate), 0.25);
    const double times[] = {0.09, 0.15, 0.195, 0.23, 0.255, 0.272};
    double level = 1.2;
    for (double when : times) {
        auto tick = Click(random, t.rate, 0.0003, 0.0015);
        const double hz = random.Between(2800, 4000);
        Ring(t, at + when, tick, {{hz, 0.7, 0.012}, {hz * 1.48, 0.4, 0.008}}, level);
        level *= 0.72;
    }
}

Track Pocket() {
    Track t(EFFECT_RATE, 0.55);
    Random random(404);
    PocketInto(t, random, 0.0);
    RemoveDc(t);
    FadeOut(t, 0.1);
    Normalise(t, 0.8);
    return t;
}

// The queen: the same drop, crowned with two small bright bells.
Track QueenPocket() {
    Track t(EFFECT_RATE, 0.58);
    Random random(505);
    PocketInto(t, random, 0.0);
    Normalise(t, 0.8);
    Track chime(EFFECT_RATE, 0.58);
    Bell(chime, 0.07, MidiHz(88), 1.0, 0.45);
    Bell(chime, 0.15, MidiHz(95), 0.6, 0.35);
    Normalise(chime, 0.45);
    for (std::size_t i = 0; i < t.samples.size(); ++i)
        t.samples[i] += chime.samples[i];
    RemoveDc(t);
    FadeOut(t, 0.12);
    Normalise(t, 0.85);
    return t;
}

// The striker pushed along the baseline: a faint hiss of wood on wood, rising and falling with the finger.
Track StrikerSlide() {
    Track t(EFFECT_RATE, 0.35);
    Random random(606);
    double b0 = 0, b1 = 0, b2 = 0, flutter = 0;
    for (std::size_t i = 0; i < t.samples.size(); ++i) {
        const double white = random.Signed();
        // A cheap pink: three leaky integrators of the white noise.
        b0 = 0.99765 * b0 + white * 0.0990460;
        b1 = 0.96300 * b1 + white * 0.2965164;
        b2 = 0.57000 * b2 + white * 1.0526913;
        flutter = 0.995 * flutter + 0.005 * random.Signed() * 6.0;
        const double time = double(i) / t.rate;
        const double envelope = std::min(time / 0.04, 1.0) * std::min((t.Seconds() - time) / 0.12, 1.0);
        t.samples[i] = (b0 + b1 + b2 + white * 0.1848) * envelope * (1.0 + flutter);
    }
    Biquad band = Biquad::BandPass(1300, 0.7, t.rate);
    Biquad low = Biquad::HighPass(300, 0.7, t.rate);
    for (double& x : t.samples)
        x = low.Step(band.Step(x));
    RemoveDc(t);
    Normalise(t, 0.22);
    return t;
}

// A button: a small, soft wooden tick.
Track UiClick() {
    Track t(EFFECT_RATE, 0.09);
    Random random(707);
    const auto click = Click(random, t.rate, 0.0004, 0.0015);
    Ring(t, 0.0, click, {{2400, 0.6, 0.02}, {3700, 0.4, 0.015}, {5200, 0.2, 0.01}}, 1.0);
    auto body = Click(random, t.rate, 0.001, 0.003);
    Biquad::LowPass(1200, 0.7, t.rate).Run(body);
    Ring(t, 0.0, body, {{700, 1.0, 0.03}}, 0.6);
    RemoveDc(t);
    FadeOut(t, 0.03);
    Normalise(t, 0.55);
    return t;
}

// A panel opening: a rounded "bloop" that rises an octave, a breath of air, and a tap of the mallet as it lands.
Track UiPopup() {
    Track t(EFFECT_RATE, 0.3);
    Random random(808);
    double phase = 0.0;
    for (std::size_t i = 0; i < t.samples.size(); ++i) {
        const double time = double(i) / t.rate;
        const double hz = 380.0 * std::pow(2.0, std::min(time / 0.09, 1.0));
        phase += 2.0 * PI * hz / t.rate;
        const double envelope = std::min(time / 0.004, 1.0) * std::exp(-time / 0.06);
        t.samples[i] = envelope * (std::sin(phase) + 0.3 * std::sin(2.0 * phase + 0.4) + 0.12 * std::sin(3.0 * phase));
    }
    std::vector<double> air(std::size_t(0.12 * t.rate));
    for (std::size_t i = 0; i < air.size(); ++i) {
        const double time = double(i) / t.rate;
        air[i] = random.Signed() * std::sin(PI * time / 0.12);
    }
    Biquad::LowPass(4000, 0.7, t.rate).Run(air);
    AddFiltered(t, 0.0, air, Biquad::BandPass(1800, 1.2, t.rate), 0.12);
    Mallet(t, random, 0.075, 1520.0, 0.18, 0.3, 0.12);
    RemoveDc(t);
    FadeOut(t, 0.08);
    Normalise(t, 0.55);
    return t;
}

// Coins won: a clink, then a run of little bells up a major chord, with sparks fizzing above them.
Track CoinCollect() {
    Track t(EFFECT_RATE, 0.58);
    Random random(909);
    Ring(t, 0.0, Click(random, t.rate, 0.0003, 0.002), {{3600, 0.6, 0.05}, {5100, 0.4, 0.035}, {7900, 0.25, 0.02}},
         0.8);
    const double notes[] = {88, 92, 95, 100, 104};
    for (int i = 0; i < 5; ++i)
        Bell(t, 0.03 + 0.055 * i, MidiHz(notes[i]), 0.8 - 0.08 * i, 0.28);
    for (int i = 0; i < 24; ++i) {
        const double when = 0.45 * std::pow(random.Uniform(), 1.6);
        const double hz = random.Between(6000, 10000);
        Ring(t, when, Click(random, t.rate, 0.0002, 0.001), {{hz, 1.0, 0.02}}, 0.18 * (1.0 - when / 0.5));
    }
    RemoveDc(t);
    FadeOut(t, 0.15);
    Normalise(t, 0.7);
    return t;
}

// Winning: a warm run up the chord on mallet and string, landing on a rolled chord over a plucked bass.
Track Win() {
    Track t(EFFECT_RATE, 2.2);
    Random random(1001);
    const double run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        Mallet(t, random, 0.12 * i, MidiHz(run[i]), 0.7, 0.6, 0.5);
        Pluck(t, random, 0.12 * i + 0.004, MidiHz(run[i]), 0.35, 0.5);
    }
    const double chord[] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        Mallet(t, random, 0.52 + 0.025 * i, MidiHz(chord[i]), 0.6, 0.5, 1.0);
        Pluck(t, random, 0.52 + 0.025 * i, MidiHz(chord[i] - 12), 0.3, 1.2, 0.4);
    }
    Pluck(t, random, 0.5, MidiHz(48), 0.8, 1.4, 0.3);
    Bell(t, 0.62, MidiHz(96), 0.25, 0.9);
    AddRoom(t, 0.3, 0.6, 0.4);
    RemoveDc(t);
    FadeOut(t, 0.4);
    Normalise(t, 0.8);
    return t;
}

// Losing: three soft notes falling through a minor chord, the last one sagging, over a low muted chord.
Track Lose() {
    Track t(EFFECT_RATE, 1.6);
    Random random(1102);
    const double fall[] = {67, 63, 60};
    for (int i = 0; i < 3; ++i)
        Mallet(t, random, 0.22 * i, MidiHz(fall[i]), 0.7, 0.35, i == 2 ? 0.9 : 0.5);
    Tone(t, 0.44, MidiHz(60), {{1.0, 0.3, 1.0, 0.0}, {2.0, 0.08, 0.6, 0.5}}, 0.5, 0.02, -0.4);
    for (double n : {48.0, 51.0, 55.0})
        Pluck(t, random, 0.46, MidiHz(n), 0.35, 0.9, 0.2);
    AddRoom(t, 0.25, 0.5, 0.5);
    Biquad low = Biquad::LowPass(2500, 0.7, t.rate);
    for (double& x : t.samples)
        x = low.Step(x);
    RemoveDc(t);
    FadeOut(t, 0.35);
    Normalise(t, 0.7);
    return t;
}

// The last seconds of a turn: a wood block.
Track TimerTick() {
    Track t(EFFECT_RATE, 0.07);
    Random random(1203);
    const auto click = Click(random, t.rate, 0.0003, 0.0012);
    Ring(t, 0.0, click, {{1250, 0.8, 0.04}, {2900, 0.4, 0.02}, {5200, 0.2, 0.008}}, 1.0);
    RemoveDc(t);
    FadeOut(t, 0.02);
    Normalise(t, 0.5);
    return t;
}

// An opponent found: a breath rising into two bright notes a fifth apart.
Track OpponentFound() {
    Track t(EFFECT_RATE, 0.58);
    Random random(1304);
    std::vector<double> swell(std::size_t(0.08 * t.rate));
    for (std::size_t i = 0; i < swell.size(); ++i) {
        const double time = double(i) / t.rate;
        swell[i] = random.Signed() * std::pow(time / 0.08, 2.0);
    }
    Biquad::LowPass(6000, 0.7, t.rate).Run(swell);
    AddFiltered(t, 0.0, swell, Biquad::BandPass(3000, 0.9, t.rate), 0.2);
    Mallet(t, random, 0.07, MidiHz(79), 0.8, 0.8, 0.35);
    Bell(t, 0.07, MidiHz(91), 0.25, 0.3);
    Mallet(t, random, 0.17, MidiHz(86), 0.9, 0.8, 0.45);
    Bell(t, 0.17, MidiHz(98), 0.3, 0.4);
    AddRoom(t, 0.2, 0.4, 0.5);
    RemoveDc(t);
    FadeOut(t, 0.18);
    Normalise(t, 0.75);
    return t;
}

// Waiting for an opponent: four soft notes over a quiet chord, round and round.
Track SearchingLoop() {
    const double beat = 0.8;
    const double loop = 4 * beat;
    Track t(EFFECT_RATE, loop + 2.5);
    Random random(1405);
    const double notes[] = {76, 71, 74, 69};
    for (int i = 0; i < 4; ++i)
        Mallet(t, random, i * beat, MidiHz(notes[i]), 0.5, 0.3, 1.0);
    Pad(t, random, 0.0, loop - 0.6, {52, 59, 62, 66}, 0.5, 900.0, 0.6, 1.2);
    AddRoom(t, 0.3, 0.6, 0.5);
    Wrap(t, loop);
    RemoveDc(t);
    Normalise(t, 0.45);
    return t;
}

// A chat message: a bubble popping.
Track ChatPop() {
    Track t(EFFECT_RATE, 0.14);
    Random random(1506);
    double phase = 0.0;
    for (std::size_t i = 0; i < t.samples.size(); ++i) {
        const double time = double(i) / t.rate;
        const double hz = 600.0 + 900.0 * (1.0 - std::exp(-time / 0.012));
        phase += 2.0 * PI * hz / t.rate;
        const double envelope = std::min(time / 0.002, 1.0) * std::exp(-time / 0.025);
        t.samples[i] = envelope * (std::sin(phase) + 0.25 * std::sin(2.0 * phase) + 0.1 * std::sin(3.0 * phase + 1.0));
    }
    Ring(t, 0.0, Click(random, t.rate, 0.0002, 0.001), {{4200, 1.0, 0.01}}, 0.3);
    RemoveDc(t);
    FadeOut(t, 0.05);
    Normalise(t, 0.55);
    return t;
}

// On the strong beats the tune takes the nearest note of the chord, so that it sits in the harmony.
double NearestChordTone(double note, const std::vector<double>& chord) {
    for (double offset : {0.0, -1.0, 1.0, -2.0, 2.0}) {
        for (double tone : chord) {
            if (std::fmod(note + offset - tone + 120.0, 12.0) == 0.0)
                return note + offset;
        }
    }
    return note;
}

// The home screens' music: twelve slow bars in F, a pad under a plucked arpeggio, a bass and a soft mallet tune that
// wanders the pentatonic scale. It loops without a seam.
Track MusicLoop() {
    const double beat = 60.0 / 72.0;
    const double bar = 4 * beat;
    const int bars = 12;
    const double loop = bars * bar;
    Track t(MUSIC_RATE, loop + 5.0);
    Random random(1607);

    struct Chord {
        double root;
        std::vector<double> pad;
    };
    const Chord fmaj9{41, {53, 57, 60, 64, 67}}, am7{45, {57, 60, 64, 67}}, dm9{38, {50, 53, 57, 60, 64}},
        bbmaj9{46, {50, 53, 57, 60}}, c69{48, {52, 55, 57, 62}}, csus{48, {53, 55, 60, 65}};
    const std::vector<const Chord*> progression = {&fmaj9,  &fmaj9, &am7,   &am7, &dm9,    &dm9,
                                                   &bbmaj9, &c69,   &fmaj9, &am7, &bbmaj9, &csus};

    for (int b = 0; b < bars; ++b) {
        const Chord& chord = *progression[b];
        const double start = b * bar;
        const bool held = b + 1 < bars && progression[b + 1] == &chord;
        const bool continued = b > 0 && progression[b - 1] == &chord;
        if (!continued)
            Pad(t, random, start, (held ? 2 : 1) * bar, chord.pad, 0.22, 1100.0, 1.2, 1.8);
        Pluck(t, random, start, MidiHz(chord.root), 0.5, 2.2, 0.2);
        Pluck(t, random, start + 2 * beat, MidiHz(chord.root + 12), 0.25, 1.4, 0.2);
        for (int step = 0; step < 8; ++step) {
            if (step % 2 == 1 && random.Uniform() < 0.6)
                continue;
            const double note = chord.pad[std::size_t(step) % chord.pad.size()] + 12;
            const double swing = random.Between(-0.006, 0.006);
            Pluck(t, random, start + step * beat / 2 + swing, MidiHz(note), 0.12 + 0.04 * random.Uniform(), 0.9, 0.35);
        }
    }

    // The tune: a walk on the pentatonic scale that leans on the notes of the chord beneath it and rests at the end
    // of every fourth bar, so that it breathes.
    const double scale[] = {65, 67, 69, 72, 74, 77, 79, 81};
    int position = 3;
    for (int b = 0; b < bars; ++b) {
        const Chord& chord = *progression[b];
        const bool resting = b % 4 == 3;
        for (int step = 0; step < 8; ++step) {
            if (resting && step >= 4)
                break;
            const double chance = step % 2 == 0 ? 0.55 : 0.22;
            if (random.Uniform() > chance)
                continue;
            const int move = int(std::lround(random.Between(-2.4, 2.4)));
            position = std::clamp(position + move, 0, 7);
            double note = scale[position];
            if (step % 4 == 0)
                note = NearestChordTone(note, chord.pad);
            const double when = b * bar + step * beat / 2 + random.Between(-0.008, 0.008);
            Mallet(t, random, when, MidiHz(note), 0.3 + 0.12 * random.Uniform(), 0.35, 1.4);
        }
    }

    AddRoom(t, 0.45, 0.85, 0.5);
    Wrap(t, loop);
    RemoveDc(t);
    Normalise(t, 0.7);
    return t;
}

struct Recipe {
    const char* name;
    std::function<Track()> make;
};

const Recipe RECIPES[] = {
    {"striker_hit", StrikerHit},
    {"coin_hit", CoinHit},
    {"coin_wall", CoinWall},
    {"pocket", Pocket},
    {"queen_pocket", QueenPocket},
    {"striker_slide", StrikerSlide},
    {"ui_click", UiClick},
    {"ui_popup", UiPopup},
    {"coin_collect", CoinCollect},
    {"win", Win},
    {"lose", Lose},
    {"timer_tick", TimerTick},
    {"opponent_found", OpponentFound},
    {"searching_loop", SearchingLoop},
    {"chat_pop", ChatPop},
    {"music_loop", MusicLoop},
};

} // namespace Vantoro::Synth

int main(int argc, char** argv) {
    using namespace Vantoro::Synth;
    if (argc != 2) {
        std::fprintf(stderr, "usage: synth OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (const Recipe& recipe : RECIPES) {
        const Track track = recipe.make();
        WriteWav(track, dir / (std::string(recipe.name) + ".wav"));
        std::printf("%-16s %6.2f s  %d Hz\n", recipe.name, track.Seconds(), track.rate);
    }
    return 0;
}
