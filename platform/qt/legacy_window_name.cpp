#include "qt/legacy_window_name.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include <xcb/xcb.h>

#include "core/kernel/text_converter.h"
#include "qt/x11_connection.h"

namespace platform::qt {
namespace {

// The character in EUC-JP, empty when it has none.
QByteArray ConvertToEucJp(const QString& character) {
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

// Remembered by the character: a caption changes at every month step, and
// its characters are few.
QByteArray EucJp(const QString& character, char32_t code) {
  static QHash<char32_t, QByteArray> known;
  if (auto found = known.constFind(code); found != known.constEnd()) return *found;
  QByteArray euc = ConvertToEucJp(character);
  if (known.size() < 4096) known.insert(code, euc);
  return euc;
}

// The sets that compound text designates to its right half.
enum class RightHalf { kLatin1, kKanji, kKana, kSupplement };

class CompoundText {
 public:
  void Add(const QString& character) {
    const char32_t code = character.toUcs4().value(0);
    if (code < 0x80) return Ascii(static_cast<char>(code));
    if (code >= 0xA0 && code <= 0xFF) return Right(RightHalf::kLatin1, QByteArray(1, static_cast<char>(code)));
    QByteArray euc = EucJp(character, code);
    if (euc.size() == 2 && static_cast<uint8_t>(euc[0]) == 0x8E) return Right(RightHalf::kKana, euc.mid(1));
    if (euc.size() == 2) return Right(RightHalf::kKanji, euc);
    if (euc.size() == 3) return Right(RightHalf::kSupplement, euc.mid(1));
    Ascii('?');
  }
  QByteArray Bytes() const { return bytes_; }

 private:
  void Ascii(char c) { bytes_ += c; }
  void Right(RightHalf set, const QByteArray& bytes) {
    // A designation holds until the next one, and ASCII in the left half does not disturb it, so
    // it is written just on a change: é, あ, é gives E9, then 1B 24 29 42 A4 A2, then 1B 2D 41 E9.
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

// The atoms a caption is written with, asked of the server once per
// connection: a caption changes on every month step, and each question is
// a round trip. They are asked when a hidden window is first given a
// caption and read when it shows, so that the round trip runs meanwhile.
struct CaptionAtoms {
  xcb_atom_t netWmName = XCB_ATOM_NONE, utf8String = XCB_ATOM_NONE, compoundText = XCB_ATOM_NONE;
};

struct CaptionAtomQuestions {
  xcb_connection_t* connection = nullptr;
  std::vector<xcb_intern_atom_cookie_t> asked;
  std::optional<CaptionAtoms> atoms;  // once read
};

CaptionAtomQuestions& Questions() {
  static CaptionAtomQuestions questions;
  return questions;
}

void AskCaptionAtoms(xcb_connection_t* connection) {
  CaptionAtomQuestions& questions = Questions();
  if (questions.connection == connection) return;
  static constexpr const char* kNames[] = {"_NET_WM_NAME", "UTF8_STRING", "COMPOUND_TEXT"};
  questions = {connection, AskAtoms(connection, kNames), std::nullopt};
}

const CaptionAtoms* AtomsOf(xcb_connection_t* connection) {
  AskCaptionAtoms(connection);
  CaptionAtomQuestions& questions = Questions();
  if (!questions.atoms) {
    const std::vector<xcb_atom_t> found = ReadAtoms(connection, questions.asked);
    questions.atoms = CaptionAtoms{found[0], found[1], found[2]};
  }
  const CaptionAtoms& atoms = *questions.atoms;
  const bool all =
      atoms.netWmName != XCB_ATOM_NONE && atoms.utf8String != XCB_ATOM_NONE && atoms.compoundText != XCB_ATOM_NONE;
  if (!all) questions = {};  // asked again next time
  return all ? &atoms : nullptr;
}

// The connection when the window has a native X11 window, else nullptr.
xcb_connection_t* NativeConnection(const QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.testAttribute(Qt::WA_WState_Created) || !window.windowHandle() ||
      !window.windowHandle()->handle())
    return nullptr;
  return connection;
}

// Qt takes "[*]" in a title for the place of a modified mark; doubled, it
// shows as it is.
QString QtTitle(const QString& caption) {
  return QString(caption).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

QString CaptionOf(const QWidget& window) {
  return window.windowTitle().replace(QLatin1String("[*][*]"), QLatin1String("[*]"));
}

// What was last written to the widget's native window, so that a show
// does not write the same names again.
constexpr char kWrittenWindow[] = "kavoNamesWindow";
constexpr char kWrittenCaption[] = "kavoNamesCaption";

bool Written(const QWidget& window, xcb_window_t id, const QString& caption) {
  const QVariant writtenId = window.property(kWrittenWindow);
  return writtenId.isValid() && writtenId.toUInt() == id && window.property(kWrittenCaption).toString() == caption;
}

// Both names in one flush: _NET_WM_NAME in UTF-8 as Qt would write it (the
// program's name for an empty caption), WM_NAME as a window manager
// reading only it shows it.
void WriteNames(xcb_connection_t* connection, QWidget& window, const QString& caption) {
  const CaptionAtoms* atoms = AtomsOf(connection);
  if (!atoms) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  window.setProperty(kWrittenWindow, QVariant::fromValue(uint{id}));
  window.setProperty(kWrittenCaption, caption);
  const QByteArray utf8 = (caption.isEmpty() ? QCoreApplication::applicationName() : caption).toUtf8();
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atoms->netWmName, atoms->utf8String, 8,
                      static_cast<uint32_t>(utf8.size()), utf8.constData());
  LegacyName name = EncodeLegacyName(caption);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME,
                      name.compoundText ? atoms->compoundText : xcb_atom_t{XCB_ATOM_STRING}, 8,
                      static_cast<uint32_t>(name.bytes.size()), name.bytes.constData());
  xcb_flush(connection);
}

// Qt writes WM_NAME in the locale's encoding when it creates the native
// window with a title; the show writes both names again unless they were
// written to that window since.
class ShowWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto& window = *static_cast<QWidget*>(watched);
    xcb_connection_t* connection = NativeConnection(window);
    const QString caption = CaptionOf(window);
    if (connection && !Written(window, static_cast<xcb_window_t>(window.winId()), caption))
      WriteNames(connection, window, caption);
    return false;
  }
};

}  // namespace

