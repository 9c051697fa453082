/*
 * Draws the renderer's per-frame passes for the player, the torch glow, the hiding cover, the HUD,
 * the demon's red edges, the fade and the pause and capture texts, each from a FrameState. Every
 * pass checks the FrameState pointers it needs and returns early when one is missing. A pass that
 * changes the blend mode or a texture's colour or alpha mod sets it back afterwards. The shared
 * sprite textures would otherwise carry the tint into their next use. Most animation runs off the
 * renderer's `clock`; only the hurt pulse uses SDL_GetTicks.
 */
#include <algorithm>
#include <cmath>

#include "core/GameState.h"
#include "render/Renderer.h"

// The renderer's passes from the player up: the hero with his torch, the cover
// zones, the HUD, the demon's red edges, the fade and the overlay texts.

namespace {

// Limits an int to 0..255 before narrowing, so a computed alpha or channel cannot wrap.
inline uint8_t clampByte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// Facing right / facing left slot of each hero pose.
int heroSlot(const Player& player, bool facingLeft) {
    // Poses not matched below, including standing, use the stand slot.
    int slot = kSpriteHeroStand;
    switch (player.state) {
        case PlayerState::Crouch:
        case PlayerState::Hidden: slot = kSpriteHeroCrouch; break;
        case PlayerState::Jump:
        case PlayerState::Fall: slot = kSpriteHeroJump; break;
        case PlayerState::Walk:
        // Walking and running alternate between the two walk frames on the parity of animFrame.
        case PlayerState::Run: slot = (player.animFrame & 1) ? kSpriteHeroWalkB : kSpriteHeroWalkA; break;
        default: break;
    }
    // Each left-facing slot is 5 after its right-facing slot; the left slots hold mirrored copies.
    return facingLeft ? slot + 5 : slot;
}

bool demonClose(const Demon* demon) {
    // True only when a demon exists and is arriving or scanning; that brightens the HUD and shows
    // the cover zones.
    return demon && (demon->phase == DEMON_ARRIVAL || demon->phase == DEMON_SCANNING);
}

}  // namespace

void Renderer::drawPlayer(const FrameState& frame) {
    if (!frame.player || !frame.camera) return;
    const Player& player = *frame.player;
    // A player with health below 1 is not drawn.
    if (player.health < 1) return;
    const Rect box = player.getHitbox();
    const Vec2 corner = frame.camera->worldToScreenPoint(box.x, box.y);
    const int x = static_cast<int>(corner.x), y = static_cast<int>(corner.y);
    const int w = static_cast<int>(box.w), h = static_cast<int>(box.h);
    // The player faces left only while moving left faster than 0.5, so a still player faces right.
    const bool facingLeft = player.vx < -0.5f;

    if (!sprites.ready) {
        // Before the sprites exist, a plain box of the hitbox's size stands in.
        fillRect(x, y, w, h, packColor(40, 56, 80));
        return;
    }
    SDL_Texture* sprite = sprites[heroSlot(player, facingLeft)];
    const float hurt = player.flashTimer;
    if (sprite && hurt > 0.0f) {
        // k is the hurt strength, capped at 1. The pulse runs 8 cycles a second at full strength
        // and slows towards 4 as k falls.
        const float k = std::min(hurt, 1.0f);
        const float s = std::sin(static_cast<float>(SDL_GetTicks()) * 0.001f * (8.0f - (1.0f - k) * 4.0f) * 6.2832f);
        // a swings between 0.4k and k with the pulse.
        const float a = ((s * 0.5f + 0.5f) * 0.6f + 0.4f) * k;
        // A hot halo: two rings of additive copies around the body.
        SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_ADD);
        SDL_SetTextureColorMod(sprite, 255, 204, 68);
        SDL_SetTextureAlphaMod(sprite, clampByte(static_cast<int>(a * 50.0f)));
        // The outer ring is 8 copies offset by 2 px at alpha a*50; the inner ring is 8 copies
        // offset by 1 px at alpha a*90.
        for (int dy = -2; dy <= 2; dy += 2)
            for (int dx = -2; dx <= 2; dx += 2)
                if (dx || dy) drawTexture(renderer, sprite, x + dx, y + dy, w, h);
        SDL_SetTextureAlphaMod(sprite, clampByte(static_cast<int>(a * 90.0f)));
        SDL_SetTextureColorMod(sprite, 255, 238, 136);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) drawTexture(renderer, sprite, x + dx, y + dy, w, h);
        SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(sprite, 255);
        // The body is tinted red by cutting green and blue: at k = 1 they range over 187 to 255
        // with the pulse.
        const uint8_t g = clampByte(120 + static_cast<int>(135.0f * ((s * 0.5f + 0.5f) * 0.5f + 0.5f) * k));
        SDL_SetTextureColorMod(sprite, 255, g, g);
    }
    drawTexture(renderer, sprite, x, y, w, h);
    // The texture is shared, so its mods are reset here; otherwise the next draw of this pose
    // would stay tinted.
    if (sprite && hurt > 0.0f) {
        SDL_SetTextureColorMod(sprite, 255, 255, 255);
        SDL_SetTextureAlphaMod(sprite, 255);
        SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
    }

    if (player.torchLit) {
        // f flips between 0 and 1 every tenth of a second of clock, so the flame shrinks and grows
        // by a pixel.
        const int f = static_cast<int>(clock * 10.0f) % 2;
        // The torch is held on the side opposite the facing direction: left of the body when
        // facing right.
        const int tx = facingLeft ? x + w + 1 : x - 3;
        fillRect(tx, y + 4, 2, 7, packColor(96, 48, 16));
        fillRect(facingLeft ? x + w : x - 4, y + f - 1, 4, 5 - f, packColor(255, 102, 0));
        fillRect(tx, y + f, 2, 3 - f, packColor(255, 221, 68));
        SDL_SetRenderDrawColor(renderer, 255, 255, 204, 255);
        SDL_RenderDrawPoint(renderer, tx, y + f - 1);
    }
}

