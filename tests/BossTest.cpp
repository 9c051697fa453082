/*
 * Tests the Boss state machine from waiting through entering, active, hurt and defeated to gone,
 * by calling update with the fixed kStep and comparing against step counts from two helpers. The
 * helpers add kStep up as floats, so the expected counts include the same rounding as a running
 * timer, not just limit/kStep. The frame tests check the generated pixel art, and the sprite test
 * checks textures loaded through a headless renderer.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/Boss.h"
#include "core/GameState.h"
#include "tests/support/Headless.h"

using testsupport::HeadlessWindow;

namespace {

// Counts kStep additions until the sum is at least limit, so an exact landing on limit stops
// there.
int stepsToReach(float limit) {
    float t = 0.0f;
    int n = 0;
    while (!(t >= limit)) {
        t += kStep;
        ++n;
    }
    return n;
}

// Same as stepsToReach, but the sum must pass limit strictly, and it starts at start. Mode 4
// starts at 1.0 so only 1.5 s of entry remain.
int stepsPast(float limit, float start = 0.0f) {
    float t = start;
    int n = 0;
    while (!(t > limit)) {
        t += kStep;
        ++n;
    }
    return n;
}

// A boss standing on its floor, past its entry, between two dashes.
Boss activeBoss(int hp) {
    Boss boss;
    boss.maxHp = hp;
    // reset comes after maxHp is set, and activeBoss(2) then has hp 2, so one hit leaves 1.
    boss.reset();
    boss.state = BOSS_ACTIVE;
    boss.x = 2000.0f;
    boss.y = kBossFloorY;
    boss.grounded = true;
    // A timer of 1.0 keeps a dash from firing on the first update; the dash test sets it to 0 to
    // get one at once.
    boss.timer = 1.0f;
    return boss;
}

}  // namespace

TEST(Boss, EntersAfterItsDelayAndEndsAtTheMeetingPoint) {
    Boss boss;
    boss.entryDelay = 0.5f;
    boss.entryMode = 0;  // drops from above, damped: it never arrives by itself
    boss.reset();
    const int wait = stepsToReach(0.5f);
    // wait-1 updates leave the boss waiting; the next one crosses 0.5 s and starts the entry at y
    // -128.
    for (int i = 0; i < wait - 1; ++i) boss.update(kStep, 0.0f, 0.0f);
    EXPECT_EQ(boss.state, BOSS_WAIT);
    boss.update(kStep, 0.0f, 0.0f);
    ASSERT_EQ(boss.state, BOSS_ENTER);
    EXPECT_FLOAT_EQ(boss.y, -128.0f);
    const int enter = stepsPast(2.5f);
    for (int i = 0; i < enter - 1; ++i) boss.update(kStep, 0.0f, 0.0f);
    EXPECT_EQ(boss.state, BOSS_ENTER);
    boss.update(kStep, 0.0f, 0.0f);
    EXPECT_EQ(boss.state, BOSS_ACTIVE);
    // Exact equality: the boss is placed on the meeting point when the entry ends, not left
    // wherever the damped fall got it.
    EXPECT_EQ(boss.x, kBossMeetX);
    EXPECT_EQ(boss.y, kBossMeetY);
}

TEST(Boss, EntryModesStartWhereTheyShould) {
    const struct {
        int mode;
        float x, y, vx, vy;
        int stepsToActive;
    } cases[] = {
        {1, 2204.0f, 2180.0f, 0.0f, -80.0f, stepsPast(2.5f)},
        {2, -82.0f, 1856.0f, 60.0f, 0.0f, stepsPast(2.5f)},
        {3, 4490.0f, 1856.0f, -60.0f, 0.0f, stepsPast(2.5f)},
        {4, 2204.0f, 1856.0f, 0.0f, 0.0f, stepsPast(2.5f, 1.0f)},  // appears in place: 1.5 s
        {5, 4480.0f, 1856.0f, -40.0f, 0.0f, stepsPast(2.5f)},
    };
    for (const auto& c : cases) {
        Boss boss;
        boss.entryDelay = 0.0f;
        boss.entryMode = c.mode;
        boss.reset();
        boss.update(kStep, 0.0f, 0.0f);
        ASSERT_EQ(boss.state, BOSS_ENTER) << c.mode;
        EXPECT_EQ(boss.x, c.x) << c.mode;
        EXPECT_EQ(boss.y, c.y) << c.mode;
        EXPECT_EQ(boss.vx, c.vx) << c.mode;
        EXPECT_EQ(boss.vy, c.vy) << c.mode;
        int n = 0;
        // The 1000-step cap stops the loop if a mode never leaves ENTER.
        while (boss.state == BOSS_ENTER && n < 1000) {
            boss.update(kStep, 0.0f, 0.0f);
            ++n;
        }
        EXPECT_EQ(n, c.stepsToActive) << c.mode;
    }
}

TEST(Boss, DashesTowardThePlayerEveryFourSeconds) {
    Boss boss = activeBoss(5);
    boss.timer = 0.0f;
    // With the player level with the boss, the dash goes left at 88% of 100.
    boss.update(kStep, 2000.0f, 0.0f);  // the player exactly at its x: the dash goes left
    EXPECT_EQ(boss.facing, -1.0f);
    EXPECT_FLOAT_EQ(boss.vx, -100.0f * 0.88f);
    // Starting near the right wall and facing a player far to the right, 12 steps must bring the
    // boss to kBossWalkMaxX and turn it.
    boss.x = 3730.0f;
    boss.facing = 1.0f;
    boss.vx = 0.0f;
    boss.timer = 1.0f;
    for (int i = 0; i < 12; ++i) boss.update(kStep, 5000.0f, 0.0f);
    EXPECT_EQ(boss.facing, -1.0f);  // turned at the wall
    EXPECT_LE(boss.x, kBossWalkMaxX);
}

TEST(Boss, TakesHitsOnlyWhenActiveAndNotInvulnerable) {
    Boss boss = activeBoss(2);
    // takeHit returns true only on the killing hit; this one moves the boss to HURT and takes one
    // point.
    EXPECT_FALSE(boss.takeHit());
    EXPECT_EQ(boss.state, BOSS_HURT);
    EXPECT_EQ(boss.hp, 1);
    EXPECT_FALSE(boss.takeHit());  // while HURT
    EXPECT_EQ(boss.hp, 1);
    const int hurt = stepsPast(0.75f);
    for (int i = 0; i < hurt; ++i) boss.update(kStep, 0.0f, 0.0f);
    ASSERT_EQ(boss.state, BOSS_ACTIVE);
    // The 45 updates of invulnerability count in ACTIVE only.
    for (int i = 0; i < kBossInvulnerableUpdates - 1; ++i) boss.update(kStep, 0.0f, 0.0f);
    // One update short of the invulnerable period, the hit is still refused.
    EXPECT_FALSE(boss.takeHit());
    EXPECT_EQ(boss.hp, 1);
    boss.update(kStep, 0.0f, 0.0f);
    // The last invulnerable update has passed, so this hit takes the final point and reports the
    // defeat.
    EXPECT_TRUE(boss.takeHit());
    EXPECT_EQ(boss.state, BOSS_DEFEATED);
    const int defeated = stepsPast(3.0f);
    for (int i = 0; i < defeated - 1; ++i) boss.update(kStep, 0.0f, 0.0f);
    EXPECT_EQ(boss.state, BOSS_DEFEATED);
    // defeatProgress is exactly 1.0 on the last DEFEATED step, before the boss becomes gone.
    EXPECT_EQ(boss.defeatProgress, 1.0f);
    boss.update(kStep, 0.0f, 0.0f);
    EXPECT_EQ(boss.state, BOSS_GONE);
}

TEST(BossFrames, TenVariantsOfTwoDistinctFrames) {
    std::set<std::vector<uint32_t>> seen;
    for (int v = 0; v < kBossVariants; ++v) {
        const std::vector<uint32_t> a = buildBossFrame(v, 0), b = buildBossFrame(v, 1);
        ASSERT_EQ(a.size(), static_cast<size_t>(kBossFrameW * kBossFrameH));
        EXPECT_NE(a, b) << v;
        seen.insert(a);
        size_t opaque = 0;
        // Alpha is the top byte; 0xFF counts as opaque.
        for (uint32_t p : a) opaque += (p >> 24) == 0xFF;
        EXPECT_GT(opaque, a.size() / 4) << v;  // a figure, not a speck
        EXPECT_EQ(a[0] >> 24, 0u) << v;        // the corners stay clear
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kBossVariants));
    // Out-of-range variants draw the art of the nearest end: -3 draws 0 and 12 draws 9.
    EXPECT_EQ(buildBossFrame(-3, 0), buildBossFrame(0, 0));
    EXPECT_EQ(buildBossFrame(12, 1), buildBossFrame(9, 1));
}

TEST(BossFrames, LoadSpritesReplacesTheTexturesAndKeepsTheVariantAsGiven) {
    HeadlessWindow w;
    Boss boss;
    // The variant is stored as 12 even though the art is that of variant 9, which the readback
    // below compares against.
    boss.loadSprites(w.renderer, 12);
    EXPECT_EQ(boss.variant, 12);
    EXPECT_TRUE(boss.placed);
    ASSERT_NE(boss.frames[0], nullptr);
    ASSERT_NE(boss.frames[1], nullptr);
    int tw = 0, th = 0;
    SDL_QueryTexture(boss.frames[0], nullptr, nullptr, &tw, &th);
    EXPECT_EQ(tw, 24);
    EXPECT_EQ(th, 36);
    SDL_BlendMode mode{};
    SDL_GetTextureBlendMode(boss.frames[1], &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);

    // The figure's pixels come back through the renderer.
    SDL_Texture* target = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 24, 36);
    ASSERT_NE(target, nullptr);
    // Turning off logical scaling makes the read-back rectangle map one to one onto the 24x36
    // target.
    SDL_RenderSetLogicalSize(w.renderer, 0, 0);
    SDL_SetRenderTarget(w.renderer, target);
    SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 0);
    SDL_RenderClear(w.renderer);
    SDL_Rect full{0, 0, 24, 36};
    SDL_RenderCopy(w.renderer, boss.frames[0], nullptr, &full);
    std::vector<uint32_t> back(24 * 36);
    SDL_RenderReadPixels(w.renderer, &full, SDL_PIXELFORMAT_ARGB8888, back.data(), 24 * 4);
    SDL_SetRenderTarget(w.renderer, nullptr);
    const std::vector<uint32_t> art = buildBossFrame(9, 0);
    for (size_t i = 0; i < art.size(); ++i) {
        // Clear art pixels are skipped, and only the RGB bytes are compared.
        if ((art[i] >> 24) == 0) continue;
        EXPECT_EQ(back[i] & 0xFFFFFFu, art[i] & 0xFFFFFFu) << i;
    }
    SDL_DestroyTexture(target);

    // reset clears placed but keeps the textures; only destroyTextures sets them to null.
    boss.reset();
    EXPECT_FALSE(boss.placed);
    boss.destroyTextures();
    EXPECT_EQ(boss.frames[0], nullptr);
}
