/*
 * Converts between calendar dates and 100 ns ticks, and builds the clocks on that. ToTicks and
 * FromTicks go through whole days since 0001-01-01 and share the leap-year helpers; the ISO
 * functions deal in DateTime alone. The simulated clock keeps a tick count and the fraction still
 * owed, and a move past either end of the calendar goes to StopAt. The system clock splits the
 * device's time into local fields and passes them through ToTicks.
 */
#include "engine/WallClock.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/Log.h"

namespace engine {
namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days from 0001-01-01 to the given date (proleptic Gregorian calendar).
int64_t DaysFromCivil(int y, int m, int d) {
  int64_t py = y - 1;
  // For 0005-01-01 four whole years have passed: 4 * 365 + 1 = 1461 days, the extra one being the
  // leap day of year 4.
  int64_t days = py * 365 + py / 4 - py / 100 + py / 400;
  for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
  return days + d - 1;
}

}  // namespace

Ticks ToTicks(const DateTime& dt) {
  int64_t days = DaysFromCivil(dt.year, dt.month, dt.day);
  int64_t secs = days * 86400 + dt.hour * 3600 + dt.minute * 60 + dt.second;
  return secs * kTicksPerSecond;
}

DateTime FromTicks(Ticks ticks) {
  int64_t secs = ticks / kTicksPerSecond;
  if (ticks < 0 && ticks % kTicksPerSecond != 0) --secs;
  int64_t days = secs / 86400;
  int64_t rem = secs % 86400;
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  DateTime dt;
  // Walk whole 400-year cycles, then years, then months.
  const int64_t kCycle = 146097;
  // 400 years hold 400 * 365 + 97 = 146097 days, after which the leap years repeat, so the year
  // loop below has at most 399 years to step through.
  int64_t cycles = days / kCycle;
  days -= cycles * kCycle;
  dt.year = static_cast<int>(1 + cycles * 400);
  while (days >= (IsLeap(dt.year) ? 366 : 365)) {
    days -= IsLeap(dt.year) ? 366 : 365;
    ++dt.year;
  }
  dt.month = 1;
  while (days >= DaysInMonth(dt.year, dt.month)) {
    days -= DaysInMonth(dt.year, dt.month);
    ++dt.month;
  }
  dt.day = static_cast<int>(days + 1);
  dt.hour = static_cast<int>(rem / 3600);
  dt.minute = static_cast<int>(rem % 3600 / 60);
  dt.second = static_cast<int>(rem % 60);
  return dt;
}

int DayOfWeek(Ticks ticks) {
  // 0001-01-01 was a Monday.
  int64_t days = ticks / kTicksPerSecond / 86400;
  return static_cast<int>(((days % 7) + 7) % 7);
}

std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
  DateTime dt;
  char tail = 0;
  std::string s(text);
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':')
    return std::nullopt;
  // Digits only between the separators: sscanf alone would take signs and blanks.
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18})
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
  if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &dt.year, &dt.month, &dt.day, &dt.hour,
                  &dt.minute, &dt.second, &tail) != 6)
    return std::nullopt;
  // The month test has to come before DaysInMonth, which indexes a twelve-entry table with it.
  // Hours, minutes and seconds need no lower bound: the digit check rules out a minus sign.
  if (dt.year < 1 || dt.month < 1 || dt.month > 12 || dt.day < 1 ||
      dt.day > DaysInMonth(dt.year, dt.month) || dt.hour > 23 || dt.minute > 59 || dt.second > 59)
    return std::nullopt;
  return dt;
}

std::string FormatIsoDateTime(const DateTime& dt) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", dt.year, dt.month, dt.day,
                dt.hour, dt.minute, dt.second);
  return buf;
}

void SimulatedWallClock::Set(Ticks now) {
  if (now > kLastTick || now < kFirstTick)
    StopAt(now > kLastTick ? kLastTick : kFirstTick);
  else
    now_ = now;
}

void SimulatedWallClock::AdvanceSeconds(double seconds) {
  // NaN would fail both bound comparisons, reach llround and stay in carry_ for good.
  if (std::isnan(seconds)) return;
  double ticks = seconds * kTicksPerSecond + carry_;
  // Compared before adding, as doubles, so that no move however long overflows.
  if (ticks >= static_cast<double>(kLastTick - now_)) {
    StopAt(kLastTick);
  } else if (ticks <= static_cast<double>(kFirstTick - now_)) {
    StopAt(kFirstTick);
  } else {
    auto whole = static_cast<Ticks>(std::llround(ticks));
    // Rounding to nearest can leave a negative carry: 1/30 s is 333333.33 ticks, so three steps
    // move 333333, 333334 and 333333, a million in all.
    carry_ = ticks - static_cast<double>(whole);
    // The double nearest a bound may lie a few ticks beyond it.
    now_ = std::clamp(now_ + whole, kFirstTick, kLastTick);
  }
}

void SimulatedWallClock::StopAt(Ticks end) {
  // Logs on arrival only; a clock already at this end stays quiet however often it is pushed.
  if (now_ != end)
    Log::Warning(std::string("wall clock: the calendar ") + (end == kLastTick ? "ends" : "begins") +
                 " at " + FormatIsoDateTime(FromTicks(end)) + "; the clock stops there");
  now_ = end;
  carry_ = 0;
}

Ticks SystemWallClock::Now() const {
  auto now = std::chrono::system_clock::now();
  auto since = now.time_since_epoch();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  DateTime dt{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
              local.tm_hour,        local.tm_min,     local.tm_sec};
  // The local fields hold whole seconds, so the rest comes from the time point itself: 123456789
  // ns / 100 gives 1234567 ticks.
  auto subSecond =
      std::chrono::duration_cast<std::chrono::nanoseconds>(since % std::chrono::seconds(1));
  return ToTicks(dt) + subSecond.count() / 100;
}

}  // namespace engine
