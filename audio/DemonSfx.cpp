/*
 * Looks up a named demon sound under data/music and starts it on the demon stream, logging whether
 * it was found and started.
 */
#include "audio/AudioSystem.h"
#include "core/GameState.h"
#include "core/Log.h"

void GameState::playDemonSfx(const char* name, bool loop) {
    const std::string path = findMusicPath(name);
    if (path.empty()) {
        gameLog("DemonSFX %s: FILE NOT FOUND in data/music/%s.mp3", name, name);
        return;
    }
    const bool ok = audio.playDemonSound(path, loop);
    gameLog("DemonSFX %s: %s (%s)", name, ok ? "OK" : "FAIL", path.c_str());
}
