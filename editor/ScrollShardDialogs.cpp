/*
 * Draws and handles two dialogs: the scroll dialog, with an id field and three text lines, and the
 * shard dialog, with one id field. Typing goes through appendAllowed, which tests an id with
 * isBlank and a line with isBarOrLineBreak. When appendAllowed reports a refusal, the message is
 * kept in dialogRefusal and shown until the next accepted keystroke, Backspace or field click.
 * Save, cancel and delete go to confirmDialog, closeDialog, and deleteEdited with
 * finishDialogDelete.
 */
#include <cstdio>

#include "editor/DialogParts.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"

// The scroll dialog (a hint scroll's id and three lines) and the shard
// dialog (a new shard's id).

namespace {

constexpr int kScrollX = 370, kScrollY = 200, kScrollW = 540, kScrollH = 320;
constexpr int kScrollFieldW = 520;
constexpr int kScrollFirstLabelY = 230;
constexpr int kScrollFieldStep = 41;  // px from one field's label to the next
constexpr int kScrollLineLimit = 40;  // bytes a line should stay within
constexpr int kScrollFieldCount = 4;
constexpr const char* kScrollLabels[kScrollFieldCount] = {"Code (unique ID):", "Line 1:", "Line 2:",
                                                          "Line 3:"};

constexpr DialogBox kScrollCancel{380, 478, 80, 32};
constexpr DialogBox kScrollDelete{466, 478, 90, 32};
constexpr DialogBox kScrollOk{810, 478, 90, 32};

// The field of scroll field i, below its label line.
DialogBox scrollField(int i) {
    return {kScrollX + 10, kScrollFirstLabelY + kScrollFieldStep * i + 11, kScrollFieldW, 26};
}

constexpr DialogBox kShardOk{750, 389, 76, 28};

}  // namespace

void LevelEditor::drawScrollDialog() {
    // Editing means scrollEditIndex names an existing scroll; otherwise the dialog makes a new
    // scroll and has no Delete button.
    const bool editing = validIndex(stage.scrolls, scrollEditIndex);
    drawDialogFrame(renderer, kScrollX, kScrollY, kScrollW, kScrollH, editing ? "Edit Scroll" : "New Scroll");

    DialogColumn column{renderer, kScrollX, kScrollFieldW, kScrollFirstLabelY, mouseX, mouseY};
    const std::string* texts[kScrollFieldCount] = {&scrollIdText, &scrollLine1Text, &scrollLine2Text,
                                                   &scrollLine3Text};
    for (int i = 0; i < kScrollFieldCount; ++i)
        column.drawCounterField(kScrollLabels[i], *texts[i], focus == i, i == 0 ? 0 : kScrollLineLimit);
    if (!dialogRefusal.empty() && focus >= 0 && focus < kScrollFieldCount) {
        // Right-aligned before the counter of the field that refused it.
        const int right = kScrollX + kScrollFieldW - 42;
        drawText(dialogRefusal, right - uiTextWidth(dialogRefusal), kScrollFirstLabelY + kScrollFieldStep * focus,
                 uicolor::kWarn);
    }

    int y = column.y;
    if (editing) {
        const ScrollDef& s = stage.scrolls[static_cast<size_t>(scrollEditIndex)];
        char line[128];
        // Dividing by 10 turns the stored position into the column and row shown; x 240 reads as
        // col 24.
        std::snprintf(line, sizeof line, "Position: col %.0f  row %.0f  (drag on map to move)", s.x / 10.0,
                      s.y / 10.0);
        drawText(line, 380, y, packColor(119, 85, 51));
        y += 12;
    }
    drawText("Tab: next field     Enter: save     Esc: cancel", 380, y, uicolor::kLabel);

    // Buttons light up while the mouse is over their row, a little inside their edges.
    auto lit = [&](const DialogBox& b) {
        // The vertical test uses fixed rows 480 to 509 for all three buttons, which stand at y 478
        // with height 32.
        return mouseX >= b.x && mouseX < b.x + b.w && mouseY >= 480 && mouseY <= 509;
    };
    drawButton(kScrollCancel.x, kScrollCancel.y, kScrollCancel.w, kScrollCancel.h, "Cancel", lit(kScrollCancel),
               packColor(255, 85, 68));
    if (editing)
        drawButton(kScrollDelete.x, kScrollDelete.y, kScrollDelete.w, kScrollDelete.h, "Delete",
                   lit(kScrollDelete), packColor(255, 68, 68));
    drawButton(kScrollOk.x, kScrollOk.y, kScrollOk.w, kScrollOk.h, editing ? "Save" : "OK", lit(kScrollOk),
               packColor(85, 255, 136));
}

