#include "platform/Platform.h"

#include <SDL.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

void platformSetDpiAware() {}

std::string platformWorkingDirectory() {
    char buf[PATH_MAX];
    if (!getcwd(buf, sizeof buf)) return {};
    return buf;
}

std::string platformProgramDirectory() {
    if (const char* chosen = std::getenv("DREVIN_PROGRAM_DIR")) return chosen;
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir = base;
    SDL_free(base);
    return dir;
}
