// Starting a program: what the editor command of the program needs.
//
// WinExec knows one command: "notepad.exe " followed by a path, which
// starts the desktop's text editor on that file. The path is everything
// after the first space, unquoted, spaces and quotes included; it reaches
// the editor as one argument (made absolute, so that it never reads as an
// option), and no shell ever sees it. The editor is the first of:
//   - the program that $KAVO_EDITOR names (one program, no arguments; when
//     it is set, nothing else is tried);
//   - the desktop's default application for text/plain, as `xdg-mime query
//     default text/plain` names it in its first line within 2 s, unless it
//     needs a terminal;
//   - gnome-text-editor, gedit, kate, mousepad, xed, pluma or leafpad,
//     whichever is found first on PATH.
// It runs detached, in a session of its own, and is never left a zombie.
// nCmdShow is left to the editor.
//
// The result is 33 once the editor runs, or below 32: 0 when no process
// could be made, 2 when there is no editor or the command is another,
// 11 when the editor could not be run.
#pragma once

#include "win16/types.h"

UINT WinExec(LPCSTR commandLine, UINT show);
