#include "People.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

double lightness(const Rgb& c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

// The introduction shows the couple on the diner's opening day: neither may look as old as
// the grandmother does in the game, with grey hair and smile lines.
TEST(People, TheCoupleOnTheOpeningDayIsYoungUnlikeTheirLaterSelves) {
  const people::Person* couple[] = {&people::youngGrandmother(), &people::youngGrandfather()};
  for (const people::Person* young : couple) {
    SCOPED_TRACE(young->role);
    EXPECT_FALSE(young->look.wrinkles);
    EXPECT_FALSE(young->look.glasses);
    EXPECT_FALSE(young->look.mustache);
    EXPECT_NE(young->look.hairStyle, Hair::BaldRim);
    EXPECT_LT(lightness(young->look.hair), 0.3);
  }
  EXPECT_GT(lightness(people::grandmother().look.hair), 0.6);
  EXPECT_GT(lightness(people::grandfather().look.hair), 0.6);
}

}  // namespace
}  // namespace artgen
