#include "Layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "Sheets.h"

namespace artgen {
namespace {

TEST(SceneLayout, SeatsMeetTheWalkingRoutes) {
  // The entering walk ends at a fixed point for places 0..7 and then sits down on the seat;
  // the seats are drawn where the walk ends, so the customer does not jump.
  struct Case {
    int place;
    double x, y;
  };
  for (const Case& c : {Case{0, -219, 147}, Case{1, -96, 69}, Case{2, -90, 194}, Case{3, 32, 115},
                        Case{4, 9, 231}, Case{5, 125, 152}, Case{7, -189, 31}}) {
    SCOPED_TRACE(c.place);
    const layout::Point seat = layout::seatCentre(c.place);
    EXPECT_LT(std::hypot(seat.x - c.x, seat.y - c.y), 6.0);
  }
}

TEST(SceneLayout, EverythingPlayableIsBetweenTheBars) {
  const double top = layout::kCanvasHeight / 2 - layout::kTopBarHeight;
  const double bottom = -layout::kCanvasHeight / 2 + layout::kMenuBarHeight;
  for (const layout::Anchor& a : layout::anchors()) {
    SCOPED_TRACE(a.name);
    EXPECT_LT(a.at.y, top);
    EXPECT_GT(a.at.y, bottom);
    EXPECT_LE(std::abs(a.at.x), layout::kCanvasWidth / 2);
  }
}

TEST(SceneLayout, FloorProjectionRoundTripsToPixels) {
  const layout::Point corner = layout::floorToCanvas(0, 0);
  const layout::Point px = layout::canvasToPixel(corner, {0, 0}, 640, 1136);
  EXPECT_DOUBLE_EQ(px.x, corner.x + 320);
  EXPECT_DOUBLE_EQ(px.y, 568 - corner.y);
  // Walking away from the entrance wall goes down-left, away from the kitchen down-right.
  const layout::Point a = layout::floorToCanvas(100, 0), b = layout::floorToCanvas(0, 100);
  EXPECT_LT(a.x, corner.x);
  EXPECT_LT(a.y, corner.y);
  EXPECT_GT(b.x, corner.x);
  EXPECT_LT(b.y, corner.y);
}

TEST(Sheets, ReadsColumnsAfterCommentsAndSkipsBlankLines) {
  const std::string path = testing::TempDir() + "/sheet.tsv";
  {
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs("# a comment\nID\tNAME\tTYPE\n0\tおにぎり\tごはん\n\n1\t緑茶\t飲み物\n", f);
    std::fclose(f);
  }
  const Sheet sheet = readSheet(path);
  ASSERT_EQ(sheet.rows.size(), 2u);
  EXPECT_EQ(sheet.cell(0, "NAME"), "おにぎり");
  EXPECT_EQ(sheet.cell(1, "TYPE"), "飲み物");
  EXPECT_EQ(sheet.cell(1, "MISSING"), "");
  EXPECT_TRUE(readSheet(path + ".absent").rows.empty());
}

}  // namespace
}  // namespace artgen
