// The cinematic engine: the actor animators, the scene frame's tail, the
// skip question, the debug exit, the dispatch around the scenes and the
// error screen of an unknown map id.
#include "frontend/cinematic.h"

#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "frontend/scenefixture.h"
#include "level/levelpalette.h"
#include "level/player.h"
#include "level/progress.h"
#include "level/projectiles.h"
#include "media/music.h"
#include "media/palette.h"
#include "media/sound.h"
#include "media/sprites.h"
#include "objects/doors.h"
#include "objects/objs.h"
#include "shell/frame.h"
#include "shell/gameconfig.h"

namespace {

class CinematicEngine : public SceneTest {
 protected:
  // Loads the three actor sprites and zeroes the actor record and NPC counters, so each test
  // starts the animators from the same state.
  void SetUp() override {
    SceneTest::SetUp();
    InitSprite(kSpriteActor2);
    InitSprite(kSpriteFox);
    InitSprite(kSpriteRing);
    CinematicActors = CinematicActorsRecord{};
    NpcCycleSpeed = 0;
    NpcCounterA = NpcCounterB = NpcCounterC = 0;
  }
  void TearDown() override {
    // Cleared again so that a later test does not inherit actors or a cycle speed.
    CinematicActors = CinematicActorsRecord{};
    NpcCycleSpeed = 0;
    SceneTest::TearDown();
  }
  // Adds up the palette indices of the buffer. On a buffer cleared to colour 0, any drawing makes
  // the sum positive.
  static long BufferSum() {
    long sum = 0;
    for (int y = 0; y < buffer->h; y++) {
      for (int x = 0; x < buffer->w; x++) {
        sum += getpixel(buffer, x, y);
      }
    }
    return sum;
  }
};

// Each case sets the frame and counter C, calls AnimateNpcState with the code as many times as
// given, and checks the frame and C. For example, {1,0,0,5,6,0}: four calls raise C to 4 with no
// change, and the fifth steps to frame 6 and clears C.
TEST_F(CinematicEngine, Sprite74FollowsItsCodes) {
  struct Case {
    int32_t code;
    int frame;
    uint8_t c;
    int calls;
    int wantFrame;
    uint8_t wantC;
  } cases[] = {
      // The walk: a step every fifth call, 6 -> 10 -> 11 -> 12 -> 11; others go to 6.
      {1, 0, 0, 4, 0, 4},
      {1, 0, 0, 5, 6, 0},
      {1, 0, 0, 10, 10, 0},
      {2, 10, 4, 1, 11, 0},
      {1, 11, 4, 1, 12, 0},
      {1, 12, 4, 1, 11, 0},
      {1, 3, 4, 1, 6, 0},
      // Every third call: 2 -> 3 -> 7 -> 2; 9 -> 8; others go to 2.
      {3, 2, 0, 2, 2, 2},
      {3, 2, 2, 1, 3, 0},
      {3, 3, 2, 1, 7, 0},
      {3, 7, 2, 1, 2, 0},
      {3, 9, 2, 1, 8, 0},
      {3, 5, 2, 1, 2, 0},
      // Frame 1 for nine calls, then 5, the counter held at 20.
      {13, 0, 0, 9, 1, 9},
      {13, 0, 0, 10, 5, 10},
      {13, 0, 0, 25, 5, 20},
      // A 40-call loop: 13, 0, 14, then ten calls unchanged.
      {43, 7, 0, 9, 13, 9},
      {43, 7, 0, 10, 0, 10},
      {43, 7, 0, 20, 14, 20},
      {43, 7, 29, 1, 7, 30},
      {43, 7, 39, 1, 7, 0},
      {43, 7, 39, 2, 13, 1},
      // Frame 14 while the counter rises to 5, then 9; the counter is shared.
      {44, 0, 0, 5, 14, 5},
      {44, 0, 0, 6, 9, 5},
      {44, 0, 3, 2, 14, 5},
      {0, 9, 0, 1, 0, 0},
      {4, 9, 0, 1, 1, 0},
      {9, 0, 0, 1, 15, 0},
      {12, 0, 0, 1, 8, 0},
      {15, 0, 0, 1, 17, 0},
      {26, 0, 0, 1, 4, 0},
      {46, 0, 0, 1, 16, 0},
      {5, 9, 3, 1, 9, 3},  // a code without a rule
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " from frame " << c.frame << " C " << int(c.c));
    SpriteRecords[kSpriteActor2].frame = c.frame;
    NpcCounterC = c.c;
    for (int i = 0; i < c.calls; i++) {
      // C carries over between calls within a case, so the case's starting C decides where in its
      // cycle the first call falls.
      AnimateNpcState(c.code);
    }
    EXPECT_EQ(SpriteRecords[kSpriteActor2].frame, c.wantFrame);
    EXPECT_EQ(NpcCounterC, c.wantC);
  }
}

