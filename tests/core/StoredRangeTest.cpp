// Values of a damaged store outside their range are held to it at start-up, with one line each.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "CoreWorld.h"
#include "core/ExecManager.h"
#include "core/TimeManager.h"
#include "core/gameManager.h"

namespace {

constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

class StoredRange : public CoreWorld {
 protected:
  void SetUp() override { Add<TimeManager>("TimeManager"); }

  // A fresh start of the app on a store that `store` filled.
  void Reopen(const std::function<void()>& store) {
    Restart();
    SetUp();
    log_.Clear();
    store();
  }
};

TEST_F(StoredRange, TheControllersMoneyAndStartCount) {
  struct Case {
    const char* key;
    int stored;
    int gameManager::*field;
    int restored;
  };
  const int moneyMax = gameManager::MONEYMAX;
  for (const Case& c : {Case{"money", kMin, &gameManager::money, 0},
                        Case{"money", kMax, &gameManager::money, moneyMax},
                        Case{"totalMoney", -1, &gameManager::totalMoney, 0},
                        Case{"totalMoney", kMax, &gameManager::totalMoney, moneyMax},
                        // The start count is the stored one plus this start.
                        Case{"reviewCount", kMin, &gameManager::reviewCount, 1},
                        Case{"reviewCount", kMax, &gameManager::reviewCount, kMax}}) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    Reopen([&] {
      for (const char* key : {"isBgm", "isSe", "isPush", "isReview"})
        store().SetString(key, "True");
      store().SetInt("Help", 1);
      store().SetInt(c.key, c.stored);
    });
    gameManager* gm = Add<gameManager>("gameManager");
    Run(1);
    EXPECT_EQ(gm->*c.field, c.restored);
    EXPECT_EQ(LinesAbout(c.key), 1);
  }
}

TEST_F(StoredRange, ATimedTaskKeepsCountingItsSpans) {
  const ExecManager::ExecInfo minuteLoop{.id = 0, .time = 60, .spanBase = 60, .isLoop = true};
  struct Case {
    const char* suffix;
    std::function<void(const std::string& key)> store;
    std::function<double(const ExecManager::ExecInfo&)> restored;
    double expected;
    std::vector<std::string> delivered;  // at the start, the record begun 90 s ago
  };
  auto text = [this](const char* value) {
    return [this, value](const std::string& key) { store().SetString(key, value); };
  };
  auto number = [this](int value) {
    return [this, value](const std::string& key) { store().SetInt(key, value); };
  };
  using Info = ExecManager::ExecInfo;
  const double calendar =
      static_cast<double>(engine::ToTicks({9999, 12, 31, 23, 59, 59}) / kSecond);
  const std::vector<std::string> oneSpan{"ExecFromLoad"};
  for (const Case& c : {
           Case{"ID", number(99), [](const Info& i) { return i.id; }, 9, oneSpan},
           Case{"ID", number(kMin), [](const Info& i) { return i.id; }, 0, oneSpan},
           // Spans delivered can never be fewer than none, nor more than the task's length holds.
           Case{"COUNT", number(kMin), [](const Info& i) { return i.count; }, 0, oneSpan},
           Case{"COUNT", number(kMax), [](const Info& i) { return i.count; }, 1, {}},
           Case{"TIME", text("nan"), [](const Info& i) { return i.time; }, 0, oneSpan},
           Case{"TIME", text("-inf"), [](const Info& i) { return i.time; }, 0, oneSpan},
           Case{"SPANBASE", text("nan"), [](const Info& i) { return i.spanBase; }, 0, {}},
           Case{"SPANBASE", text("1e308"), [](const Info& i) { return i.spanBase; }, calendar, {}},
           // A start before the calendar is no start (as tick 0): the task counts from now.
           Case{"STARTTIME",
                text("-9223372036854775808"),
                [](const Info& i) { return static_cast<double>(i.startTime); },
                static_cast<double>(engine::ToTicks({2026, 1, 5, 9, 0, 0})),
                {}},
       }) {
    SCOPED_TRACE(c.suffix);
    Reopen([&] {
      for (const char* s : {"TIME", "SPANBASE"})
        store().SetString(std::string("testExec") + s, "60");
      for (const char* s : {"ID", "COST", "LEVEL", "COUNT"})
        store().SetInt(std::string("testExec") + s, 0);
      store().SetString("testExecSTARTTIME", std::to_string(Now() - 90 * kSecond));
      store().SetString("testExecISFINISH", "False");
      store().SetString("testExecISLOOP", "True");
      c.store(std::string("testExec") + c.suffix);
    });
    // The target takes many spans in one message, so a count run wild shows at once.
    MessageLog* target = Add<MessageLog>("target", [](MessageLog& m) {
      m.plain = {ExecManager::kExec, ExecManager::kExecFromLoad};
      m.numbers = {ExecManager::kExecMany, ExecManager::kExecFromLoadMany};
    });
    ExecManager* task = Add<ExecManager>("testExec", [&](ExecManager& e) {
      e.execInfoList[0] = minuteLoop;
      e.execObject = target->gameObject();
    });
    task->Load();
    EXPECT_EQ(c.restored(task->Now()), c.expected);
    EXPECT_EQ(target->received, c.delivered);
    EXPECT_EQ(LinesAbout(std::string("testExec") + c.suffix), 1);
  }
}

}  // namespace
