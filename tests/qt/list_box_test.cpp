// The list box widget mirrors the core's model and tells the core of the
// user's choices only.
#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <string>

#include "core/windows/window_table.h"
#include "qt_test_app.h"
#include "tests/support/poll_until.h"

namespace kavo::test {
namespace {

// LBS_NOTIFY makes a list box report selection changes to its parent; SelectionChanges() relies on
// it.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY;

// The list is filled by messages, as the program fills it, and the tests compare three views of
// it: the Qt widget, the core's answers to LB_ messages, and the WM_COMMAND messages recorded for
// the parent.
class ListBoxTest : public QtHostTest {
 protected:
  void SetUp() override {
    QtHostTest::SetUp();
    top = MakeTopLevel(300, 200);
    list = CreateWindow("LISTBOX", "NAMELIST_2", kListStyle, 6, 6, 116, 92, top, 202, 1, nullptr);
    for (const std::string& entry : entries) SendMessage(list, LB_ADDSTRING, 0, FarPointer(entry.c_str()));
    widget = qobject_cast<QListWidget*>(WidgetOf(list));
    ASSERT_NE(widget, nullptr);
    DispatchWaiting();
    Seen().clear();
  }
  // The list's handle is in the low word of lParam and the notification code in the high word; 202
  // is the list's control id.
  std::vector<SeenMessage> SelectionChanges() {
    std::vector<SeenMessage> changes;
    for (const SeenMessage& s : SeenOf(WM_COMMAND))
      if (s.hwnd == top && s.wParam == 202 && s.lParam == MAKELONG(list, LBN_SELCHANGE)) changes.push_back(s);
    return changes;
  }
  // The viewport receives the click because an item view takes mouse events there, and
  // visualItemRect() gives viewport coordinates.
  void Click(int row) {
    QRect item = widget->visualItemRect(widget->item(row));
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, item.center());
  }

