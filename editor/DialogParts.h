#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/LevelEditor.h"

// Small pieces the property dialogs share: click areas, reading typed
// numbers, and the typing filters for text the stage file cannot carry.

// A drawn control's rectangle; clicks are tested against exactly this.
struct DialogBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Whether `i` names an element of `list`: edit indices and menu targets
// outlive the lists they index (undo, a delete elsewhere).
template <typename T>
bool validIndex(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size());
}

// The dialogs act on left button presses only.
inline bool isLeftPress(const SDL_Event& e) {
    return e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT;
}

inline bool isKey(const SDL_Event& e, SDL_Keycode key) {
    return e.type == SDL_KEYDOWN && e.key.keysym.sym == key;
}

// The number at the start of `text`, as a stream would read it: false when
// no number starts there (the caller then keeps its value).
bool readLeadingNumber(const std::string& text, double& out);

// printf-style formatting of one number.
std::string formatNumber(const char* format, double value);

// Removes the last byte; an empty text stays empty.
inline void dropLastByte(std::string& text) {
    if (!text.empty()) text.pop_back();
}

// What the stage file can carry: every record is one line; ids and music
// names are single words in it, and a scroll's lines are split at bars. The
// typing filters and the commits both decide by these. A blank is what the
// stage file's reader splits values at.
inline bool isLineBreak(char c) { return c == '\n' || c == '\r'; }
inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || isLineBreak(c); }
inline bool isBarOrLineBreak(char c) { return c == '|' || isLineBreak(c); }
// ASCII control characters, whatever the C locale says.
inline bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// Appends `typed` to `text` without the characters `refuse` names; returns
// false when it dropped any of those. Control characters (a tab, an escape)
// are never typed text: they are dropped as well, without a refusal.
bool appendAllowed(std::string& text, const char* typed, bool (*refuse)(char));

// Whether `text` holds any character `refuse` names (text that did not come
// through a typing filter: an opener's, a file prompt's).
bool holdsAny(const std::string& text, bool (*refuse)(char));

// Why a dialog refused text, as its field shows it.
constexpr const char* kRefusedBlankInId = "No blanks in an id";
constexpr const char* kRefusedBlankInMusic = "No blanks in a music name";
constexpr const char* kRefusedControlInMusic = "No control characters in a music name";
constexpr const char* kRefusedBarInLine = "No bars or line breaks";
constexpr const char* kRefusedLineBreak = "One line only";

// s: the longest a demon trigger's timer runs, and what a stage file keeps.
constexpr float kMaxTriggerSeconds = 99999.0f;

// Typed trigger seconds as the dialog shows them and its commit stores them.
inline float triggerSecondsWithin(double typed) {
    return static_cast<float>(std::clamp(typed, 1.0, static_cast<double>(kMaxTriggerSeconds)));
}

// The Stage Settings field that Tab moves to from `field` (StageSettingsDialog.cpp).
int nextStageSettingsField(int field, bool bossPresent);

// Deleting an object: one undo step, then list[index] goes. False, and no
// undo step, when the index names nothing.
template <class T>
bool eraseWithUndo(LevelEditor& editor, std::vector<T>& list, int index) {
    if (!validIndex(list, index)) return false;
    editor.pushUndo();
    list.erase(list.begin() + index);
    return true;
}

// A Delete button's erase; the edit index is -1 afterwards.
template <class T>
bool deleteEdited(LevelEditor& editor, std::vector<T>& list, int32_t& index) {
    const bool exists = eraseWithUndo(editor, list, index);
    index = -1;
    return exists;
}
