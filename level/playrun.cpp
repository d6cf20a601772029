// The headless runner: a level played frame by frame on the stepped clock,
// with a hash of the game state after each frame.
#include "level/playrun.h"

#include <allegro.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "frontend/cinematic.h"
#include "level/demo.h"
#include "level/hud.h"
#include "level/levelpalette.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/progress.h"
#include "level/status.h"
#include "level/tilemap.h"
#include "level/triggers.h"
#include "media/jexglob.h"
#include "media/midi.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "platform/timer.h"
#include "shell/config.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"
#include "shell/random.h"

const char* const PlayRunHelp =
    "usage: playrun --level N --frames F [--seed S] [--input FILE] [--pcx K:FILE]\n"
    "                [--record FILE] [--automap K] [--fire K:G]... [--scene]\n"
    "                [--character C]\n"
    "       playrun --demo FILE [--frames F] [--input FILE] [--pcx K:FILE]\n"
    "Plays level-table entry N of the data set in the working directory for F\n"
    "frames, headless, on the stepped clock, and prints one line per frame:\n"
    "the frame number and a hash of the game state.\n"
    "  --level N     level-table index (0..105)\n"
    "  --frames F    frames to play (the run stops early when the level ends)\n"
    "  --seed S      the random generator's seed (default 1)\n"
    "  --input FILE  scripted keys, one line per held key: KEY FIRST-LAST\n"
    "                (frames inclusive, the first frame is 0); keys: left right up\n"
    "                down jump item recenter equip enter screenshot esc; '#' starts\n"
    "                a comment. The script counts presented frames, so a screen\n"
    "                that stops play (status, automap, talk) shifts later lines;\n"
    "                screenshot saves screenNN.pcx as the game's own key does\n"
    "  --pcx K:FILE  writes the picture of frame K as a PCX file\n"
    "  --automap K   opens the automap after frame K (no key opens it in play);\n"
    "                the recentre key closes it\n"
    "  --demo FILE   plays a demo file: its level, its seed and its recorded\n"
    "                input, until it ends (or for at most F frames)\n"
    "  --record FILE records the run as a demo file; the first frame of a demo\n"
    "                runs with no input, so the key script holds no key on frame 0\n"
    "  --fire K:G    before frame K, lowers the scene cues and fires switch group\n"
    "                G (0..255), as a scene step would; may be given again\n"
    "  --scene       a cinematic map (SHACK1, level 26) runs its scene first, its\n"
    "                messages dismissed with the jump key; where the scene hands\n"
    "                play back to this level, the frames and the key script start\n"
    "                at its first frame after the hand-over\n"
    "  --character C starts the level with character C (0 the hero, 1 the\n"
    "                princess), as NEXT STOP and the world map start a level;\n"
    "                without it, with the character the level file names\n"
    "  --help        this text\n";

