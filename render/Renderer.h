#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

// Packed colour: red in the lowest byte, then green, blue and alpha.
constexpr uint32_t packColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
           (static_cast<uint32_t>(a) << 24);
}

// Placeholder until the renderer core lands.
class Renderer {
public:
    Renderer(SDL_Window* window, SDL_Renderer* renderer) : window(window), renderer(renderer) {}
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    float clock = 0.0f;

    // Placeholder: each visible character is a solid cell of 5x7 at the scale.
    void renderText(const std::string& text, int x, int y, uint32_t colour, int scale);
    void setDrawColor(uint32_t colour);
    void fillRect(int x, int y, int w, int h, uint32_t colour);
};
