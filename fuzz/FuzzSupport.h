#pragma once

#include <SDL_log.h>

// What every fuzz target needs around the code it feeds.
namespace fuzzsupport {

// A broken promise stops the run; libFuzzer keeps the input that broke it.
inline void check(bool ok) {
    if (!ok) __builtin_trap();
}

// The game's log lines would bury the fuzzer's own output: drop them.
inline void silenceLog() {
    static const bool silenced =
        (SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr), true);
    (void)silenced;
}

}  // namespace fuzzsupport
