/*
 * Draws one frame of the opening cut-scene from a scene number, the time into that scene and a
 * clock. drawIntroFrame looks the scene up in a table of drawing functions and captions, turns the
 * time into p, and adds ground shake for the rift scene. It then puts the caption, skip box and
 * progress dots on top. Each scene function draws its backdrop and figures and reports whether the
 * caption belongs over it; the last scene hands over to the end card and drops the caption.
 */
#include "render/Intro.h"

#include <cmath>
#include <iterator>

#include "core/GameRandom.h"
#include "core/GameState.h"
#include "render/Renderer.h"

// The cut-scene's frame: each scene is a short drawing over one of the two
// backdrops, with the hero sprites at twice their size. Times are in seconds;
// p runs from 0 to 1 through a scene.

using namespace intro;

namespace {

constexpr int kW = 320, kH = 180;
constexpr int kCaptionY = 37;
constexpr float kCaptionFade = 0.4f;  // s, in and out
// At this p, sceneEscape's run reaches its final x of 194, and the end card fades in over the
// remaining third.
constexpr float kEndCardFrom = 0.667f;  // p of the last scene where the title card takes over

// What a scene's drawing works from.
struct Shot {
    Renderer& renderer;
    SDL_Renderer* r;
    float p;      // 0..1 through the scene
    float T;      // animation clock
    // Only the rift scene receives non-zero values.
    int dx, dy;   // ground shake, px
    SDL_Texture* sprite(int slot) const { return renderer.sprites[slot]; }
    // Never mirrored; scenes that need the hero facing left use a left-facing sprite slot.
    void hero(int slot, int x, int y) const { drawIntroSprite(r, sprite(slot), x, y, false); }
};

// The walking frames alternate on the clock at `rate` steps per second.
int walkFrame(float T, float rate) { return truncInt(T * rate) % 2 == 1 ? kSpriteHeroWalkB : kSpriteHeroWalkA; }

// Each scene returns whether its caption goes over it.
bool sceneStation(const Shot& s) {
    // The backdrop scrolls 120 px over the scene while the station front slides 70 px left.
    drawIntroStreetBackdrop(s.renderer, kW, kH, s.p * 120.0f, 1.0f);
    const int ox = truncInt(-s.p * 70.0f);
    drawIntroStationFront(s.renderer, ox);
    const int slot = walkFrame(s.T, 6.0f);
    // For the first 22.2% he steps out of the station, 28 px right and 22 px down; after that he
    // walks along y 108 from x 100 to 190.
    if (s.p < 0.222f) {
        const float q = s.p / 0.222f;
        s.hero(slot, ox + 100 + truncInt(28.0f * q), 76 + truncInt(22.0f * q));
    } else {
        const int x = 100 + truncInt(90.0f * (s.p - 0.222f) / 0.778f);
        s.hero(slot, x, 108);
        // His breath in the cold air, rising and fading once a cycle.
        const float f = std::fmod(s.T * 1.2f, 1.0f);
        // Each 0.83 s cycle moves the puff 8 px down the screen and fades its alpha from 32 to 0.
        fillBlended(s.r, x + 22, 112 + truncInt(8.0f * f), 4, 3, 255, 255, 255, truncInt((1.0f - f) * 32.0f));
    }
    return true;
}

bool sceneFlicker(const Shot& s) {
    // The product of the two sines, clipped at zero, puts the brightness in 0.4..1.0.
    const float f = std::max(std::sin(s.T * 7.3f) * std::sin(s.T * 22.0f), 0.0f) * 0.6f + 0.4f;
    drawIntroStreetBackdrop(s.renderer, kW, kH, 120.0f, f);
    // He turns to face left once p passes 0.379.
    s.hero((s.p - 0.229f) / 0.3f > 0.5f ? kSpriteHeroStandLeft : kSpriteHeroStand, 190, 108);
    if (f < 0.3f) fillBlended(s.r, 0, 0, kW, kH, 34, 0, 0, truncInt((0.3f - f) / 0.3f * 40.0f));
    return true;
}

bool sceneShadow(const Shot& s) {
    drawIntroStreetBackdrop(s.renderer, kW, kH, 120.0f, std::sin(s.T * 4.0f) * 0.2f + 0.8f);
    // He keeps glancing back over his shoulder.
    const float g = std::fmod(s.p * 1.6f, 1.0f);
    // g repeats 1.6 times over the scene; he looks back while g is in 0.25..0.55 and again above
    // 0.8.
    const bool back = (g > 0.25f && g < 0.55f) || g > 0.8f;
    s.hero(back ? kSpriteHeroStandLeft : kSpriteHeroStand, 185, 108);
    // The shadow builds from nothing at p = 0.1875 to full strength at p = 1.
    const float strength = std::max((s.p - 0.1875f) / 0.8125f, 0.0f);
    if (strength > 0.0f) drawIntroShadow(s.r, 292, 116, strength);
    fillBlended(s.r, 0, 0, kW, kH, 0, 0, 0, truncInt(s.p * 50.0f));
    return true;
}

bool sceneRift(const Shot& s) {
    const int dx = s.dx, dy = s.dy;
    // The rift and claws are offset by twice the shake that the hero gets.
    drawIntroStreetBackdrop(s.renderer, kW, kH, 120.0f + static_cast<float>(dx), 0.6f);
    // The radius grows 80 px per unit of p and stops at 32 from p = 0.4 on.
    const float radius = std::min(s.p * 80.0f, 32.0f);
    if (radius > 1.0f) drawIntroRift(s.r, 195 + 2 * dx, 144 + 2 * dy, radius, s.T * 5.0f);
    int slot = kSpriteHeroStand;
    // From p = 0.1875 he switches between jump and stand every quarter of the scene.
    if (s.p >= 0.1875f) slot = truncInt((s.p - 0.1875f) * 4.0f) % 2 == 1 ? kSpriteHeroStand : kSpriteHeroJump;
    s.hero(slot, 185 + dx, 108 + dy);
    // The claws appear from p ≈ 0.042 and reach full height at p ≈ 0.417.
    const float c = std::min(s.p * 2.4f, 1.0f);
    if (c > 0.1f) {
        drawIntroClaws(s.r, 173 + 2 * dx, 144 + 2 * dy - truncInt(18.0f * c), c, ClawSide::Left);
        drawIntroClaws(s.r, 205 + 2 * dx, 144 + 2 * dy - truncInt(14.0f * c), c, ClawSide::Right);
    }
    fillBlended(s.r, 0, 0, kW, kH, 255, 51, 0, truncInt(s.p * 80.0f));
    return true;
}

bool sceneTaken(const Shot& s) {
    drawIntroStreetBackdrop(s.renderer, kW, kH, 120.0f, 0.5f);
    const int slot = truncInt(s.T * 5.0f) % 2 == 1 ? kSpriteHeroStand : kSpriteHeroJump;
    // He sinks 42 px, reaching y 150 at p = 0.643; with the clip line at 144, nothing of him is
    // drawn from p ≈ 0.551 (y 144) onward.
    const int y = 108 + truncInt(std::min(s.p / 0.643f, 1.0f) * 42.0f);
    drawIntroSpriteSinking(s.r, s.sprite(slot), 185, y, 144, false);
    // k bobs between 0.76 and 1.0 and moves both claws and their height together.
    const float k = std::sin(s.T * 3.2f) * 0.12f + 0.88f;
    drawIntroClaws(s.r, 171, 144 - truncInt(20.0f * k), k, ClawSide::Left);
    drawIntroClaws(s.r, 207, 144 - truncInt(16.0f * k), k, ClawSide::Right);
    drawIntroRift(s.r, 195, 144, std::sin(2.0f * s.T) * 3.0f + 36.0f, s.T * 5.0f);
    fillBlended(s.r, 0, 0, kW, kH, 0, 0, 0, truncInt(s.p * 180.0f));
    return true;
}

bool sceneCell(const Shot& s) {
    drawIntroHellBackdrop(s.r, kW, kH, s.T);
    s.hero(kSpriteHeroCrouch, 22, 116);
    drawIntroCellBars(s.r, kW, kH, s.T);
    drawIntroDoor(s.r, 56, 2, 140, 0.0f);
    // The demon paces to the right, stops, turns and paces back.
    int x = 200;
    bool facingRight = false;
    float phase = 0.0f;
    // The demon walks right from x 100 to 200 until p = 0.444, waits at 200 facing left until 0.5,
    // then walks back to 100 by p = 0.944 and stays there.
    if (s.p < 0.444f) {
        const float u = s.p / 0.444f;
        x = truncInt(100.0f * u + 100.0f);
        facingRight = true;
        phase = 5.0f * u;
    } else if (s.p >= 0.5f) {
        const float u = std::min((s.p - 0.5f) / 0.444f, 1.0f);
        x = truncInt(200.0f - 100.0f * u);
        phase = 5.0f * u;
    }
    // The demon's drawing looks left; facing right is the mirrored copy.
    drawIntroDemon(s.r, s.sprite(kSpriteDemonA), s.sprite(kSpriteDemonB), x - 20, 80, 2, facingRight, phase, 220);
    return true;
}

bool sceneDoorOpen(const Shot& s) {
    drawIntroHellBackdrop(s.r, kW, kH, s.T);
    s.hero(kSpriteHeroCrouch, 24 + truncInt(6.0f * s.p), 116);
    drawIntroCellBars(s.r, kW, kH, s.T);
    drawIntroDoor(s.r, 56, 2, 140, std::min(s.p / 0.667f, 1.0f));
    // The demon walks off into the dark, growing smaller and fainter.
    const int a = intro::byteOf(truncInt((1.0f - 0.88f * s.p) * 230.0f));
    const int x = truncInt(140.0f * s.p + 160.0f);
    if (a > 5 && x < 360) {
        SDL_Texture* frame = s.sprite(std::fmod(6.0f * s.p, 1.0f) > 0.5f ? kSpriteDemonB : kSpriteDemonA);
        // Scale shrinks from 2 to 0.9 at p = 1, so the figure goes from 40x64 down to 18x28, with
        // its feet kept on y 144.
        const float scale = std::max(2.0f * (1.0f - 0.55f * s.p), 0.5f);
        const int h = truncInt(32.0f * scale);
        if (frame) {
            // The texture is shared with every other draw of this sprite, so its alpha mod is put
            // back to 255 straight after.
            SDL_SetTextureAlphaMod(frame, static_cast<uint8_t>(a));
            const SDL_Rect dst{x, 144 - h, truncInt(20.0f * scale), h};
            SDL_RenderCopy(s.r, frame, nullptr, &dst);
            SDL_SetTextureAlphaMod(frame, 255);
        }
    }
    return true;
}

bool sceneEscape(const Shot& s) {
    drawIntroHellBackdrop(s.r, kW, kH, s.T);
    const bool running = s.p < kEndCardFrom;
    // x reaches 194 at p = 0.667, exactly when the run ends.
    const int x = truncInt(s.p / 0.667f * 170.0f + 24.0f);
    const int slot = truncInt(s.T * 3.0f) % 2 == 1 ? kSpriteHeroWalkB : kSpriteHeroWalkA;
    // Inside the cell he is behind the bars; past the door he is in front of them.
    if (running && x < 68) s.hero(slot, x, 108);
    drawIntroCellBars(s.r, kW, kH, s.T);
    drawIntroDoor(s.r, 56, 2, 140, 1.0f);
    if (running && x >= 68) s.hero(slot, x, 108);
    // A faint orange flush, alpha 0..18, on a 4.5 s cycle.
    fillBlended(s.r, 0, 0, kW, kH, 255, 68, 0, truncInt((std::sin(s.T * 1.4f) * 0.5f + 0.5f) * 18.0f));
    if (running) return true;
    drawIntroEndCard(s.renderer, kW, kH, (s.p - kEndCardFrom) / 0.333f);
    return false;
}

struct Scene {
    bool (*draw)(const Shot&);
    const char* line1;
    const char* line2;
};

// The index in this table is the scene number: index 3 is the one that gets shaken, and the
// progress dots are drawn for eight scenes.
constexpr Scene kScenes[] = {
    {sceneStation,  "LATE NIGHT. EAST LONDON.",        "KEL HEADS HOME FROM THE STATION."},
    {sceneFlicker,  "THE STREETLIGHT FLICKERS.",       "SOMETHING BEHIND HIM."},
    {sceneShadow,   "THE NOISE GROWS LOUDER.",         "HE IS NOT ALONE."},
    {sceneRift,     "THE GROUND TEARS OPEN.",          "CLAWS DRAG HIM DOWN."},
    {sceneTaken,    "KEL IS TAKEN.",                   "THE STREET IS EMPTY."},
    {sceneCell,     "TRAPPED IN THE DEPTHS OF HELL.",  "THE DEMON GUARDS THE ONLY WAY OUT."},
    {sceneDoorOpen, "THE DEMON LEAVES THE DOOR OPEN.", "KEL SEES HIS CHANCE."},
    {sceneEscape,   "KEL SNEAKS OUT.",                 "HE MUST FIND HIS WAY HOME."},
};
// The table and the scene durations must be the same length, since drawIntroFrame indexes both
// with one scene number.
static_assert(std::size(kScenes) == std::size(kIntroSceneSeconds));

void drawSkipBox(Renderer& renderer, float T) {
    SDL_Renderer* r = renderer.renderer;
    // Alpha pulses between 28 and 98; the border is drawn 40 higher.
    const int a = truncInt((std::sin(T * 2.8f) * 0.25f + 0.45f) * 140.0f);
    setBlend(r, true);
    setColor(r, 16, 8, 4, a);
    const SDL_Rect box{236, 3, 80, 12};
    SDL_RenderFillRect(r, &box);
    setColor(r, 102, 68, 34, a + 40);
    SDL_RenderDrawRect(r, &box);
    setBlend(r, false);
    renderer.renderText("[ ESC ] SKIP", 240, 5, 0xFF447799, 1);
}

void drawProgressDots(SDL_Renderer* r, int scene) {
    // One dot per scene, 8 px apart starting at x 126; a scene number outside 0..7 leaves every
    // dot dim.
    for (int i = 0; i < 8; ++i) {
        if (i == scene)
            fillBlended(r, 126 + 8 * i, 3, 4, 4, 255, 170, 68, 200);
        else
            fillBlended(r, 126 + 8 * i, 3, 4, 4, 102, 68, 34, 55);
    }
}

}  // namespace

