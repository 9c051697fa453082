#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "core/Boss.h"
#include "core/Camera.h"
#include "core/Collectibles.h"
#include "core/Demon.h"
#include "core/Enemies.h"
#include "core/Hazards.h"
#include "core/InputManager.h"
#include "core/Player.h"
#include "core/Progress.h"
#include "core/StageData.h"
#include "core/StageRuntime.h"
#include "core/TileMap.h"
#include "editor/LevelEditor.h"
#include "render/Renderer.h"

enum GameMode : uint32_t {
    SPLASH = 0,
    TITLE = 1,
    MAIN_MENU = 2,
    SETTINGS = 3,
    INTRO = 4,
    PLAYING = 5,
    PAUSED = 6,
    DIED = 7,
    GAME_OVER = 8,
    STAGE_COMPLETE = 9,
    LEVEL_COMPLETE = 10,
    EDITOR = 11,
};

constexpr float kStep = 1.0f / 60.0f;  // s; the fixed simulation step
constexpr const char* kGameVersion = "v1.32";
// s; how long each of the intro's eight scenes lasts (the loop and the drawing share it)
inline constexpr float kIntroSceneSeconds[8] = {9.0f, 7.0f, 8.0f, 8.007f, 6.995f, 9.0f, 9.0f, 9.0f};

// Where a stage puts the player (GameStage.cpp): above the first floor in
// column 5 from row 10 down, lava not counting; y 2113 when there is none.
Vec2 findSpawn(const TileGrid& grid);

// The whole game in one object. Members are declared in the order the rest of
// the code (and the drawing) expects; their behaviour lives in the file named
// beside each group of methods below.
class GameState {
public:
    // Monotonic time in seconds; `run` reads it. Tests hand in their own.
    using Clock = std::function<double()>;

    GameState(SDL_Window* window, SDL_Renderer* renderer);
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // GameState.cpp: construction, window icon, shutdown.
    bool setWindowIcon(const std::string& path);

    // GameLoop.cpp: the loop and the frame part of the step.
    int run();
    int run(const Clock& clock);
    void update(float dt);
    void updateSplash(float dt);
    void updateTitle();
    void updateMainMenuCursor();
    void updateSettingsCursor();
    void updatePauseMenuCursor();
    void updateIntro(float dt);
    void updateCountdown(float dt);
    void skipIntro();
    void startCountdown();
    void togglePause();
    int levelStageCount() const;
    // A fade to black at `speed` alpha per second. It ends a fade-in still
    // running: the two would cancel and the veil would never reach black.
    void startFadeOut(float speed);

    // GameInput.cpp: events and menu actions.
    bool handleEvents();
    void activateMenuItem();
    void activateMainMenuItem();
    void activateSettingsItem();
    // Drops a pending respawn and any fade, so no veil follows into the menus.
    void clearStageFades();

    // GameStage.cpp: stage loading.
    void loadStage(int index);
    void loadStageFromFile(int index, const std::string& path, const StageData& stage);
    void loadBuiltinStage(int index);

    // GamePlay.cpp: the PLAYING step, death and stage clear.
    void updatePlaying(float dt);
    void updateBossStep(float dt);
    // The demon runs in stages that enable it, place triggers, or are one of
    // the built-in level's demon stages.
    bool demonTakesPart() const;
    void updateDemonStep(float dt);
    void fireDemonTriggers(float dt);
    // The sound cues of the demon's phase changes.
    void onDemonPhaseChange(DemonPhase from, DemonPhase to);
    void onPlayerDeath();
    void stageComplete();
    void restartStage();
    // GamePickups.cpp: shards, hint scrolls, the exit portal.
    void onCollected(const CollectedEvent& event);
    void checkHintPickup();
    void updateHintPopup(float dt);
    void updatePortal(float dt);
    void updatePortalPull(float dt);

    // TutorialHints.cpp: built-in hints and stage zones.
    void buildStageZones(int index);
    void buildTutorialHints(int index);

    // Progress.cpp: presets, new game, save file.
    void startNewGame();
    void applyDifficulty();

    // Enemies.cpp: the enemy step and the enemy fireballs.
    void updateEnemies(float dt);
    void updateEnemyFireballs(float dt);

    // Hazards.cpp: lava fireballs and tiles, lava zones, moving platforms.
    void updateLavaFireballs(float dt);
    void updateLavaZones(float dt);
    void updateMovingPlatforms(float dt);

