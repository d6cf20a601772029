// main's body: start-up in a fixed order, the OS_command screen loop and
// shut-down; also the shell screen's lines, bars and framed messages.
#include "shell/startup.h"

#include <allegro.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "frontend/cinematic.h"
#include "frontend/intros.h"
#include "frontend/nextstop.h"
#include "frontend/saveslots.h"
#include "frontend/stageselect.h"
#include "frontend/title.h"
#include "frontend/worldmap.h"
#include "level/levelstate.h"
#include "level/playlevel.h"
#include "level/twoplayer.h"
#include "media/jexglob.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sprites.h"
#include "media/sound.h"
#include "objects/objs.h"
#include "platform/cdaudio.h"
#include "platform/console.h"
#include "platform/termination.h"
#include "platform/timer.h"
#include "shell/cmdline.h"
#include "shell/config.h"
#include "shell/ending.h"
#include "shell/files.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/input.h"

int InvalidCommandSeen = 0;
uint8_t InvalidCommandValue = 0;

namespace {

bool ExitHandlersRegistered = false;
// "swtable.mid", played with the software synthesiser from step 11 to 18.
MidiSong* StartUpSong = nullptr;

// The library's font has no glyphs for control characters.
std::string Printable(const char* text) {
  std::string out;
  for (const char* p = text; *p; p++) {
    if (static_cast<unsigned char>(*p) >= 32) {
      out += *p;
    }
  }
  return out;
}

void ShowExitCredits() {
  ConsoleColour(7, 0);
  ConsolePrint(
      "\nZovak Mirel (c) 1996-1999 Jexgrid Software.  Programming and design by the Mirel team.\n"
      "All artwork and music belong to their respective owners.\n"
      "Thanks for playing!\n\n");
  ConsoleColour(15, 0);
  ConsolePrint("Write to the makers: mirel-team@jexgrid.example\n");
  ConsoleColour(7, 0);
  ConsoleDelay(100);
}

void ExitNotice() {
  ConsoleColour(12, 0);
  if (NormalTermination) {
    ShowExitCredits();
  } else {
    ConsolePrint("\rAN ABNORMAL PROGRAM TERMINATION HAS OCCURED!\n\n\r");
    ConsoleColour(7, 0);
    ConsolePrint("Please tell the makers what you were doing when it happened:\n");
    ConsoleColour(15, 0);
    ConsolePrint("mirel-team@jexgrid.example\n");
    ConsoleColour(7, 0);
  }
}

void ExitStopCd() {
  if (CdAudioMode) {
    CdStop();
    CdClose();
  }
}

// Start-up failures before the shell screen exists go to the console only.
[[noreturn]] void EarlyFailure(const char* what) {
  allegro_exit();
  ConsolePrintf("%s\n%s\n", what, allegro_error);
  exit(1);
}

int StartUp(int argc, char** argv) {
  // 1. Library and timers.
  if (allegro_init() != 0) {
    ConsolePrintf("Could not start the game library: %s\n", allegro_error);
    exit(1);
  }
  if (install_timer() != 0 || !InstallGameTimers()) {
    EarlyFailure("Could not install the timers.");
  }

  // 2. The shell screen.
  FrameCount = 0;
  FpsCount = 0;
  ConsoleClear();
  set_color_depth(8);
  set_color_conversion(COLORCONV_NONE);
  set_window_title("Zovak Mirel");
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 320, 200, 0, 0) != 0 &&
      set_gfx_mode(GFX_AUTODETECT, 320, 200, 0, 0) != 0) {
    EarlyFailure("Could not set the 320x200 graphics mode.");
  }
  InstallTerminationHandlers();
  ShowShellBanner();
  InstallColour(255, RGB{63, 63, 63, 0});

  // 3-4. Launcher token and switches.
  ShellLine("Checking cmdline arguments...");
  if (!LauncherTokenOk(argc, argv)) {
    ShellMessage("Hey!  Please run ZOVAK.EXE!", 1);
  }
  ParseSwitches(argc, argv);

  // 5. Back buffer and second view.
  buffer = create_bitmap(HighResMode ? 640 : 320, HighResMode ? 400 : 200);
  lpBack = create_bitmap(1, 1);
  if (buffer == nullptr || lpBack == nullptr) {
    EarlyFailure("Could not create the back buffer.");
  }
  clear_bitmap(buffer);

  // 6. Sprite records.
  if (!IdiotRestart) {
    ClearSpriteRecords();
  }
  SpriteErrorText[0] = '\xff';

  // 7. Configuration.
  ShellLine("Initializing sound system...\n");
  TranslucentBoxes = -1;
  SoundVolume = 255;
  MusicVolume = 128;
  int midiIndex = 0;
  int digitalIndex = 0;
  switch (ReadConfig(&midiIndex, &digitalIndex)) {
    case CONFIG_MISSING:
      ShellMessage("CONFIG.CFG not found!\nPlease run SETUP!", 1);
      break;
    case CONFIG_DAMAGED:
      ShellMessage("CONFIG.CFG is too short or damaged!\nPlease run SETUP!", 1);
      break;
    default:
      break;
  }

  // 8-10. Sound devices, and the CD in CD audio mode.
  uint32_t digitalId = DigitalDriverIds[digitalIndex];
  uint32_t midiId = MidiDriverIds[midiIndex];
  if (midiId == AL_ID('C', 'D', 'A', 'T') || CdAudioMode) {
    midiId = 0;
    CdAudioMode = -1;
    ShellLine("CD audio track player: stand-in drive on cdaudio/\n");
    ShellLine("Attempting to initialize primary CD-ROM...\n");
    if (!CdOpen()) {
      char text[160];
      snprintf(text, sizeof text, "Couldn't open CD-ROM drive. %.100s\n", CdErrorText());
      ShellMessage(text, 1);
    }
    memset(CdTrackTable, 2, sizeof CdTrackTable);
    ShellLine("Getting PLAYLIST...\n");
    if (!ReadPlaylist()) {
      ShellMessage(
          "FATAL: Could not open file 'PLAYLIST'!\n\nA play list comes with the game; ask the "
          "makers for one.",
          1);
    }
  }
  if (digitalIndex != 0) {
    DigitalSoundOn = -1;
  }
  if (!InstallGameSound(digitalId, midiId)) {
    char text[200];
    snprintf(text, sizeof text, "Error initialising sound system\n%.150s", allegro_error);
    ShellMessage(text, 1);
  }

  // 11. The software synthesiser loads its patches and plays "swtable.mid"
  // while the rest of start-up runs.
  bool softSynth = midiId == AL_ID('D', 'I', 'G', 'I');
  if (softSynth) {
    ShellLine("Loading SW Synth patches...");
    LogLine("Loading SW Synth patches...\n");
    LoadMidiPatches();
    StartUpSong = LoadMidi("swtable.mid");
    if (StartUpSong != nullptr) {
      LogLine("Playing swtable.mid\n");
      PlayMidi(StartUpSong, 0);
    }
  }

  // 12. The archive directory.
  ShellLine("Seeking JexGlob AT table...");
  if (LoadJexglob("mirel.jgc") != 0) {
    allegro_exit();
    ReportJexglobError();
    exit(1);
  }

  // 13. Save file.
  ShellLine("Checking/loading savefile...");
  OpenSaveFile();

  // 14. Exit handlers; clear the shell screen below the banner.
  for (RGB& c : WhitePalette) {
    c = RGB{63, 63, 63, 0};
  }
  if (!ExitHandlersRegistered) {
    // ExitStopCd runs first at exit, then ExitNotice.
    atexit(ExitNotice);
    atexit(ExitStopCd);
    ExitHandlersRegistered = true;
  }
  ShellTextY = 16;
  rectfill(screen, 0, 10, 319, 199, 0);

  // 15. Start-up loads.
  PrefabLoaded = -1;
  ShellLine("Loading Prefab Music...");
  LogLine("Loading [SFX] Prefab Music...\n");
  if (!LoadPrefabMusic()) {
    ShellMessage(SoundLoadError, 1);
  }
  LogLine("Loading common voices...\n");
  if (!LoadCommonVoices()) {
    ShellMessage(SoundLoadError, 1);
  }
  ShellLine("Allocating FTBs...");
  LogLine("Allocating FTBs...");
  for (uint8_t*& block : FTBs) {
    block = static_cast<uint8_t*>(calloc(32, 1));
  }

  // 16. Sizes of the sprites that have no graphics.
  SetGraphiclessSpriteSizes();

  // 17. Rotation table and keyboard.
  LoadRotationTable(GetPosForName("ZROTTABL"));
  ObjInstallBehaviours();
  install_keyboard();

  // 18. The start-up song ends here.
  if (softSynth) {
    LogLinef("swtable.mid stopped at beat %d\n", MidiPos.load());
    StopMidi();
    DestroyMidi(StartUpSong);
    StartUpSong = nullptr;
  }

  // 19. Primary graphics.
  textout_ex(screen, font, "Please wait...", 0, 96, 255, -1);
  LogLine("Initializing primary GFX...\n");
  PreloadPrimarySprites();
  LogLine("Finished priliminary loads!\n");
  SpriteRecords[19].w = 32;
  SpriteRecords[19].h = 32;
  SpriteRecords[19].topLimit = -32;
  MakeSpriteWork(195, 140, 24);
  // Translucent draws before the first level meet this table.
  InstallDefaultTranslucency();

  // 20. The start-up intro and the credit screen.
  if (!DebugMode) {
    PlayStartUpIntro();
  }
  return 0;
}

}  // namespace

