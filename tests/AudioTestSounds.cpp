/*
 * Helpers for the audio tests. makeSounds runs a shell script that writes the named sound files
 * into a directory. toneFrequency counts upward zero crossings to estimate the pitch of one
 * channel of interleaved stereo, and peakOf finds the largest sample magnitude. LogCapture
 * replaces SDL's log output function while it exists and puts the earlier one back when destroyed.
 */
#include "tests/AudioTestSounds.h"

#include <algorithm>
#include <cstdlib>

namespace audiotest {

bool makeSounds(const std::filesystem::path& dir, const std::string& names) {
    const std::string command = "bash '" DREVIN_SOURCE_DIR "/tests/make_test_sounds.sh' '" + dir.string() + "' " + names;
    return std::system(command.c_str()) == 0;
}

double toneFrequency(const std::vector<int16_t>& pcm, int channel, size_t first, size_t last) {
    int crossings = 0;
    // Frame f of the chosen channel sits at index 2*f+channel, and the loop stops early if pcm
    // runs out. For example, 440 crossings over 44100 frames give 440 Hz.
    for (size_t f = first + 1; f < last && 2 * f + 1 < pcm.size(); ++f) {
        if (pcm[2 * (f - 1) + channel] < 0 && pcm[2 * f + channel] >= 0) ++crossings;
    }
    return crossings * 44100.0 / static_cast<double>(last - first);
}

int peakOf(const std::vector<int16_t>& pcm) {
    int peak = 0;
    // The sample is widened to int before abs, so -32768 gives 32768.
    for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

LogCapture::LogCapture() {
    // The current function is saved first so the destructor can restore it.
    SDL_LogGetOutputFunction(&previous, &previousData);
    SDL_LogSetOutputFunction(
        [](void* self, int, SDL_LogPriority, const char* text) {
            static_cast<LogCapture*>(self)->lines.emplace_back(text);
        },
        this);
}

LogCapture::~LogCapture() { SDL_LogSetOutputFunction(previous, previousData); }

bool LogCapture::has(const std::string& line) const {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

}  // namespace audiotest
