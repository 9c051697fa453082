#pragma once

// The debug log: every line goes to SDL's log, and to the log file while the
// settings screen has it switched on.

constexpr const char* kLogFileName = "zuvore_ririv.ura";

void gameLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// `directory` is the program's own directory ending with a separator, or null.
void OpenLog(const char* directory);
void CloseLog();
bool IsLogOpen();