int ShutDown() {
  RemoveGameTimers();
  LogLine("Destroying buffer, Water, WaterOverlay...\n");
  destroy_bitmap(buffer);
  destroy_bitmap(lpBack);
  buffer = nullptr;
  lpBack = nullptr;
  LogLine("Sprite trashing commence...\n");
  LogLine("Deallocating FTBs...\n");
  for (uint8_t*& block : FTBs) {
    free(block);
    block = nullptr;
  }
  NormalTermination = -1;
  RemoveAllPeriodic();
  RemoveGameSound();
  allegro_exit();
  if (CdAudioMode) {
    CdStop();
    CdClose();
  }
  int code = 0;
  if (InvalidCommandSeen) {
    // Reported only now, once the library is down and the bitmaps are gone.
    ConsolePrintf("FATAL ERROR: Invalid OS_command %02X!!!\n", InvalidCommandValue);
    NormalTermination = 0;
    code = 1;
  }
  if (static_cast<uint8_t>(SpriteErrorText[0]) != 255) {
    // A sprite that failed to load at any time during the run.
    ConsolePrintf("FATAL: %s", SpriteErrorText);
    NormalTermination = 0;
    code = 1;
  }
  if (code != 0) {
    return code;
  }
  LogLine("* PROGRAM TERMINATION *");
  return 0;
}

