#include "audio/AudioSystem.h"

#include <cstring>

bool AudioSystem::init() {
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = 44100;
    want.format = AUDIO_S16LSB;
    want.channels = 2;
    want.samples = 512;
    want.callback = &AudioSystem::audioCallback;
    want.userdata = this;
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        SDL_Log("Audio: %s", SDL_GetError());
        return false;
    }
    deviceOpen = true;
    SDL_PauseAudioDevice(device, 0);
    SDL_Log("Audio: OK (%dHz)", have.freq);
    return true;
}

void AudioSystem::shutdown() {
    if (device != 0) {
        SDL_PauseAudioDevice(device, 1);
        SDL_Delay(50);
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    deviceOpen = false;
}

void AudioSystem::audioCallback(void*, Uint8* stream, int len) { std::memset(stream, 0, static_cast<size_t>(len)); }

std::string findMusicPath(const std::string&) { return {}; }
std::string findMusicDir() { return "data/music/"; }
