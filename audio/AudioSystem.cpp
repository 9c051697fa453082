/*
 * Opens and closes the SDL playback device and passes volume and fade requests to the synthesiser
 * and sequencer. init sets the instruments and reverb before the device is opened and unpaused, so
 * the callback never sees them half set. shutdown also runs from the destructor and may be called
 * twice, since it only closes a nonzero device. Lock locks only while a device id is stored.
 */
#include "audio/AudioSystem.h"

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() { shutdown(); }

AudioSystem::Lock::Lock(const AudioSystem& audio) : device(audio.device) {
    if (device != 0) SDL_LockAudioDevice(device);
}

AudioSystem::Lock::~Lock() {
    if (device != 0) SDL_UnlockAudioDevice(device);
}

bool AudioSystem::init() {
    loadDefaultInstruments();
    synth.reverb.roomSize = 0.8f;
    synth.reverb.wetLevel = 0.3f;

    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = kMixRate;
    want.format = AUDIO_S16LSB;
    want.channels = 2;
    want.samples = 512;
    want.callback = &AudioSystem::audioCallback;
    want.userdata = this;
    // No allowed changes: when the hardware runs at another rate SDL converts
    // our 44,100 Hz mix, so nothing ever plays fast or sharp.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        SDL_Log("Audio: %s", SDL_GetError());
        return false;
    }
    device = id;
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

void AudioSystem::setSynthVolume(float volume) {
    Lock lock(*this);
    synth.setSettingVolume(volume);
}

// Only records the request; mixBlock moves masterVolume one step per block toward fadeTarget and
// clears fading when it arrives.
void AudioSystem::fadeSynthTo(float target, float seconds) {
    Lock lock(*this);
    sequencer.fadeTarget = target;
    sequencer.fadeSeconds = seconds;
    sequencer.fading = true;
}

void AudioSystem::fadeOutSynth() { fadeSynthTo(0.0f, 0.3f); }

void AudioSystem::releaseAllVoices() {
    for (int32_t channel = 0; channel < 16; ++channel) synth.noteOff(channel);
}