void (*ScreenRoutines[13])() = {
    TitleMenu,           // 0 title menu
    StageSelectScreen,   // 1 stage select and sound test
    nullptr,             // 2 quit
    PlayLevel,           // 3 level play
    RunCinematic,        // 4 cinematic
    ShowEndingPictures,  // 5 ending pictures
    WorldMapScreen,      // 6 world map
    SaveSlotScreen,      // 7 save slots
    RunSnowboard3D,      // 8 snowboard scene
    SetupTwoPlayerView,  // 9 two-player set-up
    nullptr,             // 10 editor stub
    NextStopMenu,        // 11 NEXT STOP menu
    RunYear3235Intro,    // 12 year-3235 intro
};

void ShellLine(const char* text) {
  ShellTextY += 8;
  textout_ex(screen, font, Printable(text).c_str(), 0, ShellTextY, 255, -1);
}

void ShellMessage(const char* text, int exitAfter) {
  // Echoed to the console too: the window is gone once the program ends.
  ConsolePrintf("%s\n", text);
  int n = 0;
  for (const char* p = text; *p; p++) {
    if (*p == '\n') {
      n++;
    }
  }
  if (screen != nullptr) {
    rect(screen, 16, 16, 304, 10 * n + 62, 255);
    rectfill(screen, 17, 17, 303, 10 * n + 61, 207);
    int y = 24;
    const char* line = text;
    for (;;) {
      const char* end = strchr(line, '\n');
      size_t len = end != nullptr ? static_cast<size_t>(end - line) : strlen(line);
      std::string part(line, len > 95 ? 95 : len);
      textout_ex(screen, font, Printable(part.c_str()).c_str(), 24, y, 255, -1);
      y += 10;
      if (end == nullptr) {
        break;
      }
      line = end + 1;
    }
    textout_ex(screen, font, ">>> Press any key to continue >>>", 24, y + 10, 255, -1);
  }
  // A warning the game runs on after is seen in the window whether or not a
  // terminal is attached; a fatal one must not hang a run no one watches.
  ConsoleKeyWait(exitAfter == 0);
  if (exitAfter) {
    exit(1);
  }
}

