/*
 * Keeps a single append-mode text log behind function-local statics, so the stream and its path
 * last for the whole process. openEditorLog must run before anything is written, because every
 * writer returns early while the stream is closed. Each line gets a local "HH:MM:SS" stamp, and
 * logInfo and logUX only add a tag before it.
 */
#include <ctime>
#include <fstream>

#include "editor/LevelEditor.h"
#include "platform/Platform.h"

// The editor log: one stream for the whole process, open only while a
// session runs. Lines are flushed at once so a crash keeps them.

namespace {

std::ofstream& logStream() {
    static std::ofstream stream;
    return stream;
}

std::string& logPath() {
    static std::string path;
    return path;
}

}  // namespace

// Any stream left from an earlier session is closed first. It then tries "editor.log" in the
// working directory, and in the program directory only when that open fails.
void openEditorLog() {
    std::ofstream& out = logStream();
    if (out.is_open()) out.close();
    logPath() = "editor.log";
    // clear() drops error bits left by an earlier open or close, so the next open starts from a
    // fresh stream state.
    out.clear();
    out.open(logPath(), std::ios::out | std::ios::app);
    const std::string base = platformProgramDirectory();
    if (!out.is_open() && !base.empty()) {
        logPath() = base + "editor.log";
        out.clear();
        out.open(logPath(), std::ios::out | std::ios::app);
    }
    // If neither path opens, nothing is logged and logPath keeps the last path that was tried.
    if (!out.is_open()) return;
    logLine("=== Editor session started ===");
    logLine("CWD: " + platformWorkingDirectory());
    if (!base.empty()) logLine("EXE dir: " + base);
}

void closeEditorLog() {
    std::ofstream& out = logStream();
    if (!out.is_open()) return;
    logLine("=== Editor session ended ===");
    out.close();
}

bool editorLogOpen() { return logStream().is_open(); }

std::string editorLogPath() { return logPath(); }

void logLine(const std::string& text) {
    std::ofstream& out = logStream();
    if (!out.is_open()) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX reentrant form. The stamp needs 9 of its 16 bytes: eight characters
    // and the terminator.
    localtime_r(&now, &local);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
    out << stamp << "  " << text << '\n';
    out.flush();
}

void logInfo(const std::string& text) { logLine("[INFO] " + text); }

void logUX(const std::string& text) { logLine("[UX]   " + text); }
