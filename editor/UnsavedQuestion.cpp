/*
 * Asks whether unsaved changes should be saved, discarded or kept before an action the caller
 * names, and then acts on the answer. UnsavedQuestion holds the focused answer and the answer
 * taken. handleEvent turns keys and clicks into take, which sets answered_ and so ends the modal
 * loop that askUnsavedQuestion runs through runModal; draw lights the button whose answer has
 * focus. askUnsavedQuestion uses a scripted answer first and returns Cancel when there is no
 * renderer. settleUnsavedWork asks only when the stage is dirty and returns true when the caller
 * may go on; leaveEditor stops the editor only in that case.
 */
#include "editor/UnsavedQuestion.h"

#include <cctype>

#include "editor/FilePrompt.h"
#include "editor/LevelEditor.h"
#include "editor/UiKit.h"

namespace {

// Geometry on the 1280x720 surface, px.
constexpr int kBoxW = 460, kBoxH = 156;
// Centred box: x = (1280 - 460) / 2 = 410 and y = (720 - 156) / 2 = 282.
constexpr int kBoxX = (1280 - kBoxW) / 2, kBoxY = (720 - kBoxH) / 2;
constexpr int kButtonW = 120, kButtonH = 28, kButtonGap = 20;
constexpr int kButtonsY = kBoxY + 90;
// Three 120 px buttons and two 20 px gaps take 400 px, so the row starts (460 - 400) / 2 = 30 px
// in, at x = 440, and the buttons begin at 440, 580 and 720.
constexpr int kButtonsX = kBoxX + (kBoxW - 3 * kButtonW - 2 * kButtonGap) / 2;

struct AnswerButton {
    UnsavedAnswer answer;
    const char* label;
    uint32_t colour;
};

// indexOf uses an answer's enum value as its position in this array, so this order has to match
// the enum's order.
constexpr AnswerButton kButtons[] = {
    {UnsavedAnswer::Save, "SAVE (S)", packColor(85, 255, 136)},
    {UnsavedAnswer::Discard, "DISCARD (D)", packColor(255, 85, 68)},
    {UnsavedAnswer::Cancel, "CANCEL (ESC)", packColor(255, 187, 68)},
};
static_assert(std::size(kButtons) == 3);

int buttonX(int i) { return kButtonsX + i * (kButtonW + kButtonGap); }

// Half-open tests; the gaps between buttons, and any point above or below the row, give -1.
int buttonAt(int x, int y) {
    if (y < kButtonsY || y >= kButtonsY + kButtonH) return -1;
    for (int i = 0; i < 3; ++i)
        if (x >= buttonX(i) && x < buttonX(i) + kButtonW) return i;
    return -1;
}

int indexOf(UnsavedAnswer a) { return static_cast<int>(a); }

void centred(SDL_Renderer* r, const std::string& text, int y, uint32_t colour) {
    uiDrawText(r, text, kBoxX + (kBoxW - uiTextWidth(text)) / 2, y, colour);
}

}  // namespace

void UnsavedQuestion::take(UnsavedAnswer a) {
    answer_ = a;
    answered_ = true;
}

void UnsavedQuestion::handleEvent(const SDL_Event& e) {
    // Once an answer is taken, later events are ignored until the loop ends.
    if (answered_) return;
    switch (e.type) {
        case SDL_QUIT:
            // Closing the window cancels, which keeps the work, and remembers the quit so endModal
            // can queue it again.
            quitRequested_ = true;
            take(UnsavedAnswer::Cancel);
            break;
        case SDL_KEYDOWN: {
            const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
            const int at = indexOf(focused_);
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                // Key codes ignore Shift, so S and s both save.
                case SDLK_c: take(UnsavedAnswer::Cancel); break;
                case SDLK_s: take(UnsavedAnswer::Save); break;
                case SDLK_d: take(UnsavedAnswer::Discard); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: take(focused_); break;
                // (at + 2) % 3 steps one button left with wrap-around, for example from Save (0)
                // to Cancel (2).
                case SDLK_LEFT: focused_ = kButtons[(at + 2) % 3].answer; break;
                case SDLK_RIGHT: focused_ = kButtons[(at + 1) % 3].answer; break;
                case SDLK_TAB: focused_ = kButtons[(at + (shift ? 2 : 1)) % 3].answer; break;
                default: break;
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            // The answer under the mouse takes the focus: one answer is lit.
            const int i = buttonAt(e.motion.x, e.motion.y);
            if (i >= 0) focused_ = kButtons[i].answer;
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            const int i = buttonAt(e.button.x, e.button.y);
            // Only a left click on a button answers; other clicks do nothing.
            if (e.button.button == SDL_BUTTON_LEFT && i >= 0) take(kButtons[i].answer);
            break;
        }
        default: break;
    }
}