// AnimateNpcFrames uses counters A and B and NpcCycleSpeed. For example, {1,6,0,0,3,3,7,0,0}: at
// speed 3, B counts to 1 and 2, and the third call steps 6 to 7 and clears B.
TEST_F(CinematicEngine, Sprite140FollowsItsCodes) {
  struct Case {
    int32_t code;
    int frame;
    uint8_t a, b;
    int32_t speed;
    int calls;
    int wantFrame;
    uint8_t wantA, wantB;
  } cases[] = {
      // Speed 0: the walk steps on every call; the range is fixed in the same call.
      {1, 0, 0, 0, 0, 1, 7, 0, 0},
      {1, 6, 0, 0, 0, 10, 16, 0, 0},
      {1, 16, 0, 0, 0, 1, 6, 0, 0},
      {1, 30, 0, 0, 0, 1, 7, 0, 0},
      // Speed 3: a step on every third call, counted in B.
      {1, 6, 0, 0, 3, 2, 6, 0, 2},
      {1, 6, 0, 0, 3, 3, 7, 0, 0},
      // Counter A at speed 2: 4 and 5 in turn.
      {3, 0, 0, 0, 2, 1, 0, 1, 0},
      {3, 0, 0, 0, 2, 2, 4, 0, 0},
      {3, 0, 0, 0, 2, 4, 5, 0, 0},
      {3, 0, 0, 0, 2, 6, 4, 0, 0},
      // A 14-call loop of 26 (A 0..6) and 27 (A 7..13).
      {51, 0, 0, 0, 0, 6, 26, 6, 0},
      {51, 0, 0, 0, 0, 7, 27, 7, 0},
      {51, 0, 0, 0, 0, 13, 27, 13, 0},
      {51, 0, 0, 0, 0, 14, 26, 0, 0},
      {0, 9, 0, 0, 0, 1, 1, 0, 0},
      {4, 0, 0, 0, 0, 1, 24, 0, 0},
      {6, 0, 0, 0, 0, 1, 2, 0, 0},
      {8, 0, 0, 0, 0, 1, 21, 0, 0},
      {9, 0, 0, 0, 0, 1, 25, 0, 0},
      {13, 9, 0, 0, 0, 1, 0, 0, 0},
      {18, 0, 0, 0, 0, 1, 18, 0, 0},
      {31, 0, 0, 0, 0, 1, 23, 0, 0},
      {37, 0, 0, 0, 0, 1, 3, 0, 0},
      {42, 0, 0, 0, 0, 1, 22, 0, 0},
      {43, 0, 0, 0, 0, 1, 19, 0, 0},
      {52, 0, 0, 0, 0, 1, 28, 0, 0},
      {53, 0, 0, 0, 0, 1, 29, 0, 0},
      {21, 12, 3, 4, 0, 1, 12, 3, 4},  // a code without a rule
      // The reset: A back to 0, B runs on.
      {0xFFFF, 12, 3, 4, 0, 1, 12, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " from frame " << c.frame << " speed " << c.speed
                                    << " calls " << c.calls);
    SpriteRecords[kSpriteFox].frame = c.frame;
    NpcCounterA = c.a;
    NpcCounterB = c.b;
    NpcCycleSpeed = c.speed;
    for (int i = 0; i < c.calls; i++) {
      // Each call reapplies the same code, so a frame outside the code's range is pulled back in
      // on the first call.
      AnimateNpcFrames(c.code);
    }
    EXPECT_EQ(SpriteRecords[kSpriteFox].frame, c.wantFrame);
    EXPECT_EQ(NpcCounterA, c.wantA);
    EXPECT_EQ(NpcCounterB, c.wantB);
  }
}

// The code is read back from anim[4] on each call, as the frame loop does. The test expects the
// animator to rewrite it to 21, after which the frame holds.
TEST_F(CinematicEngine, FoxCode7RunsTo21AndHoldsIt) {
  CinematicActors.anim[4] = 7;
  SpriteRecords[kSpriteFox].frame = 0;
  NpcCycleSpeed = 2;
  std::vector<int> frames;
  for (int i = 0; i < 8; i++) {
    AnimateNpcFrames(CinematicActors.anim[4]);  // as the frame draws actor 4
    frames.push_back(SpriteRecords[kSpriteFox].frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{19, 20, 20, 21, 21, 21, 21, 21}));
  EXPECT_EQ(CinematicActors.anim[4], 21);
}

