// Multi-part and story bosses (stand-in: the jaw path stays at the centre
// until the boss family lands).
#include "objects/storybosses.h"

int16_t TriadPathX[kTriadPathSize];
int16_t TriadPathY[kTriadPathSize];
