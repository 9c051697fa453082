#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/GameState.h"
#include "platform/Platform.h"
#include "tests/support/Headless.h"

// The one test that needs a display. The test command's real-window stage
// runs it under xvfb-run with the X11 video driver, LANG unset and
// DREVIN_REAL_WINDOW=1; everywhere else it is skipped.

using testsupport::pushKeyDown;
using testsupport::TempWorkDir;

namespace {

constexpr int kMaxLooks = 400;  // X events looked at before giving up

// The window's _NET_WM_NAME as the window manager reads it, through xprop.
std::string netWmName(unsigned long xid) {
    char command[128];
    std::snprintf(command, sizeof command, "LC_ALL=C.UTF-8 xprop -id %lu -notype _NET_WM_NAME 2>/dev/null", xid);
    FILE* pipe = popen(command, "r");
    if (!pipe) return {};
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, pipe)) out += buf;
    pclose(pipe);
    const size_t first = out.find('"'), last = out.rfind('"');
    if (first == std::string::npos || last <= first) return {};
    return out.substr(first + 1, last - first - 1);
}

// Each X event reaches the event watch as a window-system event; the editor
// sets its title every frame, so the property changes keep them coming. The
// watch reads the title the window manager sees and leaves the editor with
// Esc once it names the file, or after kMaxLooks events.
struct TitleWatch {
    unsigned long xid = 0;
    std::string wanted;
    std::string seen;
    int looks = 0;
    bool done = false;
};

int watchTitle(void* data, SDL_Event* e) {
    auto* watch = static_cast<TitleWatch*>(data);
    if (e->type != SDL_SYSWMEVENT || watch->done) return 1;
    ++watch->looks;
    watch->seen = netWmName(watch->xid);
    if (watch->seen == watch->wanted || watch->looks >= kMaxLooks) {
        watch->done = true;
        pushKeyDown(SDLK_ESCAPE);
    }
    return 1;
}

}  // namespace

TEST(RealWindow, EditorTitleReachesTheWindowManager) {
    if (!std::getenv("DREVIN_REAL_WINDOW")) GTEST_SKIP() << "needs the test command's real-window stage";
    ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");

    TempWorkDir dir;  // the editor's log goes here
    platformUseUtf8Locale();  // what the program does before its window is made
    SDL_Window* window = SDL_CreateWindow("Drevin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);

    TitleWatch watch;
    watch.xid = static_cast<unsigned long>(info.info.x11.window);
    watch.wanted = "Drevin  \u2014  Level Editor  \u2014  untitled.dat";
    {
        GameState game(window, renderer);
        game.mode = MAIN_MENU;
        game.menuSelection = 3;  // LEVEL EDITOR
        pushKeyDown(SDLK_RETURN);
        ASSERT_TRUE(game.handleEvents());
        ASSERT_EQ(game.mode, EDITOR);

        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        SDL_AddEventWatch(watchTitle, &watch);
        game.render(0.0f);  // runs the editor until the watch sends Esc
        SDL_DelEventWatch(watchTitle, &watch);
        SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
        EXPECT_EQ(game.mode, MAIN_MENU);
    }
    EXPECT_EQ(watch.seen, watch.wanted) << "after " << watch.looks << " X events";
    EXPECT_EQ(netWmName(watch.xid), "Drevin");  // given back when the editor closed

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}
