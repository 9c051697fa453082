#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// A 320x180 target texture on a headless software renderer; the logical size
// maps one logical pixel to one target pixel. Pixels read back as 0xRRGGBB;
// the last clear colour is the background that `changed` compares against.
struct RenderTarget {
    explicit RenderTarget(SDL_Renderer* r, uint8_t red = 0, uint8_t green = 0, uint8_t blue = 0) : renderer(r) {
        texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 320, 180);
        SDL_SetRenderTarget(r, texture);
        SDL_RenderSetLogicalSize(r, 320, 180);
        clear(red, green, blue);
    }
    ~RenderTarget() {
        SDL_SetRenderTarget(renderer, nullptr);
        if (texture) SDL_DestroyTexture(texture);
    }
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void clear(uint8_t r, uint8_t g, uint8_t b) {
        background = (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, r, g, b, 255);
        SDL_RenderClear(renderer);
    }

    // Reads the whole target; call after drawing, before `at`.
    void read() {
        pixels.assign(320 * 180, 0);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 320 * 4);
    }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * 320 + x)] & 0xFFFFFFu; }
    bool changed(int x, int y) const { return at(x, y) != background; }
    // Pixels that differ from the background inside [x0, x1) x [y0, y1).
    int changedIn(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0 < 0 ? 0 : y0; y < y1 && y < 180; ++y)
            for (int x = x0 < 0 ? 0 : x0; x < x1 && x < 320; ++x) n += changed(x, y) ? 1 : 0;
        return n;
    }
    int changedAll() const { return changedIn(0, 0, 320, 180); }

    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    uint32_t background = 0;
    std::vector<uint32_t> pixels;
};

// RGB as read back: 0xRRGGBB.
constexpr uint32_t rgb(uint8_t r, uint8_t g, uint8_t b) {
    return (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) | b;
}
inline int red(uint32_t c) { return static_cast<int>((c >> 16) & 255); }
inline int green(uint32_t c) { return static_cast<int>((c >> 8) & 255); }
inline int blue(uint32_t c) { return static_cast<int>(c & 255); }

// `dst` with (r, g, b) blended over it at alpha a.
inline uint32_t over(uint32_t dst, int r, int g, int b, int a) {
    auto mix = [a](int src, int d) { return static_cast<uint8_t>((src * a + d * (255 - a)) / 255); };
    return rgb(mix(r, red(dst)), mix(g, green(dst)), mix(b, blue(dst)));
}

// Every channel within `tolerance` of the wanted colour: SDL rounds its
// blending a little differently from `over`.
inline bool near(uint32_t got, uint32_t want, int tolerance = 2) {
    return std::abs(red(got) - red(want)) <= tolerance && std::abs(green(got) - green(want)) <= tolerance &&
           std::abs(blue(got) - blue(want)) <= tolerance;
}

// Art review sheets: writes w x h ARGB pixels to /tmp/<name>.bmp and, next to
// it, a PNG enlarged `zoom` percent without smoothing; false when the BMP
// cannot be written.
inline bool writeSheet(std::vector<uint32_t>& pixels, int w, int h, const std::string& name, int zoom) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    const std::string bmp = "/tmp/" + name + ".bmp";
    const bool saved = s && SDL_SaveBMP(s, bmp.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!saved) return false;
    const std::string convert = "convert " + bmp + " -filter point -resize " + std::to_string(zoom) + "% /tmp/" +
                                name + ".png";
    [[maybe_unused]] const int rc = std::system(convert.c_str());
    return true;
}

// The same for the renderer's current target, read back whole (w x h).
inline bool writeTargetSheet(SDL_Renderer* r, int w, int h, const std::string& name, int zoom) {
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return writeSheet(pixels, w, h, name, zoom);
}
