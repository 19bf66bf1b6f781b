#include "tools/qt/sheet_pdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "calc/calendar.h"
#include "calc/rhythm.h"
#include "panels/chart_layers.h"
#include "tools/rhythm_report.h"

namespace kavo::cli {
namespace {

// Device units of the writer: 600 a inch, 8 a sheet pixel.
constexpr int kDeviceResolution = 600;
// 600 / 75 = 8. The division is between integers, so the resolution has to stay a multiple of 75
// for the layout to keep its size.
constexpr int kUnitsPerPixel = kDeviceResolution / kSheetPixelsPerInch;
constexpr char kFontFamily[] = "IPAGothic";

// Sheet pixels to device units: a chart at (65, 66) of 490 x 96 becomes (520, 528) of 3920 x 768.
QRect Place(int x, int y, int width, int height) {
  return {x * kUnitsPerPixel, y * kUnitsPerPixel, width * kUnitsPerPixel, height * kUnitsPerPixel};
}

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Reads the pixels as one run, row after row from the top, so there must be at least width *
// height of them. The top byte is set to 0xFF, as the RGB32 format expects.
QImage ImageOf(const platform::Pixels& pixels) {
  QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
  auto source = pixels.rows.begin();
  for (int y = 0; y < pixels.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
    for (int x = 0; x < pixels.width; ++x) row[x] = 0xFF000000u | *source++;
  }
  return image;
}

// A chart made of parts that the writer stores once and draws again for
// everybody: the chart of nobody of the person's sex, the triple critical
// marker on a cell, and each rhythm at each of its phases, all that differs
// between people born before the month. A thousand people then cost the
// writer a few dozen images to compress rather than a thousand, where
// nearly all of its time went. Every part covers the whole chart, undrawn
// pixels transparent: an image with a mask that starts or ends elsewhere
// is not drawn back on whole dots. The parts are put together in memory
// and checked against the person's own chart first; a chart they do not
// make is stored whole.
class ChartParts {
 public:
  ChartParts(PanelPictures& pictures, const MonthSheet& sheet)
      : pictures_(pictures), start_(MonthWindowStart(sheet.year, sheet.month)), marker_(pictures.TripleMarker()) {}

  // The chart at (x, y) of the sheet.
  void Draw(QPainter& painter, int x, int y, int32_t birth, uint16_t sex) {
    const QRect place = Place(x, y, kChartWidth, kChartHeight);
    platform::Pixels chart = pictures_.Chart(birth, sex);
    const BirthPlacement placement = PlaceBirth(start_, birth);
    if (placement.kind != BirthPlacement::kBornInside) {
      const Part& ground = GroundOf(sex);
      std::vector<const Part*> parts{&ground};
      const TripleCriticalCells marked = MarkedTripleCritical(placement);
      for (int i = 0; i < marked.count; ++i) parts.push_back(&MarkerOn(static_cast<int>(marked.cells[i])));
      if (placement.kind == BirthPlacement::kBornBefore)
        for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm)
          parts.push_back(&RhythmAt(rhythm, Phase(placement.elapsed, static_cast<Rhythm>(rhythm))));
      if (Makes(parts, chart)) {
        for (const Part* part : parts) painter.drawImage(place, part->image);
        return;
      }
    }
    painter.drawImage(place, ImageOf(chart));
  }

 private:
  struct Part {
    QImage image;
    std::vector<std::pair<size_t, uint32_t>> drawn;  // index in the chart, pixel
    std::vector<uint32_t> whole;                     // instead, when every pixel is drawn
  };

  // Pixels of the chart's size, kUndrawn where the part is transparent. The
  // image indexes the part's few colours, a quarter of the memory of one of
  // 32-bit pixels; the writer stores the same samples either way.
  static Part MakePart(const platform::Pixels& pixels) {
    Part part;
    part.image = QImage(kChartWidth, kChartHeight, QImage::Format_Indexed8);
    part.image.fill(0);
    QList<QRgb> colours{0u};  // transparent
    std::map<uint32_t, int> indexes;
    for (size_t i = 0; i < pixels.rows.size(); ++i) {
      const uint32_t pixel = pixels.rows[i];
      if (pixel == kUndrawn) continue;
      part.drawn.emplace_back(i, pixel);
      auto [found, added] = indexes.emplace(pixel, static_cast<int>(colours.size()));
      if (added) colours.push_back(0xFF000000u | pixel);
      if (colours.size() > 256) return Part{};  // then no chart matches it
      part.image.scanLine(static_cast<int>(i / kChartWidth))[i % kChartWidth] = static_cast<uchar>(found->second);
    }
    part.image.setColorTable(colours);
    if (part.drawn.size() == pixels.rows.size()) part.drawn.clear(), part.whole = pixels.rows;
    return part;
  }

