// An iconv conversion opened once per thread and kept: opening one loads
// glibc's conversion module, which costs far more than the texts the window
// converts on every caption change.
#pragma once

#include <iconv.h>

namespace platform {

// The descriptor from one character set to another, reset to its initial
// state; (iconv_t)-1 when iconv lacks the pair.
iconv_t SharedConverter(const char* to, const char* from);

}  // namespace platform
