#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/InputManager.h"
#include "core/Progress.h"
#include "core/StageFile.h"
#include "core/TutorialHints.h"
#include "tests/VirtualPad.h"

// Every hint the game ships, in the stage files and in the built-in level,
// names only keys and buttons that do what it says: each control a hint
// lists is pressed on a real input manager (with a virtual pad) and must
// give the action the hint teaches with it.

namespace {

enum class Action { Walk, Jump, Run, Crouch };

// The verbs a hint teaches a control with.
struct Verb {
    const char* word;
    Action action;
};
const Verb kVerbs[] = {
    {"WALK", Action::Walk}, {"MOVE", Action::Walk},   {"JUMP", Action::Jump},     {"RUN", Action::Run},
    {"SPRINT", Action::Run}, {"CROUCH", Action::Crouch}, {"HIDE", Action::Crouch},
};

// One press a control name stands for.
struct Press {
    enum Kind { Key, Button, StickX, StickY } kind;
    int code;  // scancode, pad button, or the stick's travel
};

// The names a hint may give a control. A key cluster named for walking
// (the arrows, WASD) means its left and right keys. A single letter is that
// letter's key and needs no row.
struct ControlName {
    const char* name;
    std::vector<Press> presses;
};
const ControlName kControlNames[] = {
    {"SHIFT", {{Press::Key, SDL_SCANCODE_LSHIFT}, {Press::Key, SDL_SCANCODE_RSHIFT}}},
    {"SPACE", {{Press::Key, SDL_SCANCODE_SPACE}}},
    {"UP", {{Press::Key, SDL_SCANCODE_UP}}},
    {"UP ARROW", {{Press::Key, SDL_SCANCODE_UP}}},
    {"DOWN", {{Press::Key, SDL_SCANCODE_DOWN}}},
    {"DOWN ARROW", {{Press::Key, SDL_SCANCODE_DOWN}}},
    {"ARROWS", {{Press::Key, SDL_SCANCODE_LEFT}, {Press::Key, SDL_SCANCODE_RIGHT}}},
    {"ARROW KEYS", {{Press::Key, SDL_SCANCODE_LEFT}, {Press::Key, SDL_SCANCODE_RIGHT}}},
    {"WASD", {{Press::Key, SDL_SCANCODE_A}, {Press::Key, SDL_SCANCODE_D}}},
    {"LEFT STICK", {{Press::StickX, -20000}, {Press::StickX, 20000}}},
    {"LEFT STICK DOWN", {{Press::StickY, 20000}}},
    {"D-PAD", {{Press::Button, SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {Press::Button, SDL_CONTROLLER_BUTTON_DPAD_RIGHT}}},
    {"D-PAD DOWN", {{Press::Button, SDL_CONTROLLER_BUTTON_DPAD_DOWN}}},
    {"A BUTTON", {{Press::Button, SDL_CONTROLLER_BUTTON_A}}},
    {"B BUTTON", {{Press::Button, SDL_CONTROLLER_BUTTON_B}}},
    {"X BUTTON", {{Press::Button, SDL_CONTROLLER_BUTTON_X}}},
    {"Y BUTTON", {{Press::Button, SDL_CONTROLLER_BUTTON_Y}}},
    {"SHOULDER BUTTON",
     {{Press::Button, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}, {Press::Button, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}}},
    {"A SHOULDER BUTTON",
     {{Press::Button, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}, {Press::Button, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER}}},
};

// Words that only ever name a control; a lone letter does too, but for "A"
// and "I", which are words.
bool isControlWord(const std::string& w) {
    static const char* const kWords[] = {"SHIFT", "SPACE", "BUTTON", "BUTTONS", "STICK", "D-PAD", "ARROW",
                                         "ARROWS", "WASD",  "KEY",    "KEYS",    "SHOULDER", "TRIGGER", "CTRL"};
    for (const char* k : kWords)
        if (w == k) return true;
    return w.size() == 1 && w[0] >= 'B' && w[0] <= 'Z' && w != "I";
}

std::vector<std::string> split(const std::string& text, const std::string& separators) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text) {
        if (separators.find(c) != std::string::npos) {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// "SHIFT, UP/W OR A BUTTON" -> {"SHIFT", "UP", "W", "A BUTTON"}.
std::vector<std::string> controlList(std::string text) {
    if (!text.empty() && text.back() == '.') text.pop_back();
    for (const char* lead : {"HOLD ", "PRESS "})
        if (text.rfind(lead, 0) == 0) text = text.substr(std::string(lead).size());
    std::string joined;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '/' || text[i] == ',') {
            joined += '|';
        } else if (text.compare(i, 4, " OR ") == 0) {
            joined += '|';
            i += 2;
        } else {
            joined += text[i];
        }
    }
    std::vector<std::string> names;
    for (const std::string& part : split(joined, "|")) {
        const std::string name = trim(part);
        if (!name.empty()) names.push_back(name);
    }
    return names;
}

const std::vector<Press>* pressesOf(const std::string& name, std::vector<Press>& letter) {
    for (const ControlName& c : kControlNames)
        if (name == c.name) return &c.presses;
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        letter = {{Press::Key, SDL_GetScancodeFromName(name.c_str())}};
        return &letter;
    }
    return nullptr;
}