float introCaptionAlpha(float t, float duration) {
    // in ramps up over the first 0.4 s and out over the last 0.4 s: in a 4 s scene, t = 0.2 gives
    // 0.5 and t = 3.9 gives 0.25.
    const float in = std::min(t / kCaptionFade, 1.0f);
    const float out = std::max(1.0f - (duration - t) / kCaptionFade, 0.0f);
    return (1.0f - out) * in;
}

void drawIntroFrame(Renderer& renderer, const IntroFrame& frame) {
    SDL_Renderer* r = renderer.renderer;
    setBlend(r, false);
    int dx = 0, dy = 0;
    // Each axis gets gameRand() % 5 - 2, drawn fresh every frame.
    if (frame.scene == 3 && frame.shake > 0.0f) {
        dx = gameRand() % 5 - 2;
        dy = gameRand() % 5 - 2;
    }
    // For an out-of-range scene, only the skip box and the dots are drawn.
    if (frame.scene >= 0 && frame.scene < static_cast<int>(std::size(kScenes))) {
        const Scene& scene = kScenes[frame.scene];
        const float duration = kIntroSceneSeconds[frame.scene];
        const Shot shot{renderer, r, frame.time / duration, frame.clock, dx, dy};
        if (scene.draw(shot))
            drawIntroCaption(renderer, scene.line1, scene.line2, kCaptionY, introCaptionAlpha(frame.time, duration));
    }
    drawSkipBox(renderer, frame.clock);
    drawProgressDots(r, frame.scene);
}

