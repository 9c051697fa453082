#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/MusicFiles.h"
#include "audio/Mp3Decoder.h"
#include "audio/SongFile.h"
#include "tests/PlayFixture.h"
#include "tests/support/Headless.h"

namespace fs = std::filesystem;
using testsupport::ProgramDirectory;

namespace {

// The game as a player builds it: the program in build/ inside the clone,
// finding the shipped data/ above it.
const std::string kShippedMusic = DREVIN_SOURCE_DIR "/data/music/";
const char* const kProgramInClone = DREVIN_SOURCE_DIR "/build/";

constexpr double kRate = 44100.0;

struct Piece {
    const char* name;
    double minSeconds;
    double maxSeconds;
    double loopFrom;  // s; below 0: played once
};

// Every piece the game asks for, with the bounds its moment sets.
const Piece kPieces[] = {
    {"ravadi-zi-rovo", 1.0, 8.0, -1},  // the splash waits for it, 8 s at most
    {"Drevin-title", 45.0, 75.0, 0},
    {"drevin-scene", 66.0, 70.0, -1},  // covers the cut-scene's 66 s
    {"stage1", 45.0, 75.0, 15},        // playStageMusic loops back to 15 s
    {"stage2", 45.0, 75.0, 15},
    {"stage3", 45.0, 75.0, 15},
    {"stage4", 45.0, 75.0, 15},
    {"d1", 2.0, 5.0, -1},  // over before the arrival, 5 s into the warning
    {"d2", 1.0, 3.0, -1},  // over before the scan, 3 s into the arrival
    {"d3", 0.5, 4.0, -1},
    {"d4", 1.0, 8.0, 0},   // loops while the beam sweeps
    {"d5", 1.0, 12.0, -1},
    {"d6", 1.0, 10.0, -1},
};

// The file's own samples (one channel) at its own rate, before any limiting.
struct RawMp3 {
    long rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
};

RawMp3 readRaw(const std::string& path) {
    RawMp3 raw;
    Mp3Decoder decoder;
    if (!decoder.open(path)) return raw;
    raw.rate = decoder.rate();
    raw.channels = decoder.channels();
    std::vector<int16_t> chunk(4096 * static_cast<size_t>(raw.channels));
    while (size_t got = decoder.readFrames(chunk.data(), 4096))
        raw.samples.insert(raw.samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got * raw.channels));
    return raw;
}

double rmsOf(const std::vector<int16_t>& pcm) {
    double sum = 0.0;
    for (int16_t s : pcm) sum += static_cast<double>(s) * s;
    return pcm.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(pcm.size()));
}

// Left channel of interleaved stereo.
std::vector<int16_t> leftOf(const std::vector<int16_t>& stereo) {
    std::vector<int16_t> left(stereo.size() / 2);
    for (size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
}

double correlation(const int16_t* a, const int16_t* b, size_t n) {
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < n; ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return ab / std::sqrt(aa * bb + 1e-9);
}

// The jump from `from` to `to` is no bigger than 99 in 100 steps inside `pcm`.
void expectOrdinaryStep(const std::vector<int16_t>& pcm, int16_t from, int16_t to, const std::string& what) {
    std::vector<int> steps;
    for (size_t i = 1; i < pcm.size(); ++i) steps.push_back(std::abs(pcm[i] - pcm[i - 1]));
    std::sort(steps.begin(), steps.end());
    EXPECT_LE(std::abs(to - from), steps[steps.size() * 99 / 100]) << what;
}

}  // namespace

TEST(ShippedMusic, EveryPieceIsFoundAndDecodesAsTheGamePlaysIt) {
    ProgramDirectory program(kProgramInClone);
    for (const Piece& p : kPieces) {
        SCOPED_TRACE(p.name);
        const std::string path = findMusicPath(p.name);
        ASSERT_EQ(path, kShippedMusic + p.name + ".mp3");

        const RawMp3 raw = readRaw(path);
        EXPECT_EQ(raw.rate, 44100);
        ASSERT_FALSE(raw.samples.empty());
        const auto [low, high] = std::minmax_element(raw.samples.begin(), raw.samples.end());
        EXPECT_LT(*high, 32767) << "its own peak stays below full scale";
        EXPECT_GT(*low, -32767);

        std::vector<int16_t> pcm;
        ASSERT_TRUE(loadMp3(path, pcm));
        const double seconds = static_cast<double>(pcm.size()) / 2.0 / kRate;
        EXPECT_EQ(pcm.size() / 2 * static_cast<size_t>(raw.channels), raw.samples.size()) << "no padding added";
        EXPECT_GE(seconds, p.minSeconds);
        EXPECT_LE(seconds, p.maxSeconds);
        EXPECT_GT(rmsOf(pcm), 1500.0) << "heard, not silent";
        if (p.loopFrom > 0) {
            EXPECT_GT(seconds, p.loopFrom + 30.0) << "a loop after the loop point";
        }
    }
}

