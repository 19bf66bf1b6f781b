#!/usr/bin/env python3
"""Writes data/cp932_table.cpp to standard output from glibc's iconv.

    data/make_cp932_table.py > data/cp932_table.cpp

Every character from U+0000 to U+FFFF goes through "iconv -t CP932" once,
one a line, and every double-byte code back through "iconv -f CP932": a
code's entry is the character that converts to it and that it reads back
as, or the one character that converts to it when it reads back as another
(or as none). The characters that convert to a code that reads back as a
different character are the extras. Rows F0 to F9 follow a rule of their
own (text_encoding.cpp) and are left out.
"""

import subprocess
import sys
import unicodedata

USER_DEFINED_ROWS = range(0xF0, 0xFA)
TRAILS = list(range(0x40, 0x7F)) + list(range(0x80, 0xFD))
PER_LINE = 12


def iconv(source, target, lines):
    """Converts each line on its own; a line iconv cannot convert comes back empty."""
    text = b"".join(line + b"\n" for line in lines)
    result = subprocess.run(["iconv", "-c", "-f", source, "-t", target], input=text,
                            stdout=subprocess.PIPE, check=False)
    # -c leaves the unconvertible out and then exits with 1.
    if result.returncode not in (0, 1):
        sys.exit(f"iconv -f {source} -t {target} failed")
    converted = result.stdout.split(b"\n")[:-1]
    if len(converted) != len(lines):
        sys.exit(f"iconv -f {source} -t {target} gave {len(converted)} lines for {len(lines)}")
    return converted


def main():
    # LF is not a character of the walk: it ends the lines, and no trail byte
    # of a double-byte code is LF.
    characters = [c for c in range(0x10000) if c != 0x0A and not 0xD800 <= c <= 0xDFFF]
    encoded = iconv("UTF-8", "CP932", [chr(c).encode("utf-8", "surrogatepass") for c in characters])
    codes = {}  # code: the characters that convert to it
    for character, code in zip(characters, encoded):
        if code:
            codes.setdefault(int.from_bytes(code, "big"), []).append(character)

    decoded = dict(zip(sorted(codes), (line.decode("utf-8") for line in
                                       iconv("CP932", "UTF-8", [c.to_bytes(2 if c > 0xFF else 1, "big")
                                                                for c in sorted(codes)]))))

    def entry(code):
        choices = codes.get(code, [])
        back = decoded.get(code, "")
        if len(back) == 1 and ord(back) in choices:
            return ord(back)
        if len(choices) > 1:
            sys.exit(f"{code:04X}: {len(choices)} characters convert to it, none reads back")
        return choices[0] if choices else 0

    leads = sorted({code >> 8 for code in codes if code > 0xFF and code >> 8 not in USER_DEFINED_ROWS})
    extras = sorted((c, code) for code, choices in codes.items() for c in choices if c != entry(code))

    out = sys.stdout
    out.write("""\
// The double-byte characters of code page 932 as glibc's iconv ("CP932")
// writes them: for each lead byte in use, the character (U+0000 to U+FFFF)
// whose conversion gives each of the 188 codes of its row, 0 where none
// does. The rows F0 to F9 (the user-defined characters U+E000 to U+E757)
// follow a rule and are left to text_encoding.cpp. Written by
// data/make_cp932_table.py; tests/data checks every character against iconv.
#include "data/cp932_table.h"

namespace kavo {

// clang-format off
const Cp932Row kCp932Rows[kCp932RowCount] = {
""")
    for lead in leads:
        out.write(f"    {{0x{lead:02X}, {{\n")
        for start in range(0, len(TRAILS), PER_LINE):
            trails = TRAILS[start:start + PER_LINE]
            values = ", ".join(f"0x{entry(lead << 8 | trail):04X}" for trail in trails)
            out.write(f"        {values},  // {lead:02X}{trails[0]:02X}\n")
        out.write("    }},\n")
    out.write("};\n\nconst Cp932Extra kCp932Extras[kCp932ExtraCount] = {\n")
    for character, code in extras:
        out.write(f"    {{0x{character:04X}, 0x{code:04X}}},  // {unicodedata.name(chr(character))}\n")
    out.write("};\n// clang-format on\n\n}  // namespace kavo\n")


if __name__ == "__main__":
    main()
