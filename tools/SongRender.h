#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/Sequencer.h"

// Offline rendering of song files into the MP3s the game ships: the game's own
// synthesiser (default instruments), sequencer and reverb, run ahead of time.
// The synthesiser is mono, so the pieces are mono 16-bit at 44,100 Hz.

// How a rendered piece is cut for the way the game plays it.
enum class PieceShape {
    kOnce,      // played once: one pass of the song and the tail that rings after it
    kLoopFrom,  // played looping from loopStart seconds back to it at its end: one
                // pass of the song's loop after loopStart, and before it the
                // end of the pass before, heard once
    kInto,      // played once and followed at once by another piece that loops from 0
};

struct PieceOptions {
    PieceShape shape = PieceShape::kOnce;
    double loopStart = 0.0;  // s, kLoopFrom only
    const Song* next = nullptr;  // kInto: the looping piece that follows
    double gainDb = 0.0;     // level trim after the synthesiser
    double tailSeconds = 3.0;  // kOnce: the longest tail kept after the song's end
};

// The synthesiser restarts a voice's partials at phase 0 on every note, so a
// note that cuts into one still sounding on its channel steps the waveform (a
// click). This moves each such start by at most half a cycle of the sounding
// note (and never more than kMaxOnsetShift) to the sample where the new note's
// first samples lie closest to what the old one would have played there. Every start on
// a channel with an instrument is put in the middle of its sample, so the
// sequencer starts it on that sample whatever the rounding. `passes` is how
// many times the song plays back to back (a note that follows the loop's wrap
// is placed for the passes after the first).
Song alignNoteStarts(const Song& song, int passes);

constexpr int kMaxOnsetShift = 529;  // samples (12 ms)

// Mono samples of the song from its start, `frames` long. The sequencer is
// stepped one sample at a time, so every note starts on its own sample. With
// stopAtLoopEnd the song plays a single pass: at its loop length every voice
// is released and no note starts again, and the synthesiser rings on.
std::vector<int16_t> renderSongFrames(const Song& song, size_t frames, bool stopAtLoopEnd);

// Samples in a song's loop, rounded to the nearest sample.
size_t loopFrames(const Song& song);

// Cross-fades the last `count` samples of `piece` into `lead`, the `count`
// samples that come just before the place playback jumps to, so the jump
// lands where the audio already was. Does nothing when either is too short.
void blendEndInto(std::vector<int16_t>& piece, const int16_t* lead, size_t count);

// The samples a piece's end fades into what the jump at its end goes on from
// (about 23 ms). A loop's two sides are the same by then; a one-shot running
// into a loop needs it.
constexpr size_t kSeamFrames = 1024;

// The piece as the game will play it; empty when the options do not fit the
// song (a loop start at or past the loop's end, a missing follow-up song).
std::vector<int16_t> renderPiece(const Song& song, const PieceOptions& options);

// 16-bit mono PCM WAV at 44,100 Hz; false when the file cannot be written.
bool writeWavMono(const std::string& path, const std::vector<int16_t>& samples);