void LevelEditor::scrollDialogEvent(const SDL_Event& e) {
    std::string* texts[kScrollFieldCount] = {&scrollIdText, &scrollLine1Text, &scrollLine2Text, &scrollLine3Text};
    const bool onField = focus >= 0 && focus < kScrollFieldCount;
    if (e.type == SDL_TEXTINPUT && onField) {
        // The id is one word of the stage file; the lines are split at bars.
        const bool whole = appendAllowed(*texts[focus], e.text.text, focus == 0 ? isBlank : isBarOrLineBreak);
        // A refusal replaces any older message; input that went in whole clears it.
        dialogRefusal = whole ? "" : (focus == 0 ? kRefusedBlankInId : kRefusedBarInLine);
        return;
    }
    if (isKey(e, SDLK_BACKSPACE) && onField) {
        dropLastByte(*texts[focus]);
        dialogRefusal.clear();
        return;
    }
    if (!isLeftPress(e)) return;
    const int x = e.button.x, y = e.button.y;
    // A click on a field moves the focus there and drops the refusal message, since the message
    // belonged to the old field.
    for (int i = 0; i < kScrollFieldCount; ++i)
        if (scrollField(i).contains(x, y)) {
            focus = i;
            dialogRefusal.clear();
            return;
        }
    const bool editing = validIndex(stage.scrolls, scrollEditIndex);
    if (kScrollCancel.contains(x, y)) {
        closeDialog();
    } else if (editing && kScrollDelete.contains(x, y)) {
        // Logged before the delete, while the index still names the scroll whose id is printed.
        logUX("Scroll deleted (dialog): " + stage.scrolls[static_cast<size_t>(scrollEditIndex)].id);
        finishDialogDelete(deleteEdited(*this, stage.scrolls, scrollEditIndex), "Scroll deleted");
    } else if (kScrollOk.contains(x, y)) {
        confirmDialog();
    }
}

void LevelEditor::drawShardDialog() {
    drawDialogFrame(renderer, 440, 295, 400, 130, "SHARD PROPERTIES");
    drawTextField(renderer, 450, 323, 380, "ID:", shardIdText, true);
    if (!dialogRefusal.empty()) drawText(dialogRefusal, 450, 359, uicolor::kWarn);
    drawText("ENTER:OK  ESC:CANCEL", 450, 401, uicolor::kLabel);
    drawRect(kShardOk.x, kShardOk.y, kShardOk.w, kShardOk.h, uicolor::kPanel, true);
    drawRectOutline(kShardOk.x, kShardOk.y, kShardOk.w, kShardOk.h, uicolor::kEdge);
    drawText("  OK", 776, 399, uicolor::kText);
}

void LevelEditor::shardDialogEvent(const SDL_Event& e) {
    // The one field is always the focused one.
    if (e.type == SDL_TEXTINPUT) {
        // appendAllowed reports whether all of the typed text was taken; if not, the refusal
        // message shows under the field.
        dialogRefusal = appendAllowed(shardIdText, e.text.text, isBlank) ? "" : kRefusedBlankInId;
    } else if (isKey(e, SDLK_BACKSPACE)) {
        dropLastByte(shardIdText);
        dialogRefusal.clear();
    } else if (isLeftPress(e) && kShardOk.contains(e.button.x, e.button.y)) {
        confirmDialog();
    }
}
