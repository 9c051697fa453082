#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "audio/Effects.h"
#include "audio/Synth.h"

// Golden values: one bell and one brass note, the reverb and the stage-clear
// jingle worked out sample by sample from the written formulas and the
// instrument table, each value typed here by hand, and compared with what the
// game renders. A wrong constant anywhere in the chain shows as a wrong sample.

namespace {

constexpr float kDt = 1.0f / 44100.0f;
constexpr float kTau = 6.28318530717958647692f;

struct RefEnvelope {
    float attack, decay, sustain, release;
    int state = 0;  // 0 off, 1 attack, 2 decay, 3 sustain, 4 release
    float level = 0.0f;

    float step() {
        const float a = std::max(attack, 0.001f), d = std::max(decay, 0.001f), r = std::max(release, 0.001f);
        switch (state) {
            case 0: level = 0.0f; return 0.0f;
            case 1:
                level += kDt / a;
                if (level >= 1.0f) {
                    level = 1.0f;
                    state = 2;
                }
                break;
            case 2:
                level -= (1.0f - sustain) * kDt / d;
                if (level <= sustain) {
                    level = sustain;
                    state = 3;
                }
                break;
            case 4:
                level -= level * kDt / r;
                if (level < 0.001f) {
                    state = 0;
                    level = 0.0f;
                }
                break;
            default: break;
        }
        return level;
    }
};

struct RefPartial {
    float ratio, amplitude, phase;
};

// One voice without glide, vibrato or noise (neither instrument uses them).
struct RefVoice {
    std::vector<RefPartial> partials;
    RefEnvelope amp;
    RefEnvelope mod{0.01f, 0.1f, 0.7f, 0.3f};
    float modRatio = 0.0f, modDepth = 0.0f, volume = 0.8f, reverbSend = 0.0f;
    float freq = 440.0f, modPhase = 0.0f, velocity = 1.0f;

    void noteOn(float f, float v) {
        freq = f;
        velocity = v;
        amp.state = mod.state = 1;
        for (RefPartial& p : partials) p.phase = 0.0f;
    }
    void noteOff() {
        if (amp.state != 0) amp.state = 4;
        if (mod.state != 0) mod.state = 4;
    }
    float sample() {
        float m = 0.0f;
        const float e = mod.step();
        if (modRatio > 0.0f) {
            modPhase += freq * modRatio * kDt;
            if (modPhase > 1.0f) modPhase -= 1.0f;
            m = std::sin(kTau * modPhase) * e * modDepth / 12.0f;
        }
        float sum = 0.0f, weight = 0.001f;
        for (RefPartial& p : partials) {
            p.phase += freq * p.ratio * std::pow(2.0f, 100.0f * m / 1200.0f) * kDt;
            if (p.phase > 1.0f) p.phase -= 1.0f;
            sum += std::sin(kTau * p.phase) * p.amplitude;
            weight += p.amplitude;
        }
        return amp.step() * (sum / weight) * volume * velocity;
    }
};

struct RefReverb {
    std::vector<float> lines[6] = {std::vector<float>(1557), std::vector<float>(1617), std::vector<float>(1491),
                                   std::vector<float>(1422), std::vector<float>(225),  std::vector<float>(556)};
    size_t at[6] = {};

    float tap(int k, float write) {
        const float y = lines[k][at[k]];
        lines[k][at[k]] = write;
        at[k] = (at[k] + 1) % lines[k].size();
        return y;
    }
    float process(float in) {
        const float g = 0.8f * 0.45f + 0.5f;  // 0.86
        float y[4];
        for (int c = 0; c < 4; ++c) {
            y[c] = lines[c][at[c]];
            tap(c, y[c] * g + in);
        }
        float s = (y[0] + y[1] + y[2] + y[3]) * 0.25f;
        for (int k = 4; k < 6; ++k) {
            const float b = lines[k][at[k]];
            tap(k, b * 0.5f + s);
            s = b - 0.5f * s;
        }
        return s * 0.3f;
    }
};

int16_t refClip(float y) { return static_cast<int16_t>(y / (std::fabs(y) + 1.0f) * 28000.0f); }

RefVoice refBell() {
    RefVoice v;
    v.partials = {{1.0f, 1.0f, 0.0f}};
    v.amp = {0.001f, 0.5f, 0.0f, 0.8f};
    v.mod = {0.001f, 0.3f, 0.0f, 0.1f};
    v.modRatio = 3.5f;
    v.modDepth = 12.0f;
    v.reverbSend = 0.4f;
    v.volume = 0.75f;
    return v;
}

RefVoice refBrass() {
    RefVoice v;
    float amplitude = 1.0f;
    for (int k = 1; k <= 10; ++k, amplitude *= 0.75f) v.partials.push_back({static_cast<float>(k), amplitude, 0.0f});
    v.amp = {0.04f, 0.1f, 0.8f, 0.2f};
    v.volume = 0.8f;
    return v;
}

// `held` frames of a note, then `after` frames of its release, through the
// dry and reverb buses, the master volume 1 and the soft clip.
std::vector<int16_t> referenceNote(RefVoice v, float frequency, float velocity, int held, int after) {
    RefReverb reverb;
    std::vector<int16_t> out;
    v.noteOn(frequency, velocity);
    for (int i = 0; i < held + after; ++i) {
        if (i == held) v.noteOff();
        const float s = v.amp.state != 0 ? v.sample() : 0.0f;
        const float y = reverb.process(v.reverbSend * s) + (1.0f - v.reverbSend) * s;
        out.push_back(refClip(y));
    }
    return out;
}

std::vector<int16_t> renderedNote(int channel, float frequency, float velocity, int held, int after) {
    Synth synth;
    synth.loadDefaultInstruments();
    synth.noteOn(channel, frequency, velocity);
    std::vector<int16_t> stereo(static_cast<size_t>(2 * (held + after)));
    synth.render(stereo.data(), held);
    synth.noteOff(channel);
    synth.render(stereo.data() + 2 * held, after);
    std::vector<int16_t> left;
    for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
    return left;
}

// The largest difference, in 16-bit steps, and where it is.
struct Difference {
    int most = 0;
    size_t at = 0;
};
Difference compare(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    Difference d;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        const int diff = std::abs(a[i] - b[i]);
        if (diff > d.most) d = {diff, i};
    }
    return d;
}

