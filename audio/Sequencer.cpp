#include "audio/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/Synth.h"

ScheduledSong scheduleSong(Song song) {
    ScheduledSong s;
    std::sort(song.notes.begin(), song.notes.end(),
              [](const Note& a, const Note& b) { return a.startSeconds < b.startSeconds; });
    for (const Note& n : song.notes)
        if (n.endSeconds >= 0.0f && n.channel >= 0 && n.channel < kSynthVoices)
            s.releases.push_back({n.endSeconds, n.channel});
    std::sort(s.releases.begin(), s.releases.end(),
              [](const NoteRelease& a, const NoteRelease& b) { return a.endSeconds < b.endSeconds; });
    s.song = std::move(song);
    return s;
}

void Sequencer::begin(ScheduledSong& next) {
    std::swap(song, next.song);
    std::swap(releases, next.releases);
    time = 0.0;
    nextNote = 0;
    releaseFirst = 0;
    releaseEnd = 0;
    if (synth) synth->releaseAll();
}

void Sequencer::tick(int frames) {
    if (synth == nullptr || song.notes.empty() || frames < 1) return;
    const double dt = 1.0 / kSynthSampleRate;
    const int32_t noteCount = static_cast<int32_t>(song.notes.size());
    const size_t releaseCount = releases.size();
    // A song file can never give a loop of 0 or less, but a song built in code
    // could; such a loop wraps on every sample instead of stalling.
    const double loop = song.loopLength > 0.0f ? song.loopLength : dt;
    for (int f = 0; f < frames; ++f) {
        time += dt;

        // A note that starts at or after the loop's end would sound for a single
        // sample before the wrap releases it: it never starts.
        while (nextNote < noteCount && song.notes[static_cast<size_t>(nextNote)].startSeconds <= time &&
               song.notes[static_cast<size_t>(nextNote)].startSeconds < loop) {
            const Note& n = song.notes[static_cast<size_t>(nextNote)];
            synth->noteOn(n.channel, n.frequencyHz, n.velocity);
            ++nextNote;
        }

        // Every note whose end lies within [time - 2 dt, time] releases its channel,
        // so an end is seen on two or three consecutive samples.
        while (releaseEnd < releaseCount && releases[releaseEnd].endSeconds <= time) ++releaseEnd;
        while (releaseFirst < releaseEnd && releases[releaseFirst].endSeconds < time - 2.0 * dt) ++releaseFirst;
        for (size_t r = releaseFirst; r < releaseEnd; ++r) synth->noteOff(releases[r].channel);

        if (time >= loop) {
            nextNote = 0;
            time -= loop;
            // The remainder carries into the next pass; a loop shorter than a
            // sample keeps only its fraction.
            if (time >= loop) time = std::fmod(time, loop);
            releaseFirst = 0;
            releaseEnd = 0;
            synth->releaseAll();
        }
    }
}
