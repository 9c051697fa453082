/*
 * Starts SDL, creates a resizable window drawn at a fixed 320 by 180 logical size, runs the game,
 * then tears everything down in reverse order. A failure to initialise SDL or to create the window
 * or renderer logs SDL's error and exits with code 1.
 */
#include <SDL.h>

#include <cstdlib>

#include "core/GameState.h"
#include "platform/Platform.h"

namespace {

// Both helpers quit SDL and end the process on failure, so callers never go on with a null pointer
// or a negative result.
void* checkSdlPtr(void* result, const char* what) {
    if (!result) {
        SDL_Log("FATAL: %s failed: %s", what, SDL_GetError());
        SDL_Quit();
        std::exit(1);
    }
    return result;
}

void checkSdlResult(int result, const char* what) {
    if (result < 0) {
        SDL_Log("FATAL: %s failed: %s", what, SDL_GetError());
        SDL_Quit();
        std::exit(1);
    }
}

}  // namespace

int SDL_main(int, char**) {
    platformSetDpiAware();
    platformUseUtf8Locale();  // before the window: its UTF-8 titles need it
    SDL_SetHint("SDL_WINDOWS_DPI_AWARENESS", "permonitorv2");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    checkSdlResult(SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), "SDL_Init");

    auto* window = static_cast<SDL_Window*>(checkSdlPtr(
        SDL_CreateWindow("Drevin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "SDL_CreateWindow"));
    auto* sdlRenderer = static_cast<SDL_Renderer*>(checkSdlPtr(
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC), "SDL_CreateRenderer"));
    // The 1280 by 720 window is exactly four times this logical size, so each logical pixel
    // becomes a 4 by 4 block, kept sharp by scale quality 0.
    SDL_RenderSetLogicalSize(sdlRenderer, 320, 180);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");

    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdlRenderer, &info) == 0)
        SDL_Log("Renderer:         %s | Flags: 0x%X", info.name, info.flags);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_Log("Window size:      %d x %d (requested %d x %d)", w, h, 1280, 720);
    SDL_Log("Logical size:     %d x %d", 320, 180);
    if (w < 1280 || h < 720)
        SDL_Log("WARNING: Window is smaller than requested. DPI scaling may still be active. "
                "Check Windows Display Settings -> Scale.");

    int result = 0;
    {
        // The block ends the game's life before the renderer and window it was given are
        // destroyed.
        GameState game(window, sdlRenderer);
        result = game.run();
    }

    SDL_DestroyRenderer(sdlRenderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    SDL_Log("Drevin Vezo exited cleanly (code %d).", result);
    return result;
}

// SDL's own entry shim is only needed where the system's entry point differs;
// here the C entry point hands straight over.
int main(int argc, char** argv) { return SDL_main(argc, argv); }