void GameState::renderIntro() {
    drawIntroFrame(renderer, IntroFrame{introScene, introTime, introShake, clock});
}

void drawIntroSprite(SDL_Renderer* r, SDL_Texture* texture, int x, int y, bool flip) {
    if (!texture) return;
    const SDL_Rect dst{x, y, 20, 36};
    SDL_RenderCopyEx(r, texture, nullptr, &dst, 0.0, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void drawIntroSpriteSinking(SDL_Renderer* r, SDL_Texture* texture, int x, int y, int bottom, bool flip) {
    const int visible = bottom - y;
    if (!texture || visible <= 0) return;
    // At 36 visible rows or more, the whole sprite fits above bottom.
    if (visible >= 36) {
        drawIntroSprite(r, texture, x, y, flip);
        return;
    }
    // The sprite is drawn at twice its size, so the top visible / 2 source rows fill the visible
    // screen rows: 20 visible px take 10 source rows.
    const SDL_Rect src{0, 0, 10, visible * 18 / 36};
    const SDL_Rect dst{x, y, 20, visible};
    SDL_RenderCopyEx(r, texture, &src, &dst, 0.0, nullptr, flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void drawIntroCaption(Renderer& renderer, const std::string& line1, const std::string& line2, int y, float alpha) {
    const float a = std::min(alpha, 1.0f);
    setBlend(renderer.renderer, true);
    if (!line1.empty())
        renderer.renderText(line1, 160 - 3 * static_cast<int>(line1.size()), y,
                            packColor(255, 204, 136, byteOf(truncInt(a * 255.0f))), 1);
    // The second line sits 10 px lower and peaks at alpha 210 instead of 255.
    if (!line2.empty())
        renderer.renderText(line2, 160 - 3 * static_cast<int>(line2.size()), y + 10,
                            packColor(170, 136, 85, byteOf(truncInt(a * 210.0f))), 1);
    setBlend(renderer.renderer, false);
}

void drawIntroEndCard(Renderer& renderer, int w, int h, float f) {
    SDL_Renderer* r = renderer.renderer;
    setBlend(r, true);
    // The black veil deepens to alpha 200 at f = 1.
    setColor(r, 0, 0, 0, truncInt(f * 200.0f));
    fillRect(r, 0, 0, w, h);
    // The text starts at f = 0.3 and reaches full alpha at f = 1.
    if (f > 0.3f) {
        const uint8_t a = byteOf(truncInt((f - 0.3f) / 0.7f * 255.0f));
        // Centred by hand: 7 characters at scale 2 are 84 px wide, hence -42; the 19-character
        // line at scale 1 is 114 px, hence -57.
        renderer.renderText("DREVIN.", w / 2 - 42, h / 2 - 8, packColor(255, 204, 68, a), 2);
        renderer.renderText("Find your way home.", w / 2 - 57, h / 2 + 14, packColor(170, 136, 85, a), 1);
    }
    setBlend(r, false);
}
