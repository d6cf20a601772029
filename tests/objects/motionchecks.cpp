// Checks on how objects move, frame by frame.
#include "objects/motionchecks.h"

#include <gtest/gtest.h>

#include <algorithm>

TurnLog TurnLog::FromItsStart() {
  TurnLog log;
  log.startCounts_ = true;
  return log;
}

bool TurnLog::Step(int32_t from, int32_t to) {
  // A frame with no move leaves last_ as it is, so a pause never hides or fakes a turn.
  if (to == from) {
    return false;
  }
  // A last_ of 0 means no step has been taken yet. Otherwise a turn is a change of sign: after 5→7
  // (last_ 2), the move 7→6 turns and logs 7.
  const bool turned = last_ == 0 ? startCounts_ : (to > from) != (last_ > 0);
  if (turned) {
    turns_.push_back(from);
  }
  last_ = to - from;
  return turned;
}

size_t ExpectTopHeldFrom(const std::vector<int32_t>& steps, int32_t top, size_t holdFrom) {
  if (steps.empty()) {
    ADD_FAILURE() << "no steps";
    return 0;
  }
  EXPECT_EQ(*std::max_element(steps.begin(), steps.end()), top);
  for (size_t i = holdFrom; i < steps.size(); i++) {
    if (steps[i] != top) {
      ADD_FAILURE() << "step " << i << " is " << steps[i] << ", not " << top;
      break;
    }
  }
  // std::find gives end() when top is never reached, so the result is then steps.size().
  return std::find(steps.begin(), steps.end(), top) - steps.begin();
}
