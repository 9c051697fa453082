/*
 * Checks the .mus song reader and the audio code that uses it. parseMusText turns keyword lines
 * into a Song's name, loop length and notes, and parseMusFile does the same from a path.
 * AudioSystem::loadMusFile and playSong load from data/music/ and hand the result to the
 * sequencer. Most tests go through the local parse helper, which first fills the Song with a stale
 * name and note, so each expectation also shows the reader replacing what was there. Cases cover
 * tempo and bar fallbacks, clamping of note values, CRLF lines, and missing or unreadable files.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <string>

#include "audio/AudioSystem.h"
#include "audio/SongFile.h"
#include "tests/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

// The stale name and extra note are set before parsing, so cases that expect an empty name or no
// notes prove that parseMusText resets the song rather than adding to it.
Song parse(const std::string& text) {
    Song song;
    song.name = "stale";
    song.notes.push_back({});
    parseMusText(text, song);
    return song;
}

// Inserts a CR before every LF, so "A\nB\n" becomes "A\r\nB\r\n"; a CR already in the text is left
// as it is.
std::string withCrlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

TEST(SongFile, LoopLengthFromBpmAndBars) {
    struct Case {
        const char* text;
        float loop;
    };
    // Worked: 4 bars at 120 BPM is 16 beats of 0.5 s, so 8 s, and at the 80 BPM default 16 beats
    // of 0.75 s make 12 s. Without a BARS line the loop is 4 s whatever the tempo, and a bar count
    // that is not above 0 or does not read falls back to 8 bars. At BPM 1e-300 the loop would
    // overflow a float, so it falls back to 4 s as well.
    const Case cases[] = {
        {"BPM 120\nBARS 4\n", 8.0f},
        {"BARS 4\n", 12.0f},             // 80 BPM until a BPM line
        {"BARS 4\nBPM 120\n", 12.0f},    // a later BPM does not change the loop
        {"BPM 120\n", 4.0f},             // no BARS line
        {"", 4.0f},
        {"BPM 0\nBARS 4\n", 12.0f},      // BPM not above 0: 80
        {"BPM -60\nBARS 4\n", 12.0f},
        {"BPM nan\nBARS 4\n", 12.0f},
        {"BPM inf\nBARS 4\n", 12.0f},
        {"BPM fast\nBARS 4\n", 12.0f},
        {"BPM 120\nBARS -1\n", 16.0f},   // BARS not above 0: 8
        {"BPM 120\nBARS 0\n", 16.0f},
        {"BPM 120\nBARS\n", 16.0f},
        {"BPM 120\nBARS 1e400\n", 16.0f},
        {"BPM 1e-300\nBARS 4\n", 4.0f},  // a loop beyond any float is not taken
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.text).loopLength, c.loop) << c.text;

    // 16 beats at 1e38 BPM give about 9.6e-36 s, which is still a positive, finite float rather
    // than 0.
    const Song huge = parse("BPM 1e38\nBARS 4\n");
    EXPECT_GT(huge.loopLength, 0.0f);
    EXPECT_TRUE(std::isfinite(huge.loopLength));
}

TEST(SongFile, NoteLineGivesChannelPitchTimesAndVelocity) {
    // At the 80 BPM default one beat is 0.75 s, so beats 0 to 1 become 0 to 0.75 s; MIDI note 60
    // is about 261.63 Hz.
    const Song song = parse("N 8 60 0 1 0.9\n");
    ASSERT_EQ(song.notes.size(), 1u);
    const Note& n = song.notes[0];
    EXPECT_EQ(n.channel, 8);
    EXPECT_NEAR(n.frequencyHz, 261.63f, 0.01f);
    EXPECT_EQ(n.startSeconds, 0.0f);
    EXPECT_EQ(n.endSeconds, 0.75f);
    EXPECT_EQ(n.velocity, 0.9f);

    // At 120 BPM a beat is 0.5 s, so beat 2 starts at 1.0 s and beat -1 ends at -0.5 s. An end
    // before the start is kept as read, and a fractional pitch is cut down to a whole note.
    const Song fast = parse("BPM 120\nN 6 69.9 2 -1 1\n");
    EXPECT_EQ(fast.notes[0].frequencyHz, 440.0f);  // 69.9 is note 69
    EXPECT_EQ(fast.notes[0].startSeconds, 1.0f);
    EXPECT_EQ(fast.notes[0].endSeconds, -0.5f);
}

TEST(SongFile, NoteValuesAreKeptInRange) {
    struct Case {
        const char* line;
        int channel;
        float frequency;
        float start, end, velocity;
    };
    // Pitch is held to notes 0..127 and velocity to 0..1, and NaN or infinite numbers read as 0. A
    // channel too large for an int reads as -1. Times are clamped to plus or minus FLT_MAX, while
    // 1e38 beats of 0.75 s still fit a float.
    const Case cases[] = {
        {"N 8 200 0 1 1", 8, midiNoteFrequency(127), 0.0f, 0.75f, 1.0f},
        {"N 8 -5 0 1 1", 8, midiNoteFrequency(0), 0.0f, 0.75f, 1.0f},
        {"N 8 1e38 0 1 7", 8, midiNoteFrequency(127), 0.0f, 0.75f, 1.0f},
        {"N 8 60 0 1 -2", 8, midiNoteFrequency(60), 0.0f, 0.75f, 0.0f},
        {"N 8 nan nan inf nan", 8, midiNoteFrequency(0), 0.0f, 0.0f, 0.0f},
        {"N 8 60", 8, midiNoteFrequency(60), 0.0f, 0.0f, 0.0f},  // numbers run out: 0
        {"N", 0, midiNoteFrequency(0), 0.0f, 0.0f, 0.0f},
        {"N 16 60 0 1 1", 16, midiNoteFrequency(60), 0.0f, 0.75f, 1.0f},  // carried, never sounds
        {"N 1e38 60 0 1 1", -1, midiNoteFrequency(60), 0.0f, 0.75f, 1.0f},
        {"N 8 60 1e38 1e38 1", 8, midiNoteFrequency(60), 0.75e38f, 0.75e38f, 1.0f},
        {"N 8 60 -1e308 1e308 1", 8, midiNoteFrequency(60), -FLT_MAX, FLT_MAX, 1.0f},
        {"N +8 60 0 1 +1", 8, midiNoteFrequency(60), 0.0f, 0.75f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Song song = parse(c.line);
        // Every line must give exactly one note, even "N" alone with no numbers at all.
        ASSERT_EQ(song.notes.size(), 1u);
        const Note& n = song.notes[0];
        EXPECT_EQ(n.channel, c.channel);
        EXPECT_EQ(n.frequencyHz, c.frequency);
        EXPECT_FLOAT_EQ(n.startSeconds, c.start);
        EXPECT_FLOAT_EQ(n.endSeconds, c.end);
        EXPECT_EQ(n.velocity, c.velocity);
    }
}

// A tempo so slow that one beat outlasts every double: beat 0 is still the
// loop's start, any other beat never comes, and the loop keeps its 4 s.
TEST(SongFile, ATempoTooSlowForAnyBeatGivesFiniteTimes) {
    // 60 divided by each of these tempos is larger than any double, so a beat has no finite
    // length. The expectations show beat 0 mapping to 0 s, later beats to FLT_MAX and earlier ones
    // to -FLT_MAX.
    for (const char* bpm : {"1e-316", "1e-310", "2e-308", "5e-324"}) {
        SCOPED_TRACE(bpm);
        const Song song = parse(std::string("BPM ") + bpm + "\nBARS 4\nN 0 60 0 1 1\nN 0 60 -2 0 1\n");
        ASSERT_EQ(song.notes.size(), 2u);
        EXPECT_EQ(song.notes[0].startSeconds, 0.0f);
        EXPECT_EQ(song.notes[0].endSeconds, FLT_MAX);
        EXPECT_EQ(song.notes[1].startSeconds, -FLT_MAX);
        EXPECT_EQ(song.notes[1].endSeconds, 0.0f);
        EXPECT_EQ(song.loopLength, 4.0f);
    }
    // A tempo nearly that slow, whose beat still fits a double, reads as it always did.
    const Song slow = parse("BPM 1e-306\nN 0 60 0 1e-300 1\n");
    EXPECT_EQ(slow.notes[0].startSeconds, 0.0f);
    EXPECT_FLOAT_EQ(slow.notes[0].endSeconds, 6e7f);
}

TEST(SongFile, NamesCommentsAndUnknownKeywords) {
    // Only the single blank after NAME is dropped, so a second blank stays at the front of the
    // name.
    EXPECT_EQ(parse("NAME  Pit\n").name, " Pit");
    EXPECT_EQ(parse("NAME Ash and Bone\n").name, "Ash and Bone");
    EXPECT_EQ(parse("NAME\n").name, "");

    // Keywords must match exactly, upper case included. TEMPO, bpm and NOTE lines are therefore
    // ignored like the comments and blank lines, leaving the 4 s loop, an empty name and no notes.
    const Song song = parse("# a comment\n\n   \nTEMPO 200\nbpm 200\nNOTE 8 60 0 1 1\n#N 8 60 0 1 1\n");
    EXPECT_EQ(song.name, "");
    EXPECT_EQ(song.loopLength, 4.0f);
    EXPECT_TRUE(song.notes.empty());
}

TEST(SongFile, CrlfLinesReadLikeLf) {
    const std::string text =
        "# test song\nNAME Red Stair\nBPM 96\nBARS 2\nN 8 40 0 0.5 0.8\nN 9 38 1 1.25 0.7\n\nN 7 76 2 -1 0.6\n";
    const Song lf = parse(text);
    // The two readings must agree field by field, which shows that a trailing CR never reaches a
    // name or a number.
    const Song crlf = parse(withCrlf(text));
    EXPECT_EQ(crlf.name, "Red Stair");
    EXPECT_EQ(crlf.name, lf.name);
    EXPECT_EQ(crlf.loopLength, lf.loopLength);
    ASSERT_EQ(crlf.notes.size(), 3u);
    ASSERT_EQ(lf.notes.size(), 3u);
    for (size_t i = 0; i < lf.notes.size(); ++i) {
        EXPECT_EQ(crlf.notes[i].channel, lf.notes[i].channel);
        EXPECT_EQ(crlf.notes[i].frequencyHz, lf.notes[i].frequencyHz);
        EXPECT_EQ(crlf.notes[i].startSeconds, lf.notes[i].startSeconds);
        EXPECT_EQ(crlf.notes[i].endSeconds, lf.notes[i].endSeconds);
        EXPECT_EQ(crlf.notes[i].velocity, lf.notes[i].velocity);
    }
}

TEST(SongFile, MissingFileLeavesTheSongAlone) {
    testsupport::TempWorkDir dir;
    Song song;
    song.name = "kept";
    // The path does not exist, so parseMusFile returns false and the name set above survives.
    EXPECT_FALSE(parseMusFile("data/music/none.mus", song));
    EXPECT_EQ(song.name, "kept");

    // These lines end in CRLF too; 4 bars at 120 BPM give the 8 s loop.
    testsupport::writeFile("data/music/crlf.mus", "NAME Ember\r\nBPM 120\r\nBARS 4\r\n");
    EXPECT_TRUE(parseMusFile("data/music/crlf.mus", song));
    EXPECT_EQ(song.name, "Ember");
    EXPECT_EQ(song.loopLength, 8.0f);
}

TEST(AudioSongs, LoadMusFileStartsTheSongOrKeepsTheCurrentOne) {
    testsupport::TempWorkDir dir;
    AudioSystem audio;
    audio.loadDefaultInstruments();
    testsupport::writeFile("data/music/quiet.mus", "# nothing but comments\n");
    testsupport::writeFile("data/music/two.mus", "NAME Two\nBPM 120\nBARS 1\nN 8 45 1 2 1\nN 9 38 0 0.5 1\n");

    testsupport::LogCapture log;
    // A file holding only comments still loads and yields an empty song with the 4 s loop, but it
    // is logged once as silence. The logged path shows that loadMusFile prepends data/music/ to
    // the name it is given.
    EXPECT_TRUE(audio.loadMusFile("quiet.mus"));
    EXPECT_EQ(audio.sequencer.song.loopLength, 4.0f);
    EXPECT_TRUE(audio.sequencer.song.notes.empty());
    EXPECT_EQ(log.count("Audio: song file data/music/quiet.mus holds no notes; it plays as silence"), 1);

    // playSong takes the name without its extension and reads two.mus. That file lists the channel
    // 8 note first, yet the sequencer's first note is on channel 9, because that note starts at
    // beat 0.
    audio.playSong("two");
    EXPECT_EQ(audio.sequencer.song.name, "Two");
    ASSERT_EQ(audio.sequencer.song.notes.size(), 2u);
    EXPECT_EQ(audio.sequencer.song.notes[0].channel, 9) << "sorted by start";
    EXPECT_EQ(audio.sequencer.synth, &audio.synth);

    log.lines.clear();
    // A missing file returns false, playSong of the same name keeps the current song, and nothing
    // is logged.
    EXPECT_FALSE(audio.loadMusFile("missing.mus"));
    audio.playSong("missing");
    EXPECT_EQ(audio.sequencer.song.name, "Two");
    EXPECT_TRUE(log.lines.empty());  // no song file is nothing to report

    // Something of that name that does not read is skipped, and said so.
    std::filesystem::create_directories("data/music/folder.mus");
    // A directory with a song file's name cannot be read: loadMusFile returns false and the
    // current song stays. Unlike the missing-file case, one line is logged.
    EXPECT_FALSE(audio.loadMusFile("folder.mus"));
    EXPECT_EQ(audio.sequencer.song.name, "Two");
    EXPECT_EQ(log.count("Audio: song file data/music/folder.mus cannot be read, skipped"), 1);
}
