#include "platform/Platform.h"

#include <SDL.h>
#include <unistd.h>

#include <climits>

void platformSetDpiAware() {}

std::string platformWorkingDirectory() {
    char buf[PATH_MAX];
    if (!getcwd(buf, sizeof buf)) return {};
    return buf;
}

std::string platformProgramDirectory() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir = base;
    SDL_free(base);
    return dir;
}
