// Waiting for something that another process or the desktop does: the
// condition is asked again every interval until it holds or the timeout
// has passed. It keeps to <ctime> and <unistd.h>, since the tests that are
// compiled for Shift-JIS literals cannot include <chrono> with g++ 12.
#pragma once

#include <time.h>
#include <unistd.h>

namespace kavo::test {

inline long MonotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

// Whether the condition held before the timeout.
template <typename Condition>
bool PollUntil(Condition holds, long timeoutMs, long intervalMs = 20) {
  const long deadline = MonotonicMilliseconds() + timeoutMs;
  while (!holds()) {
    if (MonotonicMilliseconds() >= deadline) return false;
    usleep(static_cast<useconds_t>(intervalMs * 1000));
  }
  return true;
}

}  // namespace kavo::test
