// The shell's global settings and flags that every subsystem reads.
// Booleans are 0 (off) or -1 (on) unless a comment says otherwise. The shell
// writes them; where another module writes one, its comment names it.
#pragma once
#include <allegro.h>
#include <stdint.h>

#include <atomic>

extern uint8_t InputDevice[2];            // per player half: 0 keyboard, 1 joystick
extern const uint32_t JoystickTypeIds[3];  // driver id by JoystickMode (0 = none)
extern const char* const JoystickTypeNames[3];
extern int JoystickPresent;
extern int InputLockAll;   // set by menus, scenes and objects
extern int InputLockMove;  // set by menus, scenes and objects
extern uint8_t JoystickBits;
extern int JoystickMode;  // also written by the options screen
extern int JoystickFirstInit;
extern char JoystickMessage[40];
extern uint8_t DemoInputByte;
extern int DebugMode;      // also written by the options screen
extern int TwoPlayerMode;  // also written by level play
extern int DemoRecord, DemoPlayback;  // written by demo code
extern int GameCompleted;
extern int ArchiveMode;
extern int CdAudioMode;
extern int CdLoop;  // written by the music code
extern int IdiotRestart;
extern uint8_t NoVsync;  // 1: do not wait for the vertical retrace
extern int DigitalSoundOn;
extern int ShowFps;
extern int QuitRequested;
extern int PrefabLoaded;
extern int HighResMode;
extern uint8_t OS_command;  // every screen writes the next one
extern int KeyItemUse, KeyJump, KeyEquip, KeyRecenter;  // game scancodes
extern int ButtonItemUse, ButtonJump, ButtonEquip, ButtonRecenter;  // JoystickBits masks
extern std::atomic<int> TickFlag;
extern int EditorMode;
extern int TranslucentBoxes;
extern int LanguageCensor, ContentCensor;  // nonzero = on
extern const uint32_t DigitalDriverIds[8];
extern const uint32_t MidiDriverIds[10];
extern int DemoFrameCounter;  // also written by level play
extern uint8_t SaveSlotIndex;  // 0..4, 5 or more = none
extern uint8_t IntroVoiceStarted;
extern int NormalTermination;
extern int ShellTextY;
extern int MusicFadeActive;
extern int SlowedMidiSpeed, SavedMidiSpeed;
extern int ScreenshotLatch;
extern uint8_t MidiFailSafe;
extern std::atomic<int> FrameCount, FpsCount;
extern BITMAP* buffer;
extern BITMAP* lpBack;  // also recreated by two-player set-up
extern std::atomic<uint8_t> SecondsCounter;
extern std::atomic<uint8_t> MusicCheckDue, MusicCheckRequest;
extern int LogEnabled;
extern uint8_t* DemoBuffer;   // one input byte per frame, owned by demo code
extern int DemoBufferLength;  // bytes of DemoBuffer that may be read
extern PALETTE WhitePalette;
extern uint8_t SaveSlots[5][1024];  // image of MIREL.SAV
extern BITMAP* IntroFrame;
extern int TimeOfDay[2];  // minute, hour
extern uint8_t* FTBs[256];

// The launcher's handshake value, the program's first argument.
extern const char* const LauncherToken;
