/*
 * Brings up a headless game whose frames are drawn into a 320x180 texture. The target texture
 * works only because the renderer is created with SDL_RENDERER_TARGETTEXTURE.
 */
#include "bench/BenchGame.h"

#include <cstdlib>

BenchGame::BenchGame() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER);
    window = SDL_CreateWindow("Drevin bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    game = new GameState(window, renderer);
    // Once this texture is the target, all later drawing lands in it, and the logical size matches
    // it.
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 320, 180);
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetLogicalSize(renderer, 320, 180);
}
