/*
 * Builds and tears down the game object. The constructor logs, sizes the camera's world, opens the
 * first controller, turns the baked logo into a texture and starts audio with the splash sound. It
 * then searches for the window icon, with the mode set to SPLASH. setWindowIcon loads a PNG
 * through stb_image into an SDL surface for the window. The destructor closes the log and resets
 * the editor before the other members are destroyed.
 */
#include "core/GameState.h"

#include <stb_image.h>

#include <cstring>
#include <filesystem>

#include "core/Log.h"
#include "platform/Platform.h"
#include "render/Logo.h"

namespace fs = std::filesystem;

namespace {

// Turns the baked logo into a texture; null when SDL cannot make one.
SDL_Texture* createLogoTexture(SDL_Renderer* sdlRenderer) {
    // Surface rows can be padded past width*4 bytes, so the pixels go in row by row at the
    // surface's pitch rather than as one block.
    std::vector<uint32_t> pixels = buildLogoPixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kLogoWidth, kLogoHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < kLogoHeight; ++y) {
        auto* row = reinterpret_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        std::memcpy(row, &pixels[static_cast<size_t>(y) * kLogoWidth], kLogoWidth * 4);
    }
    SDL_UnlockSurface(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdlRenderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// Any filesystem error counts as not found, since the error_code overload does not throw.
bool fileExists(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

}  // namespace

// The player starts at 30,113 until a stage load places it; the demon is given SDL's millisecond
// tick count.
GameState::GameState(SDL_Window* window, SDL_Renderer* sdlRenderer)
    : player(30.0f, 113.0f), demon(SDL_GetTicks()), renderer(window, sdlRenderer) {
    gameLog("GameState %s init (log %s)", kGameVersion, "OFF");
    camera.setWorldSize(4480.0f, 2180.0f);

    input.openFirstController();
    gameLog("InputManager: controller=%d", input.controller ? 1 : 0);

    logoTexture = createLogoTexture(sdlRenderer);
    // When no texture could be made, logoWidth and logoHeight keep their defaults of 150 and 61.
    if (logoTexture) {
        SDL_SetTextureBlendMode(logoTexture, SDL_BLENDMODE_BLEND);
        logoWidth = kLogoWidth;
        logoHeight = kLogoHeight;
        gameLog("Logo: %dx%d baked pixels loaded", kLogoWidth, kLogoHeight);
    }

    mode = SPLASH;
    splashTimer = 0.0f;
    splashSoundMissing = false;
    clock = 0.0f;

    // Music and the splash sound start only when audio init succeeds; a failed init leaves
    // splashSoundMissing false.
    if (audio.init()) {
        audio.playSong("level1_s1");
        std::string splash = findMusicPath("ravadi-zi-rovo");
        if (!splash.empty())
            audio.playMusicOnce(splash);
        else
            splashSoundMissing = true;
        gameLog("Audio: OK");
    }

    // Window icon: the program's own directory and its parents first.
    bool iconSet = false;
    std::string base = platformProgramDirectory();
    if (!base.empty()) {
        fs::path dir = fs::path(base);
        // A directory path that ends in a separator has no filename, and parent_path then drops
        // only that separator.
        if (!dir.has_filename()) dir = dir.parent_path();
        // At most six directories are tried, the program's own and five parents, stopping early at
        // the root, where parent_path gives the same path or nothing.
        for (int round = 0; round < 6 && !iconSet; ++round) {
            fs::path candidate = dir / "data" / "icon32.png";
            if (fileExists(candidate)) iconSet = setWindowIcon(candidate.string());
            if (iconSet) break;
            fs::path parent = dir.parent_path();
            if (parent == dir || parent.empty()) break;
            dir = parent;
        }
    }
    // As a last resort, the icon path is taken relative to the working directory.
    if (!iconSet) setWindowIcon("data/icon32.png");
}

bool GameState::setWindowIcon(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // Four channels are forced, so each row is exactly w*4 bytes whatever the PNG holds.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        // Nothing to copy the pixels into: the icon was not set.
        stbi_image_free(pixels);
        return false;
    }
    for (int y = 0; y < h; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    pixels + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4);
    SDL_SetWindowIcon(renderer.window, surface);
    SDL_FreeSurface(surface);
    gameLog("Window icon set: %s (%dx%d)", path.c_str(), w, h);
    stbi_image_free(pixels);
    return true;
}

GameState::~GameState() {
    gameLog("Shutdown");
    CloseLog();
    editor.reset();
    // The remaining members go in reverse order: the controller is closed and
    // the audio device paused, given 50 ms and closed by their own destructors.
}
