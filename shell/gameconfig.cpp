// Definitions and initial values of the shell's global settings.
#include "shell/gameconfig.h"

// By default player one uses the keyboard and player two the joystick.
uint8_t InputDevice[2] = {0, 1};
// Indexed by JoystickMode, which ReadConfig keeps in 0..2.
const uint32_t JoystickTypeIds[3] = {0, AL_ID('S', 'T', 'D', ' '), AL_ID('4', 'B', 'U', 'T')};
const char* const JoystickTypeNames[3] = {"NO JOYSTICK", "2-BUTTON", "4-BUTTON"};
int JoystickPresent = 0;
int InputLockAll = 0;
int InputLockMove = 0;
uint8_t JoystickBits = 0;
int JoystickMode = 0;
int JoystickFirstInit = -1;
char JoystickMessage[40] = "";
uint8_t DemoInputByte = 0;
int DebugMode = 0;
int TwoPlayerMode = 0;
int DemoRecord = 0, DemoPlayback = 0;
int GameCompleted = 0;
int ArchiveMode = -1;
int CdAudioMode = 0;
int CdLoop = 0;
int IdiotRestart = 0;
// Starts at 1, so there is no retrace wait unless -vsync sets it to 0.
uint8_t NoVsync = 1;
int DigitalSoundOn = 0;
int ShowFps = 0;
int QuitRequested = 0;
int PrefabLoaded = 0;
int HighResMode = 0;
uint8_t OS_command = 8;
// These defaults stay whenever a config.cfg byte fails ValidKey or ValidButton.
int KeyItemUse = 0x36, KeyJump = 0x78, KeyEquip = 0x39, KeyRecenter = 0x0F;
int ButtonItemUse = 0x10, ButtonJump = 0x40, ButtonEquip = 0x20, ButtonRecenter = 0x80;
std::atomic<int> TickFlag{0};
int EditorMode = 0;
int TranslucentBoxes = 0;
int LanguageCensor = 1, ContentCensor = 1;
// Indexed by the digital device byte, which ReadConfig turns to 0 when above 7.
const uint32_t DigitalDriverIds[8] = {
    0,
    AL_ID('S', 'B', '1', '0'),
    AL_ID('S', 'B', '1', '5'),
    AL_ID('S', 'B', '2', '0'),
    AL_ID('S', 'B', 'P', ' '),
    AL_ID('S', 'B', '1', '6'),
    AL_ID('E', 'S', 'S', ' '),
    AL_ID('E', 'S', 'C', ' '),
};
// Indexed by the MIDI device byte, which ReadConfig turns to 0 when above 9.
const uint32_t MidiDriverIds[10] = {
    0,
    AL_ID('O', 'P', 'L', ' '),
    AL_ID('O', 'P', 'L', '2'),
    AL_ID('O', 'P', 'L', 'X'),
    AL_ID('O', 'P', 'L', '3'),
    AL_ID('S', 'B', ' ', ' '),
    AL_ID('M', 'P', 'U', ' '),
    AL_ID('A', 'W', 'E', ' '),
    AL_ID('C', 'D', 'A', 'T'),
    AL_ID('D', 'I', 'G', 'I'),
};
int DemoFrameCounter = 0;
// 5 means no slot is chosen, so WriteSaveFile writes nothing until a slot 0..4 is set.
uint8_t SaveSlotIndex = 5;
uint8_t IntroVoiceStarted = 0;
int NormalTermination = 0;
int ShellTextY = 16;
int MusicFadeActive = 0;
int SlowedMidiSpeed = 0, SavedMidiSpeed = 0;
int ScreenshotLatch = 0;
uint8_t MidiFailSafe = 1;
// FpsTimerTick copies FrameCount into FpsCount each second and resets it; these are atomic because
// timer callbacks write them.
std::atomic<int> FrameCount{0}, FpsCount{0};
BITMAP* buffer = nullptr;
BITMAP* lpBack = nullptr;
// Incremented each second by FpsTimerTick; PresentFrame clears it once it passes 2.
std::atomic<uint8_t> SecondsCounter{0};
std::atomic<uint8_t> MusicCheckDue{0}, MusicCheckRequest{0};
int LogEnabled = 0;
uint8_t* DemoBuffer = nullptr;
int DemoBufferLength = 0;
PALETTE WhitePalette;
// Five 1024-byte slots, 5120 bytes, always read and written whole.
uint8_t SaveSlots[5][1024];
BITMAP* IntroFrame = nullptr;
int TimeOfDay[2] = {0, 0};
uint8_t* FTBs[256];

// LauncherTokenOk compares argv[1] against this.
const char* const LauncherToken = "ZMOS";
