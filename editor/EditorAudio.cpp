#include "audio/AudioSystem.h"
#include "core/GameState.h"
#include "editor/LevelEditor.h"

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
