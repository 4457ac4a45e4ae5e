#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Local wall-clock time in ticks: 100 ns units since 0001-01-01 00:00 local time.
using Ticks = int64_t;
constexpr Ticks kTicksPerSecond = 10'000'000;
// The calendar every clock keeps to: 0001-01-01 00:00:00 to the last tick of 9999-12-31
// 23:59:59, so that every time has a four-digit year (saved dates are read back).
constexpr Ticks kFirstTick = 0;
constexpr Ticks kLastTick = 3'155'378'975'999'999'999;

struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

Ticks ToTicks(const DateTime& dt);
DateTime FromTicks(Ticks ticks);
// Day of the week of a tick count: 0 = Monday .. 6 = Sunday.
int DayOfWeek(Ticks ticks);
// "YYYY-MM-DDTHH:MM:SS", validated (month, day of month, hours...).
std::optional<DateTime> ParseIsoDateTime(std::string_view text);
std::string FormatIsoDateTime(const DateTime& dt);

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual Ticks Now() const = 0;
};

// The device's clock, in local time (the system clock's own range, 1677 to 2262, lies inside
// the calendar).
class SystemWallClock : public WallClock {
 public:
  Ticks Now() const override;
};

// A clock that moves only when told to (tests, the scenario runner, screenshots). Told to go
// past either end of the calendar, it stops at that end (with one log line).
class SimulatedWallClock : public WallClock {
 public:
  explicit SimulatedWallClock(Ticks start) { Set(start); }
  Ticks Now() const override { return now_; }
  void Set(Ticks now);
  // Fractions of a tick are carried, so thirty frames of 1/30 s make exactly one second.
  void AdvanceSeconds(double seconds);

 private:
  void StopAt(Ticks end);
  Ticks now_ = kFirstTick;
  double carry_ = 0;
};

}  // namespace engine
