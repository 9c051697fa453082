#pragma once

#include <SDL.h>

#include "core/Player.h"

// Keyboard and one game controller as held and pressed flags. The game reads
// them once per event pass through the merge into a PlayerInput.
class InputManager {
public:
    InputManager() = default;
    ~InputManager();
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;

    // Updates the flags; true for the events it consumed (mapped keys,
    // controller and joystick events).
    bool handleEvent(const SDL_Event& e);
    // The merge of keys, buttons and stick; leaves jumpPressed set.
    PlayerInput getPlayerInput() const;
    // Clears every held and pressed flag (focus loss, countdown end, resume).
    void beginFrame();
    // Clears what a held key could carry onto the next screen after a menu
    // cursor move: keyboard and button flags and the stick's left and right.
    // The stick's down flag and the two one-shot flags are kept.
    void clearHeldForMenus();

    void openFirstController();
    bool openController(int index);
    void closeController();
    bool ownsController(SDL_JoystickID id) const;

    bool keyLeft = false;
    bool keyRight = false;
    bool keyDown = false;
    bool keyRun = false;
    bool keyJump = false;
    bool padJump = false;
    bool padX = false;
    bool padRun = false;
    bool padLeft = false;
    bool padRight = false;
    bool padDown = false;
    bool padUp = false;
    bool stickLeft = false;
    bool stickRight = false;
    bool stickDown = false;
    bool jumpPressed = false;  // one event pass
    bool startBack = false;    // until the event pass acts on it
    SDL_GameController* controller = nullptr;
    SDL_JoystickID instanceId = -1;

private:
    void setKey(SDL_Scancode code, bool down, bool repeat);
    void setButton(int button, bool down);
};

// Stick travel beyond which a direction counts (SDL axis range is +-32767).
constexpr int kStickThreshold = 10000;
