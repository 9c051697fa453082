/*
 * Draws the fixed overlays of a 320 by 180 view straight through the SDL renderer held in
 * `renderer.renderer` and through `renderer.renderText`. Positions are screen pixels, and the
 * debug and map layers map world positions into them (by subtracting the camera, or by scaling to
 * 0.6). The translucent fills go through `blendFill`, which puts the blend mode back to none
 * afterwards. The captured prompt and the captured map share `capturedTexts`, so both print the
 * same lines. The map draws its text last, with a shadow, over everything it has drawn.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/GameState.h"
#include "core/LevelRegistry.h"
#include "render/Font.h"
#include "render/WorldDraw.h"

// The screen-fixed layers over the world: status strip, hint popup, portal
// banner, stage card, captured prompt and map, game over.

namespace {

// A 10-unit world tile becomes 6 px, so the map is drawn at 0.6 of world size; the player and zone
// positions below use the same 0.6 factor.
constexpr int kMapTile = 6;  // px per tile in the captured map
constexpr SDL_Color kMapTileColour = {96, 40, 36, 255};

// Fills with alpha and then sets the blend mode back to none, so any later draw that does not set
// its own mode stays opaque.
void blendFill(SDL_Renderer* r, int x, int y, int w, int h, uint8_t red, uint8_t green, uint8_t blue, uint8_t a) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, red, green, blue, a);
    SDL_Rect rect{x, y, w, h};
    SDL_RenderFillRect(r, &rect);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
}

}  // namespace

void GameState::renderDebugOverlay() {
    SDL_Renderer* r = renderer.renderer;
    // The dark band runs from the strip's top to the bottom of the 180 px view, under the two text
    // rows at y 162 and 170.
    blendFill(r, 0, kStatusStripTop, 320, 180 - kStatusStripTop, 0, 0, 0, 200);
    char buf[80];
    // snprintf cuts off anything past the 80-byte buffer rather than overflowing it.
    std::snprintf(buf, sizeof buf, "POS %4.0f,%3.0f  VEL %5.1f,%5.1f  GND=%d  HP=%d", player.x, player.y,
                  player.vx, player.vy, player.onGround ? 1 : 0, static_cast<int>(player.health));
    renderer.renderText(buf, 2, 162, 0xFFFFFFFFu, 1);
    std::snprintf(buf, sizeof buf, "L=%d R=%d JH=%d JP=%d  CD=%d PRT=%d SHD=%d/%d", frameInput.left ? 1 : 0,
                  frameInput.right ? 1 : 0, frameInput.jumpHeld ? 1 : 0, frameInput.jumpPressed ? 1 : 0,
                  countdownActive ? 1 : 0, static_cast<int>(portalState),
                  static_cast<int>(collectibles.remainingShards()), static_cast<int>(collectibles.totalShards));
    renderer.renderText(buf, 2, 170, 0xFF00FFFFu, 1);

    for (const DemonTriggerState& t : demonTriggers) {
        // Each trigger area is 100 by 180 world units with its origin 50 left of and 90 above the
        // trigger point, so the point sits at its centre.
        const int bx = static_cast<int>(t.x - 50.0f - camera.x);
        const int by = static_cast<int>(t.y - 90.0f - camera.y);
        // The area is skipped only when it lies wholly off screen: bx below -99 means its right
        // column bx + 99 is left of 0.
        if (bx < -99 || bx > 319 || by < -179 || by > 179) continue;
        // An unfired trigger is red (255, 34, 34) and a fired one is blue (68, 68, 255).
        const uint8_t cr = t.fired ? 68 : 255, cg = t.fired ? 68 : 34, cb = t.fired ? 255 : 34;
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, cr, cg, cb, 30);
        SDL_Rect area{bx, by, 100, 180};
        SDL_RenderFillRect(r, &area);
        // Dotted frame: a point every 4 px.
        SDL_SetRenderDrawColor(r, cr, cg, cb, 180);
        // A step of 4 over 100 columns gives 25 positions, so 50 points for the top and bottom
        // rows; over 180 rows it gives 45, so 90 points for the sides. Both fit in 100.
        SDL_Point dots[100];
        int n = 0;
        for (int x = bx; x <= bx + 99; x += 4) {
            dots[n++] = {x, by};
            dots[n++] = {x, by + 179};
        }
        SDL_RenderDrawPoints(r, dots, n);
        n = 0;
        for (int y = by; y <= by + 179; y += 4) {
            dots[n++] = {bx, y};
            dots[n++] = {bx + 99, y};
        }
        SDL_RenderDrawPoints(r, dots, n);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        const char* label = t.fired ? "TRIGGERED" : (t.mode == 1 ? "DEMON TIMER" : "DEMON TRIGGER");
        renderer.renderText(label, bx + 2, by + 2, packColor(cr, cg, cb), 1);
        // Only a mode 1 trigger that has not fired shows its countdown in seconds.
        if (t.mode == 1 && !t.fired) {
            std::snprintf(buf, sizeof buf, "%.1fs", t.countdown);
            renderer.renderText(buf, bx + 2, by + 10, 0xFF44AAFFu, 1);
        }
    }

    for (const Enemy& e : enemies) {
        if (e.vanishing) continue;
        // ex is the enemy's horizontal centre on screen and ey its top edge.
        const int ex = static_cast<int>(e.x - camera.x) + static_cast<int>(e.width / 2.0f);
        const int ey = static_cast<int>(e.y - camera.y);
        if (ex < -20 || ex > 340 || ey < -4 || ey > 188) continue;
        std::snprintf(buf, sizeof buf, "T%d", static_cast<int>(e.type));
        // The label shifts 3 px left per character, so "T2" starts 6 px left of the centre and
        // sits 8 px above the enemy.
        renderer.renderText(buf, ex - 3 * static_cast<int>(std::string(buf).size()), ey - 8, 0xFF00FFFFu, 1);
        if (e.spawning)
            renderer.renderText("SP", ex - 6, ey, 0xFFAAFF44u, 1);
        else if (e.despawning)
            renderer.renderText("DS", ex - 6, ey, 0xFF0066FFu, 1);
    }
}

void GameState::renderScrollPopup() {
    if (!popupOpen) return;
    SDL_Renderer* r = renderer.renderer;
    const std::string& l1 = popupLines[0];
    const std::string& l2 = popupLines[1];
    const std::string& l3 = popupLines[2];
    const bool has2 = !l2.empty(), has3 = !l3.empty();
    // The content width is the widest present line, with 126 px as the minimum.
    const int cw = std::max(
        {textWidth(l1.size(), 1), has2 ? textWidth(l2.size(), 1) : 0, has3 ? textWidth(l3.size(), 1) : 0, 126});
    // The box never grows past the screen: 4 px margin each side.
    const int bw = std::min(cw + 38, 312);
    // iw is the inner frame's width: bw - 4 once the box is clamped, otherwise cw + 34. With cw
    // 126, bw is 164, iw is 160 and x0 is 78.
    const int iw = cw + 38 > 312 ? 308 : cw + 34;
    // A third line adds 10 px to the box, the inner frame and the progress bar's y.
    const int e = has3 ? 10 : 0;
    const int x0 = 160 - bw / 2;

    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 24, 9, 2, 240);
    // The height is 47 px for one line and 57 px with a second line.
    SDL_Rect box{x0, 10, bw, (has2 ? 57 : 47) + e};
    SDL_RenderFillRect(r, &box);
    SDL_SetRenderDrawColor(r, 170, 119, 34, 255);
    SDL_RenderDrawRect(r, &box);
    SDL_SetRenderDrawColor(r, 85, 51, 17, 180);
    SDL_Rect inner{x0 + 2, 12, iw, (has2 ? 53 : 43) + e};
    SDL_RenderDrawRect(r, &inner);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);

    // The id is right-aligned against the inner frame's right edge.
    if (!popupId.empty())
        renderer.renderText(popupId, x0 + iw - 1 - textWidth(popupId.size(), 1), 16, 0xFF224466u, 1);

    // A small scroll icon beside the title.
    SDL_SetRenderDrawColor(r, 221, 187, 102, 255);
    SDL_Rect paper{x0 + 10, 17, 6, 8};
    SDL_RenderFillRect(r, &paper);
    SDL_SetRenderDrawColor(r, 153, 102, 34, 255);
    SDL_Rect rollers[2] = {{x0 + 9, 16, 8, 2}, {x0 + 9, 24, 8, 2}};
    SDL_RenderFillRects(r, rollers, 2);
    SDL_SetRenderDrawColor(r, 85, 51, 0, 255);
    SDL_RenderDrawLine(r, x0 + 11, 19, x0 + 14, 19);
    SDL_RenderDrawLine(r, x0 + 11, 21, x0 + 14, 21);

    renderer.renderText("SCROLL", x0 + 24, 16, 0xFF44AAFFu, 1);
    // Lines too wide for the clamped box move left (below the icon) so they
    // end inside it instead of running off the screen.
    const int tx = std::max(x0 + 4, std::min(x0 + 24, x0 + bw - 4 - cw));
    // With cw 300 the box is clamped to 312 wide at x0 4, and tx comes to 12, which is 8 px inside
    // the box.
    renderer.renderText(l1, tx, 26, 0xFFBBEEFFu, 1);
    // bottom is the y just under the last line drawn: 36, 46 or 56.
    int bottom = 36;
    if (has2) {
        renderer.renderText(l2, tx, 36, 0xFFAADDEEu, 1);
        bottom = 46;
    }
    if (has3) {
        // The third line moves up into the second line's row when there is no second line.
        renderer.renderText(l3, tx, has2 ? 46 : 36, 0xFF5588AAu, 1);
        bottom += 10;
    }
    SDL_SetRenderDrawColor(r, 102, 68, 17, 140);
    SDL_RenderDrawLine(r, x0 + 4, bottom + 2, x0 + iw, bottom + 2);
    // The hint sits at a fixed x whatever the box's width.
    renderer.renderText("ENTER OR A TO DISMISS", 97, bottom + 5, 0xFF335577u, 1);

    const float duration = popupId == "SC01" ? 30.0f : 19.0f;  // s; the first scroll stays longest
    SDL_SetRenderDrawColor(r, 170, 119, 34, 255);
    // The bar fills as popupTimer grows and lies on the box's bottom two rows. For example, 9.5 s
    // of 19 in a 164 px box gives 82 px, and the bar stays full once the timer passes the
    // duration.
    SDL_Rect bar{x0, (has2 ? 65 : 55) + e, static_cast<int>(std::min(popupTimer / duration, 1.0f) * bw), 2};
    SDL_RenderFillRect(r, &bar);
}

void GameState::renderPortalBanner() {
    const float t = portalFlashTimer;
    // For the first 0.3 s a white veil fades from alpha 200 to 0 (at 0.15 s it is 100). The banner
    // text then shows until 1.8 s, and after that nothing is drawn.
    if (t < 0.3f)
        blendFill(renderer.renderer, 0, 0, 320, 180, 255, 255, 255, static_cast<uint8_t>((1.0f - t / 0.3f) * 200.0f));
    else if (t < 1.8f)
        renderer.renderText("PORTAL OPEN", 127, 6, 0xFFFF66AAu, 1);
}

void GameState::renderStageIntro() {
    blendFill(renderer.renderer, 0, 0, 320, 180, 0, 0, 0, 140);
    std::string name = stageName.empty() ? std::string("Stage") : stageName;
    // A stage named literally "Stage" is treated the same as one with no name.
    if (name == "Stage") {
        // A stage without a name of its own takes the built-in level's name for it.
        LevelRegistry& registry = LevelRegistry::instance();
        // The registry is built before the lookup; hasStage is checked before `stages` is indexed.
        registry.ensureBuilt();
        const Level* level = registry.findLevel(1);
        if (level && level->hasStage(stageIndex)) name = level->stages[static_cast<size_t>(stageIndex)].name;
    }
    // The name is centred at scale 2 at y 48.
    renderer.renderText(name, 160 - textWidth(name.size(), 2) / 2, 48, 0xFF44AAFFu, 2);

    // A positive countdown shows the red number, and zero or below shows a green "GO".
    const std::string count = countdownValue > 0 ? std::to_string(countdownValue) : std::string("GO");
    const uint32_t colour = countdownValue > 0 ? packColor(255, 34, 34) : packColor(34, 255, 68);
    // Centred for scale 4 at 12 px per character: "3" starts 12 px left of the centre.
    renderer.renderText(count, 160 - 12 * static_cast<int>(count.size()), 76, colour, 4);

    const std::string cont = "Continues: " + std::to_string(continues);
    renderer.renderText(cont, 160 - 3 * static_cast<int>(cont.size()), kAboveStripTextY, 0xFF335588u, 1);
}

namespace {

// With `shadow`, each text is first drawn one pixel down and right in black,
// so it stays readable over the map.
void capturedTexts(Renderer& renderer, int continues, bool shadow) {
    auto text = [&](const std::string& s, int x, int y, uint32_t colour, int scale) {
        if (shadow) renderer.renderText(s, x + 1, y + 1, 0xFF000000u, scale);
        renderer.renderText(s, x, y, colour, scale);
    };
    text("CAPTURED", 112, 8, 0xFF0000CCu, 2);
    // With no continues left the prompt leads to game over; otherwise it shows the remaining
    // count.
    if (continues < 1) {
        text("NO CONTINUES LEFT", 109, 148, 0xFF2222FFu, 1);
        text("ENTER FOR GAME OVER", 103, 160, 0xFF224488u, 1);
    } else {
        char buf[48];
        std::snprintf(buf, sizeof buf, "ENTER TO CONTINUE (%d LEFT)", continues);
        const std::string line = buf;
        // The continue line is centred at 3 px per character.
        text(line, 160 - 3 * static_cast<int>(line.size()), 156, 0xFF2288CCu, 1);
    }
}

}  // namespace

void GameState::renderCapturedPrompt() {
    // A dark red veil over the whole view, drawn before the texts so they sit on top.
    blendFill(renderer.renderer, 0, 0, 320, 180, 16, 0, 5, 180);
    capturedTexts(renderer, continues, false);
}

void GameState::renderCapturedMap() {
    SDL_Renderer* r = renderer.renderer;
    const int mapW = kStageCols * kMapTile, mapH = kStageRows * kMapTile;
    // Centred on the player, kept on the stage so no empty band shows.
    const int ox = std::clamp(160 - static_cast<int>(player.x * 0.6f), 320 - mapW, 0);
    const int oy = std::clamp(90 - static_cast<int>(player.y * 0.6f), 180 - mapH, 0);
    // A backing 2 px larger on each side than the map.
    blendFill(r, ox - 2, oy - 2, mapW + 4, mapH + 4, 8, 0, 3, 220);

    // Only the tiles that land on the screen, sent in batches, in a rock
    // colour that stands out from the veil.
    SDL_SetRenderDrawColor(r, kMapTileColour.r, kMapTileColour.g, kMapTileColour.b, 255);
    // Up to 256 rectangles are sent in one fill; a full batch is sent at once and the rest after
    // the loop.
    SDL_Rect batch[256];
    int n = 0;
    for (const TypedRect& t : tileMap.typedRects) {
        // Tile positions snap to the 10-unit grid before scaling: rect.x 125 becomes 12, so the
        // tile lands 72 px right of ox.
        const int x = ox + kMapTile * static_cast<int>(t.rect.x / 10.0f);
        const int y = oy + kMapTile * static_cast<int>(t.rect.y / 10.0f);
        // Tiles wholly off the 320 by 180 view are not sent.
        if (x + kMapTile <= 0 || x >= 320 || y + kMapTile <= 0 || y >= 180) continue;
        batch[n++] = {x, y, kMapTile, kMapTile};
        if (n == 256) {
            SDL_RenderFillRects(r, batch, n);
            n = 0;
        }
    }
    if (n > 0) SDL_RenderFillRects(r, batch, n);

    for (const StageZone& z : stageZones) {
        // Zones scale by 0.6 without snapping to the grid, so their edges can fall between tile
        // cells.
        SDL_Rect zr{ox + static_cast<int>(z.x / 10.0f * 6.0f), oy + static_cast<int>(z.y / 10.0f * 6.0f),
                    static_cast<int>(z.w / 10.0f * 6.0f), static_cast<int>(z.h / 10.0f * 6.0f)};
        // An id starting with 'P' marks a path zone, tinted cyan; every other zone is yellow.
        const bool path = !z.id.empty() && z.id[0] == 'P';
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        if (path)
            SDL_SetRenderDrawColor(r, 0, 204, 255, 80);
        else
            SDL_SetRenderDrawColor(r, 255, 204, 0, 80);
        SDL_RenderFillRect(r, &zr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        if (path)
            SDL_SetRenderDrawColor(r, 0, 255, 255, 255);
        else
            SDL_SetRenderDrawColor(r, 255, 255, 0, 255);
        SDL_RenderDrawRect(r, &zr);
        renderer.renderText(z.id, zr.x + 1, zr.y + 1, path ? 0xFFFFFF00u : 0xFF00FFFFu, 1);
    }

    // The player last, so that a zone's tint does not change its colour.
    SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
    // A 3 by 3 dot at the player's position scaled by 0.6.
    SDL_Rect me{ox + static_cast<int>(player.x * 0.6f), oy + static_cast<int>(player.y * 0.6f), 3, 3};
    SDL_RenderFillRect(r, &me);

    // The prompt again over the map, shadowed, so the veil cannot hide it.
    capturedTexts(renderer, continues, true);
}

void GameState::renderGameOver() {
    blendFill(renderer.renderer, 0, 0, 320, 180, 0, 0, 0, 200);
    // The dark veil goes first so the text stays readable over the frozen world.
    renderer.renderText("GAME  OVER", 100, 78, 0xFF0000FFu, 2);
    renderer.renderText("PRESS ENTER TO CONTINUE", 91, 106, 0xFF3355AAu, 1);
}