LegacyName EncodeLegacyName(const QString& caption) {
  bool latin1 = std::all_of(caption.begin(), caption.end(), [](QChar c) { return c.unicode() <= 0xFF; });
  if (latin1) return {caption.toLatin1(), false};
  CompoundText text;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    // A surrogate pair is one character and must reach iconv whole; i then skips its second half.
    const qsizetype length = caption[i].isHighSurrogate() && i + 1 < caption.size() ? 2 : 1;
    text.Add(caption.mid(i, length));
    i += length - 1;
  }
  return {text.Bytes(), true};
}

void SetWindowCaption(QWidget& window, const QString& caption) {
  static ShowWatcher watcher;
  window.removeEventFilter(&watcher);
  window.installEventFilter(&watcher);
  xcb_connection_t* connection = NativeConnection(window);
  if (!connection) {
    window.setWindowTitle(QtTitle(caption));
    return;
  }
  // Qt would write the title of a created window itself, WM_NAME through
  // Xlib with a conversion and flushes of its own, only for it to be
  // written again here; without the flag it keeps the title and writes
  // nothing.
  window.setAttribute(Qt::WA_WState_Created, false);
  window.setWindowTitle(QtTitle(caption));
  window.setAttribute(Qt::WA_WState_Created, true);
  // A hidden window's names are written when it shows, once, however often
  // its caption changes before.
  if (window.isVisible())
    WriteNames(connection, window, caption);
  else
    AskCaptionAtoms(connection);
}

}  // namespace platform::qt
