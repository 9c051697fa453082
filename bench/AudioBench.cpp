#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/Effects.h"
#include "audio/Mp3Decoder.h"

namespace fs = std::filesystem;

namespace {

// Three minutes of stereo MP3, made once per run by the tests' sound script.
struct BenchSounds {
    BenchSounds() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("drevin-bench-" + std::to_string(rd()));
        const fs::path script = fs::path(__FILE__).parent_path().parent_path() / "tests" / "make_test_sounds.sh";
        const std::string command = "bash '" + script.string() + "' '" + dir.string() + "' long3min";
        ok = std::system(command.c_str()) == 0;
    }
    ~BenchSounds() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string longFile() const { return (dir / "long3min.mp3").string(); }
    fs::path dir;
    bool ok = false;
};

const BenchSounds& sounds() {
    static BenchSounds s;
    return s;
}

void BM_LoadMp3ThreeMinutes(benchmark::State& state) {
    if (!sounds().ok) {
        state.SkipWithError("could not make the test sound");
        return;
    }
    for (auto _ : state) {
        std::vector<int16_t> pcm;
        const bool ok = loadMp3(sounds().longFile(), pcm);
        benchmark::DoNotOptimize(pcm.data());
        if (!ok) state.SkipWithError("decode failed");
    }
}
BENCHMARK(BM_LoadMp3ThreeMinutes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reference: the mpg123 program decoding the same file to raw samples.
// Compare the two in one run with their repetitions interleaved, so that a
// change in the machine's load falls on both alike:
//   drevin_bench --benchmark_filter='ThreeMinutes' --benchmark_repetitions=20
//                --benchmark_enable_random_interleaving=true
void BM_Mpg123ProgramThreeMinutes(benchmark::State& state) {
    if (!sounds().ok) {
        state.SkipWithError("could not make the test sound");
        return;
    }
    const std::string command = "mpg123 -q -s '" + sounds().longFile() + "' > /dev/null";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int rc = std::system(command.c_str());
        const auto end = std::chrono::steady_clock::now();
        if (rc != 0) state.SkipWithError("mpg123 failed");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_Mpg123ProgramThreeMinutes)->Unit(benchmark::kMillisecond)->UseManualTime();

// One 512-frame callback with music (ramping), a looping demon sound and the chime.
void BM_MixBlockMusicDemonChime(benchmark::State& state) {
    AudioSystem audio;
    audio.musicPcm.resize(2 * 44100 * 10);
    audio.demonPcm.resize(2 * 44100 * 3);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> sample(-20000, 20000);
    for (int16_t& s : audio.musicPcm) s = static_cast<int16_t>(sample(rng));
    for (int16_t& s : audio.demonPcm) s = static_cast<int16_t>(sample(rng));
    audio.musicPlaying = true;
    audio.musicRamping = true;
    audio.musicTargetVolume = 0.25f;
    audio.musicStep = 1e-9f;
    audio.demonPos = 0;
    audio.demonPlaying = true;
    audio.demonLoop = true;
    audio.chimePcm = buildShardChime();
    std::vector<Uint8> block(512 * 4);
    for (auto _ : state) {
        if (audio.chimePos < 0) audio.chimePos = 0;
        AudioSystem::audioCallback(&audio, block.data(), static_cast<int>(block.size()));
        benchmark::DoNotOptimize(block.data());
    }
    // Frames mixed per second: divided by 44,100 it is how many times faster
    // than real time the callback runs (a block is 11.6 ms of sound).
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(BM_MixBlockMusicDemonChime)->Unit(benchmark::kMicrosecond);

}  // namespace
