#include <gtest/gtest.h>

#include "core/Camera.h"

TEST(Camera, StaysInsideTheWorld) {
    struct Case {
        float worldW, worldH, cx, cy, wantX, wantY;
    };
    const Case cases[] = {
        {4480, 2180, 100, 50, 0, 0},
        // The lowest stop leaves the view's bottom 20 rows, under the status
        // strip, below the world: its last row shows just above the strip.
        {4480, 2180, 4470, 2170, 4160, 2020},
        {4480, 2180, 1000, 2109, 840, 2019},
        {4480, 2180, 1000, 2110, 840, 2020},
        {4480, 2180, 1000, 2111, 840, 2020},
        {4480, 181, 1000, 1000, 840, 21},
        {4480, 2180, 1000, 700, 840, 610},
        {200, 100, 150, 90, 0, 0},  // a world smaller than the view pins it at 0
        {0, 0, 5000, 5000, 5000 - 160, 5000 - 90},  // no world size yet: only the low edges hold
    };
    for (const Case& c : cases) {
        Camera cam;
        cam.setWorldSize(c.worldW, c.worldH);
        cam.centerOn(c.cx, c.cy);
        EXPECT_FLOAT_EQ(cam.x, c.wantX) << c.cx << "," << c.cy;
        EXPECT_FLOAT_EQ(cam.y, c.wantY) << c.cx << "," << c.cy;
    }
}

TEST(Camera, FollowClosesAShareOfTheGapEachStep) {
    Camera cam;
    cam.setWorldSize(4480, 2180);
    cam.centerOn(160, 90);  // view at (0, 0)
    const float dt = 1.0f / 60.0f;
    cam.follow(dt, {1160, 590});  // 1000 px to go across, 500 px down
    EXPECT_FLOAT_EQ(cam.x, 1000.0f * 5.0f * dt);
    EXPECT_FLOAT_EQ(cam.y, 500.0f * 5.0f * dt);
    for (int i = 0; i < 600; ++i) cam.follow(dt, {1160, 590});
    EXPECT_NEAR(cam.x, 1000.0f, 0.01f);
    EXPECT_NEAR(cam.y, 500.0f, 0.01f);
    for (int i = 0; i < 600; ++i) cam.follow(dt, {9000, -500});
    EXPECT_FLOAT_EQ(cam.x, 4160.0f);
    EXPECT_FLOAT_EQ(cam.y, 0.0f);
    for (int i = 0; i < 600; ++i) cam.follow(dt, {-500, 9000});
    EXPECT_FLOAT_EQ(cam.x, 0.0f);
    EXPECT_FLOAT_EQ(cam.y, 2020.0f);
}

TEST(Camera, WorldToScreenTruncatesTowardZero) {
    Camera cam;
    cam.setWorldSize(4480, 2180);
    cam.x = 10.0f;
    cam.y = 20.5f;
    const SDL_Rect r = cam.worldToScreen({5.7f, 30.9f, 9.9f, 10.2f});
    EXPECT_EQ(r.x, -4);  // -4.3, not floored to -5
    EXPECT_EQ(r.y, 10);
    EXPECT_EQ(r.w, 9);
    EXPECT_EQ(r.h, 10);
    const Vec2 p = cam.worldToScreenPoint(5.7f, 30.9f);
    EXPECT_FLOAT_EQ(p.x, 5.7f - 10.0f);
    EXPECT_FLOAT_EQ(p.y, 30.9f - 20.5f);
    const SDL_Rect far = cam.worldToScreen({1e20f, -1e20f, 1, 1});
    EXPECT_GT(far.x, 2000000000);
    EXPECT_LT(far.y, -2000000000);
}
