// Environment, message and sound objects: music zones, hint signs, ambient
// sound emitters, the water line, the backdrop switch and the companion.
#pragma once
#include <stdint.h>

// The companion's horizontal offset from the player, -50..64; shared by all
// companion objects.
extern int16_t CompanionOffsetX;

void ObjMusicZoneRun();       // 89; the world map's pass runs it too
void ObjHintRun();            // 135
void ObjSoundEmitterRun();    // 196
void ObjWaterSurfaceRun();    // 210
void ObjBackdropSwitchRun();  // 248
void ObjCompanionRun();       // 254, 255
// The splash at the water line in CurrentObject.
void WaterSplash();
