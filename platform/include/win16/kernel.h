// The KERNEL calls the birthday file reader needs: moveable global memory
// blocks and reading a file.
//
// Global memory: handles are 16-bit; a block is addressed only while it is
// locked, and GlobalFree gives 0 on success and the handle back on failure.
// Blocks are always zeroed; at most 16 MB are given in one block.
//
// Files: _lopen opens regular files for reading only. Everything else that
// a path can name (directories, FIFOs, devices, sockets) and every write
// mode gives HFILE_ERROR, so that reading never waits on a pipe or a
// terminal and never changes a file. Linux has no share modes:
// OF_SHARE_DENY_WRITE is accepted and has no effect, the file being open
// only for the length of one read. _lread reads until count bytes, the end
// of the file or an error, and gives the number read, or HFILE_ERROR when
// nothing could be read because of an error. _llseek moves the position
// from the start (0), the current position (1) or the end (2) and gives the
// new one, or HFILE_ERROR when it would lie before the start or past what a
// LONG holds. A path that the host adopted (see native_text.h) opens the
// native file it stands for.
#pragma once

#include "win16/types.h"

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
void* GlobalLock(HGLOBAL memory);
// TRUE while the block stays locked by an earlier GlobalLock.
BOOL GlobalUnlock(HGLOBAL memory);
HGLOBAL GlobalFree(HGLOBAL memory);

inline constexpr int OF_READ = 0x0000;
inline constexpr int OF_WRITE = 0x0001;
inline constexpr int OF_READWRITE = 0x0002;
inline constexpr int OF_SHARE_DENY_WRITE = 0x0020;

HFILE _lopen(LPCSTR path, int mode);
UINT _lread(HFILE file, void* buffer, UINT count);
LONG _llseek(HFILE file, LONG offset, int origin);
HFILE _lclose(HFILE file);
