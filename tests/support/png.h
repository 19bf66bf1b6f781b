// Writes surfaces as PNG files so that a person can look at what the code
// draws, and reads back the PNG files this writer made (golden images).
// The encoder stores its pixels in uncompressed deflate blocks; the reader
// accepts exactly that form (8-bit RGB, no interlace, filter 0, stored
// blocks) and checks every CRC and the Adler-32 sum.
#pragma once

#include <optional>
#include <string>

#include "core/surface.h"

namespace kavo::test {

// Each pixel becomes scale x scale pixels of the file.
bool WritePng(const std::string& path, const platform::Surface& surface, int scale = 1);
std::optional<platform::Surface> ReadPng(const std::string& path);

}  // namespace kavo::test