namespace {

// The colours installed once the runner is set up: every run starts from them.
PALETTE StartPalette;
// The colours before the start-up loads, as the library and the game had them.
PALETTE StartUpHardware;
PALETTE StartUpInstalled;

constexpr uint8_t kTitleSong = 22;  // the title menu's, under which demos play
// A scene that runs this long (a minute and a half) holds for good.
constexpr int kSceneFrameCap = 6000;
// A player dismissing a scene's messages: a tap of the jump key this often.
constexpr int kSceneTapEvery = 20;

bool ParseNumber(const char* text, long min, long max, long* out) {
  if (text == nullptr || *text == '\0') {
    return false;
  }
  char* end = nullptr;
  errno = 0;
  long value = strtol(text, &end, 0);
  if (errno != 0 || *end != '\0' || value < min || value > max) {
    return false;
  }
  *out = value;
  return true;
}

int ScanForKeyName(const std::string& name) {
  if (name == "left") return SCAN_LEFT;
  if (name == "right") return SCAN_RIGHT;
  if (name == "up") return SCAN_UP;
  if (name == "down") return SCAN_DOWN;
  if (name == "jump") return KeyJump;
  if (name == "item") return KeyItemUse;
  if (name == "recenter") return KeyRecenter;
  if (name == "equip") return KeyEquip;
  if (name == "enter") return SCAN_ENTER;
  if (name == "esc") return SCAN_ESC;
  if (name == "screenshot") return SCAN_F12;
  return 0;
}

// FNV-1a over the bytes of each value, so that padding never counts.
struct Hasher {
  uint64_t h = 0xCBF29CE484222325ull;
  template <typename T>
  void Add(T value) {
    for (size_t i = 0; i < sizeof value; i++) {
      h ^= static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
      h *= 0x100000001B3ull;
    }
  }
  template <typename T, size_t N>
  void AddAll(const T (&values)[N]) {
    for (const T& v : values) {
      Add(v);
    }
  }
  void AddBytes(const uint8_t* bytes, size_t n) {
    for (size_t i = 0; i < n; i++) {
      h ^= bytes[i];
      h *= 0x100000001B3ull;
    }
  }
};

void HashObjects(Hasher* hs) {
  for (const ObjectRecord& o : ObjectSlots) {
    hs->Add(o.type);
    if (o.type == 0) {
      continue;
    }
    hs->Add(o.x);
    hs->Add(o.y);
    hs->Add(o.extLeft);
    hs->Add(o.extRight);
    hs->Add(o.extTop);
    hs->Add(o.extBottom);
    hs->Add(o.hitPoints);
    hs->Add(o.armour);
    hs->Add(o.state);
    hs->Add(o.frame);
    hs->Add(o.overrideWidth);
    hs->Add(o.overrideHeight);
    hs->Add(o.savedWidth);
    hs->Add(o.savedHeight);
    hs->Add(o.tick);
    hs->Add(o.work0);
    hs->Add(o.work1);
    hs->Add(o.work2);
    hs->Add(o.work3);
    hs->Add(o.work4);
    hs->Add(o.work5);
    hs->Add(o.param1);
    hs->Add(o.param2);
    hs->Add(o.drawFlags);
    hs->Add(o.angle);
    hs->Add(o.touching);
    hs->Add(o.onScreen);
    hs->Add(o.hitByShot);
  }
}

void HashPlayer(Hasher* hs) {
  const PlayerBlockRecord& p = PlayerBlock;
  hs->Add(p.ActiveCharacter);
  hs->Add(p.ReversedGravity);
  hs->Add(p.TimerMode);
  hs->AddAll(p.Score);
  hs->AddAll(p.NextLifeScore);
  hs->Add(p.Lives);
  hs->AddAll(p.Health);
  hs->AddAll(p.MaxHealth);
  hs->Add(p.BossBarValue);
  hs->Add(p.BossBarMax);
  hs->Add(p.PlayerState);
  hs->Add(p.Air);
  hs->Add(p.AirMax);
  hs->Add(p.Hidden);
  hs->Add(p.Facing);
  hs->Add(p.AnimSpeed);
  hs->Add(p.ZovakAnimTick);
  hs->Add(p.ZovakPoseCounter);
  hs->Add(p.LiraeAnimTick);
  hs->Add(p.LiraePoseCounter);
  hs->Add(p.ShieldType);
  hs->Add(p.AttackPower);
  hs->Add(p.InvincibleTimer);
  hs->Add(p.LevelFlagNoCompanion);
  hs->Add(p.LevelByteCopy);
  hs->Add(p.LevelFlagRain);
  hs->Add(p.LevelFlagCinematic);
  hs->Add(p.LevelFlagGravity);
  hs->Add(p.LevelFlagNoItems);
  hs->AddAll(p.PlayerLevel);
  hs->AddAll(p.Ammo);
  hs->AddAll(p.ItemCounts);
  hs->AddAll(p.StoredItems);
  hs->Add(p.EquippedItem);
  hs->Add(p.EquippedWeapon);
  hs->Add(p.ItemCooldown);
  hs->Add(p.ItemActive);
  hs->Add(p.DoubleJumpUsed);
  hs->Add(p.DashUsed);
  hs->Add(p.WaterBounce);
  hs->Add(p.SpinCharge);
  hs->AddAll(p.AccessCards);
  hs->Add(p.GroundClass);
  hs->Add(p.Rings);
  hs->Add(p.RingsCollected);
  hs->Add(p.FallDistance);
  hs->Add(p.FallYellDone);
  hs->Add(p.SwayAmplitude);
  hs->Add(p.SwayPhase);
}

// What the screen loop does before every screen.
void BeforeScreen() {
  EditorMode = 0;
  PlayerFrozen = 0;
  InputLockMove = InputLockAll = 0;
  ResetSoundEffects();
}

// The scene of a cinematic map, as the screen loop runs it after the map's
// load, with a player tapping the jump key through its messages. Where it
// hands play back to this level with the map still standing (the shack's
// first part), level play starts as the loop starts it: true then.
bool PlaySceneFirst(uint32_t seed, PlayRunResult* result) {
  const uint16_t level = ProgressRecord.CurrentLevelIndex;
  std::vector<KeyScriptEvent> taps;
  for (int f = kSceneTapEvery; f < kSceneFrameCap; f += kSceneTapEvery) {
    taps.push_back({f, KeyJump, true});
    taps.push_back({f + 1, KeyJump, false});
  }
  BeforeScreen();
  ReleaseScriptedKeys();
  LoadKeyScript(taps);
  bool returned = false;
  if (BeginCinematic()) {
    while (!returned && result->sceneFrames < kSceneFrameCap) {
      returned = CinematicFrame();
      result->sceneFrames++;
    }
  }
  EndCinematic();
  ReleaseScriptedKeys();
  LoadKeyScript({});
  result->sceneHandedBack =
      returned && OS_command == 3 && ContinueFlag != 0 && ProgressRecord.CurrentLevelIndex == level;
  if (!result->sceneHandedBack) {
    return false;
  }
  BeforeScreen();
  DemoFrameCounter = 0;
  return StartLevelPlay(seed);
}

}  // namespace

