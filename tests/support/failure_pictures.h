// Where the tests write the pictures of a failed comparison (what was drawn,
// what was expected, and where they differ) and, with KAVO_PNG_DIR set,
// every picture they compare: that folder, else the build's
// Testing/pictures. The folder is made when it is missing.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace kavo::test {

inline std::string PictureFolder() {
  const char* chosen = std::getenv("KAVO_PNG_DIR");
  std::string folder = chosen && *chosen ? chosen : KAVO_DEFAULT_PNG_DIR;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

// A file name of the running test's own for a picture: "Suite.Test-what".
inline std::string PictureName(const std::string& suiteAndTest, const std::string& what) {
  std::string name = suiteAndTest + "-" + what;
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

// A pixel (0x00RRGGBB) three quarters of the way to white: the pixels
// that agree in a picture of differences, so that the red of those that
// differ stands out.
inline uint32_t FadedPixel(uint32_t pixel) {
  uint32_t faded = 0;
  for (int shift : {0, 8, 16}) faded |= ((((pixel >> shift) & 0xFFu) + 3 * 0xFFu) / 4) << shift;
  return faded;
}

}  // namespace kavo::test