  // Shift-JIS bytes with tab-separated fields, of which the list shows the first. The last entry
  // has no tab and ends in half a character.
  const std::vector<std::string> entries = {
      platform::Utf8ToShiftJis("山田太郎\t722000\tM\t1"),
      platform::Utf8ToShiftJis("表ソ\t700001\tF\t2"),  // second bytes 0x5C
      std::string("cut\x83", 4),                       // a title cut after a lead byte
  };
  HWND top = 0, list = 0;
  QListWidget* widget = nullptr;
};

// Counts the paint events of a widget.
class PaintCounter : public QObject {
 public:
  // Returning false lets the event go on to the widget, so counting does not stop the painting.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

// Activating or deactivating the window repaints a list only where its
// entries then look different: with the same colours in both states, the
// window's activation costs no repaint of every list.
TEST_F(ListBoxTest, TheWindowsActivationRepaintsAListOnlyWhereItsColoursChange) {
  // The highlight colour matters only when an entry is selected.
  SendMessage(list, LB_SETCURSEL, 0, 0);
  PaintCounter counter;
  // A list paints its entries in the viewport, so the paint events arrive there and not at the
  // list itself.
  widget->viewport()->installEventFilter(&counter);
  // The selection's own repaint and the list's delayed layout come first.
  PollUntil(
      [&] {
        // A round of dispatching that adds no paint shows that the list has settled.
        const int before = counter.paints;
        DispatchWaiting();
        return counter.paints == before;
      },
      2000, 1);
  counter.paints = 0;
  // The events are sent straight to the list, so the result does not depend on a window manager
  // changing the real activation.
  for (QEvent::Type type : {QEvent::WindowDeactivate, QEvent::WindowActivate}) {
    QEvent activation(type);
    QApplication::sendEvent(widget, &activation);
    DispatchWaiting();
  }
  EXPECT_EQ(counter.paints, 0) << "the same colours active and inactive";
  QPalette palette = widget->palette();
  // Only the inactive highlight changes, so the selected entry now looks different once the window
  // is inactive.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::red);
  widget->setPalette(palette);
  // Setting the palette may repaint by itself; that paint is handled before the count restarts.
  DispatchWaiting();
  counter.paints = 0;
  QEvent deactivation(QEvent::WindowDeactivate);
  QApplication::sendEvent(widget, &deactivation);
  DispatchWaiting();
  EXPECT_GT(counter.paints, 0) << "a selection drawn in another colour when inactive";
}

TEST_F(ListBoxTest, ShowsEachEntryUpToItsFirstTab) {
  ASSERT_EQ(widget->count(), 3);
  EXPECT_EQ(widget->item(0)->text(), QStringLiteral("山田太郎"));
  EXPECT_EQ(widget->item(1)->text(), QStringLiteral("表ソ"));
  // The lone lead byte 0x83 has no second byte and shows as the replacement character U+FFFD.
  EXPECT_EQ(widget->item(2)->text(), QStringLiteral("cut\uFFFD"));
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(widget->count(), 0);
}

TEST_F(ListBoxTest, ASelectionSetByMessageShowsAndNotifiesNobody) {
  SendMessage(list, LB_SETCURSEL, 2, 0);
  DispatchWaiting();
  EXPECT_EQ(widget->selectedItems(), QList<QListWidgetItem*>{widget->item(2)});
  SendMessage(list, LB_SETCURSEL, 0xFFFF, 0);
  DispatchWaiting();
  EXPECT_TRUE(widget->selectedItems().isEmpty());
  EXPECT_TRUE(SelectionChanges().empty());
}

// A screen reader takes the current entry of a list for a focused one: only
// the list with the keyboard has one, its selected entry.
TEST_F(ListBoxTest, OnlyTheListWithTheKeyboardHasACurrentEntry) {
  HWND other = CreateWindow("LISTBOX", "NAMELIST_3", kListStyle, 130, 6, 116, 92, top, 203, 1, nullptr);
  for (const std::string& entry : entries) SendMessage(other, LB_ADDSTRING, 0, FarPointer(entry.c_str()));
  auto* otherWidget = qobject_cast<QListWidget*>(WidgetOf(other));
  ASSERT_NE(otherWidget, nullptr);
  SendMessage(list, LB_SETCURSEL, 2, 0);
  SendMessage(other, LB_SETCURSEL, 1, 0);
  widget->window()->activateWindow();
  SetFocus(list);
  ASSERT_TRUE(PollUntil(
      [&] {
        DispatchWaiting();
        return widget->hasFocus();
      },
      2000, 1));
  EXPECT_EQ(widget->currentRow(), 2);
  EXPECT_EQ(otherWidget->currentRow(), -1);
  EXPECT_EQ(otherWidget->selectedItems(), QList<QListWidgetItem*>{otherWidget->item(1)});
  SetFocus(other);
  DispatchWaiting();
  EXPECT_EQ(otherWidget->currentRow(), 1);
  EXPECT_EQ(widget->currentRow(), -1);
  EXPECT_EQ(widget->selectedItems(), QList<QListWidgetItem*>{widget->item(2)});
  SendMessage(list, LB_SETCURSEL, 0, 0);
  DispatchWaiting();
  EXPECT_EQ(widget->currentRow(), -1);
  EXPECT_EQ(widget->selectedItems(), QList<QListWidgetItem*>{widget->item(0)});
}

TEST_F(ListBoxTest, AClickSelectsAndNotifiesEvenOnTheSelectedEntry) {
  SendMessage(list, LB_SETCURSEL, 0, 0);
  Click(1);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(SelectionChanges().size(), 1u);
  Click(1);
  // The second click changes no selection, so a notification tied to Qt's change of the current
  // row would be missing here.
  EXPECT_EQ(SelectionChanges().size(), 2u);
  EXPECT_EQ(GetFocus(), list) << "the click gave the list the focus";
}

TEST_F(ListBoxTest, TheParentMayRefillTheListWhileHearingOfAClick) {
  // As a reload does: the list is emptied and refilled from the handler.
  static HWND refilled;
  // The new procedure needs its state in statics, since a lambda with captures does not convert to
  // a function pointer.
  static const std::vector<std::string>* refill;
  refilled = list;
  refill = &entries;
  WNDPROC recording = platform::FindWindowRecord(top)->proc;
  static WNDPROC previous;
  previous = recording;
  // The replacement refills the list, then passes each message on to the recording procedure. The
  // refill destroys the clicked item while its click is still being reported, so the widget's code
  // must not rely on that item afterwards.
  platform::FindWindowRecord(top)->proc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (message == WM_COMMAND && HIWORD(lParam) == LBN_SELCHANGE) {
      SendMessage(refilled, LB_RESETCONTENT, 0, 0);
      SendMessage(refilled, LB_ADDSTRING, 0, FarPointer(refill->back().c_str()));
      // Setting the selection by message notifies nobody, so the handler does not call itself
      // again.
      SendMessage(refilled, LB_SETCURSEL, 0, 0);
    }
    return previous(hwnd, message, wParam, lParam);
  };
  Click(1);
  DispatchWaiting();
  ASSERT_EQ(widget->count(), 1);
  EXPECT_EQ(widget->item(0)->text(), QStringLiteral("cut\uFFFD"));
  EXPECT_EQ(widget->currentRow(), 0);
}

// A refill starts the list at its top, as an emptied list box does: the
// entries above the new selection show, whatever was scrolled before.
TEST_F(ListBoxTest, ARefilledListShowsItsFirstEntriesAgain) {
  auto fill = [&] {
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < 30; ++i) {
      std::string entry = "person " + std::to_string(i) + "\t722000\tM\t" + std::to_string(i + 1);
      SendMessage(list, LB_ADDSTRING, 0, FarPointer(entry.c_str()));
    }
  };
  fill();
  SendMessage(list, LB_SETCURSEL, 29, 0);
  DispatchWaiting();
  ASSERT_GT(widget->verticalScrollBar()->value(), 0) << "the last entry is scrolled into view";
  fill();
  SendMessage(list, LB_SETCURSEL, 1, 0);
  DispatchWaiting();
  EXPECT_EQ(widget->verticalScrollBar()->value(), 0);
  EXPECT_EQ(widget->indexAt(QPoint(2, 2)).row(), 0) << "the first entry is the top one shown";
  EXPECT_TRUE(widget->item(1)->isSelected());
}