bool ParsePlayRunArgs(int argc, char** argv, PlayRunOptions* options, bool* help, std::string* error) {
  *help = false;
  bool seedGiven = false;
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    if (arg == "--help") {
      *help = true;
      return true;
    }
    if (arg == "--scene") {
      options->scene = true;
      continue;
    }
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    long n = 0;
    if (arg == "--level") {
      if (!ParseNumber(value, 0, kLevelCount - 1, &n)) {
        *error = "--level needs a level-table index 0..105";
        return false;
      }
      options->level = static_cast<int>(n);
    } else if (arg == "--frames") {
      if (!ParseNumber(value, 0, 10000000, &n)) {
        *error = "--frames needs a count 0..10000000";
        return false;
      }
      options->frames = static_cast<int>(n);
    } else if (arg == "--seed") {
      if (!ParseNumber(value, 0, 0xFFFFFFFFl, &n)) {
        *error = "--seed needs a number 0..4294967295";
        return false;
      }
      options->seed = static_cast<uint32_t>(n);
      seedGiven = true;
    } else if (arg == "--input") {
      if (value == nullptr) {
        *error = "--input needs a file";
        return false;
      }
      options->input = value;
    } else if (arg == "--pcx") {
      const char* colon = value != nullptr ? strchr(value, ':') : nullptr;
      std::string frame = colon != nullptr ? std::string(value, colon) : "";
      if (colon == nullptr || colon[1] == '\0' || !ParseNumber(frame.c_str(), 0, 10000000, &n)) {
        *error = "--pcx needs FRAME:FILE";
        return false;
      }
      options->pcxFrame = static_cast<int>(n);
      options->pcxPath = colon + 1;
    } else if (arg == "--demo" || arg == "--record") {
      if (value == nullptr) {
        *error = arg + " needs a file";
        return false;
      }
      (arg == "--demo" ? options->demo : options->record) = value;
    } else if (arg == "--fire") {
      const char* colon = value != nullptr ? strchr(value, ':') : nullptr;
      std::string frame = colon != nullptr ? std::string(value, colon) : "";
      long group = 0;
      if (colon == nullptr || !ParseNumber(frame.c_str(), 0, 10000000, &n) ||
          !ParseNumber(colon + 1, 0, 255, &group)) {
        *error = "--fire needs FRAME:GROUP";
        return false;
      }
      options->fires.emplace_back(static_cast<int>(n), static_cast<int>(group));
    } else if (arg == "--character") {
      if (!ParseNumber(value, 0, 1, &n)) {
        *error = "--character needs 0 (the hero) or 1 (the princess)";
        return false;
      }
      options->character = static_cast<int>(n);
    } else if (arg == "--automap") {
      if (!ParseNumber(value, 0, 10000000, &n)) {
        *error = "--automap needs a frame 0..10000000";
        return false;
      }
      options->automapFrame = static_cast<int>(n);
    } else {
      *error = "unknown option " + arg;
      return false;
    }
    i++;
  }
  if (options->character >= 0 && !options->record.empty()) {
    *error = "a demo starts with the character its level file names: --record takes no --character";
    return false;
  }
  if (options->scene && (!options->demo.empty() || !options->record.empty())) {
    *error = "--scene plays no demo and records none";
    return false;
  }
  if (!options->demo.empty()) {
    if (!options->record.empty() || options->level >= 0 || seedGiven || options->character >= 0) {
      *error = "--demo takes its level, character and seed from the file, and records nothing";
      return false;
    }
    return true;
  }
  if (options->level < 0 || options->frames < 0) {
    *error = "--level and --frames are needed";
    return false;
  }
  return true;
}