TEST_F(CinematicEngine, ResetCodesDrawNothingAndOtherCodesDraw) {
  for (int sprite : {kSpriteActor2, kSpriteFox}) {
    SCOPED_TRACE(sprite);
    // Both animators share one signature, so either can go in a single variable.
    auto animate = sprite == kSpriteActor2 ? AnimateNpcState : AnimateNpcFrames;
    SpriteRecords[sprite].x = 40;
    SpriteRecords[sprite].y = 20;
    SpriteRecords[sprite].drawFlags = 0;
    clear_bitmap(buffer);
    // The reset code must leave the cleared buffer untouched, while code 0 afterwards must draw.
    animate(0xFFFF);
    EXPECT_EQ(BufferSum(), 0);
    animate(0);
    EXPECT_GT(BufferSum(), 0);
  }
}

// The frame steps once every 25 calls. The cases expect direction 0 to count up modulo 4, 255 to
// put frame 0, and other values to count down: from 2, direction 1 gives 1, then 0, then 3.
TEST_F(CinematicEngine, RingSpinsByItsDirection) {
  struct Case {
    int32_t direction;
    int frame;
    int calls;
    int wantFrame;
  } cases[] = {
      {0, 0, 24, 0},   {0, 0, 25, 1}, {0, 0, 75, 3}, {0, 0, 100, 0}, {0, 3, 25, 0}, {255, 2, 1, 0},
      {255, 0, 60, 0}, {1, 2, 25, 1}, {1, 2, 50, 0}, {1, 2, 75, 3},  {9, 0, 25, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " calls " << c.calls);
    // ShowRingActor is called again in each case so the ring is visible at x 100. The timer and
    // frame are set after it, so the case controls them.
    ShowRingActor(100, 50, c.direction);
    CinematicActors.RingFrameTimer = 0;
    SpriteRecords[kSpriteRing].frame = c.frame;
    for (int i = 0; i < c.calls; i++) {
      AnimateRingActor();
    }
    EXPECT_EQ(SpriteRecords[kSpriteRing].frame, c.wantFrame);
    EXPECT_EQ(SpriteRecords[kSpriteRing].x, 100);
  }
  // Hidden: nothing moves and nothing counts.
  HideActor(3);
  CinematicActors.RingFrameTimer = 24;
  SpriteRecords[kSpriteRing].frame = 2;
  AnimateRingActor();
  EXPECT_EQ(SpriteRecords[kSpriteRing].frame, 2);
  EXPECT_EQ(CinematicActors.RingFrameTimer, 24);
}

// Each call raises the byte counter by one, and the wait ends with the counter back at 0 when it
// reaches the goal.
TEST_F(CinematicEngine, WaitCountsOnTheEightBitCounter) {
  SceneCounter = 0;
  EXPECT_FALSE(SceneWait(3));
  EXPECT_FALSE(SceneWait(3));
  EXPECT_TRUE(SceneWait(3));
  EXPECT_EQ(SceneCounter, 0);
  // Entered past its goal the wait runs round the byte.
  SceneCounter = 250;
  int frames = 1;
  while (!SceneWait(5)) {
    frames++;
  }
  EXPECT_EQ(frames, 11);
}

// ---- The scene frame ---------------------------------------------------------

int StepsRun = 0;
// StepsRun counts how many frames ran the scene's step.
void IdleStep() {
  StepsRun++;
}
// On its first run this step clears the fade flag, standing in for a scene that switches off its
// fade-in.
void ClearFadeStep() {
  if (SceneStep == 0) {
    SceneFadePending = 0;
    SceneStep = 1;
  }
}

