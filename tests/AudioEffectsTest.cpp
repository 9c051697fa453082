/*
 * Exercises the effects that AudioSystem synthesises and the paths that play demon sounds. The
 * jingle and chime checks rebuild early samples from the expected formulas and compare them within
 * rounding. The play checks show that the effects need an initialised device and keep their
 * buffers between starts. The DemonSounds fixture makes MP3s in a temporary work dir, copies them
 * under data/music as d3, d4 and d5, and decodes d3 and d4 as the expected PCM. The chain, stop,
 * cache and log checks compare mixer output and state against that PCM, with mixSamples driving
 * mixBlock directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/Effects.h"
#include "audio/Mp3Decoder.h"
#include "core/GameState.h"
#include "tests/AudioTestSounds.h"
#include "tests/support/Headless.h"

using testsupport::TempWorkDir;

namespace {

// Frames per mixBlock call; one block holds 2·kBlock interleaved stereo samples.
constexpr int kBlock = 512;

// Plays `samples` samples of the mix and returns them.
std::vector<int16_t> mixSamples(AudioSystem& audio, size_t samples) {
    std::vector<int16_t> all;
    std::vector<int16_t> block(2 * kBlock);
    // Only whole blocks are mixed, so the last one may overshoot and resize trims it. Asking for
    // 1500 samples mixes three blocks (3072) and cuts the result to 1500.
    while (all.size() < samples) {
        audio.mixBlock(block.data(), kBlock);
        all.insert(all.end(), block.begin(), block.end());
    }
    all.resize(samples);
    return all;
}

// The expected demon sample after the mixer's 0.85 gain, truncated toward zero: 1000 gives 850.
int16_t demonGain(int16_t s) { return static_cast<int16_t>(0.85f * s); }

class DemonSounds : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(audiotest::makeSounds(dir.path / "made", "short tone44k_stereo random"));
        std::filesystem::create_directories("data/music");
        copy("short", "d3");
        copy("tone44k_stereo", "d4");
        // d5, made from "random", is the sound these checks expect to fail decoding, so only d3
        // and d4 are loaded as references.
        copy("random", "d5");
        ASSERT_TRUE(loadMp3("data/music/d3.mp3", d3));
        ASSERT_TRUE(loadMp3("data/music/d4.mp3", d4));
    }
    void copy(const std::string& made, const std::string& as) {
        std::filesystem::copy_file(dir.path / "made" / (made + ".mp3"), "data/music/" + as + ".mp3");
    }

    TempWorkDir dir;
    std::vector<int16_t> d3, d4;
};

}  // namespace

TEST(AudioEffects, JingleStartsSilentSweepsUpAndFadesOut) {
    uint32_t noise = kJingleNoiseSeed;
    const std::vector<int16_t> jingle = buildStageClearJingle(noise);
    // 88200 samples are 44100 stereo frames, one second at 44.1 kHz.
    ASSERT_EQ(jingle.size(), 88200u);
    EXPECT_EQ(jingle[0], 0);
    EXPECT_EQ(jingle[1], 0);
    // Both channels hold the same value in every frame.
    for (size_t f = 0; f < 44100; ++f) ASSERT_EQ(jingle[2 * f], jingle[2 * f + 1]) << f;
    // The tone's phase steps 80 Hz / 44,100 before frame 1 sounds it.
    // Frame 1: t = 1/44,100, envelope 20 t, tone sin(2 pi 80.0326/44,100).
    const float t = 1.0f / 44100.0f;
    const float tone = std::sin(2.0f * 3.14159265f * (80.0f / 44100.0f));
    // Two LCG steps from the seed: frame 0 uses the first and frame 1 draws the second.
    uint32_t state = kJingleNoiseSeed * 1103515245u + 12345u;
    state = state * 1103515245u + 12345u;
    // The low 15 bits are mapped onto roughly [-1, 1].
    const float n = static_cast<float>(state & 0x7FFF) / 16383.5f - 1.0f;
    // The envelope rises linearly over 0.05 s, so it is tiny at frame 1.
    const float e = t / 0.05f;
    EXPECT_NEAR(jingle[2], (n * e * 0.2f * 4.0f * t + tone * e * 0.4f) * 26000.0f, 1.0);
    // The last frame has faded to nothing.
    EXPECT_EQ(jingle[88198], 0);
    // Loudest while the envelope holds, never beyond what the formula allows.
    EXPECT_GT(audiotest::peakOf(jingle), 12000);
    EXPECT_LE(audiotest::peakOf(jingle), 15600);
    // The noise generator moved one step per frame.
    uint32_t expected = kJingleNoiseSeed;
    // The seed is stepped 44100 times, once per frame, and the generator passed by reference must
    // end at that same state.
    for (int i = 0; i < 44100; ++i) expected = expected * 1103515245u + 12345u;
    EXPECT_EQ(noise, expected);
}

TEST(AudioEffects, ChimeNotesEnterAtTheirFrames) {
    const std::vector<int16_t> chime = buildShardChime();
    // 35280 samples are 17640 frames, 0.4 s.
    ASSERT_EQ(chime.size(), 35280u);
    EXPECT_EQ(chime[0], 0);
    // Frame 1: only the first note, phase 1046.5/44,100.
    const float x = 2.0f * 3.14159265f * (1046.5f / 44100.0f);
    // The first note plus 0.2 of its second harmonic, decaying as exp(-12 t) and scaled by
    // 0.35·28000.
    const float v = (0.7f * std::sin(x) + 0.2f * std::sin(2 * x)) * std::exp(-12.0f / 44100.0f) * 0.35f * 28000.0f;
    EXPECT_NEAR(chime[2], v, 1.0);
    // The second note starts at phase 0: frame 2646 holds only the first note's sample.
    std::vector<int16_t> firstOnly(35280);
    float p = 0;
    // Rebuilds the first note alone, with its phase wrapped back below 1.
    for (int k = 0; k < 17640; ++k) {
        const float y = 2.0f * 3.14159265f * p;
        firstOnly[2 * k] = static_cast<int16_t>((0.7f * std::sin(y) + 0.2f * std::sin(2 * y)) *
                                                std::exp(-12.0f * k / 44100.0f) * 0.35f * 28000.0f);
        p += 1046.5f / 44100.0f;
        if (p > 1) p -= 1;
    }
    // Frame 2646 matches within 2 and frame 2647 differs by more than 100, so the second note
    // enters at frame 2647 with its zero-phase sample at 2646.
    EXPECT_NEAR(chime[2 * 2646], firstOnly[2 * 2646], 2);
    EXPECT_GT(std::abs(chime[2 * 2647] - firstOnly[2 * 2647]), 100);
    EXPECT_LE(audiotest::peakOf(chime), 26460);
}

TEST(AudioEffects, JingleAndChimeNeedAnOpenDevice) {
    // Without init() the play calls leave both buffers empty and both positions at -1, the
    // not-playing mark the mixer checks also use.
    AudioSystem audio;
    audio.playStageClearJingle();
    audio.playShardChime();
    EXPECT_TRUE(audio.jinglePcm.empty());
    EXPECT_TRUE(audio.chimePcm.empty());
    EXPECT_EQ(audio.jinglePos, -1);
    EXPECT_EQ(audio.chimePos, -1);
}

TEST(AudioEffects, JingleIsBuiltOnceAndEveryStartRewinds) {
    AudioSystem audio;
    ASSERT_TRUE(audio.init());  // the dummy driver
    audio.playStageClearJingle();
    audio.playShardChime();
    std::vector<int16_t> jingle, chime;
    {
        // The lock is needed while copying because, once init succeeds, the device callback can
        // read these buffers at the same time.
        AudioSystem::Lock lock(audio);
        jingle = audio.jinglePcm;
        chime = audio.chimePcm;
    }
    EXPECT_EQ(jingle.size(), 88200u);
    EXPECT_EQ(chime, buildShardChime());
    // A second start must keep the same buffers and move the chime position back near 0.
    audio.playStageClearJingle();
    audio.playShardChime();
    AudioSystem::Lock lock(audio);
    EXPECT_EQ(audio.jinglePcm, jingle);
    EXPECT_EQ(audio.chimePcm, chime);
    EXPECT_GE(audio.chimePos, 0);  // rewound; at most a few blocks played since
    EXPECT_LT(audio.chimePos, 35280);
}

TEST_F(DemonSounds, ChainPlaysD3OnceThenLoopsD4) {
    AudioSystem audio;
    ASSERT_TRUE(audio.playDemonSoundChain("data/music/d3.mp3", "data/music/d4.mp3"));
    // d3 plays once while d4 waits as a queued follow-up marked to loop.
    EXPECT_FALSE(audio.demonLoop);
    EXPECT_TRUE(audio.demonQueuedLoop);
    // Covers d3, two full passes of d4 and 1000 samples more, to show the loop wrapping.
    const size_t total = d3.size() + 2 * d4.size() + 1000;
    const std::vector<int16_t> out = mixSamples(audio, total);
    for (size_t i = 0; i < total; ++i) {
        const size_t j = i - d3.size();
        const int16_t src = i < d3.size() ? d3[i] : d4[j % d4.size()];
        ASSERT_EQ(out[i], demonGain(src)) << i;
    }
    EXPECT_TRUE(audio.demonPlaying);
    EXPECT_TRUE(audio.demonLoop);
    EXPECT_TRUE(audio.demonQueuedPcm.empty());
}

TEST_F(DemonSounds, ChainWithoutItsLoopPlaysTheFirstOnceThenStops) {
    AudioSystem audio;
    // A missing loop file still returns true; d3 plays once and silence follows.
    ASSERT_TRUE(audio.playDemonSoundChain("data/music/d3.mp3", "data/music/missing.mp3"));
    const std::vector<int16_t> out = mixSamples(audio, d3.size() + 2048);
    for (size_t i = d3.size(); i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
    EXPECT_FALSE(audio.demonPlaying);
}

TEST_F(DemonSounds, ChainWhoseFirstFailsLoopsTheSecondAtOnce) {
    AudioSystem audio;
    // Stale queued samples are planted to show that the chain clears them.
    audio.demonQueuedPcm.assign(10, 1);
    ASSERT_TRUE(audio.playDemonSoundChain("data/music/d5.mp3", "data/music/d4.mp3"));
    EXPECT_TRUE(audio.demonLoop);
    EXPECT_TRUE(audio.demonQueuedPcm.empty());
    EXPECT_EQ(audio.demonPcm, d4);
    AudioSystem silent;
    // With neither sound decodable the chain returns false and nothing plays.
    EXPECT_FALSE(silent.playDemonSoundChain("data/music/d5.mp3", "data/music/none.mp3"));
    EXPECT_FALSE(silent.demonPlaying);
}

TEST_F(DemonSounds, StopDropsTheWaitingFollowUp) {
    AudioSystem audio;
    ASSERT_TRUE(audio.playDemonSoundChain("data/music/d3.mp3", "data/music/d4.mp3"));
    // Stop drops both the current and the queued sound and sets the position to -1.
    audio.stopDemonSound();
    EXPECT_FALSE(audio.demonPlaying);
    EXPECT_EQ(audio.demonPos, -1);
    EXPECT_TRUE(audio.demonPcm.empty());
    EXPECT_TRUE(audio.demonQueuedPcm.empty());
    for (int16_t s : mixSamples(audio, 4096)) ASSERT_EQ(s, 0);
}

TEST_F(DemonSounds, BrokenSoundLeavesThePlayingOneAndDecodedSoundsAreKept) {
    AudioSystem audio;
    ASSERT_TRUE(audio.playDemonSound("data/music/d4.mp3", true));
    // A failed play returns false and leaves the looping d4 untouched.
    EXPECT_FALSE(audio.playDemonSound("data/music/d5.mp3", false));
    EXPECT_EQ(audio.demonPcm, d4);
    EXPECT_TRUE(audio.demonLoop);
    // Once decoded, a sound plays again even after its file is gone.
    std::filesystem::remove("data/music/d4.mp3");
    audio.stopDemonSound();
    ASSERT_TRUE(audio.playDemonSound("data/music/d4.mp3", false));
    EXPECT_EQ(audio.demonPcm, d4);
    // Preloading decodes every demon sound present, and only those.
    AudioSystem other;
    // d4's file was removed above and d5 fails to decode, so a fresh system finds only d3.
    other.preloadDemonSounds();
    EXPECT_EQ(other.demonSoundCache.size(), 1u);  // d3; d5 does not decode
    EXPECT_EQ(other.demonSoundCache.count("data/music/d3.mp3"), 1u);
}

TEST_F(DemonSounds, PlayDemonSfxLogsFoundAndMissingFiles) {
    testsupport::HeadlessWindow w;
    GameState game(w.window, w.renderer);
    audiotest::LogCapture log;
    // Each name maps to data/music/<name>.mp3; d1 was never created and d5 does not decode.
    game.playDemonSfx("d3", false);
    game.playDemonSfx("d1", false);
    game.playDemonSfx("d5", true);
    EXPECT_TRUE(log.has("DemonSFX d3: OK (data/music/d3.mp3)"));
    EXPECT_TRUE(log.has("DemonSFX d1: FILE NOT FOUND in data/music/d1.mp3"));
    EXPECT_TRUE(log.has("DemonSFX d5: FAIL (data/music/d5.mp3)"));
    // d5's failure leaves d3, which was started without looping, as the demon sound.
    AudioSystem::Lock lock(game.audio);
    EXPECT_EQ(game.audio.demonPcm, d3);
    EXPECT_FALSE(game.audio.demonLoop);
}
