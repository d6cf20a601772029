// CD audio stand-in: no drive.
#include "platform/cdaudio.h"

// Called by start-up in CD audio mode; the DOS build opened the drive through
// the CD-ROM extensions.
int CdOpen() { return 0; }
const char* CdErrorText() { return "No CD-ROM drive found."; }
void CdPlayTrack(int) {}
void CdStop() {}
int CdAudioBusy() { return 0; }
void CdSetVolume(int) {}
void CdClose() {}
