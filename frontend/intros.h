// The year-3235 intro that opens every new game, and the snowboard scene that
// opens the program.
#pragma once
#include <allegro.h>
#include <stdint.h>

// Year-3235 intro (OS_command 12): captions, a city scroll and zoom, then level 1.
void RunYear3235Intro();
// The library's centred text straight onto the screen.
void IntroTextCentre(const char* text, int y, int colour);
// The zoom's source rectangle for step i (0..199).
void IntroZoomSource(int i, int* x, int* y, int* w, int* h);

struct Scene3DObject {
  int32_t x, y, z;  // z: the SceneTick at which it passes the viewer
  int32_t sprite;   // 0 = free slot
  uint8_t frame;
  uint8_t state;
  uint8_t frameCounter;
  int32_t counter;  // the fireball's second counter
  int32_t paletteSwitched;
};
constexpr int kScene3DSlots = 100;
extern Scene3DObject Scene3DObjects[kScene3DSlots];
extern int32_t SceneTick;
extern const int16_t SceneCameraHeight;
extern uint16_t SceneObjectCount;
extern fixed DepthScale[65];

// Snowboard scene (OS_command 8): leaves with OS_command 0 or 1.
void RunSnowboard3D();
void BuildDepthScaleTable();
void AddScene3DObject(int sprite, int x, int y, int z);
void UpdateScene3DObjects();
void DrawScene3DObjects();
void AnimateSceneToggle(int slot);
void AnimateSceneCycle4(int slot);
void AnimateSceneFireball(int slot);
// Where a slot's object shows at the current tick: false when out of view.
bool SceneProjection(const Scene3DObject& o, int spriteHeight, int* sx, int* sy, fixed* scale);
