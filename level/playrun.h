// The headless runner: plays a level of the level table on the stepped clock
// with scripted keys, through the real play loop, and hashes the game state
// after every frame. The playrun program and the tests share it.
#pragma once
#include <stdint.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/input.h"

struct PlayRunOptions {
  int level = -1;         // level-table index
  int frames = -1;        // frames to play
  uint32_t seed = 1;      // the generator's seed
  std::string input;      // key script file, empty for none
  int pcxFrame = -1;      // frame to save as a picture, -1 none
  std::string pcxPath;    // where
  std::string demo;       // demo file to play (it names the level and seed)
  std::string record;     // demo file to record the run into
  int automapFrame = -1;  // frame after which the automap opens, -1 never
  // Switch groups fired before a frame, in place of the scenes: (frame, group).
  std::vector<std::pair<int, int>> fires;
  // A cinematic map's scene runs first, its messages dismissed with the jump
  // key, and the frames are the level play it hands back to this map.
  bool scene = false;
  // The character the level starts with, as NEXT STOP and the world map
  // start one (0 the hero, 1 the princess); -1 as the level file says, as
  // a new game's first levels start.
  int character = -1;
  // Called after every frame played with its number and its hash; the run
  // stops after that frame when it returns false. None: no one watches.
  std::function<bool(int frame, uint64_t hash)> watch;
};

// The text of --help.
extern const char* const PlayRunHelp;

// False with a reason for bad arguments; *help when --help was given.
bool ParsePlayRunArgs(int argc, char** argv, PlayRunOptions* options, bool* help, std::string* error);
// A key script: one line per held key, "KEY FIRST-LAST" (frames inclusive),
// keys left right up down jump item recenter equip enter esc screenshot;
// '#' starts a comment. The action keys are those of config.cfg, so read it first.
bool ParseKeyScript(const std::string& text, std::vector<KeyScriptEvent>* events, std::string* error);

// In the data directory: once per process the library without a display and
// the stepped clock; on every call scripted keys, config.cfg, the archive and
// the start-up loads level play needs, made anew so that what the process did
// since (a test's own sprites or archive) does not reach the next run. False
// with a reason.
bool PlayRunInit(std::string* error);
// A hash of the game state: object slots, the used part of the tile map,
// the player, camera and speeds, the generator and the installed palette.
uint64_t GameStateHash();

struct PlayRunResult {
  std::vector<uint64_t> hashes;  // one per frame played
  bool levelEnded = false;       // an exit was taken before the last frame
  int nextCommand = 0;           // OS_command after the level
  bool pictureWritten = false;
  int livesLost = 0;  // frames on which a life went
  int firstDownFrame = -1;        // the first frame ending with the player down, -1 none
  int minWorldX = 0, maxWorldX = 0;  // the camera's (the player's) leftmost and rightmost x
  int sceneFrames = 0;               // frames the scene ran first (the scene option), 0 none
  bool sceneHandedBack = false;      // it handed play back to the level
};
// Plays the level from a new game: a fresh level load, then the frames. The
// key script's frame 0 is the level's first frame (with the scene option, the
// first frame after the scene's hand-over). With a demo to play the
// run ends with the demo (frames < 0: no other limit); a recording is
// written when the run ends.
PlayRunResult PlayRun(const PlayRunOptions& options, const std::vector<KeyScriptEvent>& keys);

// The program: arguments to exit code; hash lines on stdout.
int PlayRunMain(int argc, char** argv);
