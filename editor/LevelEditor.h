#pragma once

#include <SDL.h>

// Placeholder until the editor session lands.
class LevelEditor {
public:
    LevelEditor(SDL_Renderer*, SDL_Window*) {}
    virtual ~LevelEditor() = default;
    // Placeholder: the editor's own loop; returns false when the session ends.
    bool run(int) { return false; }
};
