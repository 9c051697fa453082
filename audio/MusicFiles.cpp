/*
 * Locates the game's music. findMusicPath probes data/music for a named MP3 relative to the
 * working directory and its parents, then from the program's directory upward, and returns the
 * first file that opens. findMusicDir picks the data/music/ folder by looking for .mus files there
 * or .dat files in data, first in the working directory, then in the program's directory and its
 * parents. Neither reports an error: findMusicPath falls back to an empty path, findMusicDir to
 * the relative data/music/.
 */
#include "audio/MusicFiles.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Platform.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRelativeTries = 8;  // the working directory and seven parents
constexpr int kBaseDirTries = 6;   // the program's directory and five parents

// Directories are excluded before the fopen test, which only checks that the file opens.
bool opensForReading(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return false;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

bool dirHasExtension(const std::string& dir, const char* extension) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    fs::directory_iterator it(dir, ec);
    // An unreadable directory counts as holding nothing.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() == extension) return true;
    }
    return false;
}

// The program's directory with '/' separators and a trailing '/', or empty.
std::string programDirectory() {
    std::string dir = platformProgramDirectory();
    if (dir.empty()) return dir;
    for (char& c : dir)
        if (c == '\\') c = '/';
    if (dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

MusicProbe probeMusicFile(const std::string& prefix, const std::string& name) {
    std::string candidate = prefix + "data/music/" + name + ".mp3";
    if (opensForReading(candidate)) return {candidate, true};
    // A name already ending in .mp3, such as "d1.mp3", is tried as given after "d1.mp3.mp3" fails.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mp3") == 0) {
        candidate = prefix + "data/music/" + name;
        if (opensForReading(candidate)) return {candidate, true};
    }
    return {};
}

std::string findMusicPath(const std::string& name) {
    std::string prefix;
    for (int i = 0; i < kRelativeTries; ++i) {
        MusicProbe probe = probeMusicFile(prefix, name);
        if (probe.found) return probe.path;
        prefix += "../";
    }
    std::string dir = programDirectory();
    // Walks up one directory per pass: "/a/b/" becomes "/a/" and then "/", and a string shorter
    // than two characters ends the loop.
    while (dir.size() >= 2) {
        MusicProbe probe = probeMusicFile(dir, name);
        if (probe.found) return probe.path;
        const size_t cut = dir.rfind('/', dir.size() - 2);
        if (cut == std::string::npos) break;
        dir.resize(cut + 1);
    }
    return {};
}

bool dirHasMusFiles(const std::string& dir) { return dirHasExtension(dir, ".mus"); }

bool dirHasDatFiles(const std::string& dir) { return dirHasExtension(dir, ".dat"); }

std::string findMusicDir() {
    if (dirHasMusFiles("data/music") || dirHasDatFiles("data")) return "data/music/";
    std::string dir = programDirectory();
    // Unlike findMusicPath, at most six directories are tried here.
    for (int i = 0; i < kBaseDirTries && !dir.empty(); ++i) {
        if (dirHasMusFiles(dir + "data/music") || dirHasDatFiles(dir + "data")) return dir + "data/music/";
        if (dir.size() < 2) break;  // the root has no parent
        const size_t cut = dir.rfind('/', dir.size() - 2);
        if (cut == std::string::npos) break;
        dir.resize(cut + 1);
    }
    return "data/music/";
}
