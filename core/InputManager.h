#pragma once

#include <SDL.h>

// Placeholder until input lands: the controller handle and its id.
class InputManager {
public:
    SDL_GameController* controller = nullptr;
    SDL_JoystickID controllerId = -1;
    // Keyboard, button and stick left/right flags (menu cursor moves).
    void clearHeldForMenus() {}
    // Every held and pressed flag.
    void clearAll() {}
    ~InputManager() {
        if (controller) SDL_GameControllerClose(controller);
    }
};
