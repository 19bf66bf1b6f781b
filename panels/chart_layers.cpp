#include "panels/chart_layers.h"

#include "panels/blit_bitmap.h"
#include "panels/rhythm_pens.h"
#include "state/app_state.h"

namespace kavo {
namespace {

constexpr Rhythm kRhythms[kRhythmCount] = {kPhysical, kEmotional, kIntellectual};
constexpr int kWindowPoints = 36;  // 35 cells need 36 points

COLORREF FrameColour(uint16_t sex) { return sex == 1 ? RGB(0, 255, 255) : RGB(255, 0, 255); }

void MarkCell(HDC dc, uint32_t cell) {
  BlitBitmap(dc, App().SharedBitmaps.triple, static_cast<int16_t>(kCellWidth * cell), 0, SRCCOPY);
}

// The points first..first+count-1 of a rhythm's curve, in the window origin
// the caller has set.
void DrawCurve(HDC dc, Rhythm rhythm, int first, int count) {
  POINT points[kWindowPoints];
  for (int i = 0; i < count; ++i) {
    const CurvePoint& point = CurvePoints[rhythm][first + i];
    points[i] = POINT{point.x, point.y};
  }
  Polyline(dc, points, count);
}

// The next triple critical day, or both days of the next pair, from cell 0
// on. Cell 34 always stays unmarked: a single day on it, a pair starting on
// it and the second day of a pair starting on cell 33 get no marker.
TripleCriticalCells NextTripleCriticalCells(uint32_t elapsed) {
  const uint16_t next = FindNextTripleCritical(elapsed);
  if (next < kLastCell) return TripleCriticalCells{1, {next, 0}};
  if (next < kPairFlag || next >= kPairFlag + kLastCell) return TripleCriticalCells{};
  const uint32_t first = next - kPairFlag;
  return first < kLastCell - 1 ? TripleCriticalCells{2, {first, first + 1}} : TripleCriticalCells{1, {first, 0}};
}

void MarkCells(HDC dc, const TripleCriticalCells& marked) {
  for (int i = 0; i < marked.count; ++i) MarkCell(dc, marked.cells[i]);
}

// The curves start on the birth cell, where every rhythm is at phase 0;
// all coloured curves first, then all shadows.
void DrawBornInside(HDC dc, int cell, const ChartPens& pens) {
  MarkCell(dc, static_cast<uint32_t>(cell));
  const int count = kWindowPoints - cell;
  SetWindowOrg(dc, -kCellWidth * cell, -kZeroRow);
  for (Rhythm rhythm : kRhythms) {
    SelectObject(dc, pens.rhythm[rhythm]);
    DrawCurve(dc, rhythm, 0, count);
  }
  SetWindowOrg(dc, -kCellWidth * cell, -(kZeroRow + 1));
  for (Rhythm rhythm : kRhythms) {
    SelectObject(dc, pens.shadow[rhythm]);
    DrawCurve(dc, rhythm, 0, count);
  }
}

void DrawBornBefore(HDC dc, uint32_t elapsed, const ChartPens& pens) {
  MarkCells(dc, NextTripleCriticalCells(elapsed));
  for (Rhythm rhythm : kRhythms) DrawRhythmFromPhase(dc, rhythm, Phase(elapsed, rhythm), pens);
}

}  // namespace

BirthPlacement PlaceBirth(int32_t start, int32_t birth) {
  if (birth == 0 || start <= 0) return BirthPlacement{};
  const auto first = static_cast<uint32_t>(start), born = static_cast<uint32_t>(birth);
  if (first > born) return BirthPlacement{BirthPlacement::kBornBefore, first - born, 0};
  const uint32_t cell = born - first;
  if (cell > kLastCell) return BirthPlacement{};
  return BirthPlacement{BirthPlacement::kBornInside, 0, static_cast<int>(cell)};
}

// The curve is the rhythm's table from its phase on, moved left by that
// many cells; its shadow follows it before the next rhythm is drawn.
void DrawRhythmFromPhase(HDC dc, Rhythm rhythm, int phase, const ChartPens& pens) {
  SelectObject(dc, pens.rhythm[rhythm]);
  SetWindowOrg(dc, kCellWidth * phase, -kZeroRow);
  DrawCurve(dc, rhythm, phase, kWindowPoints);
  SelectObject(dc, pens.shadow[rhythm]);
  SetWindowOrg(dc, kCellWidth * phase, -(kZeroRow + 1));
  DrawCurve(dc, rhythm, phase, kWindowPoints);
}

ChartPens CreateChartPens(uint16_t sex) {
  ChartPens pens{};
  pens.frame = sex == 1 || sex == 2 ? CreatePen(PS_SOLID, 0, FrameColour(sex)) : CreatePen(PS_NULL, 0, RGB(0, 0, 0));
  for (Rhythm rhythm : kRhythms) {
    pens.rhythm[rhythm] = CreatePen(kRhythmPenStyles[rhythm], 0, kRhythmPenColours[rhythm]);
    pens.shadow[rhythm] = CreatePen(kRhythmPenStyles[rhythm], 0, kShadowPenColour);
  }
  return pens;
}

void DeleteChartPens(const ChartPens& pens) {
  DeleteObject(pens.frame);
  for (Rhythm rhythm : kRhythms) {
    DeleteObject(pens.rhythm[rhythm]);
    DeleteObject(pens.shadow[rhythm]);
  }
}

TripleCriticalCells MarkedTripleCritical(const BirthPlacement& placement) {
  if (placement.kind == BirthPlacement::kBornInside)
    return TripleCriticalCells{1, {static_cast<uint32_t>(placement.birthCell), 0}};
  if (placement.kind == BirthPlacement::kBornBefore) return NextTripleCriticalCells(placement.elapsed);
  return TripleCriticalCells{};
}

void DrawPersonLayers(HDC dc, const BirthPlacement& placement, const ChartPens& pens) {
  if (placement.kind == BirthPlacement::kBornInside) DrawBornInside(dc, placement.birthCell, pens);
  if (placement.kind == BirthPlacement::kBornBefore) DrawBornBefore(dc, placement.elapsed, pens);
}

}  // namespace kavo
