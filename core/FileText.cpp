/*
 * Loads a whole file into a string and reports whether it was read, missing or present but
 * unreadable.
 */
#include "core/FileText.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

FileText readFileText(const std::string& path, std::string& text) {
    text.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        std::error_code ec;
        // When fopen fails, an existing path still counts as Unreadable, not Missing.
        return std::filesystem::exists(path, ec) ? FileText::Unreadable : FileText::Missing;
    }
    char buffer[1 << 16];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    // A directory opens for reading, but its first read fails.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) text.clear();
    return failed ? FileText::Unreadable : FileText::Read;
}
