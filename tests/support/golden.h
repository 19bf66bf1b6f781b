// Golden pictures of whole panels: a surface is compared pixel for pixel
// with tests/fixtures/golden/<name>.png. With KAVO_UPDATE_GOLDEN=1 in the
// environment the file is written instead. A picture that differs is written
// with its difference beside it (tests/support/failure_pictures.h). With
// KAVO_PNG_DIR set, every compared picture is also written there, four
// times enlarged, for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/surface.h"

namespace kavo::test {

::testing::AssertionResult MatchesGolden(const platform::Surface& surface, const std::string& name);

}  // namespace kavo::test