  static bool OfChartSize(const platform::Pixels& pixels) {
    return pixels.width == kChartWidth && pixels.height == kChartHeight;
  }

  const Part& Cached(std::map<int, Part>& parts, int key, const std::function<platform::Pixels()>& pixels) {
    auto found = parts.find(key);
    if (found != parts.end()) return found->second;
    const platform::Pixels made = pixels();
    return parts.emplace(key, OfChartSize(made) ? MakePart(made) : Part{}).first->second;
  }

  const Part& GroundOf(uint16_t sex) {
    return Cached(grounds_, sex, [&] { return pictures_.Chart(0, sex); });
  }

  const Part& MarkerOn(int cell) {
    return Cached(markers_, cell, [&] {
      constexpr size_t kPixels = static_cast<size_t>(kChartWidth) * kChartHeight;
      platform::Pixels pixels{kChartWidth, kChartHeight, std::vector<uint32_t>(kPixels, kUndrawn)};
      const int left = kCellWidth * cell;
      auto at = [](int x, int y, int width) { return static_cast<size_t>(y) * static_cast<size_t>(width) + x; };
      for (int y = 0; y < std::min(marker_.height, kChartHeight); ++y)
        for (int x = 0; x < marker_.width && left + x < kChartWidth; ++x)
          pixels.rows[at(left + x, y, kChartWidth)] = marker_.rows[at(x, y, marker_.width)];
      return pixels;
    });
  }

  const Part& RhythmAt(int rhythm, int phase) {
    return Cached(rhythms_, rhythm * 100 + phase, [&] { return pictures_.RhythmFromPhase(rhythm, phase); });
  }

  bool Makes(const std::vector<const Part*>& parts, const platform::Pixels& chart) {
    if (!OfChartSize(chart)) return false;
    if (parts.empty() || parts.front()->whole.empty()) made_.assign(chart.rows.size(), kUndrawn);
    for (const Part* part : parts) {
      if (!part->whole.empty()) made_ = part->whole;
      for (const auto& [index, pixel] : part->drawn) made_[index] = pixel;
    }
    return made_ == chart.rows;
  }

  PanelPictures& pictures_;
  const int32_t start_;
  const platform::Pixels marker_;
  std::map<int, Part> grounds_, markers_, rhythms_;
  std::vector<uint32_t> made_;
};

class SheetPainter {
 public:
  SheetPainter(QPainter& painter, const MonthSheet& sheet, const Paper& paper, PanelPictures& pictures)
      : painter_(painter),
        sheet_(sheet),
        paper_(paper),
        left_(PanelLeft(paper)),
        right_(paper.width - PanelLeft(paper)),
        pictures_(pictures),
        charts_(pictures, sheet) {
    pictures_.ShowMonth(sheet.year, sheet.month, sheet.today);
    dateBar_ = ImageOf(pictures_.DateBar());
    for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm) legend_[rhythm] = ImageOf(pictures_.LegendLine(rhythm + 1));
  }

  // The sheet's index less page.first is the slot, so the blocks of every page start again at the
  // top.
  void Page(const SheetPage& page, size_t number, size_t count) {
    Heading(number, count);
    for (size_t i = page.first; i < page.last; ++i) Block(sheet_.people[i], BlockTop(static_cast<int>(i - page.first)));
    Foot(page, FootTop(paper_, page));
  }

 private:
  static QFont FontOf(double points) {
    QFont font(kFontFamily);
    font.setPointSizeF(points);
    return font;
  }

  void WriteText(int x, int y, int width, int height, double points, const QString& text, int flags) {
    painter_.setFont(FontOf(points));
    painter_.drawText(Place(x, y, width, height), flags | Qt::TextSingleLine, text);
  }
  void Write(int x, int y, int width, int height, double points, const std::string& text, int flags) {
    WriteText(x, y, width, height, points, Text(text), flags);
  }

