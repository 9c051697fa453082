#pragma once

#include <string>

// Where music files and song files are found on disk.

// One try of the music search: prefix + "data/music/" + name (+ ".mp3").
struct MusicProbe {
    std::string path;
    bool found = false;
};

// The first music file for `name` under the working directory and up to seven
// of its parents, then under the program's directory and its parents; empty
// when there is none.
std::string findMusicPath(const std::string& name);
MusicProbe probeMusicFile(const std::string& prefix, const std::string& name);

// The directory song files are read from, always ending in '/'.
std::string findMusicDir();
bool dirHasMusFiles(const std::string& dir);
bool dirHasDatFiles(const std::string& dir);
