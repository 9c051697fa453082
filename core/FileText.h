#pragma once

#include <string>

// Reading a whole text file (stage, save or song file) into memory.
enum class FileText {
    Read,        // `text` holds the whole file
    Missing,     // nothing at the path
    Unreadable,  // something is there, but it does not open or read (a directory, no permission)
};

FileText readFileText(const std::string& path, std::string& text);
