#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>

class GameState;
class Player;
class Demon;
class Collectibles;
class Camera;
struct Rect;

// Packed colour: red in the lowest byte, then green, blue and alpha.
constexpr uint32_t packColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16) |
           (static_cast<uint32_t>(a) << 24);
}

// The sprite slots, in the order the sprite set builds them.
enum SpriteSlot : int {
    kSpriteStone = 0,
    kSpritePlank = 1,
    kSpriteCover = 2,
    kSpriteLavaA = 3,
    kSpriteLavaB = 4,
    kSpriteCrate = 5,
    kSpriteExit = 6,
    kSpriteHeroStand = 7,
    kSpriteHeroWalkA = 8,
    kSpriteHeroWalkB = 9,
    kSpriteHeroCrouch = 10,
    kSpriteHeroJump = 11,
    kSpriteHeroStandLeft = 12,  // 12..16: 7..11 mirrored
    kSpriteShardA = 17,
    kSpriteShardB = 18,
    kSpriteDemonA = 19,
    kSpriteDemonB = 20,
    kSpritePipFlameA = 21,
    kSpritePipFlameB = 22,
    kSpritePipEmpty = 23,
    kSpriteShardIconA = 24,
    kSpriteShardIconB = 25,
    kSpriteCount = 26,
};

// The game's sprite textures, built once and kept until the SDL renderer goes.
// A slot SDL could not create stays null and its users draw nothing.
struct SpriteSet {
    std::array<SDL_Texture*, kSpriteCount> textures{};
    uint8_t ready = 0;

    void create(SDL_Renderer* renderer);
    SDL_Texture* operator[](int slot) const {
        return slot >= 0 && slot < kSpriteCount ? textures[static_cast<size_t>(slot)] : nullptr;
    }
};

// What one world frame of the renderer reads; built on the stack by the game.
struct FrameState {
    GameState* game = nullptr;
    const Player* player = nullptr;
    const Demon* demon = nullptr;
    const Collectibles* collectibles = nullptr;
    const Camera* camera = nullptr;
    int32_t shardsCollected = 0;
    int32_t totalShards = 0;
    float fade = 0.0f;
    uint8_t playerHidden = 0;
    uint8_t paused = 0;
    uint8_t captured = 0;
};

class Renderer {
public:
    Renderer(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    float clock = 0.0f;  // s; advanced by 1/60 per world frame, never reset
    SpriteSet sprites;

    // The world frame's passes, from the clear to the overlay texts.
    void render(const FrameState& frame);

    // 5x7 bitmap text; scale 0 is the half-size dot grid.
    void renderText(const std::string& text, int x, int y, uint32_t colour, int scale);

    void setDrawColor(uint32_t colour);
    void fillRect(int x, int y, int w, int h, uint32_t colour);
    void fillWorldRect(const Camera& camera, const Rect& world, uint32_t colour);
    void fillCircle(int cx, int cy, int r, uint32_t colour);
    void drawGradient(int x, int y, int w, int h, uint32_t top, uint32_t bottom);
    static void drawTexture(SDL_Renderer* renderer, SDL_Texture* texture, int x, int y, int w, int h);

    // The passes, in the order `render` runs them.
    void drawBackground(const FrameState& frame);
    void drawSkyVeil(const FrameState& frame);
    void drawDemon(const FrameState& frame);
    void drawTiles(const FrameState& frame);
    void drawCollectibles(const FrameState& frame);
    void drawDemonLight(const FrameState& frame);
    void drawPlayer(const FrameState& frame);
    void drawTorchLight(const FrameState& frame);
    void drawCoverZones(const FrameState& frame);
    void drawHud(const FrameState& frame);
    void drawRedLightEdges(const FrameState& frame);
    void drawFade(const FrameState& frame);
    void drawOverlay(const FrameState& frame);
};

// One static ARGB texture with alpha blending from a table of w*h words, row by
// row from the top; null when SDL cannot make it.
SDL_Texture* createArgbTexture(SDL_Renderer* renderer, const uint32_t* pixels, int w, int h);
// The same picture mirrored left to right.
SDL_Texture* createMirroredArgbTexture(SDL_Renderer* renderer, const uint32_t* pixels, int w, int h);
