#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Sound files for the audio tests, made at test time by make_test_sounds.sh.
namespace audiotest {

// Makes the named sounds (blank-separated, see the script) in `dir`; true on success.
bool makeSounds(const std::filesystem::path& dir, const std::string& names);

// Positive-going zero crossings per second of one channel (0 left, 1 right)
// of interleaved stereo at 44,100 Hz, over frames [first, last).
double toneFrequency(const std::vector<int16_t>& pcm, int channel, size_t first, size_t last);

int peakOf(const std::vector<int16_t>& pcm);

// Collects the lines written to SDL's log (and so the debug log) while it lives.
struct LogCapture {
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    bool has(const std::string& line) const;

    SDL_LogOutputFunction previous = nullptr;
    void* previousData = nullptr;
    std::vector<std::string> lines;
};

}  // namespace audiotest
