#pragma once

#include <string>

// Small stand-ins for desktop services the game expects from its host.

// Asks the desktop not to scale the window behind the game's back. The X11 and
// Wayland back-ends of SDL already report real pixels, so there is nothing to do.
void platformSetDpiAware();

// The process's working directory, or an empty string when it cannot be read.
std::string platformWorkingDirectory();

// The program's own directory ending with a separator (SDL_GetBasePath), or
// an empty string. Every search that walks up from the program's directory
// (stage files, music, the icon, the debug log) starts here.
//
// DREVIN_PROGRAM_DIR, when set, is taken instead, and set but empty means
// "unknown": the test suite sets it empty so that neither it nor the game it
// starts can find the data/ the repository ships above the build directory.
std::string platformProgramDirectory();

// Takes the C library's character type from the environment, so that SDL's
// X11 back-end can hand the UTF-8 window title (the editor's em dashes) to the
// window manager; falls back to "C.UTF-8" when the environment's locale is
// not UTF-8 (a bare machine has no LANG). Call before the window is made.
// Returns the character type now in force.
std::string platformUseUtf8Locale();
