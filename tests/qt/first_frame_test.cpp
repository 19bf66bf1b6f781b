// What a window draws ahead of its first frame, while the window manager
// maps it: its controls and menu bar, never itself or its panels, whose
// first paint is the first frame.
#include <QEvent>
#include <QListWidget>
#include <QObject>

#include <map>

#include "qt/first_frame.h"
#include "qt/menu_bar_widget.h"
#include "qt_test_app.h"

namespace kavo::test {
namespace {

// Counts the paint events of chosen widgets from outside, as an event filter: Watch enters a
// widget at zero, eventFilter adds one for each paint that reaches it, and PaintsOf reads the
// total.
class PaintCounter : public QObject {
 public:
  void Watch(QWidget* widget) {
    // On null this leaves Watch only, and the test runs on.
    ASSERT_NE(widget, nullptr);
    widget->installEventFilter(this);
    // The zero entry lets PaintsOf tell a widget that never painted from one not watched, for
    // which at() throws.
    counts_[widget] = 0;
  }
  int PaintsOf(QWidget* widget) const { return counts_.at(widget); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      if (auto found = counts_.find(static_cast<QWidget*>(watched)); found != counts_.end()) ++found->second;
    // False passes the event on, so the widget still paints as it would unwatched.
    return false;
  }

 private:
  std::map<QWidget*, int> counts_;
};

class FirstFrameTest : public QtHostTest {
 protected:
  void TearDown() override {
    QtHostTest::TearDown();
    if (menu) DestroyMenu(menu);
  }
  HMENU menu = 0;
};

TEST_F(FirstFrameTest, DrawingAheadPaintsTheControlsAndMenuBarButNotTheWindowOrItsPanels) {
  menu = CreateMenu();
  AppendMenu(menu, MF_STRING, 901, "ファイル(&F)");
  HWND top = MakeTopLevel(320, 200, menu);
  HWND list =
      CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 6, 6, 116, 92, top, 201, 1, nullptr);
  SendMessage(list, LB_ADDSTRING, 0, FarPointer("森川 健一"));
  HWND button = CreateWindow("BUTTON", "前月(&V)", WS_CHILD | WS_VISIBLE, 130, 150, 76, 27, top, 202, 1, nullptr);
  HWND panel = CreateWindow(kRecordingClass, "", WS_CHILD | WS_VISIBLE, 130, 6, 180, 96, top, 203, 1, nullptr);
  // Runs before the counter exists, so a paint caused by creating the windows is not counted.
  DispatchWaiting();
  QWidget* window = WidgetOf(top);
  auto* listWidget = qobject_cast<QListWidget*>(WidgetOf(list));
  ASSERT_NE(listWidget, nullptr);
  PaintCounter counter;
  counter.Watch(window);
  counter.Watch(WidgetOf(panel));
  // A list widget draws its entries on its viewport, which receives the paint events for them.
  counter.Watch(listWidget->viewport());
  counter.Watch(WidgetOf(button));
  counter.Watch(window->findChild<platform::qt::MenuBarWidget*>());

  platform::qt::DrawAheadOfFirstFrame(*window);

  EXPECT_EQ(counter.PaintsOf(window), 0) << "the window's own paint is its first frame";
  EXPECT_EQ(counter.PaintsOf(WidgetOf(panel)), 0);
  // Exactly one: a control painted twice fails as surely as one left out.
  EXPECT_EQ(counter.PaintsOf(listWidget->viewport()), 1);
  EXPECT_EQ(counter.PaintsOf(WidgetOf(button)), 1);
  EXPECT_EQ(counter.PaintsOf(window->findChild<platform::qt::MenuBarWidget*>()), 1);
}

}  // namespace
}  // namespace kavo::test
