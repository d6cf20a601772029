// CD audio track player (a drive stand-in).
#pragma once

int CdOpen();
const char* CdErrorText();
void CdPlayTrack(int track);
void CdStop();
int CdAudioBusy();
void CdSetVolume(int volume);
void CdClose();
