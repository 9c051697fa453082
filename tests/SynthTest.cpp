/*
 * Unit tests for the synthesiser's parts: envelope stepping, the soft clip, the reverb, the
 * instrument presets, single voices and whole-synth rendering. The helpers in the first anonymous
 * namespace set up a Synth, render it in fixed-size blocks into one interleaved stereo buffer and
 * measure the loudest sample. Many tests set public fields such as envelope state and level
 * directly and compare floats exactly, so they depend on the order of steps inside the envelope
 * and voice code. Each test builds its own Synth, Voice or Envelope, so no state is shared between
 * tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "audio/Synth.h"

namespace {

// A synthesiser with the same preset on every channel.
Synth synthWithAll(const char* preset) {
    Synth s;
    for (int ch = 0; ch < kSynthVoices; ++ch) s.setChannelInstrument(ch, preset);
    return s;
}

// Stereo is interleaved, so a block of `frames` frames takes 2 * frames values and block b starts
// at 2 * frames * b. For example, 40 blocks of 512 give 40960 values, which is 20480 frames.
std::vector<int16_t> renderBlocks(Synth& s, int blocks, int frames = 512) {
    std::vector<int16_t> out(static_cast<size_t>(2 * frames * blocks));
    for (int b = 0; b < blocks; ++b) s.render(out.data() + 2 * frames * b, frames);
    return out;
}

// Each sample is widened to int before abs, so -32768 gives 32768 rather than overflowing.
int peak(const std::vector<int16_t>& pcm) {
    int m = 0;
    for (int16_t v : pcm) m = std::max(m, std::abs(static_cast<int>(v)));
    return m;
}

}  // namespace

// With an attack of 0 the step still has a finite size: the first 44 steps stay below 1, and the
// 45th clamps to exactly 1.0 and moves to decay. The check is exact float equality, not a
// tolerance.
TEST(Envelope, AttackOfZeroReachesFullLevelOnThe45thSample) {
    Envelope e;
    e.attack = 0.0f;
    e.gate(true);
    for (int i = 1; i <= 44; ++i) {
        e.step(kSynthDt);
        ASSERT_EQ(e.state, Envelope::kAttack) << "sample " << i;
        ASSERT_LT(e.level, 1.0f);
    }
    EXPECT_EQ(e.step(kSynthDt), 1.0f);
    EXPECT_EQ(e.state, Envelope::kDecay);
}

TEST(Envelope, DecaysToSustainAndHolds) {
    Envelope e;  // 0.01 / 0.1 / 0.7 / 0.3
    e.gate(true);
    // The 441 attack steps (0.01 s), 4410 decay steps (0.1 s) and 10 spare steps must end in
    // sustain with the level clamped to exactly 0.7.
    for (int i = 0; i < 441 + 4410 + 10; ++i) e.step(kSynthDt);
    EXPECT_EQ(e.state, Envelope::kSustain);
    EXPECT_EQ(e.level, 0.7f);
    e.step(kSynthDt);
    EXPECT_EQ(e.level, 0.7f);
}

TEST(Envelope, ReleaseEndsAtExactlyZeroAndRetriggerStartsFromCurrentLevel) {
    Envelope e;
    e.state = Envelope::kSustain;
    e.level = 0.7f;
    e.gate(false);
    ASSERT_EQ(e.state, Envelope::kRelease);
    int samples = 0;
    float before = e.level;
    // The 200000-step bound stops the loop if the release never reaches off. `before` keeps the
    // last level seen before the final step.
    while (e.state != Envelope::kOff && samples < 200000) {
        before = e.level;
        e.step(kSynthDt);
        ++samples;
    }
    EXPECT_EQ(e.level, 0.0f);
    // The release stops just below 0.001 and then snaps to exactly 0.
    EXPECT_GE(before, 0.001f);
    // Exponential with a 0.3 s constant: ln(0.7 / 0.001) x 0.3 s is about 1.97 s.
    EXPECT_NEAR(samples / 44100.0, std::log(0.7 / 0.001) * 0.3, 0.01);
    // Closing the gate on an envelope that is already off must not start a release.
    e.gate(false);
    EXPECT_EQ(e.state, Envelope::kOff) << "a silent envelope stays off";

    // A retrigger while releasing at 0.4 must continue upward from 0.4, not restart from 0.
    e.state = Envelope::kRelease;
    e.level = 0.4f;
    e.gate(true);
    EXPECT_EQ(e.state, Envelope::kAttack);
    EXPECT_GT(e.step(kSynthDt), 0.4f) << "no click back to zero";
}

TEST(Synth, SoftClipValues) {
    struct Case {
        float y;
        int expected;
    };
    // Each value follows y / (|y| + 1) * 28000. For example, 3 gives 3 / 4 * 28000 = 21000, and
    // 1e30 gives 28000. Infinity gives inf / inf, which is NaN, and the expected value for both
    // non-finite inputs is 0.
    const Case cases[] = {{0.0f, 0}, {1.0f, 14000}, {3.0f, 21000}, {-1.0f, -14000}, {-3.0f, -21000},
                          {1e30f, 28000}, {-1e30f, -28000}, {INFINITY, 0}, {NAN, 0}};
    for (const Case& c : cases) EXPECT_EQ(synthSoftClip(c.y), c.expected) << "y = " << c.y;
}

// Sixteen voices on the harmonics of 55 Hz with master volume 4 push the mix far past full scale.
// The peak must stay at or below the soft clip's 28000 but above 20000, so the ceiling is really
// reached. Left and right must be equal for every frame.
TEST(Synth, SixteenLoudVoicesNeverPassTheCeiling) {
    for (const char* preset : {"brass", "bass", "bell", "drum_snare"}) {
        Synth s = synthWithAll(preset);
        s.masterVolume = 4.0f;
        for (int ch = 0; ch < kSynthVoices; ++ch) s.noteOn(ch, 55.0f * static_cast<float>(ch + 1), 1.0f);
        const std::vector<int16_t> pcm = renderBlocks(s, 40);
        EXPECT_LE(peak(pcm), 28000) << preset;
        EXPECT_GT(peak(pcm), 20000) << preset << " is that loud at all";
        for (size_t i = 0; i < pcm.size(); i += 2) ASSERT_EQ(pcm[i], pcm[i + 1]) << "left and right differ";
    }
}

TEST(Reverb, FirstEchoOfAnImpulseArrivesAfterTheShortestComb) {
    Reverb r;
    int first = -1;
    float firstValue = 0.0f;
    for (int i = 0; i < 3000 && first < 0; ++i) {
        const float out = r.process(i == 0 ? 1.0f : 0.0f);
        if (out != 0.0f) {
            first = i;
            firstValue = out;
        }
    }
    // The shortest comb delays by 1422 samples, so output index 1422 is the first one that is not
    // zero.
    EXPECT_EQ(first, 1422);
    // One comb of four (x 0.25), through both all-passes (x -0.5 x -0.5), at wet level 0.3.
    EXPECT_FLOAT_EQ(firstValue, 0.25f * 0.25f * 0.3f);
}

// Channel 7 uses bell, which sends to the reverb. Once the voice has stopped sounding, the next
// four blocks must still contain reverb output.
TEST(Synth, ReverbTailOutlivesTheVoices) {
    Synth s;
    s.setChannelInstrument(7, "bell");  // sends 40 % to the reverb
    s.noteOn(7, 440.0f, 1.0f);
    renderBlocks(s, 20);
    s.noteOff(7);
    renderBlocks(s, 20);  // 0.8 s release: still sounding after 0.23 s
    while (s.voices[7].sounding()) renderBlocks(s, 1);
    const std::vector<int16_t> tail = renderBlocks(s, 4);
    EXPECT_GT(peak(tail), 0);
}

TEST(Synth, ChannelsOutsideTheSixteenAreIgnored) {
    Synth s = synthWithAll("bass");
    // -2147483647 - 1 is how INT_MIN is written as an int, because the literal 2147483648 does not
    // fit in int. None of these channels may change a voice's instrument or make it sound.
    for (int ch : {-1, 16, 99, -2147483647 - 1}) {
        s.noteOn(ch, 220.0f, 1.0f);
        s.setChannelInstrument(ch, "bell");
    }
    for (const Voice& v : s.voices) {
        EXPECT_FALSE(v.sounding());
        EXPECT_EQ(v.name, "bass");
    }
    EXPECT_EQ(peak(renderBlocks(s, 4)), 0);

    // noteOff on out-of-range channels must not release the note that is playing on channel 3.
    s.noteOn(3, 220.0f, 1.0f);
    s.noteOff(16);
    s.noteOff(-1);
    EXPECT_EQ(s.voices[3].ampEnv.state, Envelope::kAttack);
}

TEST(Synth, DefaultChannelsCarryTheFourInstruments) {
    Synth s;
    s.loadDefaultInstruments();
    // An empty name marks a channel with no instrument, and such a channel renders silence.
    const char* expected[kSynthVoices] = {"", "", "", "", "", "", "brass", "bell",
                                          "bass", "drum_snare", "bass", "", "", "", "", ""};
    for (int ch = 0; ch < kSynthVoices; ++ch) EXPECT_EQ(s.voices[static_cast<size_t>(ch)].name, expected[ch]);

    // Channels 8 and 10 sound alike; channel 0 is silent.
    auto renderOn = [](int channel) {
        Synth one;
        one.loadDefaultInstruments();
        one.noteOn(channel, 110.0f, 1.0f);
        return renderBlocks(one, 8);
    };
    // Channels 8 and 10 both hold bass, so they must render identical samples.
    EXPECT_EQ(renderOn(8), renderOn(10));
    EXPECT_GT(peak(renderOn(8)), 1000);
    EXPECT_EQ(peak(renderOn(0)), 0);
}

// Changing the instrument turns the envelope off at once but keeps its level, frequency and
// velocity. It takes the new preset's release (0.8) and partials (one, for bell).
TEST(Synth, SettingAnInstrumentSilencesTheChannelButKeepsItsLevels) {
    Synth s;
    s.setChannelInstrument(2, "brass");
    s.noteOn(2, 220.0f, 0.5f);
    renderBlocks(s, 4);
    s.noteOff(2);
    renderBlocks(s, 1);
    Voice& v = s.voices[2];
    const float level = v.ampEnv.level;
    const float freq = v.currentFreq;
    ASSERT_GT(level, 0.0f);
    s.setChannelInstrument(2, "bell");
    EXPECT_EQ(v.ampEnv.state, Envelope::kOff);
    EXPECT_EQ(v.ampEnv.level, level);
    EXPECT_EQ(v.ampEnv.release, 0.8f);
    EXPECT_EQ(v.currentFreq, freq);
    EXPECT_EQ(v.velocity, 0.5f);
    EXPECT_EQ(v.partials.size(), 1u);
}

namespace {

// A freshly made preset's envelopes must be off with level 0, as well as having the listed times.
void expectEnvelope(const Envelope& e, float a, float d, float s, float r) {
    EXPECT_EQ(e.attack, a);
    EXPECT_EQ(e.decay, d);
    EXPECT_EQ(e.sustain, s);
    EXPECT_EQ(e.release, r);
    EXPECT_EQ(e.state, Envelope::kOff);
    EXPECT_EQ(e.level, 0.0f);
}

struct PresetRow {
    const char* name;
    float ampEnv[4];
    float modEnv[4];
    float modRatio, modDepth, reverbSend, noiseAmount, noiseDecay, volume;
};

// Values not named for a preset are the defaults: vibrato 5.5 Hz / 0, glide 0.
const PresetRow kPresetRows[] = {
    {"bass", {0.005f, 0.12f, 0.5f, 0.15f}, {0.01f, 0.1f, 0.7f, 0.3f}, 0.0f, 0.0f, 0.0f, 0.0f, 0.05f, 0.9f},
    {"bell", {0.001f, 0.5f, 0.0f, 0.8f}, {0.001f, 0.3f, 0.0f, 0.1f}, 3.5f, 12.0f, 0.4f, 0.0f, 0.05f, 0.75f},
    {"brass", {0.04f, 0.1f, 0.8f, 0.2f}, {0.01f, 0.1f, 0.7f, 0.3f}, 0.0f, 0.0f, 0.0f, 0.0f, 0.05f, 0.8f},
    {"drum_snare", {0.001f, 0.08f, 0.0f, 0.05f}, {0.01f, 0.1f, 0.7f, 0.3f}, 0.0f, 0.0f, 0.0f, 0.6f, 0.12f, 0.9f},
    {"organ", {0.01f, 0.1f, 0.7f, 0.3f}, {0.01f, 0.1f, 0.7f, 0.3f}, 0.0f, 0.0f, 0.0f, 0.0f, 0.05f, 0.8f},
};

}  // namespace

TEST(Presets, ValuesOfEveryRow) {
    for (const PresetRow& row : kPresetRows) {
        SCOPED_TRACE(row.name);
        const InstrumentPreset p = makeInstrumentPreset(row.name);
        EXPECT_EQ(p.name, row.name);
        expectEnvelope(p.ampEnv, row.ampEnv[0], row.ampEnv[1], row.ampEnv[2], row.ampEnv[3]);
        expectEnvelope(p.modEnv, row.modEnv[0], row.modEnv[1], row.modEnv[2], row.modEnv[3]);
        EXPECT_EQ(p.modRatio, row.modRatio);
        EXPECT_EQ(p.modDepth, row.modDepth);
        EXPECT_EQ(p.vibratoRate, 5.5f);
        EXPECT_EQ(p.vibratoDepth, 0.0f);
        EXPECT_EQ(p.glide, 0.0f);
        EXPECT_EQ(p.volume, row.volume);
        EXPECT_EQ(p.reverbSend, row.reverbSend);
        EXPECT_EQ(p.noiseAmount, row.noiseAmount);
        EXPECT_EQ(p.noiseDecay, row.noiseDecay);
    }
}

TEST(Presets, PartialsOfEveryRow) {
    const InstrumentPreset bass = makeInstrumentPreset("bass");
    ASSERT_EQ(bass.partials.size(), 8u);
    // Bass amplitudes are 1/k rounded to four places, so they are compared within 1e-4. Odd
    // partials are detuned by 3 cents.
    const float bassAmps[] = {1.0f, 0.5f, 0.3333f, 0.25f, 0.2f, 0.1667f, 0.1429f, 0.125f};
    for (int k = 1; k <= 8; ++k) {
        const Partial& p = bass.partials[static_cast<size_t>(k - 1)];
        EXPECT_EQ(p.ratio, static_cast<float>(k));
        EXPECT_NEAR(p.amplitude, bassAmps[k - 1], 1e-4f);
        EXPECT_EQ(p.phase, 0.0f);
        EXPECT_EQ(p.detuneCents, k % 2 == 1 ? 3.0f : 0.0f);
    }

    const InstrumentPreset brass = makeInstrumentPreset("brass");
    ASSERT_EQ(brass.partials.size(), 10u);
    float amp = 1.0f;
    // Brass amplitudes fall geometrically by 0.75 per partial: 1, 0.75, 0.5625, and so on.
    for (int k = 1; k <= 10; ++k) {
        const Partial& p = brass.partials[static_cast<size_t>(k - 1)];
        EXPECT_EQ(p.ratio, static_cast<float>(k));
        EXPECT_FLOAT_EQ(p.amplitude, amp);
        EXPECT_EQ(p.detuneCents, 0.0f);
        amp *= 0.75f;
    }

    const InstrumentPreset bell = makeInstrumentPreset("bell");
    ASSERT_EQ(bell.partials.size(), 1u);
    EXPECT_EQ(bell.partials[0].ratio, 1.0f);
    EXPECT_EQ(bell.partials[0].amplitude, 1.0f);

    const InstrumentPreset snare = makeInstrumentPreset("drum_snare");
    ASSERT_EQ(snare.partials.size(), 2u);
    EXPECT_EQ(snare.partials[0].ratio, 1.0f);
    EXPECT_EQ(snare.partials[0].amplitude, 0.4f);
    EXPECT_EQ(snare.partials[1].ratio, 1.5f);
    EXPECT_EQ(snare.partials[1].amplitude, 0.2f);

    EXPECT_TRUE(makeInstrumentPreset("organ").partials.empty());
}

// The snare's noise starts at its noiseAmount 0.6. Each sample multiplies it by 1 - 0.12 *
// kSynthDt * 60, and after 100 samples the voice must be within 1e-6 of that product.
TEST(Voice, NoiseShareFallsByTheDecayFactorEachSample) {
    Voice v;
    v.setInstrument(makeInstrumentPreset("drum_snare"));
    v.noteOn(200.0f, 1.0f);
    EXPECT_EQ(v.noiseLevel, 0.6f);
    float expected = 0.6f;
    for (int i = 0; i < 100; ++i) {
        v.sample();
        expected *= 1.0f - 0.12f * kSynthDt * 60.0f;
    }
    EXPECT_NEAR(v.noiseLevel, expected, 1e-6f);
}

TEST(Voice, GlideSlidesExponentiallyAndZeroGlideJumps) {
    Voice v;
    v.setInstrument(makeInstrumentPreset("bass"));
    // With glide 0, a second note jumps straight to its frequency.
    v.noteOn(100.0f, 1.0f);
    v.noteOn(200.0f, 1.0f);
    EXPECT_EQ(v.currentFreq, 200.0f);

    v.glide = 0.1f;
    v.noteOn(400.0f, 1.0f);
    EXPECT_EQ(v.currentFreq, 200.0f);
    // 4410 samples is one time constant of 0.1 s. The gap of 200 Hz shrinks to 200 / e, so the
    // voice is near 326.4 Hz.
    for (int i = 0; i < 4410; ++i) v.sample();  // one time constant
    EXPECT_NEAR(v.currentFreq, 400.0f - 200.0f * std::exp(-1.0f), 0.5f);
}

TEST(Voice, NoteOnRestartsPartialPhasesAndBothEnvelopes) {
    Voice v;
    v.setInstrument(makeInstrumentPreset("bell"));
    v.noteOn(300.0f, 0.8f);
    for (int i = 0; i < 100; ++i) v.sample();
    // This makes sure the reset checked below is real, because the phase has moved first.
    ASSERT_NE(v.partials[0].phase, 0.0f);
    const float modPhase = v.modPhase;
    v.noteOn(310.0f, 0.6f);
    EXPECT_EQ(v.partials[0].phase, 0.0f);
    // noteOn resets the partial phases but leaves the modulator phase where it was.
    EXPECT_EQ(v.modPhase, modPhase);
    EXPECT_EQ(v.ampEnv.state, Envelope::kAttack);
    EXPECT_EQ(v.modEnv.state, Envelope::kAttack);
    EXPECT_EQ(v.velocity, 0.6f);
}

TEST(Synth, NoteFrequencies) {
    // Note 69 must give exactly 440. Notes 12 semitones away double or halve it, so 81 gives 880
    // and 60 gives about 261.63.
    EXPECT_EQ(midiNoteFrequency(69), 440.0f);
    EXPECT_NEAR(midiNoteFrequency(60), 261.63f, 0.01f);
    EXPECT_NEAR(midiNoteFrequency(81), 880.0f, 1e-3f);
}

TEST(Synth, RenderedPitchMatchesTheNote) {
    // The bell after its modulation has died away is a plain sine: count its
    // upward zero crossings over one second.
    Synth s;
    // The reverb is muted so that only the dry sine is counted. Sustain is raised so the bell is
    // still sounding after its 0.5 s decay.
    s.reverb.wetLevel = 0.0f;
    s.setChannelInstrument(0, "bell");
    s.voices[0].ampEnv.sustain = 0.5f;
    s.noteOn(0, midiNoteFrequency(69), 1.0f);
    renderBlocks(s, 60);  // 0.7 s: the modulation envelope is at 0
    std::vector<int16_t> pcm = renderBlocks(s, 1, 44100);
    int crossings = 0;
    // The loop steps by 2 so it reads only the left channel, over 44100 frames (one second).
    for (size_t i = 2; i < pcm.size(); i += 2)
        if (pcm[i - 2] < 0 && pcm[i] >= 0) ++crossings;
    EXPECT_NEAR(crossings, 440, 1);
}

// Every block list adds up to 3000 frames: 1+511+700+288+1500 and 5×512+440. Both must match one
// 3000-frame render sample for sample.
TEST(Synth, OutputDoesNotDependOnTheBlockSize) {
    auto play = [](const std::vector<int>& blocks) {
        Synth s;
        s.loadDefaultInstruments();
        s.noteOn(6, 147.0f, 0.9f);
        s.noteOn(7, 880.0f, 0.7f);
        s.noteOn(9, 200.0f, 1.0f);
        std::vector<int16_t> out;
        for (int n : blocks) {
            // Each block is prefilled with 12345 so that any sample render leaves unwritten shows
            // up in the count below.
            std::vector<int16_t> block(static_cast<size_t>(2 * n), 12345);
            s.render(block.data(), n);
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    };
    const std::vector<int16_t> whole = play({3000});
    EXPECT_EQ(play({1, 511, 700, 288, 1500}), whole);
    EXPECT_EQ(play({512, 512, 512, 512, 512, 440}), whole);
    EXPECT_EQ(std::count(whole.begin(), whole.end(), int16_t{12345}), 0) << "every sample written";
}
