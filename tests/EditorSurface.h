#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/UiKit.h"
#include "tests/support/Headless.h"

// The editor's 1280x720 logical surface at scale 1 on a headless software
// renderer. Pixels read back as packed colours (red lowest, alpha 255).
struct EditorSurface {
    testsupport::HeadlessWindow w{1280, 720};
    explicit EditorSurface(uint32_t background = packColor(0, 0, 0)) {
        SDL_RenderSetLogicalSize(w.renderer, 1280, 720);
        clear(background);
    }
    void clear(uint32_t c = packColor(0, 0, 0)) {
        SDL_RenderSetClipRect(w.renderer, nullptr);
        SDL_SetRenderDrawBlendMode(w.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(w.renderer, static_cast<Uint8>(colorR(c)), static_cast<Uint8>(colorG(c)),
                               static_cast<Uint8>(colorB(c)), 255);
        SDL_RenderClear(w.renderer);
    }
    uint32_t at(int x, int y) const {
        Uint32 p = 0;
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(w.renderer, &r, SDL_PIXELFORMAT_ABGR8888, &p, 4);
        return p | 0xFF000000u;
    }
    std::vector<uint32_t> area(int x, int y, int width, int height) const {
        std::vector<uint32_t> px(static_cast<size_t>(width * height));
        const SDL_Rect r{x, y, width, height};
        SDL_RenderReadPixels(w.renderer, &r, SDL_PIXELFORMAT_ABGR8888, px.data(), width * 4);
        for (uint32_t& p : px) p |= 0xFF000000u;
        return px;
    }

    // Whether `text` drawn at (x, y) in `colour` over `background` looks
    // exactly like what is on the surface there now (which it overwrites).
    bool showsText(const std::string& text, int x, int y, uint32_t colour, uint32_t background) {
        const int width = uiTextWidth(text);
        const auto drawn = area(x, y, width, 7);
        uiFillRect(w.renderer, x, y, width, 7, background);
        uiDrawText(w.renderer, text, x, y, colour);
        return drawn == area(x, y, width, 7);
    }
};
