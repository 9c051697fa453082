#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "audio/Mp3Decoder.h"
#include "tests/AudioTestSounds.h"
#include "tests/support/Headless.h"

using audiotest::peakOf;
using audiotest::toneFrequency;

namespace {

class Mp3Files : public ::testing::Test {
protected:
    void make(const std::string& names) { ASSERT_TRUE(audiotest::makeSounds(dir.path, names)); }
    std::string file(const std::string& name) const { return (dir.path / (name + ".mp3")).string(); }

    // Every frame of a file as the decoder hands it out, at its own rate.
    std::vector<int16_t> rawFrames(const std::string& name, int& channels, long& rate) {
        Mp3Decoder decoder;
        EXPECT_TRUE(decoder.open(file(name)));
        channels = decoder.channels();
        rate = decoder.rate();
        std::vector<int16_t> all;
        std::vector<int16_t> chunk(1000 * 2);
        while (size_t got = decoder.readFrames(chunk.data(), 1000))
            all.insert(all.end(), chunk.begin(), chunk.begin() + static_cast<long>(got) * channels);
        return all;
    }

    testsupport::TempWorkDir dir;
};

}  // namespace

TEST_F(Mp3Files, DecoderReportsChannelsAndRateOfEachFile) {
    make("tone44k_stereo tone22k_mono tone48k");
    struct Case {
        const char* name;
        int channels;
        long rate;
        size_t frames;
    };
    for (const Case& c : {Case{"tone44k_stereo", 2, 44100, 44100}, Case{"tone22k_mono", 1, 22050, 22050},
                          Case{"tone48k", 2, 48000, 48000}}) {
        int channels = 0;
        long rate = 0;
        const std::vector<int16_t> pcm = rawFrames(c.name, channels, rate);
        EXPECT_EQ(channels, c.channels) << c.name;
        EXPECT_EQ(rate, c.rate) << c.name;
        EXPECT_EQ(pcm.size(), c.frames * static_cast<size_t>(c.channels)) << c.name;
    }
}

TEST_F(Mp3Files, StereoAt44100KeepsItsChannelsAndPitch) {
    make("tone44k_stereo");
    std::vector<int16_t> pcm;
    ASSERT_TRUE(loadMp3(file("tone44k_stereo"), pcm));
    ASSERT_EQ(pcm.size(), 2u * 44100);
    EXPECT_NEAR(toneFrequency(pcm, 0, 4410, 39690), 440.0, 3.0);
    EXPECT_NEAR(toneFrequency(pcm, 1, 4410, 39690), 660.0, 3.0);
    // Half scale stays half scale: below the limit nothing is changed.
    EXPECT_NEAR(peakOf(pcm), 16384, 800);
}

TEST_F(Mp3Files, MonoAt22050DoublesItsFramesWithEqualChannelsAndKeepsPitch) {
    make("tone22k_mono");
    int channels = 0;
    long rate = 0;
    const std::vector<int16_t> raw = rawFrames("tone22k_mono", channels, rate);
    std::vector<int16_t> pcm;
    ASSERT_TRUE(loadMp3(file("tone22k_mono"), pcm));
    EXPECT_EQ(pcm.size() / 2, 2 * raw.size());
    for (size_t f = 0; f < pcm.size() / 2; ++f) ASSERT_EQ(pcm[2 * f], pcm[2 * f + 1]) << f;
    // Even output frames sit on input frames; odd ones halfway between two.
    for (size_t f = 0; f + 1 < raw.size(); ++f) {
        ASSERT_EQ(pcm[4 * f], raw[f]) << f;
        ASSERT_EQ(pcm[4 * f + 2], static_cast<int16_t>(raw[f] + (raw[f + 1] - raw[f]) * 0.5f)) << f;
    }
    EXPECT_NEAR(toneFrequency(pcm, 0, 4410, 39690), 440.0, 3.0);
}

TEST_F(Mp3Files, FileAt48000KeepsItsPitch) {
    make("tone48k");
    std::vector<int16_t> pcm;
    ASSERT_TRUE(loadMp3(file("tone48k"), pcm));
    // 48,000 / (48,000 / 44,100) lands a hair below 44,100 and is truncated.
    EXPECT_EQ(pcm.size(), 2u * 44099);
    EXPECT_NEAR(toneFrequency(pcm, 0, 4410, 39690), 440.0, 3.0);
    EXPECT_NEAR(toneFrequency(pcm, 1, 4410, 39690), 440.0, 3.0);
}

TEST_F(Mp3Files, FullScaleIsLimitedToEightyFivePercentAndQuietIsKept) {
    make("loud quiet");
    std::vector<int16_t> loud;
    ASSERT_TRUE(loadMp3(file("loud"), loud));
    EXPECT_LE(peakOf(loud), 27852);
    EXPECT_GE(peakOf(loud), 27000);

    int channels = 0;
    long rate = 0;
    const std::vector<int16_t> raw = rawFrames("quiet", channels, rate);
    std::vector<int16_t> quiet;
    ASSERT_TRUE(loadMp3(file("quiet"), quiet));
    EXPECT_EQ(quiet, raw);
}

