#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

// Headless SDL for tests: dummy video and audio drivers, software renderer.
// The process-wide SDL start-up happens once, in Headless.cpp.

namespace testsupport {

// A hidden window and a software renderer with the game's 320x180 logical size.
struct HeadlessWindow {
    HeadlessWindow(int w = 1280, int h = 720);
    ~HeadlessWindow();
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

// Creates a fresh temporary directory, makes it the working directory and
// puts the old one back (and removes the directory) on destruction.
struct TempWorkDir {
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;
    std::filesystem::path path;
    std::filesystem::path previous;
};

// Queues a synthetic key press or release by scancode (the game's input reads
// scancodes), with the matching key code.
void pushKey(SDL_Scancode code, bool down, bool repeat = false);

// Queues a synthetic key press by key code and modifiers (the editor and its
// file prompt read key codes).
void pushKeyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE);

// Sets the program directory the game's searches start from (see
// platformProgramDirectory) while it lives: a path, "" for none, or null to
// unset it and get SDL's answer. The suite runs with "" between such scopes.
class ProgramDirectory {
public:
    explicit ProgramDirectory(const char* value);
    explicit ProgramDirectory(const std::string& value) : ProgramDirectory(value.c_str()) {}
    ~ProgramDirectory();
    ProgramDirectory(const ProgramDirectory&) = delete;
    ProgramDirectory& operator=(const ProgramDirectory&) = delete;

private:
    std::string saved;
    bool hadValue = false;
};

// Writes `text` to `path`, creating parent directories.
void writeFile(const std::filesystem::path& path, const std::string& text);

// The bytes of the file at `path`; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace testsupport