void UnsavedQuestion::draw(SDL_Renderer* r) const {
    drawDialogFrame(r, kBoxX, kBoxY, kBoxW, kBoxH, "Unsaved Changes");
    centred(r, "The stage has unsaved changes.", kBoxY + 38, uicolor::kText);
    // before_ completes the sentence, for example "Save them before leaving the editor?".
    centred(r, "Save them before " + before_ + "?", kBoxY + 54, uicolor::kText);
    for (int i = 0; i < 3; ++i)
        uiDrawButton(r, buttonX(i), kButtonsY, kButtonW, kButtonH, kButtons[i].label,
                     kButtons[i].answer == focused_, kButtons[i].colour);
    centred(r, "LEFT/RIGHT CHOOSE  ENTER OK", kBoxY + kBoxH - 20, uicolor::kLabel);
}

UnsavedAnswer unsavedAnswerFromText(const std::string& text) {
    std::string word;
    for (char c : text) word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Case-insensitive but otherwise exact: "save" saves, while " save", an empty text or any
    // other word cancels.
    if (word == "SAVE") return UnsavedAnswer::Save;
    if (word == "DISCARD") return UnsavedAnswer::Discard;
    return UnsavedAnswer::Cancel;
}

UnsavedAnswer askUnsavedQuestion(SDL_Renderer* renderer, const std::string& before,
                                 const std::function<void()>& backdrop) {
    std::string scripted;
    // The scripted answer is taken before the renderer check, so it works without a window.
    if (takeScriptedAnswer(scripted)) return unsavedAnswerFromText(scripted);
    // Without a window nobody can answer: keep the work.
    if (!renderer) return UnsavedAnswer::Cancel;

    UnsavedQuestion question(before);
    runModal(
        renderer, backdrop, [&] { return !question.answered(); },
        [&](const SDL_Event& e) { question.handleEvent(e); }, [&] { question.draw(renderer); });
    // Called only after the question is answered; it flushes input queued meanwhile and queues
    // again a quit the dialog took.
    endModal(question.quitRequested());
    return question.answer();
}

bool LevelEditor::settleUnsavedWork(const std::string& before) {
    if (!dirty) return true;
    const UnsavedAnswer answer = askUnsavedQuestion(renderer, before, [this] { render(); });
    // Button releases during the dialog went to it or were flushed, so the editor's held buttons
    // and drags are ended here rather than left hanging.
    leftHeld = rightHeld = false;
    finishDrags();
    switch (answer) {
        case UnsavedAnswer::Save:
            logUX("Unsaved changes: SAVE before " + before);
            save(false);
            // A save that failed or was cancelled keeps the editor where it is.
            return !dirty;
        case UnsavedAnswer::Discard:
            logUX("Unsaved changes: DISCARD before " + before);
            return true;
        case UnsavedAnswer::Cancel:
            logUX("Unsaved changes: CANCEL before " + before);
            setStatus("Cancelled \xE2\x80\x94 the stage is still open", true);
            return false;
    }
    // Reached only by a value outside the three answers, which counts as not settled.
    return false;
}

void LevelEditor::leaveEditor() {
    // Discard, or a save that left the stage clean, stops the loop; Cancel or a failed save keeps
    // the editor running.
    if (settleUnsavedWork("leaving the editor")) running = false;
}
