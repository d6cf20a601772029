// Test stand-ins for the scene actors that raise the cue flags (types 167
// and 146), installed only where the object table has no behaviour for them
// yet, so the scenes that wait for a cue run to their ends.
#pragma once

void InstallCueStandIns();