bool ParseKeyScript(const std::string& text, std::vector<KeyScriptEvent>* events, std::string* error) {
  struct Held {
    int scan;
    long first, last;
  };
  std::vector<Held> held;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    lineNumber++;
    size_t hash = line.find('#');
    if (hash != std::string::npos) {
      line.erase(hash);
    }
    std::istringstream words(line);
    std::string key, range, extra;
    if (!(words >> key)) {
      continue;
    }
    words >> range;
    size_t dash = range.find('-');
    long first = 0, last = 0;
    int scan = ScanForKeyName(key);
    if (scan == 0 || dash == std::string::npos ||
        !ParseNumber(range.substr(0, dash).c_str(), 0, 10000000, &first) ||
        !ParseNumber(range.substr(dash + 1).c_str(), first, 10000000, &last) || (words >> extra)) {
      *error = "line " + std::to_string(lineNumber) + ": expected KEY FIRST-LAST";
      return false;
    }
    held.push_back(Held{scan, first, last});
  }
  // Events only where a key changes, so that ranges of one key may overlap
  // or meet: each key's ranges are joined first.
  std::stable_sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.first < b.first; });
  events->clear();
  for (int scan = 1; scan < kScanCodeCount; scan++) {
    long first = -1, last = -1;
    auto press = [&] {
      if (first >= 0) {
        events->push_back(KeyScriptEvent{static_cast<int>(first), scan, true});
        events->push_back(KeyScriptEvent{static_cast<int>(last + 1), scan, false});
      }
    };
    for (const Held& h : held) {
      if (h.scan != scan) {
        continue;
      }
      if (first >= 0 && h.first <= last + 1) {
        last = std::max(last, h.last);
      } else {
        press();
        first = h.first;
        last = h.last;
      }
    }
    press();
  }
  std::stable_sort(events->begin(), events->end(),
                   [](const KeyScriptEvent& a, const KeyScriptEvent& b) { return a.frame < b.frame; });
  return true;
}

bool PlayRunInit(std::string* error) {
  static bool started = false;
  static bool firstLoads = true;
  if (!started) {
    // A benchmark run may have started the library already.
    if (system_driver == nullptr && install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
      *error = std::string("the library did not start: ") + allegro_error;
      return false;
    }
    set_color_depth(8);
    set_color_conversion(COLORCONV_NONE);
    // A test kit may have made them already.
    if (screen == nullptr) {
      screen = create_bitmap(320, 200);
    }
    if (buffer == nullptr) {
      buffer = create_bitmap(320, 200);
    }
    if (lpBack == nullptr) {
      lpBack = create_bitmap(1, 1);
    }
    SetSteppedClock(true);
    InstallGameTimers();
    // Silent music whose song position still runs.
    MidiInit();
    started = true;
  }
  // The start-up loads are made on every call: work done in the process
  // since the last call (a test's own sprites or archive) must not reach
  // the next run.
  clear_bitmap(screen);
  clear_bitmap(buffer);
  UseScriptedKeys(true);
  int midiIndex = 0;
  int digitalIndex = 0;
  // No config.cfg: the action keys keep their start values.
  ReadConfig(&midiIndex, &digitalIndex);
  if (LoadJexglob("mirel.jgc") != 0) {
    *error = "no usable MIREL.JGC in the working directory";
    return false;
  }
  // The songs' and the sound effects' places are looked up again in the
  // archive just read, as at start-up.
  StopMidi();
  DestroyMidi(CurrentSong);
  CurrentSong = nullptr;
  SongLoadedOnce = 0;
  SoundEffectsBase = -1;
  for (uint8_t*& block : FTBs) {
    if (block == nullptr) {
      block = static_cast<uint8_t*>(calloc(32, 1));
    }
  }
  // The colours a fresh process starts from, before the sprites add theirs
  // (the translucency table is built from them).
  if (firstLoads) {
    get_palette(StartUpHardware);
    memcpy(StartUpInstalled, InstalledPalette, sizeof StartUpInstalled);
    firstLoads = false;
  } else {
    InstallPalette(StartUpInstalled);
    set_palette(StartUpHardware);
  }
  ClearSpriteRecords();
  SetGraphiclessSpriteSizes();
  LoadRotationTable(GetPosForName("ZROTTABL"));
  ObjInstallBehaviours();
  PreloadPrimarySprites();
  SpriteRecords[19].w = 32;
  SpriteRecords[19].h = 32;
  SpriteRecords[19].topLimit = -32;
  MakeSpriteWork(195, 140, 24);
  InstallDefaultTranslucency();
  memcpy(StartPalette, InstalledPalette, sizeof StartPalette);
  return true;
}

