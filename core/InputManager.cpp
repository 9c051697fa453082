/*
 * Turns SDL keyboard and controller events into held flags plus a one-shot jump press, merged into
 * a PlayerInput on request. Key events pass through setKey, the owned pad's buttons through
 * setButton, and its left-stick axes set the stick flags directly. At most one pad is held, known
 * by its joystick instance id, which ownsController checks on every controller event. Besides
 * key-up and button-up events, only beginFrame, clearHeldForMenus and a pad's removal clear flags.
 */
#include "core/InputManager.h"

InputManager::~InputManager() {
    if (controller) SDL_GameControllerClose(controller);
    controller = nullptr;
    instanceId = -1;
}

// Two keys drive each action, so releasing either clears it even while the other is still down.
// Only a first, non-repeated jump key press raises jumpPressed, while keyJump stays true as long
// as the key is held.
void InputManager::setKey(SDL_Scancode code, bool down, bool repeat) {
    switch (code) {
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT: keyLeft = down; break;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT: keyRight = down; break;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN: keyDown = down; break;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: keyRun = down; break;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_Z:
        case SDL_SCANCODE_SPACE:
        case SDL_SCANCODE_UP:
            keyJump = down;
            if (down && !repeat) jumpPressed = true;
            break;
        default: break;
    }
}

// Either face button counts as jump, and every down event raises jumpPressed, with no repeat test
// as for keys.
void InputManager::setButton(int button, bool down) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_B:
            padJump = down;
            if (down) jumpPressed = true;
            break;
        case SDL_CONTROLLER_BUTTON_X: padX = down; break;
        case SDL_CONTROLLER_BUTTON_BACK:
        case SDL_CONTROLLER_BUTTON_START: startBack = down; break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: padRun = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: padUp = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: padDown = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: padLeft = down; break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: padRight = down; break;
        default: break;
    }
}

namespace {
// Exactly the keys setKey acts on; handleEvent returns true for these and false for any other key.
bool isMappedKey(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_A: case SDL_SCANCODE_D: case SDL_SCANCODE_S: case SDL_SCANCODE_W:
        case SDL_SCANCODE_Z: case SDL_SCANCODE_SPACE: case SDL_SCANCODE_RIGHT: case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_DOWN: case SDL_SCANCODE_UP: case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT:
            return true;
        default: return false;
    }
}
}  // namespace

bool InputManager::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // A repeat changes no flag but is still consumed for a mapped key, so holding jump
            // yields one jumpPressed.
            if (e.key.repeat) return isMappedKey(e.key.keysym.scancode);
            setKey(e.key.keysym.scancode, true, false);
            return isMappedKey(e.key.keysym.scancode);
        case SDL_KEYUP:
            setKey(e.key.keysym.scancode, false, false);
            return isMappedKey(e.key.keysym.scancode);
        case SDL_WINDOWEVENT:
            // Losing focus drops every held and pressed flag, so nothing held stays in effect
            // while the window is in the background.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) beginFrame();
            return false;
        case SDL_CONTROLLERAXISMOTION:
            if (ownsController(e.caxis.which)) {
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                    // One value sets both directions: with the threshold at 10000, -15000 gives
                    // left only, 4000 neither and 12000 right only. On the vertical axis only the
                    // downward, positive half is tracked.
                    stickLeft = e.caxis.value < -kStickThreshold;
                    stickRight = e.caxis.value > kStickThreshold;
                } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                    stickDown = e.caxis.value > kStickThreshold;
                }
            }
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (ownsController(e.cbutton.which)) setButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index, not an instance id, so it goes to
            // openController; a second pad is ignored while one is held.
            if (!controller) openController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here `which` is the instance id. Losing the owned pad clears every flag, so a button
            // or stick held at removal does not stay pressed.
            if (ownsController(e.cdevice.which)) {
                SDL_GameControllerClose(controller);
                controller = nullptr;
                instanceId = -1;
                beginFrame();
                SDL_Log("InputManager: controller disconnected");
            }
            return true;
        case SDL_CONTROLLERDEVICEREMAPPED:
        case SDL_JOYAXISMOTION:
        case SDL_JOYHATMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_JOYBALLMOTION:
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            return true;
        default: return false;
    }
}

// Keys, pad and stick are ORed per direction; run comes only from Shift and the shoulder buttons.
// Only beginFrame clears jumpPressed, so it stays set across reads until then.
PlayerInput InputManager::getPlayerInput() const {
    PlayerInput in;
    in.left = keyLeft || padLeft || stickLeft;
    in.right = keyRight || padRight || stickRight;
    in.jumpPressed = jumpPressed;
    in.jumpHeld = keyJump || padJump;
    in.down = keyDown || padDown || stickDown;
    in.run = keyRun || padRun;
    return in;
}

void InputManager::beginFrame() {
    keyLeft = keyRight = keyDown = keyRun = keyJump = false;
    padJump = padX = padRun = padLeft = padRight = padDown = padUp = false;
    stickLeft = stickRight = stickDown = false;
    jumpPressed = startBack = false;
}

void InputManager::clearHeldForMenus() {
    keyLeft = keyRight = keyDown = keyRun = keyJump = false;
    padJump = padX = padRun = padLeft = padRight = padDown = padUp = false;
    stickLeft = stickRight = false;
}

// Takes device indices in order and keeps the first that is a game controller and opens; if none
// opens, no pad is held.
void InputManager::openFirstController() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        if (openController(i)) return;
    }
}

bool InputManager::openController(int index) {
    SDL_GameController* pad = SDL_GameControllerOpen(index);
    if (!pad) return false;  // a pad that will not open is ignored
    controller = pad;
    // Later events name the pad by this instance id, not by the index used to open it, so it is
    // kept for ownsController.
    instanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    SDL_Log("InputManager: opened controller %d: %s (joystick ID %d)", index, SDL_GameControllerName(pad),
            static_cast<int>(instanceId));
    return true;
}

void InputManager::closeController() {
    if (controller) SDL_GameControllerClose(controller);
    controller = nullptr;
    instanceId = -1;
}

// The null test matters: with no pad held, instanceId is -1 and must match no event.
bool InputManager::ownsController(SDL_JoystickID id) const { return controller != nullptr && id == instanceId; }
