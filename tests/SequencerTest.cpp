/*
 * Tests the Sequencer that drives a Synth from a Song's timed notes: a note starts on the sample
 * its time is reached and releases at its end, the loop wraps and restarts every note, a long loop
 * keeps time, and empty, degenerate or malformed songs keep a finite clock. Player builds a synth
 * with default instruments, schedules the song and steps the sequencer one sample at a time,
 * watching each voice's amplitude-envelope state. AudioSystem::startSong is checked for resetting
 * playback, cancelling a fade and sorting notes, and the shipped start-up song for level and
 * continuity. 44100 samples make one second throughout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/Sequencer.h"
#include "audio/SongFile.h"
#include "audio/Synth.h"

namespace {

// A synthesiser and a sequencer playing `song`, stepped one sample at a time.
struct Player {
    // Members are built in declaration order, so synth exists before sequencer takes its address.
    explicit Player(Song song) : sequencer(&synth) {
        synth.loadDefaultInstruments();
        ScheduledSong next = scheduleSong(std::move(song));
        sequencer.begin(next);
    }
    // Steps until the channel's amplitude envelope reaches `state`; returns the
    // 1-based sample on which it did, or -1.
    int samplesUntil(int channel, uint32_t state, int limit) {
        // Sample numbers are 1-based: a state reached on the first tick returns 1.
        for (int i = 1; i <= limit; ++i) {
            sequencer.tick(1);
            // Voices are indexed directly by channel, so channel must be a valid voice index.
            if (synth.voices[static_cast<size_t>(channel)].ampEnv.state == state) return i;
        }
        return -1;
    }
    Synth synth;
    Sequencer sequencer;
};

Song songOf(float loop, std::vector<Note> notes) {
    Song s;
    s.loopLength = loop;
    s.notes = std::move(notes);
    return s;
}

// Test notes differ only in channel and start/end times; the other two fields are fixed.
Note note(int channel, float start, float end) { return {channel, 110.0f, 1.0f, start, end}; }

}  // namespace

TEST(Sequencer, NoteStartsOnTheSampleItsTimeIsReached) {
    // A start at 100/44100 s is the time of sample 100.
    Player p(songOf(4.0f, {note(8, 100.0f / 44100.0f, 1.0f)}));
    // Times are summed sample by sample, so the start lands within one sample of 100.
    const int started = p.samplesUntil(8, Envelope::kAttack, 1000);
    EXPECT_GE(started, 100);
    EXPECT_LE(started, 101);
}

TEST(Sequencer, NoteEndReleasesItsChannelOnTwoOrThreeSamples) {
    // The end at 0.01 s is 441 samples in, hence the release expected near 441.
    Player p(songOf(4.0f, {note(8, 0.0f, 0.01f)}));
    ASSERT_EQ(p.samplesUntil(8, Envelope::kAttack, 10), 1);
    const int released = p.samplesUntil(8, Envelope::kRelease, 1000);
    EXPECT_NEAR(released, 441, 1);
    // A new note on the channel one sample after the end is released at once.
    p.synth.noteOn(8, 220.0f, 1.0f);
    p.sequencer.tick(1);
    EXPECT_EQ(p.synth.voices[8].ampEnv.state, Envelope::kRelease);
    // Three samples on, the end is no longer seen.
    p.sequencer.tick(3);
    p.synth.noteOn(8, 220.0f, 1.0f);
    p.sequencer.tick(1);
    EXPECT_EQ(p.synth.voices[8].ampEnv.state, Envelope::kAttack);
}

TEST(Sequencer, NegativeEndSoundsUntilTheLoopWraps) {
    // A 0.5 s loop is 22050 samples; the end of -1 holds the note until the wrap.
    Player p(songOf(0.5f, {note(6, 0.0f, -1.0f)}));
    // One sample short of the wrap.
    p.sequencer.tick(22049);
    EXPECT_NE(p.synth.voices[6].ampEnv.state, Envelope::kRelease);
    EXPECT_NE(p.synth.voices[6].ampEnv.state, Envelope::kOff);
    p.sequencer.tick(1);  // 0.5 s: the wrap releases it
    EXPECT_EQ(p.sequencer.nextNote, 0);
    // The clock restarts near 0 instead of carrying on past 0.5.
    EXPECT_LT(p.sequencer.time, 1.0 / 44100.0);
    EXPECT_EQ(p.synth.voices[6].ampEnv.state, Envelope::kRelease);
    p.sequencer.tick(1);  // and the next pass starts it again
    EXPECT_EQ(p.synth.voices[6].ampEnv.state, Envelope::kAttack);
}

TEST(Sequencer, NotesAtOrBeyondTheLoopNeverStart) {
    // One note starts exactly at the 0.25 s loop length and one far beyond it; 4 * 11025 samples
    // are four passes of the loop.
    Player p(songOf(0.25f, {note(8, 0.25f, 0.3f), note(9, 5.0f, 6.0f)}));
    for (int i = 0; i < 4 * 11025; ++i) {
        p.sequencer.tick(1);
        ASSERT_FALSE(p.synth.voices[8].sounding());
        ASSERT_FALSE(p.synth.voices[9].sounding());
    }
}

TEST(Sequencer, EveryPassOfTheLoopStartsEveryNoteAgain) {
    // A 0.1 s loop is 4410 samples, so 10 passes should give exactly 10 starts on channel 10,
    // while channel 7 holds across each pass.
    Player p(songOf(0.1f, {note(10, 0.02f, 0.05f), note(7, 0.0f, -1.0f)}));
    int starts = 0;
    uint32_t before = p.synth.voices[10].ampEnv.state;
    for (int i = 0; i < 4410 * 10; ++i) {
        p.sequencer.tick(1);
        const uint32_t now = p.synth.voices[10].ampEnv.state;
        // Only the change into attack is counted, so a note staying in attack for many samples
        // counts once.
        if (now == Envelope::kAttack && before != Envelope::kAttack) ++starts;
        before = now;
    }
    EXPECT_EQ(starts, 10);
}

TEST(Sequencer, LongLoopKeepsItsTempoAndWraps) {
    // Ten minutes: a float clock would have lost whole samples per step long before.
    Player p(songOf(600.0f, {note(8, 599.0f, 599.5f)}));
    // 599 * 44100 = 26,415,900 samples; stepping two short of it, the start must follow within 1
    // to 3 samples.
    const int expected = 599 * 44100;
    p.sequencer.tick(expected - 2);
    EXPECT_FALSE(p.synth.voices[8].sounding());
    const int started = p.samplesUntil(8, Envelope::kAttack, 10);
    EXPECT_GE(started, 1);
    EXPECT_LE(started, 3);
    // One more second passes 600 s and wraps the loop.
    p.sequencer.tick(44100);
    EXPECT_EQ(p.sequencer.nextNote, 0) << "wrapped at 600 s";
    EXPECT_LT(p.sequencer.time, 0.01);
}

TEST(Sequencer, SongWithoutNotesDoesNotAdvance) {
    // With no notes the clock stays at 0.
    Player p(songOf(4.0f, {}));
    p.sequencer.tick(512);
    EXPECT_EQ(p.sequencer.time, 0.0);
}

TEST(Sequencer, TinyOrZeroLoopsNeverStall) {
    // For zero, negative and tiny loops, the clock must stay finite and below one sample's length.
    for (float loop : {0.0f, -1.0f, 1e-30f}) {
        Player p(songOf(loop, {note(8, 0.0f, 0.1f)}));
        p.sequencer.tick(4096);
        EXPECT_TRUE(std::isfinite(p.sequencer.time));
        EXPECT_LT(p.sequencer.time, 1.0 / 44100.0 + 1e-12);
    }
}

TEST(AudioSongs, StartSongSortsReleasesVoicesAndRestoresTheSettingVolume) {
    AudioSystem audio;
    audio.loadDefaultInstruments();
    audio.setSynthVolume(0.6f);
    audio.synth.noteOn(6, 220.0f, 1.0f);
    // A fade toward silence in progress, which startSong must cancel.
    audio.sequencer.fadeTarget = 0.0f;
    audio.sequencer.fading = true;
    audio.synth.masterVolume = 0.0f;  // faded out after a death

    // Notes given out of start order (1.0, 0.5, 0.0); after startSong they come out on channels
    // 10, 9, 8.
    Song song = songOf(2.0f, {note(8, 1.0f, 1.5f), note(9, 0.5f, 0.7f), note(10, 0.0f, 0.1f)});
    // A stale position that startSong must reset.
    audio.sequencer.time = 1.3;
    audio.sequencer.nextNote = 2;
    audio.startSong(song);

    // Master volume returns to the value given to setSynthVolume.
    EXPECT_EQ(audio.synth.masterVolume, 0.6f);
    EXPECT_FALSE(audio.sequencer.fading);
    EXPECT_EQ(audio.synth.voices[6].ampEnv.state, Envelope::kRelease);
    EXPECT_EQ(audio.sequencer.time, 0.0);
    EXPECT_EQ(audio.sequencer.nextNote, 0);
    ASSERT_EQ(audio.sequencer.song.notes.size(), 3u);
    EXPECT_EQ(audio.sequencer.song.notes[0].channel, 10);
    EXPECT_EQ(audio.sequencer.song.notes[1].channel, 9);
    EXPECT_EQ(audio.sequencer.song.notes[2].channel, 8);
}

TEST(Sequencer, MalformedSongPlaysFiniteSound) {
    Song song;
    // Zero, negative, NaN, huge and tiny values and a truncated N line; parsing must still give a
    // positive loop length.
    parseMusText(
        "NAME  broken\nBPM 0\nBARS -1\nBPM nan\nN 8 nan 0 1 1e38\nN 6 1e38 nan 1e38 1\nBPM 1e38\nBARS 1e38\n"
        "N 1e38 60 0 1 1\nN 7 60 -1e38 1e38 nan\nN 9 -1e38 0.1 0.2 1\nN 10\nN 8 60 0 0 1\nBPM 1e-38\nN 6 70 1 2 1\n",
        song);
    ASSERT_GT(song.loopLength, 0.0f);
    Player p(song);
    // The buffer holds twice the 512 frames rendered each time.
    std::vector<int16_t> block(1024);
    bool sounded = false;
    for (int b = 0; b < 100; ++b) {
        p.sequencer.tick(512);
        p.synth.render(block.data(), 512);
        for (int16_t s : block) sounded = sounded || s != 0;
        ASSERT_TRUE(std::isfinite(p.sequencer.time));
    }
    EXPECT_TRUE(sounded);
    for (const Voice& v : p.synth.voices) {
        EXPECT_TRUE(std::isfinite(v.currentFreq));
        EXPECT_TRUE(std::isfinite(v.ampEnv.level));
        for (const Partial& part : v.partials) EXPECT_TRUE(std::isfinite(part.phase));
    }
    // The reverb's comb buffers must hold only finite values after rendering the malformed song.
    for (const auto& line : p.synth.reverb.combs)
        for (float x : line) ASSERT_TRUE(std::isfinite(x));
}

TEST(Sequencer, ShippedStartUpSongPlays) {
    Song song;
    // The song is read from data/songs under DREVIN_SOURCE_DIR.
    ASSERT_TRUE(parseMusFile(std::string(DREVIN_SOURCE_DIR) + "/data/songs/level1_s1.mus", song));
    EXPECT_FALSE(song.name.empty());
    EXPECT_GE(song.loopLength, 8.0f);
    ASSERT_GE(song.notes.size(), 50u);
    // Sized kSynthVoices so each channel can be marked by its index.
    bool used[kSynthVoices] = {};
    for (const Note& n : song.notes) {
        ASSERT_GE(n.channel, 6);
        ASSERT_LE(n.channel, 10);
        ASSERT_LT(n.startSeconds, song.loopLength);
        used[n.channel] = true;
    }
    EXPECT_TRUE(used[6] && used[7] && used[8] && used[9]) << "all four instruments play";

    Player p(song);
    // Enough 512-sample blocks to cover one loop: for 8 s, 8 * 44100 / 512 = 689.06, truncated to
    // 689, plus 1 gives 690.
    const int blocks = static_cast<int>(song.loopLength * 44100.0f / 512.0f) + 1;
    std::vector<int16_t> block(1024);
    int loudest = 0;
    int silentBlocks = 0;
    for (int b = 0; b < blocks; ++b) {
        p.sequencer.tick(512);
        p.synth.render(block.data(), 512);
        int peak = 0;
        for (int16_t s : block) peak = std::max(peak, std::abs(static_cast<int>(s)));
        loudest = std::max(loudest, peak);
        // A block whose peak is below 100 counts as silent; fewer than a tenth of all blocks may
        // be.
        if (peak < 100) ++silentBlocks;
    }
    EXPECT_GT(loudest, 8000);
    EXPECT_LT(loudest, 27000) << "leaves headroom for the MP3 streams";
    EXPECT_LT(silentBlocks, blocks / 10) << "no long silences inside the loop";
}