// Loads and begins the scene of map 2700, then installs a palette with values a 6-bit palette
// cannot show. The fade and skip checks can then tell whether the raw bytes survive.
class SceneFrameTest : public CinematicEngine {
 protected:
  void SetUp() override {
    CinematicEngine::SetUp();
    LoadSceneMap(2700);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(BeginCinematic());
    StepsRun = 0;
    // A palette with raw bytes above 63, as scenes leave them.
    for (int i = 0; i < PAL_SIZE; i++) {
      // Red stays within 0..63. Green is 40 + i % 30 and passes 63 from remainder 24 up. Blue is
      // 200 for entries 0..7.
      level[i] = RGB{static_cast<unsigned char>(i & 63), static_cast<unsigned char>(40 + i % 30),
                     static_cast<unsigned char>(i < 8 ? 200 : 10), 0};
    }
    InstallPalette(level);
    PresentedBlack.clear();
    Fades.clear();
  }
  void TearDown() override {
    EndCinematic();
    CinematicEngine::TearDown();
  }
  // Runs frames of the scene until it returns: the frames run.
  int Run(const SceneDef& scene, int cap) {
    for (int n = 1; n <= cap; n++) {
      if (SceneFrame(scene)) {
        return n;
      }
    }
    return -1;
  }
  PALETTE level;
};

TEST_F(SceneFrameTest, FirstFrameIsBlackThenFadesIn) {
  const SceneDef scene = {IdleStep, -1, 0, nullptr};
  EXPECT_EQ(Run(scene, 3), -1);
  EXPECT_EQ(StepsRun, 3);
  // Only the first frame is presented black. One fade from black at speed 4 follows, and
  // afterwards the installed palette again holds the raw values.
  EXPECT_EQ(PresentedBlack, (std::vector<bool>{true, false, false}));
  ASSERT_EQ(Fades.size(), 1u);
  EXPECT_TRUE(Fades[0].fromBlack);
  EXPECT_EQ(Fades[0].speed, 4);
  EXPECT_EQ(memcmp(InstalledPalette, level, sizeof level), 0);  // the raw bytes are back
  EXPECT_EQ(SceneFadePending, 0);
}

TEST_F(SceneFrameTest, NoFadeForMap200sFormOrAClearedFlag) {
  const SceneDef map200 = {IdleStep, 0, kSceneNoFadeHook, nullptr};
  Run(map200, 2);
  EXPECT_EQ(PresentedBlack, (std::vector<bool>{false, false}));
  EXPECT_TRUE(Fades.empty());

  PresentedBlack.clear();
  // The flag and step are re-armed so ClearFadeStep takes its first branch on the first frame.
  SceneFadePending = -1;
  SceneStep = 0;
  const SceneDef cleared = {ClearFadeStep, -1, 0, nullptr};
  Run(cleared, 2);
  EXPECT_EQ(PresentedBlack, (std::vector<bool>{false, false}));
  EXPECT_TRUE(Fades.empty());
}

TEST_F(SceneFrameTest, DebugZLeavesForTheStageSelect) {
  const SceneDef scene = {IdleStep, -1, 0, nullptr};
  const uint16_t level = ProgressRecord.CurrentLevelIndex;
  LoadKeyScript(HeldFrom(SCAN_Z, 0));
  // PresentedBlack is not cleared between the two runs, so its three entries all come from this
  // first run.
  EXPECT_EQ(Run(scene, 3), -1);  // outside debug mode Z is just a key
  DebugMode = -1;
  // In debug mode the held Z ends the scene on its first frame with OS_command 1, and the level
  // index stays as it was.
  EXPECT_EQ(Run(scene, 3), 1);
  EXPECT_EQ(OS_command, 1);
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, level);
  EXPECT_EQ(PresentedBlack.size(), 3u);  // the leaving frame is not presented
}

TEST_F(SceneFrameTest, ActorsTakeTheirSpritesPlacesAndFacings) {
  ShowPoseActor(0, 100, 80, 0, 7, 1);
  ShowPoseActor(1, 60, 40, 0, 5, 0);
  ShowNpcActor(2, 10, 5, 0, 0);
  // The test expects actor 2 at (10, 5) to put sprite 74 at (28, 25), and actor 4 at (50, 60) to
  // put the fox exactly there.
  ShowNpcActor(4, 50, 60, 13, 1);
  InputLockAll = 0;
  DrawCinematicFrame();
  EXPECT_EQ(SpriteRecords[0].x, 100);
  EXPECT_EQ(SpriteRecords[0].y, 80);
  EXPECT_EQ(SpriteRecords[1].x, 60);
  EXPECT_EQ(SpriteRecords[1].y, 40);
  // Actor 1 drew last: its pose is the player block's, the facing as given.
  EXPECT_EQ(PlayerBlock.PlayerState, 0);
  EXPECT_EQ(PlayerBlock.AnimSpeed, 5);
  EXPECT_EQ(PlayerBlock.Facing, 0);
  EXPECT_EQ(SpriteRecords[kSpriteActor2].x, 28);
  EXPECT_EQ(SpriteRecords[kSpriteActor2].y, 25);
  EXPECT_EQ(SpriteRecords[kSpriteActor2].drawFlags, DRAW_MIRROR_X);  // face 0 is mirrored
  EXPECT_EQ(SpriteRecords[kSpriteFox].x, 50);
  EXPECT_EQ(SpriteRecords[kSpriteFox].y, 60);
  EXPECT_EQ(SpriteRecords[kSpriteFox].drawFlags, 0);
  EXPECT_EQ(SpriteRecords[kSpriteFox].frame, 0);  // code 13
  // The frame leaves InputLockAll at -1 even when it entered at 0.
  EXPECT_EQ(InputLockAll, -1);                    // on into the next frame

  // Hidden actors leave their sprites alone.
  HideActor(2);
  // An off-screen x marks the sprite, so any write by the frame would show.
  SpriteRecords[kSpriteActor2].x = -500;
  DrawCinematicFrame();
  EXPECT_EQ(SpriteRecords[kSpriteActor2].x, -500);
}

