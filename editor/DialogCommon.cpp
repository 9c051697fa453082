#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "editor/DialogParts.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"

// What every property dialog shares: the keys that act the same in all of
// them, closing, the dim behind the open dialog, and the typing helpers.

namespace {

// Tab moves the focus on without wrapping; past the last field nothing is
// focused. The focus stops counting here.
constexpr int kFocusPastEnd = 100;

}  // namespace

bool readLeadingNumber(const std::string& text, double& out) {
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    // Only plain decimal numbers: no "inf", "nan" or hex forms.
    const char* digits = (*begin == '+' || *begin == '-') ? begin + 1 : begin;
    if (!std::isdigit(static_cast<unsigned char>(*digits)) && *digits != '.') return false;
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin) return false;
    out = v;
    return true;
}

std::string formatNumber(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

bool appendAllowed(std::string& text, const char* typed, bool (*refuse)(char)) {
    bool all = true;
    for (const char* c = typed; *c; ++c) {
        if (refuse(*c))
            all = false;
        else if (!isControl(*c))
            text += *c;
    }
    return all;
}

bool holdsAny(const std::string& text, bool (*refuse)(char)) {
    return std::any_of(text.begin(), text.end(), refuse);
}

void LevelEditor::handleDialogEvent(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN) {
        switch (e.key.keysym.sym) {
            case SDLK_ESCAPE:  // every dialog's CANCEL
                closeDialog();
                return;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                confirmDialog();
                return;
            case SDLK_TAB:
                advanceDialogFocus();
                return;
            default: break;
        }
    }
    switch (dialog) {
        case DIALOG_SCROLL: scrollDialogEvent(e); break;
        case DIALOG_SHARD: shardDialogEvent(e); break;
        case DIALOG_STAGE_SETTINGS: stageSettingsDialogEvent(e); break;
        case DIALOG_MOVING_PLATFORM: movingPlatformDialogEvent(e); break;
        case DIALOG_DEMON_TRIGGER: demonTriggerDialogEvent(e); break;
        case DIALOG_ENEMY: enemyDialogEvent(e); break;
        default: break;
    }
}

void LevelEditor::confirmDialog() {
    // A commit that refuses its buffers (text the stage file cannot carry)
    // says why in the status line, and the dialog stays open to put it right.
    bool stored = true;
    switch (dialog) {
        case DIALOG_SCROLL: stored = commitScroll(); break;
        case DIALOG_SHARD: stored = commitShard(); break;
        case DIALOG_STAGE_SETTINGS: stored = commitStageProps(); break;
        case DIALOG_MOVING_PLATFORM: commitMovingPlatform(); break;
        // These refuse nothing: false only means the object is gone.
        case DIALOG_DEMON_TRIGGER: commitDemonTrigger(); break;
        case DIALOG_ENEMY: commitEnemy(); break;
        default: break;
    }
    if (stored) closeDialog();
}

void LevelEditor::closeDialog() {
    dialog = DIALOG_NONE;
    // No dialog's object outlives it: the next one opened for the same kind
    // names its own, or none for a new object.
    scrollEditIndex = platformEditIndex = triggerEditIndex = enemyEditIndex = -1;
    dialogRefusal.clear();
    // The press that closed the dialog must not paint when the mouse moves on.
    leftHeld = rightHeld = false;
}

void LevelEditor::advanceDialogFocus() {
    dialogRefusal.clear();
    if (dialog == DIALOG_STAGE_SETTINGS) {
        setStageSettingsFocus(std::min(nextStageSettingsField(focus, bossPresent), kFocusPastEnd));
        return;
    }
    focus = std::min(focus + 1, kFocusPastEnd);
}

void LevelEditor::finishDialogDelete(bool deleted, const std::string& status) {
    closeDialog();
    if (!deleted) return;
    dirty = true;
    minimapDirty = true;
    setStatus(status, true);
    onStageListsChanged();
}

void LevelEditor::drawDialog() {
    SDL_RenderSetClipRect(renderer, nullptr);
    uiFillRect(renderer, 0, 0, EDITOR_W, EDITOR_H, packColor(0, 0, 0, 140));
    switch (dialog) {
        case DIALOG_SCROLL: drawScrollDialog(); break;
        case DIALOG_SHARD: drawShardDialog(); break;
        case DIALOG_STAGE_SETTINGS: drawStageSettingsDialog(); break;
        case DIALOG_MOVING_PLATFORM: drawMovingPlatformDialog(); break;
        case DIALOG_DEMON_TRIGGER: drawDemonTriggerDialog(); break;
        case DIALOG_ENEMY: drawEnemyDialog(); break;
        default: break;
    }
}
