#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace testsupport {

// Runs the built game in `workDir` on SDL's disk audio driver, which waits
// `delayMs` per 512-frame block (11.6 ms of sound; 0 mixes as fast as it can,
// far ahead of the game). Once the game has opened its device, lets
// `bytesAfterStart` further bytes of output reach `workDir`/capture.raw, then
// stops the game with SIGTERM (SDL turns it into a quit event). The file is
// capped at 256 MiB and the game killed if it hangs, so a fault can neither
// fill the disk nor stall the suite. Returns the shell's exit status (0 when
// the game quit cleanly).
int runGameCapturingAudio(const std::filesystem::path& workDir, uint64_t bytesAfterStart, int delayMs = 0);

// The first `maxSamples` samples at most of that capture (interleaved stereo,
// 16-bit); false when there is no capture to read.
bool readCapture(const std::filesystem::path& workDir, size_t maxSamples, std::vector<int16_t>& samples);

// The index of the first sample from `from` on that is not 0, or pcm.size().
// The device runs before the game makes a sound, so captures are lined up on it.
size_t firstSound(const std::vector<int16_t>& pcm, size_t from = 0);

}  // namespace testsupport
