#include "qt/legacy_window_name.h"

#include <QEvent>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

#include <xcb/xcb.h>

#include "core/kernel/text_converter.h"
#include "qt/x11_connection.h"

namespace platform::qt {
namespace {

// The character in EUC-JP, empty when it has none.
QByteArray EucJp(const QString& character) {
  QByteArray utf8 = character.toUtf8();
  char out[8];
  char* in = utf8.data();
  size_t inLeft = static_cast<size_t>(utf8.size()), outLeft = sizeof out;
  char* to = out;
  iconv_t converter = SharedConverter("EUC-JP", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};
  size_t result = iconv(converter, &in, &inLeft, &to, &outLeft);
  if (result == static_cast<size_t>(-1) || inLeft != 0) return {};
  return QByteArray(out, static_cast<qsizetype>(to - out));
}

// The sets that compound text designates to its right half.
enum class RightHalf { kLatin1, kKanji, kKana, kSupplement };

class CompoundText {
 public:
  void Add(const QString& character) {
    const char32_t code = character.toUcs4().value(0);
    if (code < 0x80) return Ascii(static_cast<char>(code));
    if (code >= 0xA0 && code <= 0xFF) return Right(RightHalf::kLatin1, QByteArray(1, static_cast<char>(code)));
    QByteArray euc = EucJp(character);
    if (euc.size() == 2 && static_cast<uint8_t>(euc[0]) == 0x8E) return Right(RightHalf::kKana, euc.mid(1));
    if (euc.size() == 2) return Right(RightHalf::kKanji, euc);
    if (euc.size() == 3) return Right(RightHalf::kSupplement, euc.mid(1));
    Ascii('?');
  }
  QByteArray Bytes() const { return bytes_; }

 private:
  void Ascii(char c) { bytes_ += c; }
  void Right(RightHalf set, const QByteArray& bytes) {
    if (set != rightHalf_) {
      static const char* const kDesignations[] = {"\x1b-A", "\x1b$)B", "\x1b)I", "\x1b$)D"};
      bytes_ += kDesignations[static_cast<int>(set)];
      rightHalf_ = set;
    }
    bytes_ += bytes;
  }
  QByteArray bytes_;
  RightHalf rightHalf_ = RightHalf::kLatin1;  // the state compound text begins in
};

// Asked of the server once per connection: a caption changes on every
// month step, and each question is a round trip.
xcb_atom_t CompoundTextAtom(xcb_connection_t* connection) {
  static xcb_connection_t* asked = nullptr;
  static xcb_atom_t atom = XCB_ATOM_NONE;
  if (connection == asked) return atom;
  atom = InternAtom(connection, "COMPOUND_TEXT");
  asked = atom != XCB_ATOM_NONE ? connection : nullptr;
  return atom;
}

void WriteLegacyName(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.windowHandle() || !window.windowHandle()->handle()) return;
  LegacyName name = EncodeLegacyName(window.windowHandle()->title());
  xcb_atom_t type = name.compoundText ? CompoundTextAtom(connection) : xcb_atom_t{XCB_ATOM_STRING};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), XCB_ATOM_WM_NAME,
                      type, 8, static_cast<uint32_t>(name.bytes.size()), name.bytes.constData());
  xcb_flush(connection);
}

// Qt writes WM_NAME when it creates the native window, before the show.
class ShowWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) WriteLegacyName(*static_cast<QWidget*>(watched));
    return false;
  }
};

}  // namespace

LegacyName EncodeLegacyName(const QString& caption) {
  bool latin1 = std::all_of(caption.begin(), caption.end(), [](QChar c) { return c.unicode() <= 0xFF; });
  if (latin1) return {caption.toLatin1(), false};
  CompoundText text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const qsizetype length = caption[i].isHighSurrogate() && i + 1 < caption.size() ? 2 : 1;
    text.Add(caption.mid(i, length));
    i += length - 1;
  }
  return {text.Bytes(), true};
}

void KeepLegacyWindowName(QWidget& window) {
  static ShowWatcher watcher;
  window.removeEventFilter(&watcher);
  window.installEventFilter(&watcher);
  WriteLegacyName(window);
}

}  // namespace platform::qt
