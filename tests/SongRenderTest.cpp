#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "audio/SongFile.h"
#include "tests/support/Headless.h"
#include "tools/SongRender.h"

namespace {

constexpr double kRate = 44100.0;

Song songOf(const char* text) {
    Song song;
    parseMusText(text, song);
    return song;
}

// Four seconds at 120 BPM on the horn, the bell and a bass line, every note
// cutting into the one before it on its channel; no drum, whose noise never
// repeats.
const char* const kPhrase =
    "BPM 120\nBARS 2\n"
    "N 6 62 0 1.9 0.7\nN 6 69 2 3.9 0.7\nN 6 65 4 5.4 0.7\nN 6 64 5.5 7.9 0.7\n"
    "N 7 74 0 0.9 0.5\nN 7 77 1 1.9 0.5\nN 7 81 2 2.9 0.5\nN 7 86 3 3.9 0.5\n"
    "N 8 38 0 0.9 0.6\nN 8 45 1 1.9 0.6\nN 8 41 2 2.9 0.6\nN 8 43 3 3.9 0.6\n"
    "N 8 38 4 4.9 0.6\nN 8 45 5 5.9 0.6\nN 8 41 6 6.9 0.6\nN 8 40 7 7.9 0.6\n";

// The most any sample around `at` leaves the straight line through the two
// before it: a step in the waveform shows as a large kink.
int kinkAround(const std::vector<int16_t>& pcm, size_t at) {
    int worst = 0;
    for (size_t i = at - 1; i <= at + 2; ++i) worst = std::max(worst, std::abs(pcm[i] - (2 * pcm[i - 1] - pcm[i - 2])));
    return worst;
}

}  // namespace

TEST(SongRender, LoopPieceRunsOnIntoItsLoopPoint) {
    const Song song = songOf(kPhrase);
    const size_t pass = loopFrames(song);
    ASSERT_EQ(pass, 176400u);
    for (double loopFrom : {0.0, 1.5, 6.0}) {
        SCOPED_TRACE(loopFrom);
        PieceOptions options;
        options.shape = PieceShape::kLoopFrom;
        options.loopStart = loopFrom;
        const std::vector<int16_t> piece = renderPiece(song, options);
        const auto loop = static_cast<size_t>(loopFrom * kRate);
        ASSERT_EQ(piece.size(), loop + pass) << "the end of a pass, then one whole pass";
        if (loop > 0) {
            // Before the end the piece holds what it holds before the loop point,
            // so the jump lands where the sound already was.
            constexpr size_t kWindow = 4096;
            for (size_t i = 1; i <= kWindow; ++i)
                ASSERT_NEAR(piece[piece.size() - i], piece[loop - i], 2) << i;
            EXPECT_EQ(piece.front(), 0) << "the pass before is faded in";
        }
    }
    // From 0 the piece is the pass that follows a pass: its end runs into its start.
    PieceOptions fromStart;
    fromStart.shape = PieceShape::kLoopFrom;
    const std::vector<int16_t> piece = renderPiece(song, fromStart);
    const std::vector<int16_t> passes = renderSongFrames(alignNoteStarts(song, 2), 3 * pass, false);
    ASSERT_EQ(piece.size(), pass);
    for (size_t i = 0; i < pass; ++i) ASSERT_NEAR(piece[i], passes[2 * pass + i], 2) << i;
    for (size_t i = 1; i <= kSeamFrames; ++i) ASSERT_NEAR(piece[pass - i], passes[2 * pass - i], 2) << i;
}

