// Fixture for the figures a player meets: objects drawn at their sprites'
// real sizes and played in the play loop's order of passes, so that contact
// comes from the draw pass against the player's hot spot and hits from the
// player's shots in the projectile pass.
#pragma once
#include <stdint.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "objects/familyfixture.h"
#include "objects/playerspot.h"

class FiguresTest : public FamilyTest {
 protected:
  static constexpr uint16_t kHealth = 200;

  void SetUp() override;
  void TearDown() override;

  // Gives the sprites their real sizes and frames.
  void Load(std::initializer_list<int> ids);
  // One frame as level play runs it: the update pass, the explosion queue
  // emptied, the first draw, the player's blink counting down, the
  // projectiles, the second draw, the effects.
  void Frame();
  // Frames until done() holds, at most limit; the number run.
  int FramesUntil(int limit, const std::function<bool()>& done);
  // The hot spot (StandPlayerAt) at the middle of the slot's sprite box.
  void HotSpotOn(int32_t slot);
  // A player's shot of the type whose hit point lies at the middle of the
  // slot's sprite box; the projectile pass of the next frame meets it.
  void Shoot(int32_t slot, int32_t type);
  // No objects, projectiles or effects, then one object with its level
  // set-up; the sprite of its type at its real size.
  int32_t Place(uint16_t type, int32_t x, int32_t y, uint8_t param1, uint8_t param2);
  // A full row of solid tiles whose top is world y.
  void FloorAt(int32_t y);
  // A full column of solid tiles whose left is world x.
  void WallAt(int32_t x);
  // The first touch: the hot spot held at the middle of the slot's box until
  // the player loses health (at most limit frames). Lost is what that touch
  // took; knocked whether it knocked the player back into his blink.
  struct Touching {
    int lost;
    bool knocked;
  };
  Touching FirstTouch(int32_t slot, int limit = 40);
  // The same with the hot spot held at (x + dx, y + dy) of the slot.
  Touching FirstTouchAt(int32_t slot, int32_t dx, int32_t dy, int limit = 40);
  // Shoots at the slot every frame (a fresh shot each frame), the camera
  // following it with the player at the bottom of the view, his box 40
  // pixels below it, until it gives points or a hit takes its last point, or
  // limit frames have run. The hit points after the first hit (0 when that
  // one brought it down, -1 when nothing hit) and the frames on which a hit
  // took points.
  struct Downing {
    int afterOne;
    std::vector<int> hitFrames;
  };
  Downing ShootDown(int32_t slot, int32_t shot, int limit = 6000);
  // Its hit points after the first hit, the hits that bring it down and the
  // same pause between any two of them.
  static void ExpectDowned(const Downing& d, int afterOne, int hits, int spacing);
  void Heal();
  // Health lost since the last Heal.
  int Lost() const;
  int32_t Score() const;
  // Projectiles of the type alive now.
  int Shots(int32_t type) const;
  // Frees the projectiles of the type and says how many there were: taken
  // after every frame, it counts the shots fired in that frame.
  int TakeShots(int32_t type);
  // The frames (from 1) of the next `frames` on which shots of the type
  // leave (taken away at once, or gone into the player); before each frame,
  // place() puts the player and the camera.
  std::vector<int> ShotFrames(int32_t type, int frames, const std::function<void()>& place);
};
