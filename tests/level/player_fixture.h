// Fixture for the player services: fake sound effects and voices that record
// what plays and stops, the stand-in archive for music, sprites loaded with
// plain frames and a clean player on an empty map.
#pragma once
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

class PlayerServicesTest : public testing::Test {
 public:
  // "s<id>" for an effect played, "v<id>" a voice played, "-v<id>" a voice stopped.
  static std::vector<std::string> Events;
  static std::string Joined();
  // The voices played, in order.
  static std::vector<int> VoicesPlayed();

 protected:
  void SetUp() override;
  void TearDown() override;
};

// Calls fn once per presented frame (on the stepped 15 ms clock) while it
// lives; blocking screens are watched through it.
class FrameWatch {
 public:
  explicit FrameWatch(void (*fn)());
  ~FrameWatch();
  FrameWatch(const FrameWatch&) = delete;
  FrameWatch& operator=(const FrameWatch&) = delete;

 private:
  void (*fn_)();
};
