#pragma once

#include <SDL.h>

// Placeholder until the editor session lands.
class LevelEditor {
public:
    LevelEditor(SDL_Renderer*, SDL_Window*) {}
    virtual ~LevelEditor() = default;
};
