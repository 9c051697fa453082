#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

namespace testsupport {

namespace {

class SdlEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) < 0)
            FAIL() << "SDL_Init: " << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }
};

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);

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
    namespace fs = std::filesystem;
    previous = fs::current_path();
    std::random_device rd;
    for (;;) {
        path = fs::temp_directory_path() / ("drevin-test-" + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(path, ec)) break;
    }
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

void writeFile(const std::filesystem::path& path, const std::string& text) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace testsupport