TEST_F(Mp3Files, BrokenFilesReturnFalseLeaveTheOutputAloneAndSayWhy) {
    make("truncated empty random");
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"truncated", " holds no MP3 audio that can be decoded, skipped"},  // not one whole frame
        {"empty", " holds no MP3 audio that can be decoded, skipped"},
        {"random", " holds no MP3 audio that can be decoded, skipped"},
        {"missing", ""},
    };
    for (const auto& c : cases) {
        audiotest::LogCapture log;
        std::vector<int16_t> out = {1, 2, 3, 4};
        EXPECT_FALSE(loadMp3(file(c.name), out)) << c.name;
        EXPECT_EQ(out, (std::vector<int16_t>{1, 2, 3, 4})) << c.name;
        ASSERT_EQ(log.lines.size(), 1u) << c.name;
        if (*c.why) EXPECT_EQ(log.lines[0], "Audio: " + file(c.name) + c.why);
        else EXPECT_EQ(log.lines[0].rfind("Audio: cannot read " + file(c.name) + " (", 0), 0u) << log.lines[0];
        Mp3Decoder decoder;
        EXPECT_FALSE(decoder.open(file(c.name))) << c.name;
    }
}

TEST_F(Mp3Files, FrameCountInTheHeaderIsNotBelieved) {
    // 3 KB of half a second at 44.1 kHz whose header claims about 4 GB of samples.
    make("large_header");
    Mp3Decoder decoder;
    ASSERT_TRUE(decoder.open(file("large_header")));
    EXPECT_GT(decoder.lengthHint(), 1000000000u);
    decoder.close();

    std::vector<int16_t> pcm;
    ASSERT_TRUE(loadMp3(file("large_header"), pcm));
    EXPECT_GT(pcm.size(), 2u * 20000);
    EXPECT_LT(pcm.size(), 2u * 30000);
    // Room for at most what 3 KB of MP3 can hold, not what the header says.
    EXPECT_LE(pcm.capacity(), 3200u * 64);
}

TEST_F(Mp3Files, FirstFrameIsNotBelievedPastTenMinutes) {
    // A second at 32 kbit/s followed by 2.5 MB that hold no frame: at its
    // first frame's rate the file would play for 626 s.
    make("low32k");
    {
        std::ofstream tail(file("low32k"), std::ios::binary | std::ios::app);
        tail << std::string(2500000, '\0');
    }
    std::vector<int16_t> pcm;
    ASSERT_TRUE(loadMp3(file("low32k"), pcm));
    EXPECT_GE(pcm.size(), 2u * 44100);  // whole frames: the tail hides where the sound ends
    EXPECT_LE(pcm.size(), 2u * 47000);
    EXPECT_LE(pcm.capacity(), 2u * 44100 * 600 + 2 * 4096);
}

TEST_F(Mp3Files, FileCutHalfWayPlaysTheFramesItHolds) {
    make("truncated_half");
    std::vector<int16_t> pcm;
    ASSERT_TRUE(loadMp3(file("truncated_half"), pcm));
    EXPECT_GT(pcm.size(), 2u * 15000);
    EXPECT_LT(pcm.size(), 2u * 30000);
}

TEST_F(Mp3Files, FileTooLargeForItsLimitIsSkipped) {
    make("tone44k_stereo tone48k");
    for (const char* name : {"tone44k_stereo", "tone48k"}) {
        audiotest::LogCapture log;
        std::vector<int16_t> out = {7};
        EXPECT_FALSE(loadMp3(file(name), out, 44100)) << name;  // half a second of stereo
        EXPECT_EQ(out, std::vector<int16_t>{7}) << name;
        EXPECT_TRUE(log.has("Audio: " + file(name) + " is too long to play, skipped")) << name;
    }
}

// The limit holds for the samples as they are played, at 44,100 Hz: a 22,050
// Hz file that fits at its own rate but not once doubled is skipped, and so is
// a 48,000 Hz file that would fit only after resampling.
TEST_F(Mp3Files, LimitHoldsBeforeAndAfterResampling) {
    make("tone22k_mono tone48k");
    const struct {
        const char* name;
        size_t limit;
        bool loads;
    } cases[] = {
        {"tone22k_mono", 88199, false},  // 44,100 samples at 22,050 Hz, 88,200 at 44,100
        {"tone22k_mono", 88200, true},
        {"tone48k", 90000, false},       // 96,000 samples at 48,000 Hz, 88,198 at 44,100
        {"tone48k", 96000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " limit " << c.limit);
        audiotest::LogCapture log;
        std::vector<int16_t> out = {7};
        EXPECT_EQ(loadMp3(file(c.name), out, c.limit), c.loads);
        if (c.loads) {
            EXPECT_LE(out.size(), c.limit);
            EXPECT_GT(out.size(), 88000u);
        } else {
            EXPECT_EQ(out, std::vector<int16_t>{7});
            EXPECT_TRUE(log.has("Audio: " + file(c.name) + " is too long to play, skipped"));
        }
    }
}

TEST_F(Mp3Files, FileOfOneBitRateIsDecodedIntoOneReservationThatFitsIt) {
    // One second at 192 kbit/s: its length at that rate is the room it needs.
    make("tone44k_stereo");
    std::vector<int16_t> pcm;
    ASSERT_TRUE(loadMp3(file("tone44k_stereo"), pcm));
    ASSERT_EQ(pcm.size(), 2u * 44100);
    EXPECT_LE(pcm.capacity(), pcm.size() * 5 / 4);
}