// The colours along the top edge of a list's entry, as shown.
std::vector<QRgb> TopEdge(QListWidget& list, int row) {
  QRect entry = list.visualItemRect(list.item(row));
  QImage shown = list.viewport()->grab().toImage();
  std::vector<QRgb> edge;
  // QRect::right() is left + width - 1, so the last column is left out: for left 0 and width 100,
  // x runs from 0 to 98.
  for (int x = entry.left(); x < entry.right(); ++x) edge.push_back(shown.pixel(x, entry.top()));
  return edge;
}

// Whether the colours alternate pixel by pixel between two.
bool Dotted(const std::vector<QRgb>& edge) {
  // Colours A B A B count as dotted. A plain edge A A A A fails here, and fewer than four pixels
  // are too few to show a pattern.
  if (edge.size() < 4 || edge[0] == edge[1]) return false;
  for (size_t i = 2; i < edge.size(); ++i)
    if (edge[i] != edge[i - 2]) return false;
  return true;
}

TEST_F(ListBoxTest, OnlyTheFocusedListShowsADottedRectangleOnItsCurrentEntry) {
  HWND other = CreateWindow("LISTBOX", "NAMELIST_3", kListStyle, 130, 6, 116, 92, top, 203, 1, nullptr);
  for (const std::string& entry : entries) SendMessage(other, LB_ADDSTRING, 0, FarPointer(entry.c_str()));
  auto* otherWidget = qobject_cast<QListWidget*>(WidgetOf(other));
  // Both lists select the same row, so the focus is what tells their entries apart.
  SendMessage(list, LB_SETCURSEL, 1, 0);
  SendMessage(other, LB_SETCURSEL, 1, 0);
  WidgetOf(top)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(top)));
  SetFocus(list);
  DispatchWaiting();
  ASSERT_TRUE(widget->hasFocus());
  EXPECT_TRUE(Dotted(TopEdge(*widget, 1))) << "the current entry of the focused list";
  EXPECT_FALSE(Dotted(TopEdge(*widget, 0))) << "another entry";
  EXPECT_FALSE(Dotted(TopEdge(*otherWidget, 1))) << "the list without the focus";
  SetFocus(other);
  DispatchWaiting();
  EXPECT_TRUE(Dotted(TopEdge(*otherWidget, 1)));
  EXPECT_FALSE(Dotted(TopEdge(*widget, 1))) << "the focus has gone";
}

// The colours along a row of a list's viewport, as shown, without its
// last pixel.
std::vector<QRgb> Row(QListWidget& list, int y) {
  QImage shown = list.viewport()->grab().toImage();
  std::vector<QRgb> row;
  for (int x = 0; x + 1 < shown.width(); ++x) row.push_back(shown.pixel(x, y));
  return row;
}

TEST_F(ListBoxTest, AnEmptyListShowsTheFocusWhereItsFirstEntryWouldBe) {
  HWND other = CreateWindow("LISTBOX", "NAMELIST_3", kListStyle, 130, 6, 116, 92, top, 203, 1, nullptr);
  auto* otherWidget = qobject_cast<QListWidget*>(WidgetOf(other));
  SendMessage(other, LB_ADDSTRING, 0, FarPointer(entries.front().c_str()));
  SendMessage(list, LB_SETCURSEL, 1, 0);
  WidgetOf(top)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(top)));
  SetFocus(list);
  DispatchWaiting();
  // The height of a name's entry; the title cut after a lead byte shows a
  // replacement character of a taller font.
  const int entryHeight = static_cast<QAbstractItemView*>(widget)->sizeHintForRow(0);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  DispatchWaiting();
  ASSERT_TRUE(widget->hasFocus());
  EXPECT_TRUE(Dotted(Row(*widget, 0))) << "the top of the first entry's place";
  EXPECT_TRUE(Dotted(Row(*widget, entryHeight - 1))) << "its bottom, as low as an entry's";
  EXPECT_FALSE(Dotted(Row(*widget, entryHeight)));
  SetFocus(other);
  DispatchWaiting();
  EXPECT_FALSE(Dotted(Row(*widget, 0))) << "the focus has gone";
  EXPECT_TRUE(Dotted(TopEdge(*otherWidget, 0)));
}

}  // namespace
}  // namespace kavo::test
