// Reading a whole stage file against a plain read of the same bytes, and a
// crate push on a map with every tile filled (the derived lists are rebuilt
// on each push).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/StageFile.h"
#include "core/TileMap.h"

namespace {

// A full stage as the editor writes it: the scalar keys, 218 rows of 448
// tiles, a few objects and 200 enemies with all thirteen values.
std::string fullStageText() {
    std::string t = "# Drevin Level File v1\nLEVEL 1\nSTAGE 2\nNAME Bench Stage\nMUSIC level1_s2\n"
                    "DEMON_ENABLED 1\nDEMON_SCANS 1\nDEMON_WAIT 999\nSHARDS_NEEDED 3\nBG 2\n"
                    "DTRIG 1200 1900 0 30 0 2\nMAP\n";
    const char* codes = "_SPCBXLRr";
    for (int r = 0; r < kStageRows; ++r) {
        for (int c = 0; c < kStageCols; ++c) t += r < 150 ? (c % 37 == 0 ? 'P' : '_') : codes[(r * 31 + c * 17) % 9];
        t += '\n';
    }
    t += "END_MAP\nSHARD s0 400 1500\nSHARD s1 1200 1510.5\nSCROLL h0 120 1950 Hold RUN | to cross | the pits\n"
         "DECO torch 200 1980\nMPLAT 0 1000 1800 1200 1800 45.5 4 1\n  LAVA 0 0 30 0 0 0 20 40 2\n"
         "  LAVAPT 1500 2000\n  LAVAPT 1600 2000\n";
    for (int i = 0; i < 200; ++i) {
        char line[128];
        std::snprintf(line, sizeof line, "ENEMY %d %d %d %d 80 1 %d 1 %d 6 0 3 2\n", i % 80, i % 10, (i * 97) % 4470,
                      100 + (i * 53) % 1900, i % 2, 1 + i % 10);
        t += line;
    }
    t += "BOSS 3 12.5 2 8\n";
    return t;
}

class StageFileFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        path = (std::filesystem::temp_directory_path() / ("drevin-bench-" + std::to_string(getpid()) + ".dat"))
                   .string();
        text = fullStageText();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    void TearDown(const benchmark::State&) override {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    std::string path;
    std::string text;
};

BENCHMARK_F(StageFileFixture, FullStageRead)(benchmark::State& state) {
    auto stage = std::make_unique<StageData>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(loadStageFile(path, *stage));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

// The same file's bytes read into a string and nothing more: the floor the
// reader is measured against.
BENCHMARK_F(StageFileFixture, PlainReadOfTheSameFile)(benchmark::State& state) {
    std::string buffer;
    char chunk[1 << 16];
    for (auto _ : state) {
        buffer.clear();
        std::FILE* f = std::fopen(path.c_str(), "rb");
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) buffer.append(chunk, n);
        std::fclose(f);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK_F(StageFileFixture, ParseFromMemory)(benchmark::State& state) {
    auto stage = std::make_unique<StageData>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(readStageText(text, *stage));
        benchmark::ClobberMemory();
    }
}

// Every tile filled (ground, platforms and cover), one crate moving back and
// forth in a pocket of air: the worst case for rebuilding the lists.
void PushCrateFullMap(benchmark::State& state) {
    auto grid = std::make_unique<TileGrid>();
    const uint8_t fill[] = {1, 2, 3, 6, 7, 8};
    for (int r = 0; r < kStageRows; ++r)
        for (int c = 0; c < kStageCols; ++c) (*grid)[r][c] = fill[(r * 7 + c * 3) % 6];
    (*grid)[100][200] = 4;  // the crate, with air on its right, solid below
    (*grid)[100][201] = 0;
    (*grid)[101][200] = 1;
    (*grid)[101][201] = 1;
    auto map = std::make_unique<TileMap>();
    map->load(*grid);
    int col = 200;
    int dir = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(map->pushCrate(col, 100, dir));
        col += dir;
        dir = -dir;
    }
    state.counters["typedRects"] = static_cast<double>(map->typedRects.size());
}
BENCHMARK(PushCrateFullMap);

}  // namespace
