#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "editor/FilePrompt.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"
#include "tests/EditorEvents.h"
#include "tests/EditorSurface.h"
#include "tests/support/Headless.h"

// An editor on the headless 1280x720 surface in a temporary working folder,
// driven the way the dispatcher drives an open dialog: every event goes
// through `LevelEditor::handleEvent`.
struct DialogTest : ::testing::Test, EditorSurface {
    testsupport::TempWorkDir dir;
    LevelEditor ed{w.renderer, w.window};

    DialogTest() {
        ed.clock = [] { return 0.0; };
        unsetenv(kFilePromptScriptVar);
    }
    ~DialogTest() override { unsetenv(kFilePromptScriptVar); }

    void key(SDL_Keycode k) { ed.handleEvent(editortest::key(k)); }
    void keys(SDL_Keycode k, int times) {
        for (int i = 0; i < times; ++i) key(k);
    }
    // One text-input event holding `text` (at most 31 bytes).
    void textEvent(const std::string& text) { ed.handleEvent(editortest::text(text.c_str())); }
    // Typing: one text-input event per character.
    void type(const std::string& text) {
        for (char c : text) textEvent(std::string(1, c));
    }
    void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        ed.handleEvent(editortest::press(x, y, button));
        ed.handleEvent(editortest::release(x, y, button));
    }
};
