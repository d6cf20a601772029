// Character abilities (stand-ins until the abilities land).
#include "level/abilities.h"

// Stand-in: no ledges yet.
void LedgeHang() {}
// Stand-in: no shield moves yet.
void ShieldAirMoves() {}
// Stand-in: no spin charge yet.
void SpinChargePress() {}
// Stand-in: no double-jump sparks yet.
void DoubleJumpEffect() {}
// Stand-in: no abilities, items or weapons yet.
void AbilityStep() {}
// Stand-in: no ledge grab yet.
void LedgeGrab() {}
