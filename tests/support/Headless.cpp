#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace testsupport {

namespace {

namespace fs = std::filesystem;

constexpr const char* kProgramDirVar = "DREVIN_PROGRAM_DIR";

// A new, empty directory under the system's temporary directory.
fs::path makeTempDirectory(const std::string& prefix) {
    std::random_device rd;
    for (;;) {
        fs::path path = fs::temp_directory_path() / (prefix + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(path, ec)) return path;
    }
}

// Headless SDL, and a suite kept away from the data the repository ships: the
// game searches for data/ above its working directory and above the program's
// own directory, and the build directory sits inside the repository. So the
// program's directory is declared unknown (see platformProgramDirectory), for
// this process and for the games it starts, and the whole run works in an
// empty temporary directory that tests leave only for their own ones.
class SuiteEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv(kProgramDirVar, "", 0);
        started = fs::current_path();
        home = makeTempDirectory("drevin-suite-");
        fs::current_path(home);
        if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) < 0)
            FAIL() << "SDL_Init: " << SDL_GetError();
    }
    void TearDown() override {
        SDL_Quit();
        std::error_code ec;
        fs::current_path(started, ec);
        fs::remove_all(home, ec);
    }

private:
    fs::path started;
    fs::path home;
};

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new SuiteEnvironment);

}  // namespace

HeadlessWindow::HeadlessWindow(int w, int h) {
    window = SDL_CreateWindow("Drevin test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (renderer) SDL_RenderSetLogicalSize(renderer, 320, 180);
}

HeadlessWindow::~HeadlessWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

TempWorkDir::TempWorkDir() {
    previous = fs::current_path();
    path = makeTempDirectory("drevin-test-");
    fs::current_path(path);
}

TempWorkDir::~TempWorkDir() {
    std::error_code ec;
    std::filesystem::current_path(previous, ec);
    std::filesystem::remove_all(path, ec);
}

void pushKey(SDL_Scancode code, bool down, bool repeat) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    SDL_PushEvent(&e);
}

void pushKeyDown(SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

ProgramDirectory::ProgramDirectory(const char* value) {
    if (const char* old = std::getenv(kProgramDirVar)) {
        saved = old;
        hadValue = true;
    }
    if (value)
        setenv(kProgramDirVar, value, 1);
    else
        unsetenv(kProgramDirVar);
}

ProgramDirectory::~ProgramDirectory() {
    if (hadValue)
        setenv(kProgramDirVar, saved.c_str(), 1);
    else
        unsetenv(kProgramDirVar);
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testsupport
