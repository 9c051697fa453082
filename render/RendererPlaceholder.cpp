/*
 * Unpacks packed colours, red in the lowest byte, into the SDL draw colour and fills rectangles
 * with it; renderText marks each visible character with one solid block.
 */
#include "render/Renderer.h"

#include <vector>

// Placeholder until the renderer core lands.
void Renderer::setDrawColor(uint32_t c) {
    SDL_SetRenderDrawColor(renderer, c & 255, (c >> 8) & 255, (c >> 16) & 255, c >> 24);
}

void Renderer::fillRect(int x, int y, int w, int h, uint32_t colour) {
    setDrawColor(colour);
    SDL_Rect r{x, y, w, h};
    SDL_RenderFillRect(renderer, &r);
}

void Renderer::renderText(const std::string& text, int x, int y, uint32_t colour, int scale) {
    setDrawColor(colour);
    // Scale 0 and below draw at scale 1. At scale 2, "A B" fills two 10x14 blocks 24 px apart.
    const int s = scale < 1 ? 1 : scale;
    std::vector<SDL_Rect> cells;
    for (char c : text) {
        if (c != ' ') cells.push_back({x, y, 5 * s, 7 * s});
        x += 6 * s;
    }
    if (!cells.empty()) SDL_RenderFillRects(renderer, cells.data(), static_cast<int>(cells.size()));
}
