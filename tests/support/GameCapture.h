#pragma once

#include <cstdint>
#include <filesystem>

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

}  // namespace testsupport
