/*
 * Runs the built game binary as a child shell process under SDL's dummy video and audio drivers
 * and checks its exit status and log text. Each test first creates a TempWorkDir, so the out.txt
 * that runShell writes and reads back lands in a scratch directory. One test waits for the audio
 * line, then sends SIGTERM and expects a clean exit with code 0. The other starts the game without
 * the render driver setting and expects a fatal status of 1.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/Headless.h"

namespace {

struct RunResult {
    int status = -1;
    std::string output;
};

// Runs a shell command in the current (temporary) working directory and
// returns its exit status and combined output.
RunResult runShell(const std::string& command) {
    RunResult r;
    // The parentheses make one redirect cover the whole command list, including a background job,
    // and stdout and stderr go to the same file so that r.output holds both.
    const std::string full = "( " + command + " ) > out.txt 2>&1";
    const int raw = std::system(full.c_str());
    // A child killed by a signal gives -1, so a crash can never read as exit code 0.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in("out.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    return r;
}

// The single quotes keep the binary path as one shell word even if the directory holds spaces.
const std::string kGame = std::string("'") + DREVIN_BINARY_DIR + "/drevin'";

}  // namespace

TEST(Program, QuitsCleanlyOnSigterm) {
    testsupport::TempWorkDir dir;
    // The loop polls out.txt up to 100 times, 0.1 s apart (about 10 s), so SIGTERM arrives only
    // after startup. `wait $pid` then makes the shell's exit status the game's own.
    const RunResult r = runShell(
        "export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy; " + kGame +
        " & pid=$!; for i in $(seq 100); do grep -q 'Audio: OK$' out.txt 2>/dev/null && break; sleep 0.1; done;"
        " sleep 0.3; kill -TERM $pid; wait $pid");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Audio: OK (44100Hz)"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("GameState v1.32 init (log OFF)"), std::string::npos);
    EXPECT_NE(r.output.find("Drevin Vezo exited cleanly (code 0)."), std::string::npos) << r.output;
}

TEST(Program, FailedRendererIsFatalWithStatusOne) {
    testsupport::TempWorkDir dir;
    const RunResult r = runShell("env -u SDL_RENDER_DRIVER SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + kGame);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("FATAL: SDL_CreateRenderer failed: "), std::string::npos) << r.output;
}
