// The GDI handle table: stock objects, selection, deletion rules and the
// BITMAP record.
#include <gtest/gtest.h>

#include <set>

#include "tests/support/canvas.h"

namespace {

TEST(StockObjects, KnownIndicesGiveDistinctHandlesAndOthersNone) {
  std::set<HGDIOBJ> handles;
  for (int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN,
                    NULL_PEN, SYSTEM_FONT}) {
    HGDIOBJ handle = GetStockObject(index);
    EXPECT_NE(handle, 0) << index;
    handles.insert(handle);
  }
  // The set drops duplicates, so a size of 10 proves that no two indices share a handle.
  EXPECT_EQ(handles.size(), 10u);
  // The unknown indices include ones right beside known ones, so a mere range check would not
  // pass.
  for (int index : {-1, 9, 12, 14, 99}) EXPECT_EQ(GetStockObject(index), 0) << index;
}

TEST(StockObjects, DeletingOneSucceedsAndKeepsIt) {
  HGDIOBJ pen = GetStockObject(BLACK_PEN);
  EXPECT_TRUE(DeleteObject(pen));
  HDC dc = CreateCompatibleDC(0);
  // The new context still holds the black pen as its default and hands it back, which shows that
  // the deletion above left it in place.
  EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_PEN)), pen);
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(NULL_PEN));
  DeleteDC(dc);
}

// Pen, brush and font are kept in separate slots: selecting the brush returns the white brush and
// leaves the pen alone.
TEST(Selection, ANewContextHoldsTheDefaultsAndSelectingGivesThePreviousOfThatKind) {
  HDC dc = CreateCompatibleDC(0);
  HPEN pen = CreatePen(PS_DASH, 0, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
  EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(dc, GetStockObject(SYSTEM_FONT)), GetStockObject(SYSTEM_FONT));
  // The defaults go back in first, because a selected pen or brush cannot be deleted.
  EXPECT_EQ(SelectObject(dc, GetStockObject(BLACK_PEN)), pen);
  EXPECT_EQ(SelectObject(dc, GetStockObject(WHITE_BRUSH)), brush);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
  DeleteDC(dc);
}

TEST(Selection, ASelectedObjectCannotBeDeletedUntilReleased) {
  HDC dc = CreateCompatibleDC(0);
  HPEN pen = CreatePen(PS_SOLID, 0, 0);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
  // The previous handles are kept so that selecting them again releases the new objects.
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  EXPECT_FALSE(DeleteObject(pen));
  EXPECT_FALSE(DeleteObject(bitmap));
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBitmap);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_FALSE(DeleteObject(pen)) << "a handle is gone once deleted";
  DeleteDC(dc);
}

// The bitmap is still selected when its context goes, so DeleteDC has to end the selection;
// otherwise the bitmap could not be deleted afterwards.
TEST(Selection, DeletingAContextReleasesWhatItHeld) {
  HDC dc = CreateCompatibleDC(0);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
  SelectObject(dc, bitmap);
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(Selection, ABitmapSitsInOneMemoryContextAtATime) {
  HDC first = CreateCompatibleDC(0), second = CreateCompatibleDC(0);
  HBITMAP bitmap = CreateCompatibleBitmap(first, 2, 2);
  ASSERT_NE(SelectObject(first, bitmap), 0);
  // The refusal depends on the first context still holding the bitmap. The same call succeeds once
  // that context is deleted.
  EXPECT_EQ(SelectObject(second, bitmap), 0);
  DeleteDC(first);
  EXPECT_NE(SelectObject(second, bitmap), 0);
  DeleteDC(second);
  DeleteObject(bitmap);
}

// Handles share one type here, so the compiler accepts a pen where a context belongs and the calls
// must check the kind themselves. Each reports failure by its own zero value.
TEST(Handles, AHandleOfTheWrongKindDoesNothing) {
  HDC dc = CreateCompatibleDC(0);
  HDC other = CreateCompatibleDC(0);
  HPEN pen = CreatePen(PS_SOLID, 0, 0);
  EXPECT_EQ(SelectObject(dc, other), 0);
  EXPECT_EQ(SelectObject(pen, pen), 0);
  EXPECT_FALSE(DeleteObject(dc));
  EXPECT_FALSE(DeleteDC(pen));
  EXPECT_FALSE(LineTo(pen, 1, 1));
  BITMAP record{};
  EXPECT_EQ(GetObject(pen, sizeof record, &record), 0);
  // Here the handle is right and the mode is not: only transparent (1) and opaque (2) exist.
  EXPECT_EQ(SetBkMode(dc, 3), 0);
  DeleteObject(pen);
  DeleteDC(other);
  DeleteDC(dc);
}

// Widths 0 and 1 both give a pen one pixel wide; a wider pen or another style gives no handle.
TEST(Handles, PensAreOnePixelWideInTheFourStyles) {
  for (int style : {PS_SOLID, PS_DASH, PS_DOT, PS_NULL}) {
    HPEN pen = CreatePen(style, 1, 0);
    EXPECT_NE(pen, 0) << style;
    DeleteObject(pen);
  }
  EXPECT_EQ(CreatePen(PS_SOLID, 2, 0), 0);
  EXPECT_EQ(CreatePen(3, 0, 0), 0);  // PS_DASHDOT
}

TEST(Bitmaps, CompatibleBitmapIsBlackAndDescribedByItsRecord) {
  HBITMAP bitmap = CreateCompatibleBitmap(0, 7, 3);
  ASSERT_NE(bitmap, 0);
  BITMAP record{};
  EXPECT_EQ(GetObject(bitmap, sizeof record, &record), static_cast<int>(sizeof record));
  EXPECT_EQ(record.bmWidth, 7);
  EXPECT_EQ(record.bmHeight, 3);
  // Seven pixels of 32 bits take 28 bytes a row.
  EXPECT_EQ(record.bmWidthBytes, 28);
  EXPECT_EQ(record.bmBitsPixel, 32);
  EXPECT_EQ(record.bmBits, nullptr);
  // The record gives no pointer to the bits, so the pixels are read from the surface in the handle
  // table.
  const auto* pixels = platform::FindGdi<platform::Surface>(bitmap);
  for (uint32_t pixel : pixels->pixels) EXPECT_EQ(pixel, 0u);
  BITMAP partial{};
  // A short buffer receives just the bytes asked for. Four bytes reach to the end of bmWidth, so
  // bmHeight keeps the zero it was initialised with.
  EXPECT_EQ(GetObject(bitmap, 4, &partial), 4);
  EXPECT_EQ(partial.bmWidth, 7);
  EXPECT_EQ(partial.bmHeight, 0);
  DeleteObject(bitmap);
}

TEST(Bitmaps, SizesOutsideOneTo4096AreRefused) {
  EXPECT_EQ(CreateCompatibleBitmap(0, 0, 5), 0);
  EXPECT_EQ(CreateCompatibleBitmap(0, 5, -1), 0);
  EXPECT_EQ(CreateCompatibleBitmap(0, 4097, 1), 0);
  // The limit itself is still allowed; 4097 above is the first size refused.
  HBITMAP largest = CreateCompatibleBitmap(0, 4096, 1);
  EXPECT_NE(largest, 0);
  DeleteObject(largest);
}

}  // namespace