TEST(SongRender, NoteCuttingIntoASoundingOneStartsWhereTheyJoin) {
    const Song song = songOf(kPhrase);
    const Song aligned = alignNoteStarts(song, 1);
    ASSERT_EQ(aligned.notes.size(), song.notes.size());
    const std::vector<int16_t> plain = renderSongFrames(song, 4 * 44100, true);
    const std::vector<int16_t> joined = renderSongFrames(aligned, 4 * 44100, true);
    int worstPlain = 0, worstJoined = 0;
    int sumPlain = 0, sumJoined = 0;
    for (size_t k = 0; k < song.notes.size(); ++k) {
        const Note& before = song.notes[k];
        const Note& after = aligned.notes[k];
        const double shift = std::fabs(after.startSeconds - before.startSeconds) * kRate;
        // At most half a cycle of the lowest note here (D2, 73 Hz), and 12 ms.
        EXPECT_LE(shift, std::min(kRate / (2.0 * 73.4), static_cast<double>(kMaxOnsetShift)) + 1.0) << k;
        // Nothing sounds before the first notes, and a bell strikes on its own.
        if (before.startSeconds == 0.0f || before.channel == 7) continue;
        const auto at = [](const Note& n) { return static_cast<size_t>(n.startSeconds * kRate); };
        const int kinkPlain = kinkAround(plain, at(before));
        const int kinkJoined = kinkAround(joined, at(after));
        worstPlain = std::max(worstPlain, kinkPlain);
        worstJoined = std::max(worstJoined, kinkJoined);
        sumPlain += kinkPlain;
        sumJoined += kinkJoined;
    }
    // Restarting the phases where the song says clicks; the moved starts
    // leave a fraction of it.
    EXPECT_GT(worstPlain, 4000);
    EXPECT_LT(worstJoined, worstPlain / 2);
    EXPECT_LT(sumJoined, sumPlain / 2);
}

TEST(SongRender, OneShotKeepsItsTailAndEndsWithoutAStep) {
    // A bell struck at the very end rings on through the reverb.
    const Song song = songOf("BPM 120\nBARS 1\nN 8 45 0 3 0.6\nN 7 81 3.5 4 0.6\n");
    const size_t pass = loopFrames(song);
    PieceOptions once;
    once.tailSeconds = 10.0;
    const std::vector<int16_t> full = renderPiece(song, once);
    EXPECT_GT(full.size(), pass + 4410) << "the tail is kept";
    EXPECT_LT(full.size(), pass + 10 * 44100) << "and cut once it is quiet";
    EXPECT_LT(std::abs(full.back()), 4);

    once.tailSeconds = 0.2;  // cut while it still rings: faded, not chopped
    const std::vector<int16_t> cut = renderPiece(song, once);
    ASSERT_EQ(cut.size(), pass + 8820);
    EXPECT_LT(std::abs(cut.back()), 4);
    EXPECT_GT(std::abs(cut[pass]), 50) << "still ringing where the fade begins";
}

TEST(SongRender, OneShotIntoALoopEndsWhereTheLoopBegins) {
    const Song announce = songOf("BPM 120\nBARS 0.5\nN 6 69 0 1.5 0.7\nN 8 38 0 1.9 0.6\n");
    const Song loop = songOf(kPhrase);
    PieceOptions into;
    into.shape = PieceShape::kInto;
    into.next = &loop;
    const std::vector<int16_t> piece = renderPiece(announce, into);
    ASSERT_EQ(piece.size(), loopFrames(announce));
    PieceOptions looping;
    looping.shape = PieceShape::kLoopFrom;
    const std::vector<int16_t> follow = renderPiece(loop, looping);
    // The announcement's last sample is the one the loop's own end has there.
    EXPECT_EQ(piece.back(), follow.back());
    into.next = nullptr;
    EXPECT_TRUE(renderPiece(announce, into).empty());
}

TEST(SongRender, WavHoldsMono16BitAt44100) {
    testsupport::TempWorkDir dir;
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32767, 1234};
    ASSERT_TRUE(writeWavMono("out.wav", samples));
    std::ifstream in("out.wav", std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
    auto u32 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24; };
    auto u16 = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(u16(20), 1u);  // PCM
    EXPECT_EQ(u16(22), 1u);  // mono
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u16(34), 16u);
    EXPECT_EQ(u32(40), 12u);
    for (size_t i = 0; i < samples.size(); ++i) EXPECT_EQ(static_cast<int16_t>(u16(44 + 2 * i)), samples[i]);
    EXPECT_FALSE(writeWavMono("no/such/dir/out.wav", samples));
}
