// Switch groups (stand-in: the global switch state only).
#include "level/triggers.h"

int32_t TriggerToggle = 0;
