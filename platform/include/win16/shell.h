// Files dropped from the desktop's file manager.
//
// A window that accepts files (DragAcceptFiles) receives WM_DROPFILES,
// posted, with wParam a drop handle, when files are dropped on it or on a
// child of it that does not accept files itself. The names are the
// dropped paths in their Shift-JIS form; the layer keeps the native path
// beside a name once it hands the name out (native_text.h), so that a name
// whose characters Shift-JIS lacks still opens, and opens the file it was
// fetched for even when other dropped paths share its form. The handle is
// valid until DragFinish.
#pragma once

#include "win16/types.h"

void DragAcceptFiles(HWND hwnd, BOOL accept);

// With index 0xFFFF, the number of files. With a null buffer, the length
// of that name in bytes, without the terminator. Otherwise copies at most
// size - 1 bytes of it and a terminator into the buffer and gives the
// number of bytes copied. 0 for an unknown handle or index.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR buffer, UINT size);
void DragFinish(HDROP drop);