// A scene that follows a level which ended on an explosion (an object of
// the level started the scene): the scene's first object pass reads the
// queue and empties it, so the explosion hits once, as in play.
TEST_F(SceneFrameTest, ObjectPassEmptiesTheExplosionQueue) {
  const SceneDef scene = {IdleStep, -1, 0, nullptr};
  // Projectile 198 is spawned inside the camera view. The update that follows stands in for the
  // level's last frame and queues one explosion.
  SpawnProjectile(CameraX + 100, CameraY + 40, 198, 0, 0, 0);
  UpdateProjectiles();  // the level's last frame
  ASSERT_EQ(ExplosionCount, 1);
  for (int frame = 0; frame < 3; frame++) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(Run(scene, 1), -1);
    EXPECT_EQ(ExplosionCount, 0);
  }
  // The spawned projectile is cleared so it does not reach later tests.
  memset(ProjectileSlots, 0, sizeof ProjectileSlots);
}

// ---- The skip ----------------------------------------------------------------

std::vector<std::vector<RGB>> QuestionPalettes;  // as the screen shows them
// Stands in for the present hook. It keeps a copy of the palette on screen at each presented frame
// of the question, then presents as usual.
void RecordQuestion() {
  PALETTE shown;
  get_palette(shown);
  QuestionPalettes.emplace_back(shown, shown + PAL_SIZE);
  PresentFrame();
}

TEST_F(SceneFrameTest, SkipYesStartsTheGroupsMap) {
  const SceneDef scene = {IdleStep, 2, 0, nullptr};
  // Escape in the second frame; in the question Up, then Enter pressed and released.
  LoadKeyScript({{1, SCAN_ESC, true},
                 {2, SCAN_ESC, false},
                 {2, SCAN_UP, true},
                 {3, SCAN_UP, false},
                 {3, SCAN_ENTER, true},
                 {4, SCAN_ENTER, false}});
  OS_command = 4;
  // Up selects YES and the Enter release on frame 4 confirms it. The scene reports done on its
  // second frame, after the question has run inside that frame.
  EXPECT_EQ(Run(scene, 10), 2);
  EXPECT_EQ(OS_command, 3);
  // With a skip value of 2, confirming the skip moves OS_command to 3 and the level to the one
  // with map 801.
  EXPECT_EQ(ProgressRecord.CurrentLevelIndex, FindLevel(801));
  // The fade-out left the screen black.
  bool black = true;
  for (int y = 0; y < screen->h && black; y++) {
    for (int x = 0; x < screen->w && black; x++) {
      black = getpixel(screen, x, y) == 0;
    }
  }
  EXPECT_TRUE(black);
}

