// Writes a laid-out month sheet as a PDF with Qt's PDF writer: the texts in
// IPAGothic, embedded, and the panels' pictures as lossless images of one
// sheet pixel per panel pixel, which viewers and printers do not smooth.
// This header includes no Qt.
#pragma once

#include <string>
#include <vector>

#include "tools/month_sheet.h"
#include "tools/panel_pictures.h"
#include "tools/sheet_layout.h"

namespace kavo::cli {

// The bytes of the PDF file, made in memory; empty when Qt cannot paint
// it. A Qt GUI application must exist.
std::string SheetPdf(const MonthSheet& sheet, const std::vector<SheetPage>& pages, const Paper& paper,
                     PanelPictures& pictures);

}  // namespace kavo::cli
