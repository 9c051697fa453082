#include "tests/support/GameCapture.h"

#include <cstdlib>
#include <string>

namespace testsupport {

int runGameCapturingAudio(const std::filesystem::path& workDir, uint64_t bytesAfterStart, int delayMs) {
    const std::string binary = DREVIN_BINARY_DIR "/drevin";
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

}  // namespace testsupport
