#pragma once

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "editor/FilePrompt.h"
#include "editor/LevelEditor.h"
#include "tests/EditorBench.h"

// Synthetic SDL events handed straight to an editor's dispatcher.
namespace editortest {

inline SDL_Event motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

inline SDL_Event button(Uint32 type, int x, int y, Uint8 which) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    e.button.clicks = 1;
    return e;
}
inline SDL_Event press(int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return button(SDL_MOUSEBUTTONDOWN, x, y, which);
}
inline SDL_Event release(int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    return button(SDL_MOUSEBUTTONUP, x, y, which);
}

inline SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

inline SDL_Event text(const char* typed) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, typed, sizeof e.text.text);
    return e;
}

inline SDL_Event wheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// A full click: press and release at one point.
inline void click(LevelEditor& ed, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
    ed.handleEvent(press(x, y, which));
    ed.handleEvent(release(x, y, which));
}

// Answers for the file prompts and the unsaved-changes question, one a line;
// the variable is cleared again with the script.
struct PromptScript {
    explicit PromptScript(const std::string& answers = "") { setenv(kFilePromptScriptVar, answers.c_str(), 1); }
    ~PromptScript() { unsetenv(kFilePromptScriptVar); }
    PromptScript(const PromptScript&) = delete;
    PromptScript& operator=(const PromptScript&) = delete;
    std::string left() const {
        const char* rest = std::getenv(kFilePromptScriptVar);
        return rest ? rest : "";
    }
};

// An editor with a window of the editor's size, in a temporary working
// folder that holds a "data" folder, its log open there.
struct WindowedEditor {
    testsupport::TempWorkDir dir;
    testsupport::HeadlessWindow window{1280, 720};
    LevelEditor editor{window.renderer, window.window};
    WindowedEditor() {
        std::filesystem::create_directory("data");
        SDL_RenderSetLogicalSize(window.renderer, 1280, 720);
        openEditorLog();
    }
    ~WindowedEditor() {
        closeEditorLog();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_SetModState(KMOD_NONE);
    }
    WindowedEditor(const WindowedEditor&) = delete;
    WindowedEditor& operator=(const WindowedEditor&) = delete;
};

}  // namespace editortest