// The game sums its sines with a fast series accurate to 3e-7 and steps its
// phases in a slightly different order: one 16-bit step at most. A wrong
// constant moves samples by hundreds.
constexpr int kTolerance = 2;

}  // namespace

TEST(SynthGolden, BellNoteOnChannelSevenWithItsReverb) {
    const int held = 11025, after = 44100;  // 0.25 s, then the release and the reverb's tail
    const std::vector<int16_t> want = referenceNote(refBell(), 523.25f, 0.9f, held, after);
    const std::vector<int16_t> got = renderedNote(7, 523.25f, 0.9f, held, after);
    const Difference d = compare(want, got);
    EXPECT_LE(d.most, kTolerance) << "at frame " << d.at << ": " << want[d.at] << " wanted, " << got[d.at] << " got";
    EXPECT_GT(*std::max_element(want.begin(), want.end()), 5000);  // a note worth comparing
    EXPECT_NE(want[static_cast<size_t>(held + 30000)], 0);         // the reverb still rings
}

TEST(SynthGolden, BrassNoteOnChannelSix) {
    const int held = 13230, after = 13230;  // 0.3 s each
    const std::vector<int16_t> want = referenceNote(refBrass(), 196.0f, 0.7f, held, after);
    const std::vector<int16_t> got = renderedNote(6, 196.0f, 0.7f, held, after);
    const Difference d = compare(want, got);
    EXPECT_LE(d.most, kTolerance) << "at frame " << d.at << ": " << want[d.at] << " wanted, " << got[d.at] << " got";
    EXPECT_GT(*std::max_element(want.begin(), want.end()), 5000);
}

TEST(SynthGolden, ReverbAnswersAnImpulseWithItsFeedback) {
    RefReverb ref;
    Reverb reverb;
    for (int i = 0; i < 20000; ++i) {
        const float in = i == 0 ? 1.0f : 0.0f;
        ASSERT_NEAR(reverb.process(in), ref.process(in), 1e-7f) << "sample " << i;
    }
    // The shortest comb's second echo is its first times the feedback 0.86.
    Reverb again;
    std::vector<float> out;
    for (int i = 0; i < 3000; ++i) out.push_back(again.process(i == 0 ? 1.0f : 0.0f));
    EXPECT_FLOAT_EQ(out[2 * 1422] / out[1422], 0.86f);
}

TEST(SynthGolden, JingleSweepsFromEightyToEightHundredHertz) {
    uint32_t noise = kJingleNoiseSeed;
    const std::vector<int16_t> jingle = buildStageClearJingle(noise);
    ASSERT_EQ(jingle.size(), 88200u);
    uint32_t state = 12345;
    float phase = 0.0f;
    for (int i = 0; i < 44100; ++i) {
        const float t = static_cast<float>(i) / 44100.0f;
        const float e = t < 0.05f ? t / 0.05f : t < 0.6f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.6f) / 0.4f);
        const float tone = std::sin(kTau * phase);
        phase += (80.0f + 720.0f * std::min(2.0f * t, 1.0f)) / 44100.0f;
        if (phase > 1.0f) phase -= 1.0f;
        state = state * 1103515245u + 12345u;
        const float n = static_cast<float>(state & 0x7FFF) / 16383.5f - 1.0f;
        const float v = std::clamp((n * e * 0.2f * std::min(4.0f * t, 1.0f) + tone * e * 0.4f) * 26000.0f, -32767.0f,
                                   32767.0f);
        ASSERT_NEAR(jingle[static_cast<size_t>(2 * i)], static_cast<int16_t>(v), 1) << "frame " << i;
        ASSERT_EQ(jingle[static_cast<size_t>(2 * i + 1)], jingle[static_cast<size_t>(2 * i)]) << "frame " << i;
    }
}
