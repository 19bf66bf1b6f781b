// How the open-file dialog looks: all in Japanese (Qt's own texts and the
// file types, which Qt's Japanese translation leaves in English), its
// columns as wide as their Japanese headers and contents, and the whole
// dialog within the available area of its screen at any scale.
#pragma once

#include <QFileDialog>

namespace platform::qt {

// Installs Qt's Japanese texts and the file type names, once.
void InstallJapaneseQtTexts();

// Prepares the dialog before it is shown.
void LayOutFileDialog(QFileDialog& dialog);

}  // namespace platform::qt
