// Checks on how objects move, frame by frame: where a to-and-fro motion
// turns round.
#pragma once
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
