#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// Rectangles in one colour, sent to SDL as one batched fill. A line goes in as
// the runs of pixels that SDL_RenderDrawLine lights for it, both ends
// included, so a batch of lines blends exactly as one call per line would
// (where two lines share a pixel it is blended twice, as with separate calls).
struct RectBatch {
    std::vector<SDL_Rect> rects;

    // Rectangles without area are dropped: some back ends would draw a
    // rectangle of negative size flipped instead of not at all.
    void add(int x, int y, int w, int h) {
        if (w > 0 && h > 0) rects.push_back({x, y, w, h});
    }
    void addLine(int x1, int y1, int x2, int y2);

    // One fill of every rectangle in (r, g, b, a), then the batch is empty.
    // An empty batch sends nothing.
    void flush(SDL_Renderer* renderer, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
};
