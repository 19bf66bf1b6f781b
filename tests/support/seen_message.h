// What a test's window procedure received: one record per message.
#pragma once

#include "win16.h"

struct SeenMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
