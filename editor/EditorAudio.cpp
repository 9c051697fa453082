#include <filesystem>
#include <system_error>

#include "audio/AudioSystem.h"
#include "audio/MusicFiles.h"
#include "core/DataDir.h"
#include "core/GameState.h"
#include "editor/LevelEditor.h"

std::string musicFileFor(const std::string& name) {
    if (name.empty()) return {};
    // The stage's music folder first, then where the game finds its songs,
    // then the game's own search up the folders.
    const std::string dataDir = findDataDir();
    for (const std::string& candidate :
         {(dataDir.empty() ? std::string("data") : dataDir) + "/music/" + name + ".mp3",
          findMusicDir() + name + ".mp3", findMusicPath(name)}) {
        std::error_code ec;
        if (!candidate.empty() && std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

void LevelEditor::lookUpMusicFile() {
    musicLookedUp = stage.music;
    musicMp3Found = stage.music.empty() || !musicFileFor(stage.music).empty();
}

bool EditorAudioBridge::playSong(const std::string& name) {
    return audio ? audio->loadMusFile(name) : false;
}

bool EditorAudioBridge::playMusicFile(const std::string& path) {
    // The file loops back to 15 s, as stage music does.
    return audio ? audio->playMusicLoopFrom(path, 15.0f) : false;
}

void EditorAudioBridge::stopMusic() {
    if (audio) audio->stopAll();
}

LevelEditor::AudioSystemBase* GameState::getEditorAudioBridge() {
    static EditorAudioBridge bridge;  // lives to the program's end
    bridge.audio = &audio;
    return &bridge;
}
