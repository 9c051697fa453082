#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace testsupport {

// Takes over SDL's log output while alive: keeps every line (or drops them
// all when `keep` is false, for long runs) and restores the old output after.
class LogCapture {
public:
    explicit LogCapture(bool keep = true) : keep_(keep) {
        SDL_LogGetOutputFunction(&oldFn_, &oldData_);
        SDL_LogSetOutputFunction(&LogCapture::output, this);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(oldFn_, oldData_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

    // How many kept lines contain `text`.
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& l : lines)
            if (l.find(text) != std::string::npos) ++n;
        return n;
    }

private:
    static void output(void* self, int, SDL_LogPriority, const char* message) {
        auto* capture = static_cast<LogCapture*>(self);
        if (capture->keep_) capture->lines.emplace_back(message);
    }
    bool keep_;
    SDL_LogOutputFunction oldFn_ = nullptr;
    void* oldData_ = nullptr;
};

}  // namespace testsupport
