/*
 * Writes formatted lines to SDL's log and, while a file is open, appends them to it too. OpenLog
 * tries a list of candidate paths and keeps the first that opens, and CloseLog ends the session
 * with a closing line. g_logFile is null whenever no file is open, which gameLog and IsLogOpen
 * test.
 */
#include "core/Log.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {
FILE* g_logFile = nullptr;

const char* envValue(const char* name) {
    const char* v = std::getenv(name);
    // An empty variable counts as unset, so no path is built from an empty string.
    return (v && *v) ? v : nullptr;
}
}  // namespace

void gameLog(const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    // Lines longer than 511 characters are cut short; each file line is flushed at once so it
    // survives a crash.
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    SDL_Log("%s", buf);
    if (g_logFile) {
        std::fprintf(g_logFile, "%s\n", buf);
        std::fflush(g_logFile);
    }
}

void OpenLog(const char* directory) {
    // Closes an earlier file first, so only one is ever held.
    if (g_logFile) {
        std::fclose(g_logFile);
        g_logFile = nullptr;
    }
    // Windows keeps the Desktop under these; on other systems they are
    // normally unset and the candidates are skipped.
    std::vector<std::string> candidates;
    if (const char* profile = envValue("USERPROFILE"))
        candidates.push_back(std::string(profile) + "\\Desktop\\" + kLogFileName);
    const char* drive = envValue("HOMEDRIVE");
    const char* path = envValue("HOMEPATH");
    if (drive && path) candidates.push_back(std::string(drive) + path + "\\Desktop\\" + kLogFileName);
    if (directory && *directory) candidates.push_back(std::string(directory) + kLogFileName);
    // Last resort: the bare name, relative to the working directory.
    candidates.push_back(kLogFileName);

    for (const std::string& c : candidates) {
        SDL_Log("OpenLog: trying '%s'", c.c_str());
        // Append mode keeps earlier sessions; the header written below separates them.
        g_logFile = std::fopen(c.c_str(), "a");
        if (!g_logFile) {
            SDL_Log("OpenLog: failed '%s'", c.c_str());
            continue;
        }
        SDL_Log("OpenLog: success -> '%s'", c.c_str());
        break;
    }
    if (!g_logFile) {
        SDL_Log("OpenLog: could not open any log file");
        return;
    }
    char when[64];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    const std::string rule(40, '=');
    gameLog("%s", "");
    gameLog("%s", rule.c_str());
    gameLog("=== Drevin %s  |  %s ===", "v1.32", when);
    gameLog("%s", rule.c_str());
}

void CloseLog() {
    if (!g_logFile) return;
    gameLog("=== Session ended ===");
    std::fclose(g_logFile);
    g_logFile = nullptr;
}

bool IsLogOpen() { return g_logFile != nullptr; }
