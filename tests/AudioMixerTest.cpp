/*
 * Checks AudioSystem's mixing by calling its static audioCallback directly, with each case setting
 * the stream fields by hand instead of loading sounds. The output buffer is prefilled with 0x5A5A,
 * so any sample the callback leaves unwritten shows up as a mismatch. The cases cover silence,
 * saturation after each stream is added, music that plays once or loops, fades and ramps that step
 * per sample, the demon sound handing over to its follow-up, the chime ending, and how many blocks
 * a synth fade takes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "audio/AudioSystem.h"

namespace {

constexpr int kBlockFrames = 512;

// One call of SDL's callback into a buffer primed with noise-like garbage.
std::vector<int16_t> callBack(AudioSystem& audio, int frames = kBlockFrames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 0x5A5A);
    // The length is in bytes: frames × 2 channels × 2 bytes.
    AudioSystem::audioCallback(&audio, reinterpret_cast<Uint8*>(out.data()), frames * 4);
    return out;
}

}  // namespace

TEST(AudioMixer, SilenceWhenNothingPlays) {
    AudioSystem audio;
    for (int block = 0; block < 3; ++block) {
        for (int16_t s : callBack(audio)) ASSERT_EQ(s, 0);
    }
}

TEST(AudioMixer, SumsSaturateAtPlusAndMinus32767) {
    struct Case {
        int16_t music, demon, chime, jingle;
        int16_t expected;
    };
    // Saturation is applied after each addition, not once on the total. For 20000, 0, 20000,
    // -30000, the running sum clamps to 32767 and then drops to 2767, whereas the plain sum would
    // be 10000. In the last case the demon's 10000·0.85 = 8500 plus 12000 gives 20500.
    const Case cases[] = {
        {30000, 30000, 0, 0, 32767},
        {-30000, -30000, 0, 0, -32767},
        {-32768, 0, 0, 0, -32767},  // a lone -32768 is pulled in too
        {-32767, -32767, -32767, -32767, -32767},
        {32767, 32767, 32767, 32767, 32767},
        {20000, 0, 20000, -30000, 2767},  // each addition saturates: music, demon, chime, jingle
        {12000, 10000, 0, 0, 20500},       // the demon stream's gain is 0.85
    };
    for (const Case& c : cases) {
        // A fresh system per case, so no state carries over from the case before.
        AudioSystem audio;
        audio.musicPcm.assign(2048, c.music);
        audio.musicPlaying = true;
        audio.demonPcm.assign(2048, c.demon);
        audio.demonPos = 0;
        audio.demonPlaying = true;
        audio.chimePcm.assign(2048, c.chime);
        audio.chimePos = 0;
        audio.jinglePcm.assign(2048, c.jingle);
        audio.jinglePos = 0;
        const std::vector<int16_t> out = callBack(audio);
        for (int16_t s : out) ASSERT_EQ(s, c.expected) << c.music << " " << c.demon << " " << c.chime;
    }
}

TEST(AudioMixer, OnceStreamEndingMidBlockLeavesTheRestSilentAndStops) {
    AudioSystem audio;
    audio.musicPcm.assign(300, 1000);  // exact size: a read past it trips ASan
    audio.musicPcm.shrink_to_fit();
    audio.musicPlaying = true;
    // A loop start of -1 makes the music play once; its 300 samples fill 150 of the 512 frames.
    audio.musicLoopStart = -1;
    const std::vector<int16_t> out = callBack(audio);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], i < 300 ? 1000 : 0) << i;
    EXPECT_FALSE(audio.musicPlaying);
    EXPECT_FALSE(audio.isMusicPlaying());
    // The next block does not touch the finished stream.
    for (int16_t s : callBack(audio)) ASSERT_EQ(s, 0);
}

TEST(AudioMixer, LoopingStreamWrapsToItsLoopStart) {
    AudioSystem audio;
    for (int i = 0; i < 10; ++i) audio.musicPcm.push_back(static_cast<int16_t>(i * 100));
    audio.musicPlaying = true;
    // With 10 samples and a loop start of 6, playback returns to index 6 after index 9, so the 16
    // samples read 0 to 900, then 600 to 900, then 600 and 700.
    audio.musicLoopStart = 6;
    const std::vector<int16_t> out = callBack(audio, 8);
    const int16_t expected[16] = {0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 600, 700, 800, 900, 600, 700};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], expected[i]) << i;
    EXPECT_TRUE(audio.musicPlaying);
}

TEST(AudioMixer, FadeOutReachingZeroMidBlockSilencesFromTheNextSample) {
    AudioSystem audio;
    audio.musicPcm.assign(4096, 10000);
    audio.musicPlaying = true;
    audio.musicFadingOut = true;
    // The volume changes per sample, not per frame, so the left and right samples of one frame
    // differ.
    audio.musicStep = 0.25f;  // 1.0, 0.75, 0.5, 0.25, then 0
    const std::vector<int16_t> out = callBack(audio, 8);
    const int16_t expected[16] = {10000, 7500, 5000, 2500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(out[i], expected[i]) << i;
    EXPECT_FALSE(audio.musicPlaying);
    EXPECT_FALSE(audio.musicFadingOut);
    EXPECT_EQ(audio.musicVolume, 0.0f);
}

TEST(AudioMixer, RampLandsExactlyOnItsTarget) {
    AudioSystem audio;
    audio.musicPcm.assign(4096, 10000);
    audio.musicPlaying = true;
    audio.musicRamping = true;
    audio.musicTargetVolume = 0.5f;
    audio.musicStep = 0.2f;  // 1.0, 0.8, 0.6, then 0.5 (0.1 left is within a step)
    const std::vector<int16_t> out = callBack(audio, 4);
    const int16_t expected[8] = {10000, 8000, 6000, 5000, 5000, 5000, 5000, 5000};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out[i], expected[i]) << i;
    EXPECT_FALSE(audio.musicRamping);
    EXPECT_EQ(audio.musicVolume, 0.5f);
}

TEST(AudioMixer, DemonSoundContinuesWithItsFollowUpInTheSameBlock) {
    AudioSystem audio;
    audio.demonPcm.assign(100, 1000);
    audio.demonPos = 0;
    audio.demonPlaying = true;
    audio.demonLoop = false;
    audio.demonQueuedPcm.assign(60, 2000);
    audio.demonQueuedLoop = true;
    const std::vector<int16_t> out = callBack(audio, 128);
    // The first 100 samples come out at 850. The other 156 of the 256 come out at 1700 from the
    // 60-sample follow-up, leaving its position at 156 % 60 = 36.
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], i < 100 ? 850 : 1700) << i;
    EXPECT_TRUE(audio.demonLoop);
    EXPECT_TRUE(audio.demonQueuedPcm.empty());
    EXPECT_EQ(audio.demonPcm.size(), 60u);
    EXPECT_EQ(audio.demonPos, (256 - 100) % 60);
}

TEST(AudioMixer, NonLoopingDemonSoundWithoutFollowUpStops) {
    AudioSystem audio;
    audio.demonPcm.assign(10, 1000);
    audio.demonPos = 0;
    audio.demonPlaying = true;
    // 10 samples at 850, then silence, and the stream stops.
    const std::vector<int16_t> out = callBack(audio, 16);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], i < 10 ? 850 : 0) << i;
    EXPECT_FALSE(audio.demonPlaying);
}

TEST(AudioMixer, ChimeRunsToItsEndThenFallsSilent) {
    AudioSystem audio;
    audio.chimePcm.assign(1500, 300);
    audio.chimePos = 0;
    // 512 frames are 1024 samples, so the chime is partly played.
    callBack(audio);  // 1,024 samples
    EXPECT_EQ(audio.chimePos, 1024);
    const std::vector<int16_t> out = callBack(audio);
    // 1500 - 1024 = 476 samples remain, after which the position goes to -1.
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], i < 476 ? 300 : 0) << i;
    EXPECT_EQ(audio.chimePos, -1);
}

TEST(AudioMixer, SynthFadeOfPointThreeSecondsTakesTwentySixBlocks) {
    // 0.3 s is 13,230 frames: 25 blocks of 512 fall short, the 26th lands on 0.
    AudioSystem audio;
    audio.fadeOutSynth();
    for (int block = 1; block <= 25; ++block) {
        callBack(audio);
        ASSERT_GT(audio.synth.masterVolume, 0.0f) << block;
        ASSERT_TRUE(audio.sequencer.fading);
    }
    // 26 × 512 = 13312 frames, which reaches the 13230 needed.
    callBack(audio);
    EXPECT_EQ(audio.synth.masterVolume, 0.0f);
    EXPECT_FALSE(audio.sequencer.fading);
}

TEST(AudioMixer, SynthFadeBelowTenMillisecondsCountsAsTen) {
    // 0.01 s per unit of distance: 0.5 up to 1.0 is 220.5 frames, one block of 256.
    AudioSystem audio;
    audio.synth.masterVolume = 0.5f;
    audio.fadeSynthTo(1.0f, 0.0f);
    callBack(audio, 200);
    // After 200 of the 220.5 frames the volume is about 0.5 + 0.5·200/220.5 ≈ 0.954; the next 56
    // frames pass the end, and the volume lands exactly on 1.0.
    EXPECT_GT(audio.synth.masterVolume, 0.95f);
    EXPECT_LT(audio.synth.masterVolume, 1.0f);
    callBack(audio, 56);
    EXPECT_EQ(audio.synth.masterVolume, 1.0f);
    EXPECT_FALSE(audio.sequencer.fading);
}
