/*
 * Compares a drawn surface pixel by pixel with a stored PNG and returns a googletest result that
 * names the first difference. Environment variables, read anew on each call, choose the source
 * root, request copies of the pictures, or replace the comparison by writing the stored picture. A
 * mismatch in pixels also leaves the drawn picture and a difference picture behind.
 */
#include "tests/support/golden.h"

#include <cstdio>
#include <cstdlib>

#include "tests/support/failure_pictures.h"
#include "tests/support/png.h"

namespace kavo::test {
namespace {

// Makes an unset variable equal to an empty one, and keeps a null pointer from reaching the string
// constructor.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string GoldenPath(const std::string& name) {
  std::string root = Environment("KAVO_SOURCE_DIR");
  return (root.empty() ? "." : root) + "/tests/fixtures/golden/" + name + ".png";
}

}  // namespace

::testing::AssertionResult MatchesGolden(const platform::Surface& surface, const std::string& name) {
  // Comes before every return, so pictures that match are written too.
  if (!Environment("KAVO_PNG_DIR").empty()) WritePng(PictureFolder() + "/" + name + ".png", surface, 4);
  const std::string path = GoldenPath(name);
  // In this mode nothing is compared: the surface becomes the new reference, and only a failed
  // write fails the test.
  if (Environment("KAVO_UPDATE_GOLDEN") == "1") {
    if (!WritePng(path, surface)) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess();
  }
  const auto golden = ReadPng(path);
  if (!golden) return ::testing::AssertionFailure() << "no readable golden picture " << path;
  // The loops below use the surface's bounds to index both pictures, so the sizes must agree
  // first.
  if (golden->width != surface.width || golden->height != surface.height)
    return ::testing::AssertionFailure() << name << ": " << surface.width << " x " << surface.height << ", golden "
                                         << golden->width << " x " << golden->height;
  int differ = 0, firstX = 0, firstY = 0;
  // The difference: every pixel that differs in red, the others faded.
  platform::Surface difference = surface;
  for (int y = 0; y < surface.height; ++y)
    for (int x = 0; x < surface.width; ++x) {
      const bool same = surface.At(x, y) == golden->At(x, y);
      difference.At(x, y) = same ? FadedPixel(golden->At(x, y)) : 0xFF0000;
      // The count goes up only for differing pixels, and only the first of them, scanning row by
      // row from the top, sets the position.
      if (!same && differ++ == 0) firstX = x, firstY = y;
    }
  if (differ == 0) return ::testing::AssertionSuccess();
  const std::string folder = PictureFolder();
  WritePng(folder + "/" + name + ".actual.png", surface);
  WritePng(folder + "/" + name + ".diff.png", difference);
  // Even two full eight-digit values need only 29 bytes with the terminator.
  char colours[48];
  std::snprintf(colours, sizeof colours, "%06X instead of %06X", surface.At(firstX, firstY),
                golden->At(firstX, firstY));
  return ::testing::AssertionFailure() << name << ": " << differ << " pixels differ, the first at (" << firstX << ", "
                                       << firstY << "), " << colours << "; " << name << ".actual.png and " << name
                                       << ".diff.png are in " << folder;
}

}  // namespace kavo::test