void ShowShellBanner() {
  PALETTE pal;
  InstallPalette(black_palette);
  for (RGB& c : pal) {
    c = RGB{0, 0, 0, 0};
  }
  for (int i = 0; i < 16; i++) {
    unsigned char v = static_cast<unsigned char>(32 + 2 * i);
    pal[192 + i] = RGB{v, 0, 0, 0};
    pal[208 + i] = RGB{0, v, 0, 0};
    pal[224 + i] = RGB{0, 0, v, 0};
  }
  InstallPalette(pal);
  DrawShellBar(0, 320, 0, "Zovak Mirel Operating System v0.92.5", 224);
}

void DrawShellBar(int start, int end, int y, const char* text, int baseColour) {
  int16_t len = static_cast<int16_t>(end - start);
  for (int i = 0; i <= len; i++) {
    // An empty bar (len 0) is one column in the base colour.
    int step = len != 0 ? static_cast<int>(16.0 * i / len) : 0;
    vline(screen, start + i, y, y + 10, baseColour + step);
  }
  textout_centre_ex(screen, font, Printable(text).c_str(), start + (len >> 1), y + 1, 255, -1);
}

void JexGridEdit() {
  allegro_exit();
  ConsolePrint("JexGridEdit is NOT AVAILABLE in release versions!\n");
  exit(1);
}

void RunScreenState() {
  LogLinef("\n\n*****\nOS_command SENT & RECIEVED -- CHANGING LOOP TO %03d\n*****\n\n", OS_command);
  EditorMode = 0;
  PlayerFrozen = 0;
  InputLockMove = 0;
  InputLockAll = 0;
  ResetSoundEffects();
  switch (OS_command) {
    case 0:
      NewGameReset = -1;
      ScreenRoutines[0]();
      break;
    case 1:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
      ScreenRoutines[OS_command]();
      break;
    case 2:
      QuitRequested = -1;
      break;
    case 3:
      DemoFrameCounter = 0;
      ScreenRoutines[3]();
      break;
    case 5:
      ScreenRoutines[5]();
      TitleMenuItemCount = 4;
      OS_command = 0;
      GameCompleted = -1;
      PlaySound(0);
      break;
    case 10:
      EditorMode = -1;
      JexGridEdit();
    case 255:
      // Start-up always sets PrefabLoaded before the loop, so this is level play;
      // MirelMain restarts the program when it is not.
      if (PrefabLoaded) {
        OS_command = 3;
      } else {
        PrefabLoaded = -1;
        QuitRequested = -1;
      }
      break;
    default:
      InvalidCommandSeen = -1;
      InvalidCommandValue = OS_command;
      QuitRequested = -1;
      break;
  }
}

void RunScreenLoop() {
  while (!QuitRequested) {
    RunScreenState();
  }
}

int MirelMain(int argc, char** argv) {
  for (;;) {
    StartUp(argc, argv);
    RunScreenLoop();
    if (OS_command == 255 && !InvalidCommandSeen) {
      // State 255 before the start-up loads: take everything down and start
      // again from the first step, straight into level play.
      RemoveAllPeriodic();
      RemoveGameSound();
      destroy_bitmap(buffer);
      destroy_bitmap(lpBack);
      buffer = lpBack = nullptr;
      allegro_exit();
      OS_command = 3;
      QuitRequested = 0;
      continue;
    }
    return ShutDown();
  }
}
