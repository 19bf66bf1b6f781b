// The application state lives in state/; this path stays only for the Qt
// program tests (tests/qt/program_picture.cpp) until they include
// state/app_state.h themselves.
#pragma once

#include "state/app_state.h"
