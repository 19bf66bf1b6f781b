// A window's accessible texts: kept in its record, handed to the host only
// when they change, so that a listener hears each new text once.
#include <gtest/gtest.h>

#include <vector>

#include "core/host.h"
#include "core/windows/window_table.h"
#include "tests/platform/fixture/platform_fixture.h"
#include "win16.h"

namespace {

using kavo::test::kRecordingClass;

// Keeps one entry per call, repeats included, so that a test can count the calls as well as see
// which window they were for.
class ChangeCountingHost : public platform::Host {
 public:
  void AccessibleTextChanged(HWND hwnd) override { changed.push_back(hwnd); }
  std::vector<HWND> changed;
};

class WindowAccessibilityTest : public kavo::test::PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    platform::SetHost(&host_);
    hwnd_ = CreateWindow(kRecordingClass, "text", 0, 0, 0, 10, 10, 0, 0, 1, nullptr);
  }
  // The base fixture is taken down while the host is still installed; the host is then withdrawn
  // before the member it points to goes away.
  void TearDown() override {
    PlatformTest::TearDown();
    platform::SetHost(nullptr);
  }
  // Dereferences the lookup unchecked, so it may be called only while the window exists.
  const platform::Window& Record() const { return *platform::FindWindowRecord(hwnd_); }

  ChangeCountingHost host_;
  HWND hwnd_ = 0;
};

// Three calls make two changes: the second "one" equals the text already kept and adds no entry.
TEST_F(WindowAccessibilityTest, TheHostHearsOfADescriptionOnlyWhenItChanges) {
  SetWindowAccessibleDescription(hwnd_, "one");
  SetWindowAccessibleDescription(hwnd_, "one");
  SetWindowAccessibleDescription(hwnd_, "two");
  EXPECT_EQ(Record().accessibleDescription, "two");
  EXPECT_EQ(host_.changed, (std::vector<HWND>{hwnd_, hwnd_}));
}

// Null is kept as an empty name. Going from "name" to empty is a change too, hence two calls to
// the host.
TEST_F(WindowAccessibilityTest, ANullNameGivesTheWindowTextBack) {
  SetWindowAccessibleName(hwnd_, "name");
  SetWindowAccessibleName(hwnd_, nullptr);
  EXPECT_EQ(Record().accessibleName, "");
  EXPECT_EQ(host_.changed.size(), 2u);
}

TEST_F(WindowAccessibilityTest, HidingIsToldOnceAndTheNullHostHasNoListener) {
  HideWindowFromAccessibility(hwnd_);
  HideWindowFromAccessibility(hwnd_);
  EXPECT_TRUE(Record().accessibleHidden);
  EXPECT_EQ(host_.changed.size(), 1u);
  platform::SetHost(nullptr);
  EXPECT_FALSE(IsAccessibilityActive());
}

// No window here has the handle 999; both calls must return without reaching the host.
TEST_F(WindowAccessibilityTest, AWindowThatIsGoneIsIgnored) {
  SetWindowAccessibleDescription(999, "x");
  HideWindowFromAccessibility(999);
  EXPECT_TRUE(host_.changed.empty());
}

}  // namespace
