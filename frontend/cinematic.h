// The cinematic engine: state 4 runs the scene of the current level's map id
// over the running level, with up to five actors, the skip question, the
// fade-in of a scene's first frame and the error screen of an unknown map.
// The scenes themselves (frontend/scenes_*.cpp) are step machines written in
// the helpers below.
#pragma once
#include <allegro.h>
#include <stdint.h>

// ---- Actors ---------------------------------------------------------------

constexpr int kActorCount = 5;

// Actor 0 draws the hero (sprite 0), 1 the princess (sprite 1), 2 sprite 74,
// 3 the ring (sprite 77), 4 the fox (sprite 140). Positions are screen pixels.
struct CinematicActorsRecord {
  int32_t visible[kActorCount];  // 0 hidden, -1 shown
  int32_t x[kActorCount], y[kActorCount];
  // Actors 0 and 1: the pose's player state; 2 and 4: the NPC action code.
  int32_t anim[kActorCount];
  int32_t ActorSpeed[2];  // pose animation speed of actors 0 and 1
  // Actors 0 and 1: the pose's facing, passed to SetPlayerPose unchanged
  // (0 left, 1 right); 2 and 4: 0 draws the sprite mirrored; 3: the ring's
  // spin, 0 forwards, 255 still, anything else backwards.
  int32_t ActorDirection[kActorCount];
  int32_t RingFrameTimer;  // frames since the ring's last frame step
};
extern CinematicActorsRecord CinematicActors;

constexpr int kSpriteActor2 = 74;
constexpr int kSpriteRing = 77;
constexpr int kSpriteFox = 140;

// ---- Scene state (reset by RunCinematic, written by the scenes) -----------

extern uint8_t SceneStep;         // 8-bit: scenes rely on its range
extern uint8_t SceneCounter;      // 8-bit: "wait" and "until it is N" rely on the wrap
extern int32_t SceneFadePending;  // -1: the next frame end fades in from black
extern PALETTE FadeSavedPalette;
// Frames per step of AnimateNpcFrames' timed cycles; scenes and the pursuer
// object set it (0 steps every frame).
extern int32_t NpcCycleSpeed;
// The NPC animators' counters: A and B belong to sprite 140, C to sprite 74.
extern uint8_t NpcCounterA, NpcCounterB, NpcCounterC;
// The map-801 hand-over: the scene's first part leaves actor 2's screen
// position here for level play; the type-74 object puts its own back and
// sets the marker to 0xFFFF before it restarts the cinematic.
extern int32_t SceneResumeX, SceneResumeY;
extern int32_t SceneResumeMarker;
// A palette the scenes keep between steps (several scenes save one here).
extern PALETTE SceneWorkPalette;
// Map ids of the skip groups 0..6; 0 would mean the world map.
extern const uint16_t CinematicSkipTable[7];

// ---- Scenes ----------------------------------------------------------------

enum SceneFlag : uint8_t {
  kSceneNoFadeHook = 0x01,  // frames end with PresentFrame alone (no DrawFps, no fade-in)
};

struct SceneDef {
  void (*step)();     // one frame of the scene's step machine (a switch on SceneStep)
  int8_t skipGroup;   // CinematicSkipTable group, or -1 for no skip
  uint8_t flags;      // SceneFlag bits
  void (*overlay)();  // drawn after DrawCinematicFrame (menus, pages), or nullptr
};

// The screen routine of OS_command 4.
void RunCinematic();
// RunCinematic in three parts, so that tests can step a scene: the reset and
// the loads before the scene (false for an unknown map id: nothing loaded,
// the caller shows the error screen), one frame of the scene (true once the
// scene has returned), and the unloads and restores after it.
bool BeginCinematic();
bool CinematicFrame();
void EndCinematic();
// The map id of the current level (zone * 100 + act); an index past the
// levels reads the table's end entry.
uint16_t CurrentMapId();
// The scene of a map id, or nullptr.
const SceneDef* SceneForMap(uint16_t mapId);
// One frame of the given scene: step, skip, drawing, debug exit, frame end.
// True when the scene has returned (OS_command written).
bool SceneFrame(const SceneDef& scene);
// Frames of the scene until it returns.
void RunSceneLoop(const SceneDef& scene);
// The screen of an unregistered map id; waits for Enter, then the title.
void ShowCinematicError();

