/*
 * Runs the built game through a shell script that sends its sound to workDir/capture.raw, then
 * reads that file back as 16-bit samples and finds where sound starts. The run must finish before
 * readCapture reads the file, and firstSound scans what readCapture returned.
 */
#include "tests/support/GameCapture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace testsupport {

int runGameCapturingAudio(const std::filesystem::path& workDir, uint64_t bytesAfterStart, int delayMs) {
    const std::string binary = DREVIN_BINARY_DIR "/drevin";
    // Each wait loop polls every 50 ms: up to 30 s for the log's audio line, then up to 30 s for
    // growth past the recorded size, then 10 s after SIGTERM before SIGKILL. The ulimit sits in a
    // subshell, so only the game is capped. `exec` makes $! the game's own pid.
    const std::string command =
        "cd '" + workDir.string() + "' && export SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=" + std::to_string(delayMs) +
        " SDL_DISKAUDIOFILE='" +
        (workDir / "capture.raw").string() +
        "' SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software; ( ulimit -f 262144; exec '" + binary +
        "' ) > game.log 2>&1 & pid=$!; "
        "for i in $(seq 600); do grep -q 'Audio: OK$' game.log && break; sleep 0.05; done; "
        "start=$(stat -c %s capture.raw 2>/dev/null || echo 0); "
        "for i in $(seq 600); do now=$(stat -c %s capture.raw 2>/dev/null || echo 0); "
        "[ \"$now\" -gt $((start + " + std::to_string(bytesAfterStart) + ")) ] && break; sleep 0.05; done; "
        "kill -TERM $pid; "
        "for i in $(seq 200); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done; "
        "kill -KILL $pid 2>/dev/null; wait $pid";
    return std::system(command.c_str());
}

bool readCapture(const std::filesystem::path& workDir, size_t maxSamples, std::vector<int16_t>& samples) {
    std::ifstream in(workDir / "capture.raw", std::ios::binary);
    if (!in) return false;
    samples.resize(maxSamples);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    // A 7-byte file gives 3 samples; the odd trailing byte is dropped, and an empty file still
    // returns true.
    samples.resize(static_cast<size_t>(in.gcount()) / 2);
    return true;
}

size_t firstSound(const std::vector<int16_t>& pcm, size_t from) {
    // Clamping `from` means a start past the end returns pcm.size() instead of overrunning.
    const auto start = pcm.begin() + static_cast<std::ptrdiff_t>(std::min(from, pcm.size()));
    return static_cast<size_t>(std::find_if(start, pcm.end(), [](int16_t s) { return s != 0; }) - pcm.begin());
}

}  // namespace testsupport
