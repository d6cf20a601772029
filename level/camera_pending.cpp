// Stand-in until the camera code lands (this file goes with it).
#include "level/camera.h"

uint8_t LookReset = 0;
void CameraAfterMotion() {}
void UpdateFootOffset() {}
void LookRequest() {}