TEST_F(SceneFrameTest, SkipNoRestoresThePictureAndThePalette) {
  // A picture in the buffer and a palette with raw bytes.
  for (int y = 0; y < 200; y++) {
    // A pattern that is not uniform, so any pixel the question leaves behind would show as a
    // difference.
    for (int x = 0; x < 320; x++) {
      putpixel(buffer, x, y, (x * 7 + y) & 255);
    }
  }
  BITMAP* before = create_bitmap(320, 200);
  blit(buffer, before, 0, 0, 0, 0, 320, 200);
  PALETTE shown;
  get_palette(shown);
  QuestionPalettes.clear();
  CinematicHooks.present = RecordQuestion;
  // Escape, Down (NO stays selected), Enter pressed and released.
  LoadKeyScript({{0, SCAN_ESC, true},
                 {1, SCAN_ESC, false},
                 {1, SCAN_DOWN, true},
                 {2, SCAN_DOWN, false},
                 {2, SCAN_ENTER, true},
                 {3, SCAN_ENTER, false}});
  // A step value of 7 shows that answering NO keeps the scene where it was.
  SceneStep = 7;
  OS_command = 4;
  EXPECT_EQ(CheckCinematicSkip(2), 0);
  EXPECT_EQ(OS_command, 4);
  EXPECT_EQ(SceneStep, 7);
  bool same = true;
  for (int y = 0; y < 200 && same; y++) {
    for (int x = 0; x < 320 && same; x++) {
      same = getpixel(buffer, x, y) == getpixel(before, x, y);
    }
  }
  EXPECT_TRUE(same);
  destroy_bitmap(before);
  // The installed palette keeps its raw values while the palette on screen returns to the one
  // shown before the question.
  EXPECT_EQ(memcmp(InstalledPalette, level, sizeof level), 0);
  PALETTE after;
  get_palette(after);
  EXPECT_EQ(memcmp(after, shown, sizeof after), 0);

  // While the question shows: the colours as shown (raw bytes above 63 show
  // their low 6 bits) darkened by 32, the font's 64..79 untouched.
  ASSERT_EQ(QuestionPalettes.size(), 3u);  // the releasing frame is not presented
  for (const std::vector<RGB>& pal : QuestionPalettes) {
    for (int i = 0; i < PAL_SIZE; i++) {
      // For example, entry 10's green is 50, so it shows 50 - 32 = 18. Entry 3's blue of 200 keeps
      // its low bits 8, which is at most 32, so it shows 0. Entries 64..79 keep their value.
      auto dark = [i](unsigned char raw) {
        const int c = raw & 63;
        return (i >= 64 && i <= 79) ? c : (c <= 32 ? 0 : c - 32);
      };
      ASSERT_EQ(pal[i].r, dark(level[i].r)) << i;
      ASSERT_EQ(pal[i].g, dark(level[i].g)) << i;
      ASSERT_EQ(pal[i].b, dark(level[i].b)) << i;
    }
  }
}

TEST_F(SceneFrameTest, SkipAnsweredYesThenNoIsNo) {
  // Down after Up returns the choice to NO, and KeyJump confirms just as Enter does.
  LoadKeyScript({{0, SCAN_ESC, true},
                 {1, SCAN_ESC, false},
                 {1, SCAN_UP, true},
                 {2, SCAN_UP, false},
                 {2, SCAN_DOWN, true},
                 {3, SCAN_DOWN, false},
                 {3, KeyJump, true},
                 {4, KeyJump, false}});
  OS_command = 4;
  EXPECT_EQ(CheckCinematicSkip(0), 0);
  EXPECT_EQ(OS_command, 4);
}

// ---- Dispatch ------------------------------------------------------------------

std::string Calls;
// Builds a comma-separated log of the hook calls in the order they happen.
void Note(const std::string& what) {
  if (!Calls.empty()) {
    Calls += ",";
  }
  Calls += what;
}
void NoteLoadBank(uint8_t b) {
  Note("bank " + std::to_string(b));
}
void NoteUnloadBank(uint8_t b) {
  Note("unbank " + std::to_string(b));
}
int NoteInitSprite(int id) {
  Note("sprite " + std::to_string(id));
  return -1;
}
void NoteRemoveSprite(int id) {
  Note("remove " + std::to_string(id));
}
void NoteStopAll() {
  Note("stop");
}

// Map ids are zone * 100 + act, which the loop below splits back into the level entry.
const uint16_t kAllMaps[] = {101,  200,  201,  202,  203,  204,  205,  206,  207,  208,  209,  210,
                             211,  212,  400,  700,  701,  702,  703,  704,  800,  801,  802,  803,
                             804,  805,  806,  900,  901,  1404, 1405, 1600, 1701, 1702, 1704, 1705,
                             1706, 2102, 2301, 2601, 2700, 2701, 2800, 2801, 2803, 2804, 2805, 2806,
                             2807, 2900, 2901, 2902, 2903, 2904, 3000, 3001, 3002, 3100};

