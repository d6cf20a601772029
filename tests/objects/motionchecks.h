// Checks on how objects move, frame by frame: where a to-and-fro motion
// turns round, and a speed that grows to its top and holds it.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <vector>

// Where a motion along one axis turns round: the place it stood on before
// its first step the other way. Frames without a step are passed over.
class TurnLog {
 public:
  // before: the way it is taken to have been going (a step: 0 none, so that
  // its first step is no turn).
  explicit TurnLog(int32_t before = 0) : last_(before) {}
  // A log that opens with the place its first step sets out from, either way.
  static TurnLog FromItsStart();

  // One frame's move from `from` to `to`; true when it turned round there
  // (`from` is then logged).
  bool Step(int32_t from, int32_t to);
  const std::vector<int32_t>& Turns() const { return turns_; }

 private:
  int32_t last_;
  bool startCounts_ = false;
  std::vector<int32_t> turns_;
};

// Steps (pixels a frame) of a speed that grows to `top` and holds it: none
// is beyond `top`, and every one from `holdFrom` on is `top`. Returns where
// `top` is first reached (the size when it never is).
size_t ExpectTopHeldFrom(const std::vector<int32_t>& steps, int32_t top, size_t holdFrom);