uint64_t GameStateHash() {
  Hasher hs;
  HashObjects(&hs);
  for (int y = 0; y < MapHeight && y < kMapStride; y++) {
    hs.AddBytes(TileMap[y], std::min<int>(MapWidth, kMapStride));
  }
  HashPlayer(&hs);
  hs.Add(CameraX);
  hs.Add(CameraY);
  hs.Add(CameraLimits.minX);
  hs.Add(CameraLimits.minY);
  hs.Add(CameraLimits.maxX);
  hs.Add(CameraLimits.maxY);
  hs.Add(PlayerSpeedX);
  hs.Add(PlayerSpeedY);
  hs.Add(RandState);
  for (const RGB& c : InstalledPalette) {
    hs.Add(c.r);
    hs.Add(c.g);
    hs.Add(c.b);
  }
  return hs.h;
}

PlayRunResult PlayRun(const PlayRunOptions& options, const std::vector<KeyScriptEvent>& keys) {
  PlayRunResult result;
  const uint8_t demoNumber = DemoNumber;
  DemoPlayback = options.demo.empty() ? 0 : 1;
  DemoRecord = options.record.empty() ? 0 : 1;
  DemoFileName = DemoPlayback ? options.demo.c_str() : DemoRecord ? options.record.c_str() : nullptr;
  // What the screen loop does before a screen, and a new game.
  BeforeScreen();
  DemoFrameCounter = 0;
  QuitRequested = 0;
  OS_command = 3;
  PlayerBlock = PlayerBlockRecord{};
  NewGameReset = -1;
  SlotLoaded = 0;
  MapCharacterChosen = 0;
  if (options.character >= 0) {
    MapCharacterChosen = -1;
    MapMarker.character = static_cast<uint8_t>(options.character);
  }
  LastLevelIndex = 0xFFFF;
  ContinueFlag = 0;
  // A run that ended on the gunship's hand-over never ran the scene that
  // clears its marker: the shack's scene would start at its second part.
  SceneResumeMarker = 0;
  // A new game's progress, as the title and the save slots clear it.
  memset(ProgressRecord.EventFlags, 0, sizeof ProgressRecord.EventFlags);
  memset(ProgressRecord.NodeStates, 0, sizeof ProgressRecord.NodeStates);
  memset(ProgressRecord.StoryBytes, 0, sizeof ProgressRecord.StoryBytes);
  CompanionActive = 0;
  TeleportersLinked = 0;
  // A new game takes the installed colours as the level's: not those an
  // earlier run ended with (under water, dying).
  InstallPalette(StartPalette);
  if (options.level >= 0) {
    ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(options.level);
  }
  // Two runs in one process start alike: no song, every timer counting
  // from now, the clocks at 0.
  StopMidi();
  RemoveGameTimers();
  RemovePeriodic(FailSafeTimerTick);
  InstallGameTimers();
  // A demo plays over the title song, as in the attract mode, and is
  // recorded over it too: the dying player and the invincible one wait on
  // the song that plays, so both runs must hear the same one.
  if (DemoPlayback || DemoRecord) {
    const int playback = DemoPlayback;
    const int record = DemoRecord;
    DemoPlayback = DemoRecord = 0;
    PlayMusic(kTitleSong);
    DemoPlayback = playback;
    DemoRecord = record;
  }
  TickFlag = 0;
  SecondsCounter = 0;
  FrameCount = 0;
  MillisecondClock = 0;
  PaletteCycleCounter = 0;
  PaletteBlink = 0;
  for (SpriteRecord& rec : SpriteRecords) {
    rec.frame = 0;
  }
  // Every run starts as a demo does, whatever ran before it.
  ResetDemoCarryOver();
  ReleaseScriptedKeys();
  LoadKeyScript({});

  bool playing = StartLevelPlay(options.seed);
  if (!playing && options.scene && OS_command == 4) {
    playing = PlaySceneFirst(options.seed, &result);
  }
  // The loading screen presents frames of its own; the script starts here.
  LoadKeyScript(keys);
  const int frames = options.frames < 0 ? INT_MAX : options.frames;
  for (int frame = 0; playing && frame < frames; frame++) {
    for (const std::pair<int, int>& fire : options.fires) {
      if (fire.first == frame) {
        ScriptCue = ScriptCue2 = ScriptCue3 = 0;
        FireTrigger(static_cast<uint8_t>(fire.second));
      }
    }
    const uint8_t lives = PlayerBlock.Lives;
    bool ended = PlayLevelFrame();
    result.hashes.push_back(GameStateHash());
    if (PlayerBlock.Lives < lives) {
      result.livesLost++;
    }
    if (result.firstDownFrame < 0 && PlayerBlock.Health[ActiveCharacterIndex()] == 0) {
      result.firstDownFrame = frame;
    }
    // The camera, unclamped again at the frame's end, is where the player is.
    result.minWorldX = frame == 0 ? CameraX : std::min(result.minWorldX, CameraX);
    result.maxWorldX = frame == 0 ? CameraX : std::max(result.maxWorldX, CameraX);
    if (frame == options.pcxFrame && !options.pcxPath.empty()) {
      PALETTE pal;
      get_palette(pal);
      result.pictureWritten = save_pcx(options.pcxPath.c_str(), buffer, pal) == 0;
    }
    if (ended) {
      playing = false;
    } else if (frame == options.automapFrame) {
      ShowAutomapScreen();
    }
    if (playing && options.watch && !options.watch(frame, result.hashes.back())) {
      break;
    }
  }
  result.levelEnded = !playing;
  result.nextCommand = OS_command;
  // A recording still running ends with the run; the file is written then.
  if (playing && DemoRecord) {
    FinishDemo();
  }
  FreeDemoBuffer();
  DemoPlayback = DemoRecord = 0;
  DemoFileName = nullptr;
  DemoNumber = demoNumber;
  ReleaseScriptedKeys();
  LoadKeyScript({});
  return result;
}

