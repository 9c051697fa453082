/*
 * Linux versions of the host services: thin wrappers over POSIX and SDL calls, and a locale switch
 * that changes only the character-type category to UTF-8.
 */
#include "platform/Platform.h"

#include <SDL.h>
#include <langinfo.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>

void platformSetDpiAware() {}

std::string platformWorkingDirectory() {
    char buf[PATH_MAX];
    // getcwd fails, for instance when the path is longer than PATH_MAX, and that gives the empty
    // string.
    if (!getcwd(buf, sizeof buf)) return {};
    return buf;
}

std::string platformProgramDirectory() {
    if (const char* chosen = std::getenv("DREVIN_PROGRAM_DIR")) return chosen;
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string dir = base;
    // SDL_GetBasePath's string belongs to the caller, so it is copied and then freed with
    // SDL_free.
    SDL_free(base);
    return dir;
}

namespace {

bool characterTypeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    // Both spellings of the codeset name are accepted.
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

}  // namespace

std::string platformUseUtf8Locale() {
    // Only the character type: numbers keep the C locale the files are written in.
    if (!std::setlocale(LC_CTYPE, "") || !characterTypeIsUtf8()) std::setlocale(LC_CTYPE, "C.UTF-8");
    const char* now = std::setlocale(LC_CTYPE, nullptr);
    return now ? now : "";
}