  // The page number keeps its place at the right: a heading too long for
  // the rest of the line ends in an ellipsis before it.
  void Heading(size_t number, size_t count) {
    constexpr double kHeadingPoints = 15, kNumberPoints = 9;
    constexpr int kGap = 12;
    const int width = right_ - left_;
    const QString pageNumber = Text(std::to_string(number) + " / " + std::to_string(count));
    const int numberWidth = QFontMetrics(FontOf(kNumberPoints), painter_.device()).horizontalAdvance(pageNumber);
    const int room = width * kUnitsPerPixel - numberWidth - kGap * kUnitsPerPixel;
    const QString heading =
        QFontMetrics(FontOf(kHeadingPoints), painter_.device()).elidedText(Text(sheet_.heading), Qt::ElideRight, room);
    WriteText(left_, kMargin, width, kHeadingHeight - 8, kHeadingPoints, heading, Qt::AlignLeft | Qt::AlignVCenter);
    WriteText(left_, kMargin, width, kHeadingHeight - 8, kNumberPoints, pageNumber, Qt::AlignRight | Qt::AlignVCenter);
  }

  void Block(const SheetPerson& person, int top) {
    const int width = right_ - left_;
    QFont font(kFontFamily);
    font.setPointSizeF(11);
    painter_.setFont(font);
    QRect line = Place(left_, top, width, kNameLineHeight);
    QRect nameBox;
    painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Text(person.name), &nameBox);
    font.setPointSizeF(9);
    painter_.setFont(font);
    line.setLeft(nameBox.right() + 12 * kUnitsPerPixel);
    painter_.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Text(person.details));
    const int chartTop = top + kNameLineHeight;
    charts_.Draw(painter_, left_, chartTop, person.birth, person.sex);
    painter_.drawImage(Place(left_, chartTop + kChartHeight, kPanelWidth, kDateBarHeight), dateBar_);
  }

  // The rows drawn here must add up to the foot height that the layout reserves: the legend, one
  // line of heading, then one line for each entry.
  void Foot(const SheetPage& page, int top) {
    int x = left_;
    for (int rhythm = 0; rhythm < kRhythmCount; ++rhythm) {
      const QImage& line = legend_[rhythm];
      painter_.drawImage(Place(x, top + 4, line.width(), line.height()), line);
      Write(x + line.width() + 6, top + 4, 100, line.height(), 9, kRhythmJapaneseNames[rhythm],
            Qt::AlignLeft | Qt::AlignVCenter);
      // The step covers the 6 pixels of gap, the 100 of the name's box and 4 before the next
      // sample.
      x += line.width() + 110;
    }
    int y = top + kLegendHeight;
    const int width = right_ - left_;
    if (page.footLines.empty()) {
      Write(left_, y, width, kFootLineHeight, 9, "今月のトリプルクリティカル日（グラフの桃色の日）: なし",
            Qt::AlignLeft | Qt::AlignVCenter);
      return;
    }
    Write(left_, y, width, kFootLineHeight, 9, "今月のトリプルクリティカル日（グラフの桃色の日）",
          Qt::AlignLeft | Qt::AlignVCenter);
    // y moves before each text, below the heading line: two entries stand at top + 43 and top +
    // 58.
    for (const std::string& text : page.footLines) {
      y += kFootLineHeight;
      Write(left_ + 12, y, width - 12, kFootLineHeight, 9, text, Qt::AlignLeft | Qt::AlignVCenter);
    }
  }

  QPainter& painter_;
  const MonthSheet& sheet_;
  const Paper& paper_;
  const int left_, right_;
  PanelPictures& pictures_;
  ChartParts charts_;
  QImage dateBar_;
  QImage legend_[kRhythmCount];
};

}  // namespace

std::string SheetPdf(const MonthSheet& sheet, const std::vector<SheetPage>& pages, const Paper& paper,
                     PanelPictures& pictures) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  if (!buffer.open(QIODevice::WriteOnly)) return "";
  // The writer only ever meets an open buffer, which no full disk or
  // missing folder can make it fail to begin on.
  QPdfWriter writer(&buffer);
  writer.setResolution(kDeviceResolution);
  writer.setPageLayout(QPageLayout(QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter),
                                   QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  writer.setTitle(Text(sheet.heading));
  writer.setCreator("kavo-cli");
  QPainter painter;
  if (!painter.begin(&writer)) return "";
  // The images are stored as they are, never as JPEG.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  SheetPainter sheetPainter(painter, sheet, paper, pictures);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) writer.newPage();
    sheetPainter.Page(pages[i], i + 1, pages.size());
  }
  if (!painter.end()) return "";
  return pdf.toStdString();
}

}  // namespace kavo::cli
