// CD audio track player: a stand-in drive whose tracks are the wave files
// cdaudio/trackNN.wav of the data directory, played through the digital
// mixer. No cdaudio folder means no drive.
#pragma once

// Non-zero: the drive is ready; 0 with a reason for CdErrorText.
int CdOpen();
const char* CdErrorText();
// Starts the whole track (1..99).
void CdPlayTrack(int track);
void CdStop();
// Non-zero while a track plays.
int CdAudioBusy();
// 0..255.
void CdSetVolume(int volume);
void CdClose();