// The hooks replace the bank, sprite and sound calls with entries in Calls. For each map id, the
// log of BeginCinematic and that of EndCinematic are compared with the table. A map missing from
// the table expects both logs to be empty.
TEST_F(CinematicEngine, DispatchLoadsAndUnloadsAroundEveryScene) {
  struct Around {
    uint16_t map;
    const char* before;
    const char* after;
  } around[] = {
      {101, "sprite 74,sprite 60,sprite 140,sprite 103,bank 6", "unbank 6"},
      {200, "bank 5", "unbank 5"},
      {205, "bank 0", "unbank 0"},
      {206, "bank 1", "unbank 1"},
      {208, "bank 2", "unbank 2"},
      {209, "", "remove 110,remove 101"},
      {700, "bank 3", "unbank 3"},
      {701, "bank 4", "unbank 4"},
      {703, "bank 8", "unbank 8"},
      {800, "sprite 140,sprite 103", ""},
      {801, "sprite 140,sprite 103,sprite 74,sprite 60,sprite 143,sprite 144,sprite 145,sprite 146", ""},
      {802, "sprite 140,sprite 103", ""},
      {803, "bank 9,sprite 140,sprite 103", "unbank 9"},
      {804, "bank 10,sprite 140,sprite 103", "unbank 10"},
      {901, "bank 16", "unbank 16"},
      {1404, "bank 18", "unbank 18"},
      {1405, "bank 21", "unbank 21"},
      {1600, "bank 25", "unbank 25"},
      {1701, "bank 22", "unbank 22"},
      {1704, "bank 20", "unbank 20"},
      {1705, "bank 23", "unbank 23"},
      {2800, "bank 17", "unbank 17"},
      {2805, "bank 19", "unbank 19"},
      {2806, "bank 24", "unbank 24"},
      {2900, "bank 15", "unbank 15"},
      {2902, "bank 11", "unbank 11"},
      {2903, "bank 12", "unbank 12"},
      {3000, "bank 13", "unbank 13"},
      {3001, "bank 14,stop", "unbank 14"},
      {3002, "stop", ""},
  };
  CinematicHooks.loadVoiceBank = NoteLoadBank;
  CinematicHooks.unloadVoiceBank = NoteUnloadBank;
  CinematicHooks.initSprite = NoteInitSprite;
  CinematicHooks.removeSprite = NoteRemoveSprite;
  CinematicHooks.stopAllSounds = NoteStopAll;
  // Entry 1 of the level table is overwritten for each map id and restored at the end.
  const int index = 1;  // borrowed for each map id
  const LevelEntry saved = ProgressRecord.LevelTable[index];
  ProgressRecord.CurrentLevelIndex = index;
  PALETTE junk;
  // A palette of 1, 2, 3 everywhere, so any colours a scene copies into the installed palette
  // stand out.
  for (RGB& c : junk) {
    c = RGB{1, 2, 3, 0};
  }
  for (uint16_t map : kAllMaps) {
    SCOPED_TRACE(testing::Message() << "map " << map);
    // For example, 2805 becomes zone 28 and act 5.
    ProgressRecord.LevelTable[index].zone = static_cast<uint8_t>(map / 100);
    ProgressRecord.LevelTable[index].act = static_cast<uint8_t>(map % 100);
    std::string before, after;
    for (const Around& a : around) {
      if (a.map == map) {
        before = a.before;
        after = a.after;
      }
    }
    InstallPalette(junk);
    Calls.clear();
    ASSERT_TRUE(BeginCinematic());
    EXPECT_EQ(Calls, before);
    // The angle is set between Begin and End, so only an End that straightens sprite 74 can bring
    // it back to 0.
    SpriteRecords[kSpriteActor2].angle = 99;
    Calls.clear();
    EndCinematic();
    EXPECT_EQ(Calls, after);
    // The extras: 805 straightens sprite 74, 101 takes the hero's colours.
    EXPECT_EQ(SpriteRecords[kSpriteActor2].angle, map == 805 ? 0 : 99);
    // Entries 32..63 must match the hero's colours for map 101 only, and entry 31 must keep the
    // junk value for every map.
    bool heroColours = memcmp(&InstalledPalette[32], &SpriteRecords[0].palette[32], 32 * sizeof(RGB)) == 0;
    EXPECT_EQ(heroColours, map == 101);
    EXPECT_EQ(memcmp(&InstalledPalette[31], &junk[31], sizeof(RGB)), 0);
  }
  ProgressRecord.LevelTable[index] = saved;
  SpriteRecords[kSpriteActor2].angle = 0;
}

