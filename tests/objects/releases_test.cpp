// Objects that lock the keys or hold the player let him go again, in play:
// a launch with no stop on its way or steered past the view's reach, a
// falling platform over a bottomless pit, a teleport to a stand-on pad, two
// help items at once, a muck patch, a talk broken off, the beaten pursuer's
// walk held up, and the dying state of a player whom points bring back. Each
// level is played from a new game through the play loop, the player walking
// on and pressing the keys as a newcomer does; wherever a lock ends, the keys
// move him again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/levelfixture.h"
#include "level/levelpalette.h"
#include "level/levelstate.h"
#include "level/loadlevel.h"
#include "level/motion.h"
#include "level/pickups.h"
#include "level/player.h"
#include "level/playlevel.h"
#include "level/playrun.h"
#include "level/progress.h"
#include "level/triggers.h"
#include "media/dialogue.h"
#include "media/jexglob.h"
#include "media/music.h"
#include "media/sprite_fixture.h"
#include "media/sprites.h"
#include "objects/objs.h"
#include "objects/vehicles.h"
#include "shell/gameconfig.h"
#include "shell/input.h"
#include "shell/startup.h"
#include "support/headless.h"

namespace {

constexpr int kLevel = 0;  // zone 0: no loading screen

struct Pit {
  int from = -1, to = -1;  // columns with no ground, ends inclusive
};

// 60 cells by 14: the ground in the last two rows (its top at y 384), a wall
// at the left edge, the right edge open; the player starts at the left with
// his feet 15 above the ground.
std::string GroundLevel(int spriteset, const std::vector<std::string>& objects, int flags = 0, Pit pit = {}) {
  std::string text = "flags " + std::to_string(flags) + "\nspriteset " + std::to_string(spriteset) +
                     "\nscroll 64 228\ntile # 1\ngrid\n";
  for (int row = 0; row < 14; row++) {
    std::string line = "#" + std::string(59, row < 12 ? '.' : '#');
    for (int c = pit.from; c >= 0 && c <= pit.to; c++) {
      line[c] = '.';
    }
    text += line + "\n";
  }
  text += "end\n";
  for (const std::string& o : objects) {
    text += "object " + o + "\n";
  }
  return text;
}

// Flat ground from x 0 to 1536 under the start view, walls at both ends.
std::string LevelWith(int spriteSet, const std::string& objects) {
  std::string text =
      "title LOCK FIXTURE\nflags 0\nflags2 0\nspriteset " + std::to_string(spriteSet) +
      "\ncellset 0\nscroll 0 228\ncolours 0 0 0\nlevelbyte 0\nparams 0 0 0 0\ntile # 1\ngrid\n";
  for (int row = 0; row < 12; row++) {
    text += "#" + std::string(46, '.') + "#\n";
  }
  text += std::string(48, '#') + "\n" + std::string(48, '#') + "\nend\n";
  return text + objects;
}

class ReleasesTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShellState();
    ClearSpriteRecords();
    ObjInstallBehaviours();
    UseStandInArchive();
    MusicBase = GetPosForName("MUZIC00");
    ResetLevelFixture(10, 10);
    CompanionActive = 0;
    dir_ = std::make_unique<ScratchDir>();
    // The characters' real sizes, as the objects meet them.
    SetGraphiclessSpriteSizes();
    PreloadPrimarySprites();
    Fresh();
  }
  void TearDown() override {
    dir_.reset();
    ReleaseScriptedKeys();
    LoadKeyScript({});
    ResetDialogue();
    ResetShellState();
    ResetLevelFixture(10, 10);
    ClearSpriteRecords();
    ObjInstallBehaviours();
    LastLevelIndex = 0xFFFF;
  }
  // A new game's player before each level.
  void Fresh() {
    PlayerBlock = PlayerBlockRecord{};
    NewGameReset = -1;
    SlotLoaded = 0;
    MapCharacterChosen = 0;
    LastLevelIndex = 0xFFFF;
    ContinueFlag = 0;
    OS_command = 3;
    ReleaseScriptedKeys();
    LoadKeyScript({});
  }

  // The level from a new game for `frames` frames with the key script.
  static PlayRunResult Play(const std::string& level, int frames, const std::string& script) {
    InstallLevelText(kLevel, level);
    PlayRunOptions options;
    options.level = kLevel;
    options.frames = frames;
    return PlayRun(options, ScriptKeys(script));
  }
  // The level started for frame-by-frame play with live keys.
  void Start(int spriteSet, const std::string& objects) {
    InstallLevelText(kLevel, LevelWith(spriteSet, objects));
    ProgressRecord.CurrentLevelIndex = kLevel;
    ASSERT_TRUE(StartLevelPlay(77));
  }
  // Frames with the key held; false as soon as the level ends.
  bool Hold(int key, int frames) {
    SetScriptedKey(key, true);
    bool going = true;
    for (int f = 0; f < frames && going; f++) {
      going = !PlayLevelFrame();
    }
    SetScriptedKey(key, false);
    return going;
  }
  bool Frames(int n) {
    for (int f = 0; f < n; f++) {
      if (PlayLevelFrame()) {
        return false;
      }
    }
    return true;
  }
  int32_t WorldX() const { return CameraX + PlayerScreenX; }
  // The last slot holding an object of the type, -1 when none does.
  static int32_t LastSlotOf(uint16_t type) {
    int32_t found = -1;
    for (int32_t s = 0; s < ObjectCount; s++) {
      found = ObjectSlots[s].type == type ? s : found;
    }
    return found;
  }

 private:
  std::unique_ptr<ScratchDir> dir_;
};

