// The legacy WM_NAME of a top-level window on X11, in a form that a window
// manager reading only WM_NAME shows: a Latin-1 STRING when the caption
// fits, else COMPOUND_TEXT, beside _NET_WM_NAME in UTF-8. Off X11 the
// caption is Qt's title alone.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

namespace platform::qt {

struct LegacyName {
  QByteArray bytes;
  bool compoundText = false;  // else a Latin-1 STRING
};

// The caption as WM_NAME carries it: Latin-1 when every character is one;
// else compound text of ASCII, with Japanese in JIS X 0208 and half-width
// katakana in JIS X 0201, Latin-1 letters in ISO 8859-1, and "?" for the
// rest.
LegacyName EncodeLegacyName(const QString& caption);

// Gives a top-level window its caption: its title, and on X11 its
// _NET_WM_NAME and WM_NAME, written together in one flush — at once when
// the window is visible, else when it shows — and written again at a show
// only where Qt has made the native window anew since.
void SetWindowCaption(QWidget& window, const QString& caption);

}  // namespace platform::qt
