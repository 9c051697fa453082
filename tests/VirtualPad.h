#pragma once

#include <SDL.h>

namespace testsupport {

// A virtual pad that SDL reports as a game controller.
struct VirtualPad {
    VirtualPad() {
        // The hidden test window never has focus; pad events must still come.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        SDL_PumpEvents();
        if (index >= 0) instanceId = SDL_JoystickGetDeviceInstanceID(index);
    }
    ~VirtualPad() { detach(); }
    void detach() {
        if (joystick) SDL_JoystickClose(joystick);
        joystick = nullptr;
        if (instanceId >= 0) {
            for (int i = 0; i < SDL_NumJoysticks(); ++i)
                if (SDL_JoystickGetDeviceInstanceID(i) == instanceId) SDL_JoystickDetachVirtual(i);
            instanceId = -1;
            SDL_PumpEvents();
        }
    }
    // Our own handle on the device, to set its buttons and axes.
    SDL_Joystick* handle() {
        for (int i = 0; !joystick && i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instanceId) joystick = SDL_JoystickOpen(i);
        return joystick;
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(handle(), b, down ? 1 : 0);
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
    }
    void axis(SDL_GameControllerAxis a, Sint16 value) {
        SDL_JoystickSetVirtualAxis(handle(), a, value);
        SDL_JoystickUpdate();
        SDL_GameControllerUpdate();
    }
    int index = -1;
    SDL_JoystickID instanceId = -1;
    SDL_Joystick* joystick = nullptr;
};

}  // namespace testsupport