TEST(ShippedMusic, TitleAndStageMusicStartThroughTheGamesOwnCalls) {
    ProgramDirectory program(kProgramInClone);
    AudioSystem audio;  // no device: the stream's fields change all the same
    std::vector<int16_t> expected;

    audio.playTitleMusic();
    ASSERT_TRUE(loadMp3(kShippedMusic + "Drevin-title.mp3", expected));
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.musicPcm == expected);
    EXPECT_EQ(audio.musicLoopStart, 0);

    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        audio.stopAll();
        // A stage file 1-n finds no 1-n.mp3 and falls back to stage<n>.
        audio.playStageMusic(stage, "1-" + std::to_string(stage + 1));
        ASSERT_TRUE(loadMp3(kShippedMusic + "stage" + std::to_string(stage + 1) + ".mp3", expected));
        EXPECT_TRUE(audio.isMusicPlaying());
        EXPECT_TRUE(audio.musicPcm == expected);
        EXPECT_EQ(audio.musicLoopStart, 2 * 15 * 44100);
    }
}

TEST(ShippedMusic, LoopsRunOnIntoTheirLoopPoints) {
    ProgramDirectory program(kProgramInClone);
    for (const Piece& p : kPieces) {
        if (p.loopFrom < 0) continue;
        SCOPED_TRACE(p.name);
        std::vector<int16_t> stereo;
        ASSERT_TRUE(loadMp3(findMusicPath(p.name), stereo));
        const std::vector<int16_t> pcm = leftOf(stereo);
        const auto loop = static_cast<size_t>(p.loopFrom * kRate);
        expectOrdinaryStep(pcm, pcm.back(), pcm[loop], "the jump back");
        if (loop > 0) {
            // What plays before the end is what plays before the loop point.
            constexpr size_t kWindow = 2048;
            EXPECT_GT(correlation(pcm.data() + pcm.size() - kWindow, pcm.data() + loop - kWindow, kWindow), 0.9);
        }
    }
    // The scan's announcement runs straight into the scanning loop.
    std::vector<int16_t> d3, d4;
    ASSERT_TRUE(loadMp3(findMusicPath("d3"), d3));
    ASSERT_TRUE(loadMp3(findMusicPath("d4"), d4));
    expectOrdinaryStep(leftOf(d4), d3[d3.size() - 2], d4[0], "d3 into d4");
}

TEST(ShippedMusic, SongSourcesStayOutOfTheMusicFolder) {
    ProgramDirectory program(kProgramInClone);
    // The start-up song is asked for and not found, so the music a player
    // hears is the MP3s alone; the sequencer has no stop.
    Song song;
    EXPECT_FALSE(parseMusFile(findMusicDir() + "level1_s1.mus", song));
    EXPECT_FALSE(dirHasMusFiles(kShippedMusic));
    // Every piece has its source, written for the game's default instruments,
    // so it plays the same from the game's own sequencer.
    for (const Piece& p : kPieces) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(parseMusFile(DREVIN_SOURCE_DIR "/data/songs/" + std::string(p.name) + ".mus", song));
        EXPECT_FALSE(song.name.empty());
        ASSERT_FALSE(song.notes.empty());
        for (const Note& n : song.notes) {
            EXPECT_GE(n.channel, 6);
            EXPECT_LE(n.channel, 10);
            EXPECT_LT(n.startSeconds, song.loopLength);
        }
    }
}

// In a stage with the demon, the warning's first moment already carries the
// shipped warning cue into the mix.
TEST(ShippedMusic, WarningCueSoundsWhenTheDemonWarns) {
    playtest::PlayGame g;
    playtest::LogLines log;
    fs::create_directories("data/music");
    fs::copy_file(kShippedMusic + "d1.mp3", "data/music/d1.mp3");
    std::vector<int16_t> d1;
    ASSERT_TRUE(loadMp3("data/music/d1.mp3", d1));
    // A trigger that calls the demon at once.
    g.load(playtest::flatStage("DTRIG 0 0 1 0.01 0 1\n"));
    GameState& game = g.game;
    for (int n = 0; n < 60 && game.demon.phase != DEMON_WARNING; ++n) g.step();
    ASSERT_EQ(game.demon.phase, DEMON_WARNING);
    EXPECT_EQ(log.count("DemonSFX d1: OK (data/music/d1.mp3)"), 1);

    // The device runs on its own thread: hold it while the next block is mixed.
    AudioSystem& audio = game.audio;
    std::vector<int16_t> block(2 * 1024);
    int32_t pos = 0;
    {
        AudioSystem::Lock lock(audio);
        ASSERT_TRUE(audio.demonPlaying.load());
        ASSERT_TRUE(audio.demonPcm == d1);
        pos = audio.demonPos;
        audio.mixBlock(block.data(), 1024);
    }
    ASSERT_GE(pos, 0);
    ASSERT_LT(static_cast<size_t>(pos) + block.size(), d1.size());
    EXPECT_LT(pos, 44100 * 2) << "and it is near its start";
    for (size_t i = 0; i < block.size(); ++i)
        ASSERT_EQ(block[i], static_cast<int16_t>(0.85f * d1[static_cast<size_t>(pos) + i])) << i;
    EXPECT_GT(rmsOf(block), 500.0) << "heard";
}
