// kavo --help and kavo --version: answered before Qt starts, so that they
// need no display. Any other command line is a birthday file's path.
#pragma once

namespace platform::qt {

// Prints the usage or the version on standard output and returns true when
// the whole command line is --help or --version; otherwise returns false.
bool AnswerInformationOption(int argc, char** argv);

}  // namespace platform::qt