void Renderer::drawTorchLight(const FrameState& frame) {
    if (!frame.player || !frame.camera || !frame.player->torchLit) return;
    const Vec2 anchor = frame.player->getGlowAnchor();
    const Vec2 c = frame.camera->worldToScreenPoint(anchor.x, anchor.y);
    const int cx = static_cast<int>(c.x), cy = static_cast<int>(c.y);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // Three blended discs, the widest and faintest first, build a glow brighter towards the
    // centre.
    fillCircle(cx, cy, 48, packColor(170, 68, 0, 25));
    fillCircle(cx, cy, 30, packColor(255, 136, 0, 35));
    fillCircle(cx, cy, 15, packColor(255, 187, 68, 50));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void Renderer::drawCoverZones(const FrameState& frame) {
    // The cover glow shows only while the player is hidden and the demon is close.
    if (!frame.playerHidden || !demonClose(frame.demon) || !frame.game || !frame.camera) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The alpha pulses between 30 and 80.
    const uint8_t a = clampByte(static_cast<int>((std::sin(clock * 6.0f) * 0.5f + 0.5f) * 50.0f + 30.0f));
    for (const TypedRect& zone : frame.game->tileMap.coverZones)
        if (zone.kind) fillWorldRect(*frame.camera, zone.rect, packColor(64, 232, 64, a));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void Renderer::drawHud(const FrameState& frame) {
    // The whole HUD is drawn at full alpha while the demon is close and at 130 otherwise.
    const uint8_t A = demonClose(frame.demon) ? 255 : 130;
    const float t = clock;
    const uint32_t gold = packColor(204, 152, 32, A);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

    // One pip per point of health the stage began with (EASY's seven among
    // them), never fewer than five; the panel is as wide as its pips, 53 px
    // for five.
    const int pips = std::max(5, frame.player ? frame.player->startHealth : 0);
    // Seven pips give a panel 71 px wide.
    const int panelW = 9 * pips + 8;

    // Health panel with "HP" drawn in strokes.
    fillRect(0, 0, panelW, 19, packColor(20, 6, 34, 180));
    SDL_SetRenderDrawColor(renderer, 204, 152, 32, 160);
    SDL_RenderDrawLine(renderer, 1, 18, panelW - 1, 18);
    SDL_RenderDrawLine(renderer, panelW - 1, 0, panelW - 1, 18);
    setDrawColor(gold);
    // The first three strokes draw the H and the next four draw the P, in a 7 by 4 px area.
    static constexpr SDL_Point kHp[7][2] = {
        {{1, 1}, {1, 4}}, {{3, 1}, {3, 4}}, {{1, 2}, {3, 2}}, {{5, 1}, {5, 4}},
        {{5, 1}, {7, 1}}, {{7, 1}, {7, 2}}, {{5, 2}, {7, 2}},
    };
    for (const auto& stroke : kHp) SDL_RenderDrawLine(renderer, stroke[0].x, stroke[0].y, stroke[1].x, stroke[1].y);

    const int health = frame.player ? frame.player->health : 0;
    const int beat = static_cast<int>(t * 6.0f);
    for (int i = 0; i < pips; ++i) {
        int slot = kSpritePipEmpty;
        if (i < health) {
            // Lit pips alternate between the two flame frames by index, and the pattern shifts 6
            // times a second; on odd beats the odd pips are held on frame B.
            slot = kSpritePipFlameA + (static_cast<int>(t * 6.0f + static_cast<float>(i)) & 1);
            if ((beat & 1) && (i & 1)) slot = kSpritePipFlameB;
            // The glow under each lit pip reaches at most 35 percent of the HUD alpha.
            const float glow = (std::sin(static_cast<float>(i) * 1.2f + t * 6.0f) * 0.5f + 0.5f) * A * 0.35f;
            fillRect(3 + 9 * i, 10, 9, 4, packColor(255, 136, 0, clampByte(static_cast<int>(glow))));
        }
        if (SDL_Texture* pip = sprites[slot]) {
            SDL_SetTextureAlphaMod(pip, A);
            drawTexture(renderer, pip, 4 + 9 * i, 3, 7, 11);
            // The alpha mod goes back to 255 so other users of the pip texture draw opaque.
            SDL_SetTextureAlphaMod(pip, 255);
        }
    }

    // Shard panel, growing leftward from the top-right corner with the count.
    const int n = frame.totalShards;
    // The panel ends at the right edge: with 3 shards left is 286 and the width is 34.
    const int left = 310 - 8 * n;
    fillRect(left, 0, 8 * n + 10, 16, packColor(20, 6, 34, 180));
    SDL_SetRenderDrawColor(renderer, 204, 152, 32, 160);
    SDL_RenderDrawLine(renderer, left, 15, 319, 15);
    SDL_RenderDrawLine(renderer, left, 0, left, 15);
    if (n >= 1) {
        SDL_Texture* icon = sprites[kSpriteShardIconA + (static_cast<int>(t * 3.0f) & 1)];
        // Without collectibles, every shard counts as remaining, so all slots show empty.
        const int remaining = frame.collectibles ? frame.collectibles->remainingShards() : n;
        for (int i = 0; i < n; ++i) {
            const int sx = 8 * i - (8 * n + 10);
            // Slot i is drawn at left + 4 + 8i. The first n - remaining slots show a lit icon; the
            // rest show an empty box.
            if (i < n - remaining && icon) {
                SDL_SetTextureAlphaMod(icon, A);
                drawTexture(renderer, icon, sx + 324, 5, 6, 6);
                SDL_SetTextureAlphaMod(icon, 255);
                const float glow = (std::sin(static_cast<float>(i) * 0.8f + t * 5.0f) * 0.3f + 0.4f) * A * 0.4f;
                fillRect(sx + 323, 4, 8, 8, packColor(255, 238, 68, clampByte(static_cast<int>(glow))));
            } else {
                fillRect(sx + 325, 6, 4, 4, packColor(68, 48, 16, A));
                SDL_SetRenderDrawColor(renderer, 102, 68, 24, A);
                const SDL_Rect outline{sx + 325, 6, 4, 4};
                SDL_RenderDrawRect(renderer, &outline);
            }
        }
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void Renderer::drawRedLightEdges(const FrameState& frame) {
    // The demon's edgeLight is the alpha; zero or no demon draws nothing.
    const uint8_t e = frame.demon ? frame.demon->edgeLight : 0;
    if (e == 0) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 136, 0, 0, e);
    // Four bands of 20 px each; the corners are covered twice and so blend darker.
    const SDL_Rect edges[4] = {{0, 0, 320, 20}, {0, 160, 320, 20}, {0, 0, 20, 180}, {300, 0, 20, 180}};
    SDL_RenderFillRects(renderer, edges, 4);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void Renderer::drawFade(const FrameState& frame) {
    if (frame.fade <= 0.0f) return;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // The fade runs from 0 to 1, giving alpha 0 to 255; clampByte caps any value above 1.
    fillRect(0, 0, 320, 180, packColor(0, 0, 0, clampByte(static_cast<int>(frame.fade * 255.0f))));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
}

void Renderer::drawOverlay(const FrameState& frame) {
    // The pause box takes priority; the capture text shows only when the game is not paused.
    if (frame.paused) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        fillRect(120, 70, 80, 40, packColor(0, 0, 0, 160));
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        renderText("PAUSED", 142, 84, 0xFF4477CC, 1);
        renderText("P to resume", 133, 94, 0xFF335588, 1);
    } else if (frame.captured) {
        renderText("CAPTURED", 136, 86, 0xFF0000CC, 1);
        renderText("Respawning...", 127, 96, 0xFF222266, 1);
    }
}
