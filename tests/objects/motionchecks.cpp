// Checks on how objects move, frame by frame.
#include "objects/motionchecks.h"

TurnLog TurnLog::FromItsStart() {
  TurnLog log;
  log.startCounts_ = true;
  return log;
}

bool TurnLog::Step(int32_t from, int32_t to) {
  if (to == from) {
    return false;
  }
  const bool turned = last_ == 0 ? startCounts_ : (to > from) != (last_ > 0);
  if (turned) {
    turns_.push_back(from);
  }
  last_ = to - from;
  return turned;
}
