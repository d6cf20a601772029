// Environment, message and sound objects (so far the music zone, added with
// the world map ahead of the rest of this family, issue 15).
//   89 music zone
#pragma once

// Type 89: touched, starts its music (param2) unless a music that must not be
// replaced plays. Run by the level pass and by the world-map pass.
void ObjMusicZoneRun();
