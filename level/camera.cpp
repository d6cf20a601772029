// Camera (stand-in: the look state the level reset clears).
#include "level/camera.h"

uint8_t LookMode = 0;
int8_t LookOffset = 0;
int8_t FootOffset = 0;
