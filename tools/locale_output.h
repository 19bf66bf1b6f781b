// Standard output in the locale's character set. The tool's texts are
// UTF-8; under a locale of another character set (ja_JP.eucJP) the text of
// a command is converted on its way out. What has a character set of its
// own stays as it is: JSON and iCalendar are UTF-8, --raw gives the file's
// bytes. Under the C locale the output stays UTF-8.
#pragma once

namespace kavo::cli {

// Starts converting standard output if the command writes text and the
// locale asks for another character set.
void StartLocaleOutput(const char* command, int argc, char** argv);
// Flushes standard output, ends the conversion and closes standard
// output: 0, or the errno of a write or the close that failed.
int EndLocaleOutput();

}  // namespace kavo::cli
