#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "editor/LevelEditor.h"
#include "editor/UiKit.h"
#include "platform/FilePrompt.h"
#include "tests/support/Headless.h"

// An editor on a headless 1280x720 surface in a temporary working folder,
// driven the way the dispatcher drives an open dialog: every event goes
// through `LevelEditor::handleEvent`.
struct DialogTest : ::testing::Test {
    testsupport::TempWorkDir dir;
    testsupport::HeadlessWindow window{1280, 720};
    LevelEditor ed{window.renderer, window.window};

    DialogTest() {
        SDL_RenderSetLogicalSize(window.renderer, 1280, 720);
        ed.clock = [] { return 0.0; };
        unsetenv(kFilePromptScriptVar);
    }
    ~DialogTest() override { unsetenv(kFilePromptScriptVar); }

    void key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = k;
        ed.handleEvent(e);
    }
    void keys(SDL_Keycode k, int times) {
        for (int i = 0; i < times; ++i) key(k);
    }
    // One text-input event holding `text` (at most 31 bytes).
    void textEvent(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text.c_str(), sizeof e.text.text - 1);
        ed.handleEvent(e);
    }
    // Typing: one text-input event per character.
    void type(const std::string& text) {
        for (char c : text) textEvent(std::string(1, c));
    }
    void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        ed.handleEvent(e);
        e.type = SDL_MOUSEBUTTONUP;
        ed.handleEvent(e);
    }

    void clear(uint32_t colour = packColor(0, 0, 0)) {
        SDL_SetRenderDrawColor(window.renderer, colorR(colour), colorG(colour), colorB(colour), 255);
        SDL_RenderClear(window.renderer);
    }
    // Packed colour with alpha 255, as the kit's colours are written.
    uint32_t at(int x, int y) const {
        Uint32 p = 0;
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(window.renderer, &r, SDL_PIXELFORMAT_ABGR8888, &p, 4);
        return p | 0xFF000000u;
    }
    std::vector<uint32_t> area(int x, int y, int w, int h) const {
        std::vector<uint32_t> px(static_cast<size_t>(w * h));
        const SDL_Rect r{x, y, w, h};
        SDL_RenderReadPixels(window.renderer, &r, SDL_PIXELFORMAT_ABGR8888, px.data(), w * 4);
        return px;
    }
    // Whether `text` drawn at (x, y) in `colour` over `background` looks
    // exactly like what is on the surface there now.
    bool showsText(const std::string& text, int x, int y, uint32_t colour, uint32_t background) {
        const int w = uiTextWidth(text);
        const auto drawn = area(x, y, w, 7);
        uiFillRect(window.renderer, x, y, w, 7, background);
        uiDrawText(window.renderer, text, x, y, colour);
        return drawn == area(x, y, w, 7);
    }
};
