#pragma once

#include <SDL.h>

#include <functional>
#include <string>

// The question the editor asks before unsaved work would be lost: SAVE,
// DISCARD or CANCEL. Modal and keyboard first like the file prompt: Left,
// Right and Tab move between the answers, Enter takes the focused one, S, D
// and Esc answer at once; the mouse focuses the answer under it and a click
// takes it.

enum class UnsavedAnswer { Save, Discard, Cancel };

class UnsavedQuestion {
public:
    // `before` ends the question: "Save them before leaving the editor?"
    explicit UnsavedQuestion(std::string before) : before_(std::move(before)) {}

    void handleEvent(const SDL_Event& e);
    void draw(SDL_Renderer* r) const;

    bool answered() const { return answered_; }
    UnsavedAnswer answer() const { return answer_; }
    bool quitRequested() const { return quitRequested_; }
    UnsavedAnswer focused() const { return focused_; }

private:
    void take(UnsavedAnswer a);

    std::string before_;
    UnsavedAnswer focused_ = UnsavedAnswer::Save;
    UnsavedAnswer answer_ = UnsavedAnswer::Cancel;
    bool answered_ = false;
    bool quitRequested_ = false;
};

// Reads a scripted answer: "SAVE", "DISCARD", anything else cancels.
UnsavedAnswer unsavedAnswerFromText(const std::string& text);

// Asks the question inside the window over `backdrop` (the editor's frame)
// until it is answered; the scripted back-end of the file prompt answers it
// in tests. Input that queued meanwhile is dropped; a quit event cancels the
// question and is put back for the caller's loop.
UnsavedAnswer askUnsavedQuestion(SDL_Renderer* renderer, const std::string& before,
                                 const std::function<void()>& backdrop);
