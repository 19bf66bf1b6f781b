/*
 * Compares a surface with a stored picture, with the environment deciding what happens besides or
 * instead. An enlarged copy for viewing is written first, so it exists even when the comparison
 * fails. Then the call either rewrites the golden file and succeeds, or reads it and reports the
 * first difference in size or pixel.
 */
#include "tests/support/golden.h"

#include <cstdlib>

#include "tests/support/png.h"

namespace kavo::test {
namespace {

std::string Environment(const char* name) {
  // getenv gives null for an unset variable, from which no string may be built; unset and empty
  // are thus the same to the callers.
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string GoldenPath(const std::string& name) {
  std::string root = Environment("KAVO_SOURCE_DIR");
  return (root.empty() ? "." : root) + "/tests/fixtures/golden/" + name + ".png";
}

}  // namespace

::testing::AssertionResult MatchesGolden(const platform::Surface& surface, const std::string& name) {
  const std::string viewDir = Environment("KAVO_PNG_DIR");
  if (!viewDir.empty()) WritePng(viewDir + "/" + name + ".png", surface, 4);
  const std::string path = GoldenPath(name);
  if (Environment("KAVO_UPDATE_GOLDEN") == "1") {
    if (!WritePng(path, surface)) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess();
  }
  const auto golden = ReadPng(path);
  if (!golden) return ::testing::AssertionFailure() << "no readable golden picture " << path;
  // The sizes must agree before the loops below, which use one pair of coordinates for both
  // pictures.
  if (golden->width != surface.width || golden->height != surface.height)
    return ::testing::AssertionFailure() << name << ": " << surface.width << " x " << surface.height << ", golden "
                                         << golden->width << " x " << golden->height;
  for (int y = 0; y < surface.height; ++y)
    for (int x = 0; x < surface.width; ++x)
      if (surface.At(x, y) != golden->At(x, y))
        return ::testing::AssertionFailure() << name << ": first difference at (" << x << ", " << y << "), 0x"
                                             << std::hex << surface.At(x, y) << " instead of 0x" << golden->At(x, y);
  return ::testing::AssertionSuccess();
}

}  // namespace kavo::test