TEST_F(CinematicEngine, BeginResetsTheSceneAndEndRestoresTheSound) {
  SceneStep = 9;
  SceneCounter = 9;
  SceneFadePending = 0;
  ScriptCue = ScriptCue2 = ScriptCue3 = -1;
  for (int k = 0; k < kActorCount; k++) {
    CinematicActors.visible[k] = -1;
  }
  CinematicActors.RingFrameTimer = 7;
  NpcCounterA = NpcCounterB = NpcCounterC = 3;
  // The current level points at map 2700 so that BeginCinematic finds a scene and reaches its
  // resets.
  ProgressRecord.CurrentLevelIndex = static_cast<uint16_t>(LevelIndexOfMap(2700));
  ASSERT_TRUE(BeginCinematic());
  EXPECT_EQ(SceneStep, 0);
  EXPECT_EQ(SceneCounter, 0);
  EXPECT_EQ(SceneFadePending, -1);
  EXPECT_EQ(ScriptCue | ScriptCue2 | ScriptCue3, 0);
  for (int k = 0; k < kActorCount; k++) {
    EXPECT_EQ(CinematicActors.visible[k], 0);
  }
  EXPECT_EQ(CinematicActors.RingFrameTimer, 0);
  EXPECT_EQ(NpcCounterA, 0);
  EXPECT_EQ(NpcCounterB, 3);  // B runs on
  EXPECT_EQ(NpcCounterC, 0);

  // After the scene: the player colours back while the power is off, full sound.
  PowerState = 1;
  LevelPalette[5] = RGB{1, 1, 1, 0};
  LevelBasePalette[5] = RGB{9, 8, 7, 0};
  LevelPalette[70] = RGB{1, 1, 1, 0};
  LevelBasePalette[70] = RGB{9, 8, 7, 0};
  SfxVolume = 128;
  EndCinematic();
  EXPECT_EQ(LevelPalette[5].r, 9);
  EXPECT_EQ(LevelPalette[70].r, 1);  // only entries 0..63
  EXPECT_EQ(SfxVolume, 255);
  PowerState = 0;
}

// ---- The error screen ---------------------------------------------------------

std::vector<SAMPLE*> SamplesPlayed;
// Matches the play slot of SampleOut and keeps each sample asked for, in order.
void RecordSample(SAMPLE* s, int, int, int, int) {
  SamplesPlayed.push_back(s);
}
void IgnoreStop(SAMPLE*) {}

TEST_F(CinematicEngine, UnknownMapShowsTheErrorScreenUntilEnter) {
  const int index = 1;
  const LevelEntry saved = ProgressRecord.LevelTable[index];
  // The sample output is saved here and put back after the cases, so later tests play through it
  // again.
  SampleOutput out = SampleOut;
  SampleOut = SampleOutput{RecordSample, IgnoreStop};
  struct Case {
    const char* what;
    uint16_t levelIndex;
    uint8_t zone, act;
  } cases[] = {
      {"a map id without a scene", index, 99, 99},
      {"a level index past the table", 200, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgressRecord.LevelTable[index].zone = c.zone;
    ProgressRecord.LevelTable[index].act = c.act;
    ProgressRecord.CurrentLevelIndex = c.levelIndex;
    SamplesPlayed.clear();
    PresentedBlack.clear();
    // Music 7 is started first so that the switch to music 22 shows that the error screen changed
    // it.
    PlayMusic(7);
    // Enter comes a few ticks after the one frame.
    LoadKeyScript({{4, SCAN_ENTER, true}});
    OS_command = 4;
    RunCinematic();
    EXPECT_EQ(OS_command, 0);
    EXPECT_EQ(CurrentMusic, 22);
    EXPECT_EQ(PresentedBlack.size(), 1u);
    ASSERT_FALSE(SamplesPlayed.empty());
    EXPECT_EQ(SamplesPlayed[0], SoundEffects[50].sample);
    EXPECT_GE(KeyScriptFrame(), 4);
    // The texts on the screen: the header line and the last line.
    int lit = 0;
    // Counts non-zero pixels along rows 26 and 194 in the first 200 columns. More than 20 means
    // text was drawn on both lines or on one of them.
    for (int x = 0; x < 200; x++) {
      lit += getpixel(screen, x, 26) != 0;
      lit += getpixel(screen, x, 194) != 0;
    }
    EXPECT_GT(lit, 20);
    // The held Enter is released so it cannot answer the next case's screen at once.
    ReleaseScriptedKeys();
  }
  SampleOut = out;
  ProgressRecord.LevelTable[index] = saved;
  StopMusic();
}

}  // namespace
