#include "qt/qt_host.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <cstdio>
#include <utility>

#include "core/controls/button_model.h"
#include "core/controls/listbox_model.h"
#include "core/dialogs/dialog_model.h"
#include "core/dialogs/message_box_model.h"
#include "core/resources/icons.h"
#include "core/windows/window_classes.h"
#include "core/windows/window_table.h"
#include "qt/accessible_names.h"
#include "qt/accessible_windows.h"
#include "qt/button_widget.h"
#include "qt/dialog_window.h"
#include "qt/file_dialogs.h"
#include "qt/first_frame.h"
#include "qt/hosted_windows.h"
#include "qt/icon_image.h"
#include "qt/input_router.h"
#include "qt/legacy_window_name.h"
#include "qt/list_box_widget.h"
#include "qt/menu_bar_widget.h"
#include "qt/message_boxes.h"
#include "qt/no_settings.h"
#include "qt/static_widget.h"
#include "qt/surface_widget.h"
#include "qt/system_font.h"
#include "qt/top_level_widget.h"
#include "win16/native_text.h"

namespace platform::qt {
namespace {

// The widget that shows a window inside its parent (or on its own). The
// window's creation step has not run yet, so the class tells the kind.
QWidget* MakeWindowWidget(const Window& window, QWidget* parent) {
  if (window.proc == ListBoxProc) return new ListBoxWidget(window.handle, window.style, parent);
  if (IsButton(window.handle)) return new ButtonWidget(window.handle, window.style, parent);
  if (window.proc == StaticProc) return new StaticWidget(window.handle, parent);
  if (!window.windowClass->isStandard) return new SurfaceWidget(window.handle, parent);
  return new QWidget(parent);
}

// Records `text` as the one `widget` shows; false when it already does, so
// that setting the same caption again costs nothing.
bool TextDiffersFromShown(QWidget& widget, const std::string& text) {
  static constexpr char kShownText[] = "kavoShownText";
  QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
  QVariant shown = widget.property(kShownText);
  if (shown.isValid() && shown.toByteArray() == bytes) return false;
  widget.setProperty(kShownText, bytes);
  return true;
}

QWidget* ParentClient(const Window& window) {
  return window.style & WS_CHILD ? HostedWindowOf(window.parent).client.data() : nullptr;
}

// A top-level window shows its class's icon. The first such icon is the
// program's too, which its dialogs, message boxes and file dialogs show.
void ShowClassIcon(const Window& window, QWidget& top) {
  const Icon* icon = window.windowClass ? FindIcon(window.windowClass->icon) : nullptr;
  if (!icon) return;
  const QIcon shown = WindowIcon(*icon);
  top.setWindowIcon(shown);
  static bool programIconSet = false;
  if (programIconSet) return;
  programIconSet = true;
  QApplication::setWindowIcon(shown);
}

}  // namespace

QtHost::QtHost()
    : keys_(std::make_unique<InputRouter>()),
      messageBoxes_(std::make_unique<MessageBoxes>()),
      fileDialogs_(std::make_unique<FileDialogs>()) {
  WatchAccessibility();
  KeepNoSettings();
}

QtHost::~QtHost() = default;

void QtHost::WindowCreated(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  if (!window) return;
  if (window->style & WS_CHILD) {
    QWidget* widget = MakeWindowWidget(*window, ParentClient(*window));
    SetHostedWindow(hwnd, {widget, widget});
    if (!window->visible) widget->hide();
    TextChanged(hwnd);
    GeometryChanged(hwnd);
    return;
  }
  auto* top = new TopLevelWidget(hwnd, window->style, MakeWindowWidget(*window, nullptr));
  SetHostedWindow(hwnd, {top, top->Client()});
  // Laid out first, the native window exists before the icon and the
  // caption are given, so each is written to it once instead of by Qt at
  // its creation and again.
  top->LayOut();
  ShowClassIcon(*window, *top);
  TextChanged(hwnd);
}

void QtHost::WindowDestroyed(HWND hwnd) {
  QWidget* widget = HostedWindowOf(hwnd).outer;
  RemoveHostedWindow(hwnd);
  if (!widget) return;
  // The widget may be the one whose event is being handled.
  widget->hide();
  widget->deleteLater();
}

void QtHost::GeometryChanged(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  QWidget* widget = HostedWindowOf(hwnd).outer;
  if (!window || !widget) return;
  if (auto* top = dynamic_cast<TopLevelWidget*>(widget))
    top->LayOut();
  else
    widget->setGeometry(window->x, window->y, window->width, window->height);
}

void QtHost::TextChanged(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  QWidget* widget = HostedWindowOf(hwnd).outer;
  if (!window || !widget || !TextDiffersFromShown(*widget, window->text)) return;
  QString text = QString::fromStdString(ShiftJisToUtf8(window->text));
  if (widget->isWindow())
    SetWindowCaption(*widget, text);
  else if (auto* button = dynamic_cast<ButtonWidget*>(widget))
    button->SetLabel(window->text);
  // Set even where Qt would find a name itself, which for a window would
  // leave out a "[*]" of the caption.
  ShowAccessibleTexts(*widget, *window, AccessibleName(*window, text));
}

void QtHost::AccessibleTextChanged(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  QWidget* widget = HostedWindowOf(hwnd).outer;
  if (!window || !widget) return;
  ShowAccessibleTexts(*widget, *window, AccessibleName(*window, QString::fromStdString(ShiftJisToUtf8(window->text))));
}

bool QtHost::AccessibilityActive() { return AccessibilityListens(); }

void QtHost::VisibilityChanged(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  QWidget* widget = HostedWindowOf(hwnd).outer;
  if (!window || !widget) return;
  if (!window->visible) {
    widget->hide();
  } else if (widget->isWindow() && window->minimized) {
    widget->showMinimized();
    ApplyWaitingAccessibleNames(*widget);
  } else {
    if (IsDialogWindow(hwnd)) PrepareDialogWindow(hwnd, *widget, *HostedWindowOf(hwnd).client);
    widget->show();
    if (widget->isWindow()) {
      std::function<void()> then = IsDialogWindow(hwnd) ? nullptr : std::exchange(whenMainWindowShown_, nullptr);
      awaitingFirstFrame_ = widget;
      AfterFirstFrame(*widget, [widget, then] {
        ApplyWaitingAccessibleNames(*widget);
        if (then) then();
      });
      widget->activateWindow();
    }
  }
}

void QtHost::FocusChanged(HWND hwnd) {
  HostedWindow widgets = HostedWindowOf(hwnd);
  QWidget* widget = widgets.outer && widgets.outer->isWindow() ? widgets.client : widgets.outer;
  if (widget && !widget->hasFocus()) widget->setFocus(Qt::OtherFocusReason);
}

void QtHost::ControlChanged(HWND hwnd) {
  Window* window = FindWindowRecord(hwnd);
  QWidget* widget = HostedWindowOf(hwnd).outer;
  if (!window || !widget) return;
  // Qt would grey a whole disabled window; the input router keeps input
  // off it instead.
  if (!widget->isWindow()) widget->setEnabled(window->enabled);
  if (auto* list = dynamic_cast<ListBoxWidget*>(widget)) list->Sync();
}

void QtHost::SurfacePresented(HWND hwnd) {
  QWidget* client = HostedWindowOf(hwnd).client;
  if (auto* surfaceWidget = dynamic_cast<SurfaceWidget*>(client))
    surfaceWidget->SurfaceChanged();
  else if (client)
    client->update();
}

void QtHost::MenuBarChanged(HWND hwnd) {
  if (auto* top = dynamic_cast<TopLevelWidget*>(HostedWindowOf(hwnd).outer.data())) top->LayOut();
}

void QtHost::OpenMenuBarItem(HWND hwnd, int position) {
  if (auto* top = dynamic_cast<TopLevelWidget*>(HostedWindowOf(hwnd).outer.data()))
    top->MenuBar()->OpenItem(position, true);
}

bool QtHost::WaitForInput() {
  // A key typed ahead is input as much as a new one.
  if (keys_->SendWaitingKey()) return true;
  // The first wait after a window shows is spent on the window manager's
  // map round trip, unless the window is on the screen already.
  if (QWidget* window = std::exchange(awaitingFirstFrame_, nullptr);
      window && window->windowHandle() && !window->windowHandle()->isExposed())
    DrawAheadOfFirstFrame(*window);
  // Widgets of destroyed windows go only while no Qt event is being
  // handled further up the stack, which might be one of theirs.
  if (waiting_ == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ++waiting_;
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  --waiting_;
  return true;
}

void QtHost::DeliverKey(HWND hwnd, DWORD messageTime) { keys_->Deliver(hwnd, messageTime); }

int QtHost::OpenMessageBox(const MessageBoxRequest& request, const std::function<void(int)>& answered) {
  if (answerAtOnce_) {
    std::fprintf(stderr, "%s\n", ShiftJisToUtf8(request.text).c_str());
    answered(MessageBoxButtons(request.flags).front());
    return 0;
  }
  return messageBoxes_->Open(request, answered);
}

void QtHost::CloseMessageBox(int box) { messageBoxes_->Close(box); }

int QtHost::OpenFileDialog(const OpenFileRequest& request,
                           const std::function<void(std::optional<OpenFileAnswer>)>& answered) {
  return fileDialogs_->Open(request, answered);
}

void QtHost::CloseFileDialog(int dialog) { fileDialogs_->Close(dialog); }

TextExtent QtHost::MeasureText(std::string_view shiftJis) { return MeasureSystemText(shiftJis); }

void QtHost::DrawTextLine(Surface& surface, const TextPlacement& placement, std::string_view shiftJis) {
  DrawSystemText(surface, placement, shiftJis);
}

ScreenSize QtHost::Screen() {
  // The offscreen platform's screen is a stand-in of 800 × 600 device
  // pixels, which shrinks in logical pixels as the scale factor grows;
  // off screen the window is laid out as on an ordinary desktop instead,
  // so that its picture is the same at every factor.
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen || QGuiApplication::platformName() == QLatin1String("offscreen")) return Host::Screen();
  return {screen->geometry().width(), screen->geometry().height()};
}

}  // namespace platform::qt
