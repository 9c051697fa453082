#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

// The file prompt that stands in for the desktop's open and save dialogs. It
// is drawn inside the game's window with the editor's drawing kit and driven
// from the keyboard first: a path field that starts in the given folder, a
// list of the folders and of the files matching the filter below it, arrows
// and Enter to choose, Tab to complete, F3 to change the filter, Esc to
// cancel; saving over an existing file asks first. It returns the chosen path,
// or an empty string when cancelled.
//
// Tests answer it without a window: when the environment variable
// DREVIN_FILE_PROMPT_SCRIPT is set, each prompt takes the first line of its
// value as the answer (an empty line or "<cancel>" cancels) and leaves the
// other lines for the next prompt.

constexpr const char* kFilePromptScriptVar = "DREVIN_FILE_PROMPT_SCRIPT";

struct FileFilter {
    std::string name;                   // "Level Files"
    std::vector<std::string> patterns;  // "*.dat"; "*.*" matches every file
};

// "Level Files|*.dat|All Files|*.*": name and pattern list pairs, the
// patterns of one filter separated by ';'.
std::vector<FileFilter> parseFileFilter(const std::string& text);
bool filterMatches(const FileFilter& filter, const std::string& fileName);

enum class FilePromptMode { Open, Save };

struct FilePromptRequest {
    FilePromptMode mode = FilePromptMode::Open;
    std::string title;
    std::vector<FileFilter> filters;
    std::string folder;  // where the path field starts
};

// What the prompt shows and does, without the loop around it, so that a test
// can feed it events and read its state.
class FilePrompt {
public:
    enum class State { Open, Accepted, Cancelled };
    struct Entry {
        std::string name;  // ".." for the parent folder
        bool folder = false;
    };

    explicit FilePrompt(FilePromptRequest request);

    void handleEvent(const SDL_Event& e);
    void draw(SDL_Renderer* r) const;

    State state() const { return state_; }
    const std::string& result() const { return result_; }
    bool quitRequested() const { return quitRequested_; }

    const std::string& field() const { return field_; }
    const std::vector<Entry>& entries() const { return entries_; }
    int selection() const { return selection_; }
    int filterIndex() const { return filterIndex_; }
    bool confirmingOverwrite() const { return confirming_; }
    const std::string& message() const { return message_; }

    // The path field never holds a control character: `text` is cut before
    // its first one (and the prompt says so).
    void setField(const std::string& text);

private:
    void refresh();
    void submit(const std::string& path);
    void activateSelection();
    void complete();
    void completeTo(const std::string& text);
    void moveSelection(int delta);
    void nextFilter();
    void accept(const std::string& path);
    void cancel();
    void handleConfirmEvent(const SDL_Event& e);
    std::string folderPart() const;
    std::string namePart() const;
    int rowAt(int x, int y) const;

    FilePromptRequest request_;
    State state_ = State::Open;
    std::string result_;
    bool quitRequested_ = false;
    std::string field_;
    std::vector<Entry> entries_;
    int selection_ = -1;  // -1: the path field itself
    int top_ = 0;         // first list row shown
    int filterIndex_ = 0;
    std::string message_;
    bool confirming_ = false;
    bool confirmYes_ = false;  // the focused answer of the overwrite question
    std::string pendingPath_;
    int mouseX_ = 0, mouseY_ = 0;
};

// The path a save gets when typed without an extension: the filter's first
// pattern's extension (".dat" for level files) is added.
std::string withDefaultExtension(const std::string& path, const FilePromptRequest& request,
                                 int filterIndex);

// Runs a prompt to its end inside the window: each pass draws `backdrop` (the
// editor's frame), dims it and draws the prompt over it. Input that queued
// while it was open is dropped when it closes; a quit event is put back.
std::string runFilePrompt(SDL_Renderer* renderer, const FilePromptRequest& request,
                          const std::function<void()>& backdrop);

// The request of the last prompt that ran (tests check titles and folders).
const FilePromptRequest& lastFilePromptRequest();

// The scripted back-end for the editor's other modal questions: when the
// script variable is set, takes its next line into `answer` (as a prompt
// would) and returns true; returns false when no script is set.
bool takeScriptedAnswer(std::string& answer);
