/*
 * Checks the calendar arithmetic under the game's clocks and the simulated clock that the world
 * fixtures run on. Dates go through ToTicks and back through FromTicks, and ISO text is parsed
 * into the same DateTime, so expected values can be written as plain dates. The last two tests
 * drive SimulatedWallClock by hand and watch it at both ends of the calendar, where LogCapture
 * counts what it reports.
 */
#include "engine/WallClock.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "LogCapture.h"

namespace engine {
namespace {

TEST(WallClockTest, TicksCountHundredNanosecondsFromTheFirstDayOfYearOne) {
  EXPECT_EQ(ToTicks({1, 1, 1, 0, 0, 0}), 0);
  // 739620 days and 9 hours after the start of year 1: 63903200400 seconds, times ten million
  // ticks.
  EXPECT_EQ(ToTicks({2026, 1, 5, 9, 0, 0}), 639032004000000000);
  EXPECT_EQ(ToTicks({2026, 1, 5, 9, 0, 1}) - ToTicks({2026, 1, 5, 9, 0, 0}), kTicksPerSecond);
}

TEST(WallClockTest, DatesSurviveTheRoundTripThroughTicks) {
  // Leap days of 2024 and 2000, the day after February in 1900 (not a leap year), year ends and
  // both ends of the calendar.
  const DateTime dates[] = {
      {1, 1, 1, 0, 0, 0},         {2026, 1, 5, 9, 0, 0},      {2024, 2, 29, 23, 59, 59},
      {2000, 2, 29, 12, 0, 0},    {1900, 3, 1, 0, 0, 0},      {1999, 12, 31, 23, 59, 59},
      {2025, 12, 31, 23, 59, 59}, {9999, 12, 31, 23, 59, 59},
  };
  for (const DateTime& d : dates) {
    SCOPED_TRACE(FormatIsoDateTime(d));
    EXPECT_EQ(FromTicks(ToTicks(d)), d);
    // A part of a second is not a second.
    EXPECT_EQ(FromTicks(ToTicks(d) + kTicksPerSecond - 1), d);
  }
}

TEST(WallClockTest, DayOfWeekRunsFromMonday) {
  // 5 to 11 January 2026 run from Monday to Sunday, so day - 5 gives 0 to 6; the second check
  // shows that the day holds until its last second.
  for (int day = 5; day <= 11; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(DayOfWeek(ToTicks({2026, 1, day, 0, 0, 0})), day - 5);
    EXPECT_EQ(DayOfWeek(ToTicks({2026, 1, day, 23, 59, 59})), day - 5);
  }
  EXPECT_EQ(DayOfWeek(0), 0);                                 // 0001-01-01 was a Monday
  EXPECT_EQ(DayOfWeek(ToTicks({2024, 2, 29, 12, 0, 0})), 3);  // a Thursday
}

TEST(WallClockTest, IsoDatesAreParsedAndBadOnesRejected) {
  EXPECT_EQ(ParseIsoDateTime("2026-01-05T09:00:00"), (DateTime{2026, 1, 5, 9, 0, 0}));
  EXPECT_EQ(ParseIsoDateTime("2024-02-29T23:59:59"), (DateTime{2024, 2, 29, 23, 59, 59}));
  EXPECT_EQ(FormatIsoDateTime({2026, 1, 5, 9, 0, 0}), "2026-01-05T09:00:00");
  // Fields out of range, wrong separators or widths, and signs or blanks inside a field, which a
  // lenient number reader would accept.
  for (const char* bad : {
           "2026-02-29T00:00:00", "1900-02-29T00:00:00",  "2026-04-31T00:00:00",
           "2026-13-01T00:00:00", "2026-00-10T00:00:00",  "2026-01-00T00:00:00",
           "2026-01-05T24:00:00", "2026-01-05T09:60:00",  "2026-01-05T09:00:60",
           "0000-01-01T00:00:00", "2026-01-05 09:00:00",  "2026-1-5T9:00:00",
           "2026-01-05T09:00",    "2026-01-05T09:00:00Z", "",
           "2026-01-05T09:00:-1", "2026-01-05T-9:00:00",  "2026-01-05T09:00:+1",
           "2026-01- 5T09:00:00", "+026-01-05T09:00:00",
       }) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ParseIsoDateTime(bad), std::nullopt);
  }
}

TEST(WallClockTest, SimulatedClockMovesOnlyWhenTold) {
  SimulatedWallClock clock(ToTicks({2026, 1, 5, 9, 0, 0}));
  EXPECT_EQ(clock.Now(), clock.Now());
  clock.AdvanceSeconds(1.5);
  EXPECT_EQ(clock.Now(), ToTicks({2026, 1, 5, 9, 0, 1}) + kTicksPerSecond / 2);
  clock.AdvanceSeconds(-86400);
  // The half second from the first advance is still there, but FromTicks drops it.
  EXPECT_EQ(FromTicks(clock.Now()), (DateTime{2026, 1, 4, 9, 0, 1}));
  clock.Set(ToTicks({2027, 3, 1, 0, 0, 0}));
  EXPECT_EQ(FromTicks(clock.Now()), (DateTime{2027, 3, 1, 0, 0, 0}));
}

// Saved dates are written with four-digit years, so no clock may leave the calendar.
TEST(WallClockTest, SimulatedClockStopsAtTheEndsOfTheCalendar) {
  EXPECT_EQ(ToTicks({9999, 12, 31, 23, 59, 59}) + kTicksPerSecond - 1, kLastTick);
  const double kForever = std::numeric_limits<double>::infinity();
  // The first case is about 8.6e25 ticks, far beyond a 64-bit count, so the limit has to apply
  // before the conversion to Ticks. The third goes back 10000 years of 366 days, past year 1.
  struct Case {
    double seconds;
    Ticks end;
  };
  for (const Case& c : {Case{99999999999999.0 * 86400, kLastTick}, Case{kForever, kLastTick},
                        Case{-86400.0 * 366 * 10000, kFirstTick}, Case{-kForever, kFirstTick}}) {
    SCOPED_TRACE(c.seconds);
    SimulatedWallClock clock(ToTicks({2026, 1, 5, 9, 0, 0}));
    LogCapture log;
    clock.AdvanceSeconds(c.seconds);
    EXPECT_EQ(clock.Now(), c.end);
    clock.AdvanceSeconds(c.seconds);
    EXPECT_EQ(clock.Now(), c.end);
    ASSERT_EQ(log.Lines().size(), 1u) << "a line when the clock reaches an end, none while there";
    EXPECT_NE(log.Lines()[0].find(FormatIsoDateTime(FromTicks(c.end))), std::string::npos)
        << log.Lines()[0];
  }
  SimulatedWallClock clock(std::numeric_limits<Ticks>::max());
  EXPECT_EQ(clock.Now(), kLastTick);
  clock.AdvanceSeconds(-1);
  EXPECT_EQ(clock.Now(), kLastTick - kTicksPerSecond)
      << "from the end the clock goes back as usual";
  // NaN compares false with both limits, so a clamp alone would let it through.
  clock.AdvanceSeconds(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(clock.Now(), kLastTick - kTicksPerSecond) << "no number, no move";
  clock.Set(-1);
  EXPECT_EQ(clock.Now(), kFirstTick);
}

}  // namespace
}  // namespace engine