    // audio/DemonSfx.cpp: one of the demon's sounds by name (d1..d6).
    void playDemonSfx(const char* name, bool loop);

    // editor/EditorAudio.cpp: the editor's way to the game's sound.
    LevelEditor::AudioSystemBase* getEditorAudioBridge();

    // render/WorldFrame.cpp: the per-mode drawing dispatch and the world frame.
    void render(float fade);
    void renderWorldFrame(float fade);

    // render/FrontEnd.cpp: splash, title, menus, settings and the pause menu.
    void renderSplash();
    void renderTitleScreen();
    void renderMainMenu();
    void renderSettings();
    void renderPauseMenu();
    void drawMenuBox(const char* title, const std::vector<std::string>& items, int selected, int x, int y, int w);

    // render/ world drawings called by the world frame in its order: Backgrounds.cpp,
    // Decorations.cpp, WorldObjects.cpp, EnemyFrame.cpp, Overlays.cpp, Intro.cpp.
    void renderBackground();
    void renderDecorations(uint8_t layer);
    void renderMovingPlatforms();
    void renderLavaZones();
    void renderEnemyFireballs();
    void renderEnemies();
    void renderBoss();
    void renderPortal();
    void renderLavaFireballs();
    void renderScrollPickups();
    void renderDebugOverlay();
    void renderScrollPopup();
    void renderPortalBanner();
    void renderStageIntro();
    void renderCapturedPrompt();
    void renderCapturedMap();
    void renderGameOver();
    void renderIntro();

    // --- members, in declaration order ---
    TileMap tileMap;
    Player player;
    Demon demon;
    Boss boss;
    Camera camera;
    Collectibles collectibles;
    Renderer renderer;
    AudioSystem audio;
    InputManager input;
    PlayerInput frameInput;
    uint32_t mode = SPLASH;
    int32_t stageIndex = 0;
    std::string stageName;
    int32_t backgroundIndex = 0;
    bool playerHidden = false;
    uint32_t demonPhaseSeen = 0;
    bool demonMusicDucked = false;
    bool demonEnabled = false;
    std::vector<DemonTriggerState> demonTriggers;
    int32_t difficultyIndex = 1;
    DifficultyPreset difficulty;
    float fadeAlpha = 0.0f;
    bool fadingOut = false, fadingIn = false;
    float fadeSpeed = 1.5f;
    bool countdownActive = false;
    float countdownTimer = 0.0f;
    int32_t countdownValue = 3;
    int32_t continues = 5;
    bool respawnPending = false;
    int32_t shardsCollected = 0;
    bool fullscreen = false;
    SaveData save;
    int32_t deaths = 0;
    float stageClock = 0.0f;
    float accumulator = 0.0f;
    uint32_t portalState = 0;
    float portalX = 0.0f, portalY = 0.0f, portalTimer = 0.0f, portalSpin = 0.0f;
    bool portalFlash = false;
    float portalFlashTimer = 0.0f;
    std::vector<HintScroll> hintScrolls;
    std::vector<Decoration> decorations;
    std::vector<Enemy> enemies;
    std::vector<EnemyFireball> enemyFireballs;
    std::vector<LavaZoneState> lavaZones;
    bool popupOpen = false;
    std::string popupId;
    std::string popupLines[3];
    float popupTimer = 0.0f;
    std::vector<StageZone> stageZones;
    std::vector<ShardDef> stageShards;
    int32_t menuSelection = 0;
    bool menuUp = false, menuDown = false;
    int32_t settingsDifficulty = 1;
    int32_t musicVolumeSetting = 80;
    float clock = 0.0f;
    bool logEnabled = false;
    float splashTimer = 0.0f;
    bool splashSoundMissing = false;
    SDL_Texture* logoTexture = nullptr;
    int32_t logoWidth = 150, logoHeight = 61;
    int32_t introScene = 0;
    float introTime = 0.0f, introShake = 0.0f, introRiftTime = 0.0f;
    bool introDone = false;
    bool portalPull = false;
    float portalPullTimer = 0.0f;
    std::vector<LavaFireball> lavaFireballs;
    std::vector<LavaVent> lavaVents;
    std::vector<MovingPlatform> movingPlatforms;
    float lavaSpawnTimer = 0.0f;
    std::unique_ptr<LevelEditor> editor;
};