std::vector<Action> verbsIn(const std::string& text) {
    std::vector<Action> actions;
    for (const std::string& w : split(text, " ,.:;-!?/"))
        for (const Verb& v : kVerbs)
            if (w == v.word) actions.push_back(v.action);
    return actions;
}

bool gives(const PlayerInput& in, Action a) {
    switch (a) {
        case Action::Walk: return in.left || in.right;
        case Action::Jump: return in.jumpPressed && in.jumpHeld;
        case Action::Run: return in.run;
        case Action::Crouch: return in.down;
    }
    return false;
}

struct Hint {
    std::string where;
    std::string lines[3];
};

// The shipped hints: every scroll of the four stage files, and every
// built-in scroll as a keyboard player and as a pad player reads it.
std::vector<Hint> shippedHints() {
    std::vector<Hint> hints;
    for (int n = 1; n <= 4; ++n) {
        auto stage = std::make_unique<StageData>();
        const std::string path = std::string(DREVIN_SOURCE_DIR) + "/data/1-" + std::to_string(n) + ".dat";
        EXPECT_TRUE(loadStageFile(path, *stage)) << path;
        for (const ScrollDef& s : stage->scrolls)
            hints.push_back({"1-" + std::to_string(n) + " " + s.id, {s.line1, s.line2, s.line3}});
    }
    for (const bool pad : {false, true})
        for (int stage = 0; stage < 4; ++stage)
            for (const HintScroll& s : tutorialHintsFor(stage, getDifficultyPreset(0), pad))
                hints.push_back({std::string("built-in ") + (pad ? "pad " : "keyboard ") + s.id,
                                 {s.line1, s.line2, s.line3}});
    return hints;
}

}  // namespace

TEST(ShippedHints, NameOnlyKeysAndButtonsThatDoWhatTheySay) {
    testsupport::VirtualPad pad;
    ASSERT_GE(pad.index, 0) << SDL_GetError();
    InputManager input;
    ASSERT_TRUE(input.openController(pad.index));
    auto press = [&](const Press& p) {
        input.beginFrame();
        SDL_Event e{};
        switch (p.kind) {
            case Press::Key:
                e.type = SDL_KEYDOWN;
                e.key.keysym.scancode = static_cast<SDL_Scancode>(p.code);
                break;
            case Press::Button:
                e.type = SDL_CONTROLLERBUTTONDOWN;
                e.cbutton.which = input.instanceId;
                e.cbutton.button = static_cast<Uint8>(p.code);
                break;
            case Press::StickX:
            case Press::StickY:
                e.type = SDL_CONTROLLERAXISMOTION;
                e.caxis.which = input.instanceId;
                e.caxis.axis = p.kind == Press::StickX ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY;
                e.caxis.value = static_cast<Sint16>(p.code);
                break;
        }
        input.handleEvent(e);
        return input.getPlayerInput();
    };

    int lists = 0;
    for (const Hint& h : shippedHints()) {
        for (int k = 0; k < 3; ++k) {
            const std::string& line = h.lines[k];
            bool namesControl = false;
            for (const std::string& w : split(line, " ,.:/")) namesControl |= isControlWord(w);
            if (!namesControl) continue;
            SCOPED_TRACE(h.where + ": \"" + line + "\"");
            // Either "RUN: HOLD SHIFT OR ..." or a bare list, taught by the
            // verbs of the hint's other lines.
            std::vector<Action> actions;
            std::string list = line;
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                actions = verbsIn(line.substr(0, colon));
                list = line.substr(colon + 1);
            } else {
                for (int j = 0; j < 3; ++j)
                    if (j != k)
                        for (Action a : verbsIn(h.lines[j])) actions.push_back(a);
            }
            ASSERT_FALSE(actions.empty()) << "names a control but no action for it";
            ++lists;
            for (const std::string& name : controlList(trim(list))) {
                std::vector<Press> letter;
                const std::vector<Press>* presses = pressesOf(name, letter);
                ASSERT_NE(presses, nullptr) << "\"" << name << "\" is no control name the game has";
                for (const Press& p : *presses) {
                    const PlayerInput in = press(p);
                    bool does = false;
                    for (Action a : actions) does |= gives(in, a);
                    EXPECT_TRUE(does) << "\"" << name << "\" does not do what the hint says";
                }
            }
        }
    }
    // The stage files' walk, jump and run lines and the built-in move, jump
    // and crouch lines were all looked at.
    EXPECT_GE(lists, 3 + 2 * 5);
}