int PlayRunMain(int argc, char** argv) {
  PlayRunOptions options;
  bool help = false;
  std::string error;
  if (!ParsePlayRunArgs(argc, argv, &options, &help, &error)) {
    fprintf(stderr, "playrun: %s\n%s", error.c_str(), PlayRunHelp);
    return 2;
  }
  if (help) {
    fputs(PlayRunHelp, stdout);
    return 0;
  }
  if (!PlayRunInit(&error)) {
    fprintf(stderr, "playrun: %s\n", error.c_str());
    return 1;
  }
  std::vector<KeyScriptEvent> keys;
  if (!options.input.empty()) {
    std::ifstream in(options.input);
    if (!in) {
      fprintf(stderr, "playrun: cannot read %s\n", options.input.c_str());
      return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (!ParseKeyScript(text.str(), &keys, &error)) {
      fprintf(stderr, "playrun: %s: %s\n", options.input.c_str(), error.c_str());
      return 1;
    }
  }
  if (!options.record.empty()) {
    for (const KeyScriptEvent& e : keys) {
      if (e.frame == 0 && e.down) {
        fprintf(stderr, "playrun: %s: a recording's first frame runs with no input; hold keys from frame 1\n",
                options.input.c_str());
        return 1;
      }
    }
  }
  PlayRunResult result = PlayRun(options, keys);
  for (size_t i = 0; i < result.hashes.size(); i++) {
    printf("%zu %016llx\n", i, static_cast<unsigned long long>(result.hashes[i]));
  }
  if (result.sceneFrames > 0 && !result.sceneHandedBack) {
    fprintf(stderr,
            "playrun: the scene did not hand play back to level %d after %d frames (next screen %d%s)\n",
            options.level, result.sceneFrames, result.nextCommand, QuitRequested ? ", quit" : "");
  } else if (result.levelEnded && result.hashes.empty()) {
    // A cinematic map hands over before its first frame.
    fprintf(stderr, "playrun: the level ended before its first frame (next screen %d%s)\n", result.nextCommand,
            QuitRequested ? ", quit" : "");
  } else if (result.levelEnded) {
    fprintf(stderr, "playrun: the level ended after frame %zu (next screen %d%s)\n", result.hashes.size() - 1,
            result.nextCommand, QuitRequested ? ", quit" : "");
  }
  if (options.pcxFrame >= 0 && !result.pictureWritten) {
    fprintf(stderr, "playrun: frame %d was not played or %s could not be written\n", options.pcxFrame,
            options.pcxPath.c_str());
    return 1;
  }
  return 0;
}