// A launcher (4 pixels a frame) with no stop on the way: the flight ends
// where it leaves the level, and the player gets his keys back there (a
// flight out of the bottom is a fall out of the level).
TEST_F(ReleasesTest, AFlightWithNoStopEndsWhereItLeavesTheLevel) {
  struct Case {
    const char* name;
    uint8_t angle;
    int frames;
    const char* keys;
    std::function<void(const PlayRunResult&)> after;
  } cases[] = {
      {"right, past the edge the view holds him; he walks back", 64, 600, "right 0-40\nleft 500-560\n",
       [](const PlayRunResult& run) {
         EXPECT_EQ(run.livesLost, 0);
         EXPECT_LT(CameraX, run.maxWorldX - 100);
       }},
      {"up, a view above the top he falls back and walks off", 0, 400, "right 0-40\nright 250-400\n",
       [](const PlayRunResult& run) {
         EXPECT_EQ(run.livesLost, 0);
         EXPECT_GT(CameraX, 600);
       }},
      {"down, below the level he is lost and a key gives the life up", 128, 400, "right 0-40\njump 100-400\n",
       [](const PlayRunResult& run) { EXPECT_EQ(run.livesLost, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayRunResult run = Play(GroundLevel(1, {"3 400 308 4 " + std::to_string(c.angle)}), c.frames, c.keys);
    ASSERT_EQ(run.hashes.size(), static_cast<size_t>(c.frames));
    EXPECT_EQ(RideVX, 0);
    EXPECT_EQ(RideVY, 0);
    EXPECT_EQ(InputLockAll, 0);
    c.after(run);
  }
}

// A falling platform stood on at its left end, over a pit with no bottom:
// the player lands beside the pit and, once the platform has fallen out of
// the map, walks on.
TEST_F(ReleasesTest, APlatformFallingOutOfTheMapGivesTheKeysBack) {
  PlayRunResult run = Play(GroundLevel(0, {"40 620 360 0 5"}, 0, Pit{20, 21}), 300, "right 0-300\n");
  ASSERT_EQ(run.hashes.size(), 300u);
  EXPECT_EQ(run.livesLost, 0);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_GT(CameraX, 1200) << "he walked on past the pit";
}

// A pad that sends to a stand-on pad of its group: the player arrives there
// and walks on.
TEST_F(ReleasesTest, ATeleportToAStandOnPadArrives) {
  PlayRunResult run = Play(GroundLevel(0, {"13 400 352 5 0", "13 1200 352 5 128"}), 300, "right 0-300\n");
  ASSERT_EQ(run.hashes.size(), 300u);
  EXPECT_EQ(TeleportActive, 0);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_GT(CameraX, 1300) << "he walked on from the pad he arrived on";
}

// Two help items in one level: the message shows once and the keys come back
// when it has been paged through.
TEST_F(ReleasesTest, TwoHelpItemsShowTheMessageOnce) {
  std::string keys;
  for (int f = 20; f <= 460; f += 40) {
    keys += "jump " + std::to_string(f) + "-" + std::to_string(f + 2) + "\n";
  }
  keys += "right 500-600\n";
  PlayRunResult run = Play(GroundLevel(0, {"14 300 352 0 0", "14 500 352 0 0"}), 600, keys);
  ASSERT_EQ(run.hashes.size(), 600u);
  EXPECT_EQ(InputLockAll, 0);
  for (int s = 0; s < ObjectCount; s++) {
    EXPECT_NE(ObjectSlots[s].type, 14) << "slot " << s;
  }
  EXPECT_GT(CameraX, 400) << "he walked on";
}

// A muck patch holds whoever it catches: no walking, and a jump lands him
// back in it. The hero spins out (crouch, charge, release); the princess,
// who cannot spin, jumps out of a patch that stays (param2 1, or 0 once
// entered); a drifting patch (param2 2) holds either until its ground ends.
TEST_F(ReleasesTest, EachCharacterGetsOutOfAMuckPatch) {
  struct Case {
    const char* name;
    int flags;
    int param2;
    bool jumpLeaves;
  } cases[] = {{"hero, a patch that stays", 0, 1, false},
               {"princess, a patch that stays", 2, 1, true},
               {"princess, a patch that would dissolve, entered", 2, 0, true},
               {"hero, a drifting patch", 0, 2, false},
               {"princess, a drifting patch", 2, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    bool drifts = c.param2 == 2;
    // A drifting patch starts behind the player and drifts under him; its
    // ground ends at a notch in the floor's top row at column 20 (x 640).
    std::string level = GroundLevel(
        29, {"355 " + std::to_string(drifts ? 40 : 400) + " 360 0 " + std::to_string(c.param2)}, c.flags);
    level[level.find("grid\n") + 5 + 12 * 61 + 20] = '.';
    InstallLevelText(kLevel, level);
    ProgressRecord.CurrentLevelIndex = kLevel;
    ASSERT_TRUE(StartLevelPlay(77));
    int32_t patch = LastSlotOf(355);
    ASSERT_GE(patch, 0);
    int frames = 0;
    while (PlayerMucked == 0 && frames < 200) {
      ASSERT_TRUE(drifts ? Frames(1) : Hold(SCAN_RIGHT, 1));
      frames++;
    }
    ASSERT_EQ(PlayerMucked, 1) << "never caught";
    if (!drifts) {
      int32_t x = WorldX();
      ASSERT_TRUE(Hold(SCAN_RIGHT, 30));
      EXPECT_EQ(WorldX(), x) << "he walks in it";
    }
    int32_t x = WorldX();
    ASSERT_TRUE(Hold(KeyJump, 2));
    ASSERT_TRUE(Frames(40));
    if (c.jumpLeaves) {
      EXPECT_EQ(PlayerMucked, 0) << "the jump kept her";
      EXPECT_NE(ObjectSlots[patch].type, 355) << "the patch she left stays";
    } else {
      EXPECT_EQ(PlayerMucked, 1) << "the jump freed him";
      EXPECT_EQ(ObjectSlots[patch].state, 3);
      if (!drifts) {
        EXPECT_EQ(WorldX(), x);
      }
    }
    if (c.flags == 0 && !drifts) {
      // Each release throws him some 16 pixels on.
      for (int spin = 0; spin < 8 && PlayerMucked != 0; spin++) {
        SetScriptedKey(SCAN_DOWN, true);
        ASSERT_TRUE(Frames(2));
        for (int press = 0; press < 5; press++) {
          ASSERT_TRUE(Hold(KeyJump, 1));
          ASSERT_TRUE(Frames(1));
        }
        SetScriptedKey(SCAN_DOWN, false);
        ASSERT_TRUE(Frames(10));
      }
      EXPECT_EQ(PlayerMucked, 0) << "spun and still held";
    }
    if (drifts) {
      while (PlayerMucked != 0 && frames < 400) {
        ASSERT_TRUE(Frames(1));
        frames++;
      }
      EXPECT_EQ(PlayerMucked, 0) << "the drift never let go";
      EXPECT_GE(ObjectSlots[patch].x, 640) << "let go before its ground ended";
      EXPECT_GT(WorldX(), x + 300) << "not carried along";
    }
    ASSERT_TRUE(Frames(20));
    x = WorldX();
    ASSERT_TRUE(Hold(SCAN_RIGHT, 40));
    EXPECT_GT(WorldX(), x + 60) << "the keys do not walk him";
  }
}

// He walks up to a sign, presses ItemUse and reads; a hit knocks him off it
// in the middle of the line. The talk is over: the box goes, the keys walk
// him on, and back at the sign a press starts the line from its start.
TEST_F(ReleasesTest, AHitThatKnocksTheReaderOffASignGivesTheKeysBack) {
  Start(25, "object 295 400 352 0 0\n");
  ASSERT_FALSE(HasFatalFailure());
  int32_t sign = LastSlotOf(295);
  ASSERT_GE(sign, 0);
  const ObjectRecord& o = ObjectSlots[sign];
  int walked = 0;
  while (!o.touching && walked < 200) {
    ASSERT_TRUE(Hold(SCAN_RIGHT, 1));
    walked++;
  }
  ASSERT_NE(o.touching, 0) << "never reached the sign";
  ASSERT_TRUE(Hold(KeyItemUse, 1));
  ASSERT_TRUE(Frames(10));
  ASSERT_EQ(o.state, 1);
  ASSERT_NE(DialogueBox.visible, 0);
  ASSERT_EQ(InputLockAll, -1);
  // A hit, as an enemy's, knocks him back the way he came.
  HurtKind = 4;
  HurtPlayer(0);
  ASSERT_TRUE(Frames(40));
  EXPECT_EQ(o.touching, 0) << "still beside the sign";
  EXPECT_EQ(o.state, 0);
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(DialogueBox.visible, 0);
  int32_t x = WorldX();
  while (!o.touching && walked < 400) {
    ASSERT_TRUE(Hold(SCAN_RIGHT, 1));
    walked++;
  }
  EXPECT_GT(WorldX(), x) << "the keys do not walk him";
  ASSERT_NE(o.touching, 0) << "never back at the sign";
  ASSERT_TRUE(Hold(KeyItemUse, 1));
  ASSERT_TRUE(Frames(1));
  EXPECT_EQ(o.state, 1);
  EXPECT_LE(DialogueBox.position, 5) << "the line starts anew";
}

// The sidekick's pursuer beaten: the locked player is walked until it stands
// in view, hears its line (a reader's key pages it) and sees it run off into
// the next level. Beaten by the wall at the level's left end, the walk
// cannot bring it into view: the line comes where the wall stops him.
TEST_F(ReleasesTest, TheBeatenPursuerSpeaksAndLeavesWhereverTheWalkStops) {
  struct Case {
    const char* where;
    int32_t x;
    int step;  // the way he is walked
  } cases[] = {{"right of the view", 600, 1}, {"by the wall at the left end", 40, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Fresh();
    Start(47, "object 140 " + std::to_string(c.x) + " 282 0 64\n");
    ASSERT_FALSE(HasFatalFailure());
    int32_t pursuer = LastSlotOf(140);
    ASSERT_GE(pursuer, 0);
    ObjectSlots[pursuer].state = 255;  // beaten where it stands
    int32_t x = WorldX();
    int frames = 0;
    bool going = true;
    while (going && frames < 1500) {
      going = frames % 20 == 19 ? Hold(KeyJump, 1) : Frames(1);
      frames++;
      if (frames == 40) {
        EXPECT_GT((WorldX() - x) * c.step, 0) << "walked the wrong way";
      }
    }
    EXPECT_FALSE(going) << "still in the level, the input locked: " << InputLockAll;
    EXPECT_EQ(OS_command, 3) << "the next level follows at once";
    EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(2803));
  }
}

// Pads A and B and an inert pad C in one group: A sends him to B, which
// his arrival leaves re-armed; walking on over C, which the send set
// waiting, shows no beam and keeps the keys his.
TEST_F(ReleasesTest, AnInertPadOfTheGroupWalkedOverAfterATripStaysDark) {
  Start(0, "object 13 300 384 5 0\nobject 13 800 384 5 0\nobject 13 1100 384 5 128\n");
  ASSERT_FALSE(HasFatalFailure());
  const ObjectRecord& b = ObjectSlots[LastSlotOf(13) - 1];
  const ObjectRecord& c = ObjectSlots[LastSlotOf(13)];
  int frames = 0;
  while (b.state != 254 && frames < 300) {
    ASSERT_TRUE(Hold(SCAN_RIGHT, 1));
    frames++;
  }
  ASSERT_EQ(b.state, 254) << "never arrived at B";
  ASSERT_EQ(c.state, 255);
  int beam = 0, locked = 0, onC = 0;
  for (int f = 0; f < 200 && WorldX() < 1300; f++) {
    ASSERT_TRUE(Hold(SCAN_RIGHT, 1));
    beam += OverlayX != 0 ? 1 : 0;
    locked += InputLockAll != 0 ? 1 : 0;
    onC += c.touching != 0 ? 1 : 0;
  }
  EXPECT_GT(onC, 0) << "never walked over C";
  EXPECT_EQ(beam, 0);
  EXPECT_EQ(locked, 0);
  EXPECT_GE(WorldX(), 1300) << "held at C";
}

}  // namespace

namespace {

class StoryReleasesTest : public ReleasesTest {
 protected:
  // Frames until done() holds, a reader's key paging any line on the way;
  // false when it does not within the limit or the level ends.
  bool PlayUntil(const std::function<bool()>& done, int limit) {
    for (int f = 0; f < limit; f++) {
      if (done()) {
        return true;
      }
      if (!(f % 20 == 19 ? Hold(KeyRecenter, 1) : Frames(1))) {
        return false;
      }
    }
    return done();
  }
  static bool Released() { return PlayerFrozen == 0 && PlayerBlock.Hidden == 0 && InputLockAll == 0; }
};

// Walked to the wall at the level's left end, where the view stands still
// while he walks, and turned to face right: the pursuer beaten at x 600 walks
// him right until it stands in view, and only then speaks.
TEST_F(StoryReleasesTest, TheBeatenPursuerWalksThePlayerFromTheLeftWallIntoView) {
  Start(47, "object 140 600 282 0 64\n");
  ASSERT_FALSE(HasFatalFailure());
  int32_t pursuer = LastSlotOf(140);
  ASSERT_GE(pursuer, 0);
  ASSERT_TRUE(Hold(SCAN_LEFT, 120));
  ASSERT_TRUE(Hold(SCAN_RIGHT, 1));
  ASSERT_TRUE(Frames(30));
  ASSERT_LT(CameraX, CameraLimits.minX) << "not by the wall, where the view is held";
  const ObjectRecord& o = ObjectSlots[pursuer];
  ObjectSlots[pursuer].state = 255;  // beaten where it stands
  int frames = 0;
  while (!DialogueBox.visible && frames < 600) {
    ASSERT_TRUE(Frames(1));
    frames++;
  }
  EXPECT_GT(frames, 150) << "the line came before the walk";
  EXPECT_LT(frames, 250);
  EXPECT_LT(o.x - CameraX, 320) << "the line came with the pursuer out of view";
  EXPECT_GT(o.x - CameraX, 219);
}

// The beaten pursuer's group fired while it walks the locked player into
// view or says its line (the station fires it when its countdown runs out):
// its step starts the chase over. Where the pursuer comes on screen within
// reach once he has stopped, the chase starts again and the keys are his;
// where it never will, it stays beaten, speaks and runs off into the next
// level. The walk leaves him sliding on for a few frames: that slide can
// bring it into view, or take it out of reach. Keys that another gives back
// meanwhile leave the chase waiting for him to bring it within reach.
TEST_F(StoryReleasesTest, TheBeatenPursuersGroupRestartsTheChaseOnlyWithinReach) {
  constexpr uint8_t kGroup = 140;
  constexpr int32_t kWidth = 101;  // the pursuer's frames
  enum Outcome { kChase, kNextLevel, kWaits };
  auto inItsLine = [](int32_t) { return DialogueBox.visible != 0; };
  struct Case {
    const char* where;
    int32_t x;
    int32_t cameraX;                    // where he is when it is beaten; -1 where he starts
    std::function<bool(int32_t)> fire;  // on its place in the view
    bool keysGivenBack;                 // by another, right after the group fired
    Outcome outcome;
  } cases[] = {
      {"in its line by the wall at the left end", 40, -1, inItsLine, false, kChase},
      {"walking him left, out of view but about to slide into it", 300, 800,
       [](int32_t sx) { return sx > -kWidth - 6; }, false, kChase},
      {"in its line, in view beyond reach", 300, -1, inItsLine, false, kNextLevel},
      {"walking him right, out of view", 600, -1, [](int32_t sx) { return sx < 540; }, false, kNextLevel},
      {"walking him left, about to slide out of reach", 300, 800, [](int32_t sx) { return sx >= 215; }, false,
       kNextLevel},
      {"in its line beyond reach, the keys given back", 300, -1, inItsLine, true, kWaits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Fresh();
    Start(47, "object 140 " + std::to_string(c.x) + " 282 " + std::to_string(kGroup) + " 64\n");
    ASSERT_FALSE(HasFatalFailure());
    int32_t pursuer = LastSlotOf(140);
    ASSERT_GE(pursuer, 0);
    const ObjectRecord& o = ObjectSlots[pursuer];
    if (c.cameraX >= 0) {
      CameraX = c.cameraX;
    }
    ObjectSlots[pursuer].hitPoints = 0;  // beaten where it stands
    ObjectSlots[pursuer].state = 255;
    int frames = 0;
    while (!c.fire(o.x - CameraX) && frames < 600) {
      ASSERT_TRUE(Frames(1));
      frames++;
    }
    ASSERT_LT(frames, 600) << "never there";
    ASSERT_EQ(InputLockAll, -1);
    FireTrigger(kGroup);
    if (c.keysGivenBack) {
      InputLockAll = 0;
      ASSERT_TRUE(Frames(60));
      EXPECT_EQ(o.state, 128) << "not waiting to be within reach";
      EXPECT_EQ(InputLockAll, 0);
      frames = 0;
      while (o.state != 2 && frames < 100) {
        ASSERT_TRUE(Hold(SCAN_RIGHT, 1));
        frames++;
      }
      EXPECT_EQ(o.state, 2) << "walked within reach and no chase";
      continue;
    }
    bool going = true;
    for (int f = 0; going && f < 1500 && o.state != 2; f++) {
      going = f % 20 == 19 ? Hold(KeyJump, 1) : Frames(1);
    }
    if (c.outcome == kNextLevel) {
      EXPECT_FALSE(going) << "still in the level, the input locked: " << InputLockAll;
      EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(2803));
      continue;
    }
    ASSERT_TRUE(going) << "the level ended";
    EXPECT_EQ(o.state, 2) << "no chase";
    EXPECT_EQ(InputLockAll, 0);
    int32_t x = WorldX();
    ASSERT_TRUE(Hold(SCAN_RIGHT, 20));
    EXPECT_GT(WorldX(), x + 20) << "the keys do not walk him";
    // Beaten again far from where the last walk ended: this walk brings it
    // into view before the line.
    ObjectSlots[pursuer].x = CameraX + 700;
    ObjectSlots[pursuer].state = 255;
    ASSERT_TRUE(PlayUntil([&] { return o.state == 254; }, 1500)) << "no line";
    EXPECT_LT(o.x - CameraX, 320) << "the line came with the pursuer out of view";
    EXPECT_GT(o.x - CameraX, 219);
  }
}

// The partner switch: after each line the two change places, the view
// travelling to the partner. Each change ends and the keys walk him on: to a
// partner beyond the view's limit at the level's right end; from the wall at
// the level's left end, where the view is held; and with its group fired
// while they change places after the last line.
TEST_F(StoryReleasesTest, ThePartnersChangeOfPlacesEndsWhereverItTravels) {
  constexpr uint8_t kGroup = 20;
  struct Case {
    const char* what;
    int32_t x;
    int lines;         // lines said, the group starting each after the first
    bool byTheWall;    // the last line heard by the wall at the left end
    bool firedMidway;  // the group fired again while they change places
    int walk;          // the way the keys walk him afterwards
  } cases[] = {
      {"a partner beyond the view's right limit", 1500, 1, false, false, SCAN_LEFT},
      {"by the wall at the left end", 700, 2, true, false, SCAN_RIGHT},
      {"its group fired during the last change", 700, 3, false, true, SCAN_LEFT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Start(25, "object 291 " + std::to_string(c.x) + " 314 " + std::to_string(kGroup) + " 0\n");
    ASSERT_FALSE(HasFatalFailure());
    int32_t slot = LastSlotOf(291);
    ASSERT_GE(slot, 0);
    const ObjectRecord& o = ObjectSlots[slot];
    for (int line = 1; line <= c.lines; line++) {
      if (line > 1) {
        if (c.byTheWall && line == c.lines) {
          ASSERT_TRUE(Hold(SCAN_LEFT, 200));
          ASSERT_TRUE(Frames(30));
          ASSERT_LT(CameraX, CameraLimits.minX) << "not by the wall, where the view is held";
        }
        FireTrigger(kGroup);
      }
      ASSERT_TRUE(PlayUntil([&] { return o.work0 == 2 * line - 1 && o.state == 3; }, 600)) << "line " << line;
      if (line < c.lines || !c.firedMidway) {
        ASSERT_TRUE(PlayUntil(Released, 600)) << "still changing places after line " << line;
      }
    }
    if (c.firedMidway) {
      ASSERT_TRUE(Frames(20));
      ASSERT_EQ(o.state, 3);
      FireTrigger(kGroup);
      EXPECT_TRUE(PlayUntil(Released, 600))
          << "hidden " << int(PlayerBlock.Hidden) << ", frozen " << PlayerFrozen;
    }
    EXPECT_TRUE(Released());
    int32_t x = CameraX;
    ASSERT_TRUE(Hold(c.walk, 30));
    EXPECT_NE(CameraX, x) << "the keys do not walk him";
  }
}

// A message with a pause, read while the clock stands (a runner stopped the
// timer for the rest of the level): the pause ends, and the message with it.
TEST_F(StoryReleasesTest, APauseInAMessageEndsWhileTheClockStands) {
  const char* kept = DialogueMessages[122];
  DialogueMessages[122] = "~?0RA PAUSE}0300 ENDS.";
  DigitalSoundOn = -1;  // pauses come only with digital sound
  Start(25, "object 166 200 300 0 1\nobject 135 400 352 0 2\n");
  int32_t hint = LastSlotOf(135);
  SetScriptedKey(SCAN_RIGHT, true);
  bool reached = hint >= 0 && PlayUntil([] { return DialogueBox.pauseActive != 0; }, 300);
  SetScriptedKey(SCAN_RIGHT, false);
  EXPECT_TRUE(reached) << "never read the sign";
  EXPECT_NE(ClockPaused, 0) << "the clock runs";
  EXPECT_TRUE(reached && PlayUntil([&] { return ObjectSlots[hint].type != 135 && InputLockAll == 0; }, 300))
      << "the message never ends";
  DigitalSoundOn = 0;
  DialogueMessages[122] = kept;
}

// A launcher that keeps the runner's speed and steers by it (param1 0),
// throwing right near the level's right end: past the camera's side reach
// the flight ends where the view holds him, and the keys move him again.
TEST_F(ReleasesTest, ASteeredFlightPastTheSideReachEnds) {
  InstallLevelText(kLevel, GroundLevel(1, {"3 1800 308 0 64"}));
  ProgressRecord.CurrentLevelIndex = kLevel;
  ASSERT_TRUE(StartLevelPlay(77));
  int frames = 0;
  while (RideVX == 0 && frames < 400) {
    ASSERT_TRUE(Hold(SCAN_RIGHT, 1));
    frames++;
  }
  ASSERT_GT(RideVX, 0) << "never thrown";
  ASSERT_EQ(RideAngle, 64);
  ASSERT_TRUE(Frames(100));
  EXPECT_EQ(RideVX, 0);
  EXPECT_EQ(RideVY, 0);
  EXPECT_EQ(InputLockAll, 0);
  int32_t y = CameraY;
  ASSERT_TRUE(Hold(KeyJump, 2));
  ASSERT_TRUE(Frames(5));
  EXPECT_LT(CameraY, y) << "the jump key does not lift him";
  EXPECT_EQ(PlayerBlock.Lives, 3);
}

// The contents of an item box he has just broken rise and are his, wherever
// he is: killed meanwhile, their points still reach his next level, whose
// health (+2) brings him back. He lives on: the keys walk him and he is seen,
// whether a hit or a kill (as a piston's crush, which hides him) ended him.
TEST_F(ReleasesTest, PointsThatBringADyingPlayerBackGiveTheKeysBack) {
  struct Case {
    const char* how;
    bool kill;
  } cases[] = {{"a hit", false}, {"a kill", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Fresh();
    Start(25, "object 125 300 320 0 0\n");
    ASSERT_FALSE(HasFatalFailure());
    PlayerBlock.Score[CHAR_ZOVAK] = NextLevelScore[CHAR_ZOVAK] - 10;
    if (c.kill) {
      KillPlayer();
    } else {
      HurtPlayer(PlayerBlock.Health[CHAR_ZOVAK]);
    }
    ASSERT_TRUE(Frames(60));
    ASSERT_EQ(PlayerBlock.PlayerLevel[CHAR_ZOVAK], 1) << "no level-up";
    ASSERT_EQ(PlayerBlock.Health[CHAR_ZOVAK], 2);
    EXPECT_EQ(InputLockAll, 0);
    EXPECT_EQ(PlayerBlock.Hidden, 0);
    int32_t x = WorldX();
    ASSERT_TRUE(Hold(SCAN_RIGHT, 40));
    EXPECT_GT(WorldX(), x + 60) << "the keys do not walk him";
  }
}

// A kill hid him, and he gave that life up. In the next, hidden by another
// (as by a vehicle he rides) and brought back by points from a hit that
// ended him, he gets the keys back and stays hidden: the kill's hiding is
// long over.
TEST_F(ReleasesTest, PointsThatBringADyingPlayerBackLeaveAnotherHidingHim) {
  Start(25, "object 125 300 320 0 0\n");
  ASSERT_FALSE(HasFatalFailure());
  KillPlayer();
  ASSERT_TRUE(Frames(30));
  int frames = 0;
  while (PlayerBlock.Lives == 3 && frames < 300) {
    ASSERT_TRUE(Hold(KeyJump, 1));
    frames++;
  }
  ASSERT_EQ(PlayerBlock.Lives, 2) << "the life was never given up";
  ASSERT_TRUE(Frames(1));  // the box, put back, has yet to give its points
  ASSERT_NE(PlayerBlock.Health[CHAR_ZOVAK], 0);
  PlayerBlock.Score[CHAR_ZOVAK] = NextLevelScore[CHAR_ZOVAK] - 10;
  PlayerBlock.Hidden = -1;
  HurtPlayer(PlayerBlock.Health[CHAR_ZOVAK]);
  ASSERT_EQ(PlayerBlock.Health[CHAR_ZOVAK], 0);
  ASSERT_TRUE(Frames(60));
  ASSERT_EQ(PlayerBlock.Health[CHAR_ZOVAK], 2) << "no level-up";
  EXPECT_EQ(InputLockAll, 0);
  EXPECT_EQ(PlayerBlock.Hidden, -1) << "shown while another hides him";
  PlayerBlock.Hidden = 0;
}

}  // namespace
