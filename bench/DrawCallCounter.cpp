// Counts SDL's drawing calls: the definitions below take precedence over the
// shared library's, count the call and forward it to SDL.

#include "bench/DrawCallCounter.h"

#include <SDL.h>
#include <dlfcn.h>

namespace {

// Raised by every wrapper below and read by drawCallCount. It only grows, so callers take
// differences of two readings.
int64_t g_drawCalls = 0;

template <typename Fn>
Fn realSdl(const char* name) {
    // RTLD_NEXT looks for the name in objects after this one in lookup order, which reaches SDL's
    // own definition rather than the wrapper. The result is cast to the exact pointer type of the
    // wrapped function.
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

int64_t drawCallCount() {
    return g_drawCalls;
}

// Each wrapper's static local resolves the SDL function once, on its first call. The count rises
// before forwarding, so a call SDL rejects still counts. SDL's return value is passed back
// unchanged.
#define DREVIN_COUNTED(ret, name, params, args)                  \
    extern "C" ret SDLCALL name params {                         \
        static auto real = realSdl<ret(SDLCALL*) params>(#name); \
        ++g_drawCalls;                                           \
        return real args;                                        \
    }

// Twelve functions are wrapped. A batched call counts once, whatever its n, and an SDL function
// not listed here is never counted.
DREVIN_COUNTED(int, SDL_RenderClear, (SDL_Renderer * r), (r))
DREVIN_COUNTED(int, SDL_RenderFillRect, (SDL_Renderer * r, const SDL_Rect* rect), (r, rect))
DREVIN_COUNTED(int, SDL_RenderFillRects, (SDL_Renderer * r, const SDL_Rect* rects, int n), (r, rects, n))
DREVIN_COUNTED(int, SDL_RenderDrawRect, (SDL_Renderer * r, const SDL_Rect* rect), (r, rect))
DREVIN_COUNTED(int, SDL_RenderDrawRects, (SDL_Renderer * r, const SDL_Rect* rects, int n), (r, rects, n))
DREVIN_COUNTED(int, SDL_RenderDrawLine, (SDL_Renderer * r, int x1, int y1, int x2, int y2), (r, x1, y1, x2, y2))
DREVIN_COUNTED(int, SDL_RenderDrawLines, (SDL_Renderer * r, const SDL_Point* p, int n), (r, p, n))
DREVIN_COUNTED(int, SDL_RenderDrawPoint, (SDL_Renderer * r, int x, int y), (r, x, y))
DREVIN_COUNTED(int, SDL_RenderDrawPoints, (SDL_Renderer * r, const SDL_Point* p, int n), (r, p, n))
DREVIN_COUNTED(int, SDL_RenderCopy, (SDL_Renderer * r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d),
               (r, t, s, d))
DREVIN_COUNTED(int, SDL_RenderCopyEx,
               (SDL_Renderer * r, SDL_Texture* t, const SDL_Rect* s, const SDL_Rect* d, const double a,
                const SDL_Point* c, const SDL_RendererFlip f),
               (r, t, s, d, a, c, f))
DREVIN_COUNTED(int, SDL_RenderGeometry,
               (SDL_Renderer * r, SDL_Texture* t, const SDL_Vertex* v, int nv, const int* i, int ni),
               (r, t, v, nv, i, ni))