void DrawCinematicFrame();
void CinematicFadeIn(int32_t beforeTick);
// -1 when the player chose to skip (the scene must return at once), else 0.
int32_t CheckCinematicSkip(uint8_t group);
// 1 for YES, 0 for NO.
int32_t ConfirmSkip();

void AnimateRingActor();
// Animates and draws sprite 74 for the action code (0xFFFF resets counter C
// and draws nothing). The object draw pass calls it for type-74 objects.
void AnimateNpcState(int32_t code);
// Animates and draws sprite 140 for the action code (0xFFFF resets counter A
// and draws nothing). The object draw pass calls it for type-140 objects.
void AnimateNpcFrames(int32_t code);

// ---- Helpers for the step tables ------------------------------------------

// Set by a step or overlay that has written OS_command: the scene returns
// after it, without drawing the frame.
extern int32_t SceneEnded;

// "A0 (x, y) s/v/f" (k is 0 or 1): shown at (x, y) with the pose.
void ShowPoseActor(int k, int32_t x, int32_t y, int32_t state, int32_t speed, int32_t facing);
// "A0 s/v/f": the pose alone.
void SetActorPose(int k, int32_t state, int32_t speed, int32_t facing);
// "A2 (x, y) code c face d" (k is 2 or 4).
void ShowNpcActor(int k, int32_t x, int32_t y, int32_t code, int32_t face);
// "A3 (x, y) dir d".
void ShowRingActor(int32_t x, int32_t y, int32_t direction);
// "hide Ak".
void HideActor(int k);
// "Ak at (x, y)": a new place, nothing else changes.
void PlaceActor(int k, int32_t x, int32_t y);
// "A2 code c" and "A2 code c face d" (k is 2 or 4).
void NpcCode(int k, int32_t code);
void NpcCode(int k, int32_t code, int32_t face);
// The fox (actor 4): code, face flag and its cycle speed.
void FoxCode(int32_t code, int32_t face, int32_t speed);
// "msg m" at the scene's box row: true in the frame the message is dismissed.
bool SceneMessage(int32_t message, int32_t boxY = 5);
// "wait n": counts frames in SceneCounter; true in the n-th (counter back to 0).
bool SceneWait(uint8_t frames);
// "end → map N": the level of map N, fade out, level play; the scene returns.
void SceneEndToMap(int32_t mapId);
// The level of map N and level play without a fade-out; the scene returns.
void SceneGoToMap(int32_t mapId);
// The other endings: the scene returns after this frame's step.
void SceneReturn(uint8_t nextCommand);
// "rest ms".
void SceneRest(int ms);
// Palette writes go through InstallPalette / InstallColour (media/palette.h),
// which keep the raw bytes in InstalledPalette for read-back (components above
// 63 included) and hand the library 6 bits.
// Blocking fades of the whole palette (the library's fade_in, fade_out and
// fade_from): raw palette bytes are kept, the library sees 6 bits.
void SceneFadeIn(const RGB* to, int speed);
void SceneFadeOut(int speed);
void SceneFadeFrom(const RGB* from, const RGB* to, int speed);

// ---- Test seams -------------------------------------------------------------

// What the engine calls for the frame end, waits, fades, dialogue and the
// loads around a scene; tests put recorders in.
struct CinematicServices {
  void (*present)();                                        // PresentFrame
  void (*rest)(int ms);                                     // RestMs
  void (*fade)(const RGB* from, const RGB* to, int speed);  // whole palette, blocking
  int32_t (*dialogue)(int32_t message, int32_t boxY);       // RunDialogue
  void (*loadVoiceBank)(uint8_t bank);
  void (*unloadVoiceBank)(uint8_t bank);
  int (*initSprite)(int id);
  void (*removeSprite)(int id);
  void (*stopAllSounds)();
};
extern CinematicServices CinematicHooks;
// The real services back in CinematicHooks.
void ResetCinematicHooks();
