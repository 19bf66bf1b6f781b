// The program's entry point. The host's main() joins the command-line
// arguments into one tail, converts it to Shift-JIS and calls WinMain;
// hPrevInstance is always 0, since every process is its own instance.
#pragma once

#include "win16/types.h"

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
