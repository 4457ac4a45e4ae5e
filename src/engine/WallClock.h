#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Local wall-clock time in ticks: 100 ns units since 0001-01-01 00:00 local time.
using Ticks = int64_t;
constexpr Ticks kTicksPerSecond = 10'000'000;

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

// The device's clock, in local time.
class SystemWallClock : public WallClock {
 public:
  Ticks Now() const override;
};

// A clock that moves only when told to (tests, the scenario runner, screenshots).
class SimulatedWallClock : public WallClock {
 public:
  explicit SimulatedWallClock(Ticks start) : now_(start) {}
  Ticks Now() const override { return now_; }
  void Set(Ticks now) { now_ = now; }
  // Fractions of a tick are carried, so thirty frames of 1/30 s make exactly one second.
  void AdvanceSeconds(double seconds);

 private:
  Ticks now_;
  double carry_ = 0;
};

}  // namespace engine
