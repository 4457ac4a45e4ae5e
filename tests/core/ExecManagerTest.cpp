/*
 * Checks how a timed task turns elapsed wall-clock time into spans, counts them and reports them
 * to a target object by named messages. A task gets its record from its list when started or from
 * nine stored keys when loaded; later frames deliver the spans that end while it runs, and loading
 * delivers those missed while away. The fixture plants stored records with a chosen start time,
 * and the tests move the simulated clock by hand. Looping and one-shot records, live and restored,
 * treat leftover time differently, which is what most expected numbers here rest on.
 */
#include "core/ExecManager.h"

#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "CoreWorld.h"
#include "core/TimeManager.h"

namespace {

using Info = ExecManager::ExecInfo;

const Info kMinuteLoop{.id = 0, .time = 60, .spanBase = 60, .isLoop = true};
// Ten spans in all: 100 s of length divided into steps of 10 s.
const Info kOneShot{.id = 0, .time = 100, .spanBase = 10};

// Default stream formatting gives "3600" and "0.5", the short forms the saved keys use;
// std::to_string would add trailing zeros.
std::string Decimal(double v) {
  std::ostringstream text;
  text << v;
  return text.str();
}

class ExecManagerTest : public CoreWorld {
 protected:
  // Restart() builds an empty world without calling this, so tests that restart call SetUp() again
  // to get the time manager back.
  void SetUp() override { Add<TimeManager>("TimeManager"); }

  // The object the task reports to; with `batches` it also takes many spans in one message.
  MessageLog* Target(const std::string& name = "target", bool batches = false) {
    // The names registered here decide the form of delivery: a target that also handles the batch
    // names gets several spans as one number, while others get one message per span.
    return Add<MessageLog>(name, [batches](MessageLog& m) {
      m.plain = {ExecManager::kExec, ExecManager::kExecFromLoad};
      if (batches) m.numbers = {ExecManager::kExecMany, ExecManager::kExecFromLoadMany};
    });
  }
  // A task whose list entry 0 is `record`, reporting to `target` (none: no target).
  ExecManager* Task(const Info& record, MessageLog* target, const std::string& name = "testExec") {
    return Add<ExecManager>(name, [&](ExecManager& e) {
      e.execInfoList[0] = record;
      if (target) e.execObject = target->gameObject();
    });
  }
  // The nine keys as an earlier run of the game saved them.
  void Saved(const std::string& name, const Info& r, const std::string& startTime) {
    // Each key is the task's object name followed by a suffix, so the name given here must match
    // that of the task that loads it.
    store().SetInt(name + "ID", r.id);
    store().SetString(name + "TIME", Decimal(r.time));
    store().SetInt(name + "COST", r.cost);
    store().SetInt(name + "LEVEL", r.level);
    store().SetString(name + "SPANBASE", Decimal(r.spanBase));
    store().SetInt(name + "COUNT", r.count);
    store().SetString(name + "STARTTIME", startTime);
    store().SetString(name + "ISFINISH", r.isFinish ? "True" : "False");
    // Lower case here, while Save() is expected to write "True", so the tests load both spellings.
    store().SetString(name + "ISLOOP", r.isLoop ? "true" : "false");
  }
  // Counts back from the current clock, so call it after any change of time. A negative secondsAgo
  // puts the start in the future.
  void Saved(const Info& r, double secondsAgo, const std::string& name = "testExec") {
    Saved(name, r, std::to_string(Now() - static_cast<engine::Ticks>(secondsAgo * kSecond)));
  }
};

// 250 s would hold 25 spans of 10 s, but the task's length of 100 s allows 10. Three were already
// counted, so 7 are delivered and the task finishes, after which GetExecID() gives -1.
TEST_F(ExecManagerTest, ARestoredOneShotTaskDeliversOnlyTheSpansUpToItsLength) {
  Info record = kOneShot;
  record.count = 3;
  Saved(record, 250);
  MessageLog* target = Target();
  ExecManager* task = Task(kOneShot, target);
  task->Load();
  EXPECT_EQ(target->Count("ExecFromLoad"), 7);
  EXPECT_EQ(task->GetCount(), 10);
  EXPECT_TRUE(task->IsFinish());
  EXPECT_EQ(task->GetExecID(), -1);

  Away(100);
  Run(3);
  EXPECT_EQ(target->received.size(), 7u) << "a finished task delivers nothing more while running";
}

// While running, a loop restarts from the frame that noticed the end of the span, not from the
// exact end. Each Run(1) also moves the clock by 1/30 s, so the waits below land just past the
// whole second.
TEST_F(ExecManagerTest, ALoopingTaskReportsEachSpanAndCountsAgainFromThatFrame) {
  MessageLog* target = Target();
  ExecManager* task = Task(kMinuteLoop, target);
  task->StartExec(0);
  Away(59);
  Run(1);
  EXPECT_TRUE(target->received.empty());

  Away(2);
  Run(1);  // examined 61 s after the start
  EXPECT_EQ(target->Count("Exec"), 1);
  EXPECT_EQ(task->GetCount(), 0);
  EXPECT_EQ(task->Now().startTime, Now());
  EXPECT_EQ(task->GetExecID(), 0);

  Away(59);
  Run(1);
  // Had the surplus second been kept, 59 s more would have completed the second minute.
  EXPECT_EQ(target->Count("Exec"), 1) << "the second left over was not carried";
  Away(1);
  Run(1);
  EXPECT_EQ(target->Count("Exec"), 2);
}

// Unlike a running loop, a restored one keeps the remainder: 150 s = 2 * 60 + 30, so two spans are
// delivered and the start moves to 30 s before now.
TEST_F(ExecManagerTest, ARestoredLoopingTaskCarriesThePartOfASpanAlreadyElapsed) {
  Saved(kMinuteLoop, 150);
  MessageLog* target = Target();
  ExecManager* task = Task(kMinuteLoop, target);
  task->Load();
  EXPECT_EQ(target->Count("ExecFromLoad"), 2);
  EXPECT_EQ(task->GetCount(), 0);
  EXPECT_EQ(task->Now().startTime, Now() - 30 * kSecond);
  EXPECT_EQ(task->GetElapseSec(), 30);
  EXPECT_TRUE(Logged("Over time30"));
  // The 30 s remainder in ticks, at 10,000,000 ticks per second.
  EXPECT_TRUE(Logged("Diff = -300000000"));

  Away(29);
  Run(1);
  EXPECT_EQ(target->received.size(), 2u);
  Away(1);
  Run(1);
  EXPECT_EQ(target->Count("Exec"), 1) << "the next span ends 30 s after the return";
}

// Both tasks get the same record and the same absence and differ only in what their targets
// accept, so count and start time must agree afterwards. The load case and the running case are
// both tried because they use different message names.
TEST_F(ExecManagerTest, ManySpansInOneMessageHaveTheOutcomeOfOneMessageEach) {
  struct Case {
    bool isLoad;
    const char* single;
    const char* many;
  };
  const Info dayLoop{.id = 0, .time = 3600, .spanBase = 3600, .isLoop = true};
  const double away = 3 * 24 * 3600 + 1234;  // 72 spans and a part
  for (const Case& c :
       {Case{true, "ExecFromLoad", "ExecFromLoadMany:72"}, Case{false, "Exec", "ExecMany:72"}}) {
    SCOPED_TRACE(c.single);
    Restart();
    SetUp();
    MessageLog* singles = Target("singles");
    MessageLog* batches = Target("batches", true);
    ExecManager* one = Task(dayLoop, singles, "oneByOne");
    ExecManager* all = Task(dayLoop, batches, "inOne");
    if (c.isLoad) {
      Saved(dayLoop, away, "oneByOne");
      Saved(dayLoop, away, "inOne");
      one->Load();
      all->Load();
    } else {
      // Nothing is saved in this case: both tasks start now, and a single frame after the long gap
      // must deliver all 72 spans.
      one->StartExec(0);
      all->StartExec(0);
      Away(away);
      Run(1);
    }
    EXPECT_EQ(singles->Count(c.single), 72);
    EXPECT_EQ(singles->received.size(), 72u);
    EXPECT_EQ(batches->received, std::vector<std::string>{c.many});
    EXPECT_EQ(all->GetCount(), one->GetCount());
    EXPECT_EQ(all->Now().startTime, one->Now().startTime);
  }
  // A single span goes as a single message also to a target that takes batches.
  MessageLog* batches = Target("loneBatches", true);
  Task(kMinuteLoop, batches, "lone")->StartExec(0);
  Away(60);
  Run(1);
  EXPECT_EQ(batches->received, std::vector<std::string>{"Exec"});
}

// The 300 frames last 10 s, enough for 20 half-second spans, and the saved hour would hold 7200.
// Neither path sends a message.
TEST_F(ExecManagerTest, SpansShorterThanOneWholeSecondAreNeverDelivered) {
  const Info halfSecond{.id = 0, .time = 0.5, .spanBase = 0.5, .isLoop = true};
  MessageLog* target = Target();
  ExecManager* task = Task(halfSecond, target);
  task->StartExec(0);
  Run(300);
  Saved(halfSecond, 3600);
  task->Load();
  EXPECT_TRUE(target->received.empty());
}

// The stored ID key decides whether there is anything to load. The started task has 600 s behind
// it, ten spans of its loop, yet loading must neither deliver them nor move its start.
TEST_F(ExecManagerTest, LoadWithoutASavedIdLeavesTheTaskAsItIs) {
  MessageLog* target = Target();
  ExecManager* idle = Task(kMinuteLoop, target, "idleExec");
  idle->Load();
  EXPECT_EQ(idle->GetExecID(), -1);

  ExecManager* started = Task(kMinuteLoop, target);
  started->StartExec(0);
  engine::Ticks start = started->Now().startTime;
  Away(600);
  started->Load();
  EXPECT_TRUE(target->received.empty());
  EXPECT_EQ(started->Now().startTime, start);
  EXPECT_EQ(started->GetExecID(), 0);
}

// Without a target the spans are counted all the same.
TEST_F(ExecManagerTest, AClockSetBackDeliversNothingUntilItPassesTheStartAgain) {
  for (bool withTarget : {true, false}) {
    SCOPED_TRACE(withTarget ? "with a target" : "without a target");
    Restart();
    SetUp();
    MessageLog* target = withTarget ? Target() : nullptr;
    ExecManager* task = Task(kOneShot, target);
    task->StartExec(0);
    engine::Ticks start = task->Now().startTime;
    Away(35);
    Run(1);
    // 35 s hold three whole spans of 10 s.
    ASSERT_EQ(task->GetCount(), 3);
    // With the clock an hour before the start the elapsed time is negative; the count, the start
    // and the unfinished state must survive it.
    clock_.Set(start - 3600 * kSecond);
    Run(30);
    EXPECT_EQ(task->GetCount(), 3);
    EXPECT_EQ(task->Now().startTime, start);
    EXPECT_FALSE(task->IsFinish());

    // 45 s after the unchanged start make four spans in total. Three were delivered before, so
    // just one is new.
    clock_.Set(start + 45 * kSecond);
    Run(1);
    EXPECT_EQ(task->GetCount(), 4);
    if (target) {
      EXPECT_EQ(target->Count("Exec"), 4);
    }
  }
  // A task saved with a start ahead of the clock has nothing to catch up yet.
  MessageLog* target = Target();
  Saved(kMinuteLoop, -7200);
  Task(kMinuteLoop, target)->Load();
  EXPECT_TRUE(target->received.empty());
}

// Numbers with fractions, the start tick and the flags are stored as text, the other fields as
// integers. The test compares the committed store first and then reads it back through a new task.
TEST_F(ExecManagerTest, SavesTheNineKeysInTheirTextFormsAndRestoresThem) {
  ExecManager* task = Add<ExecManager>("testExec", [](ExecManager& e) {
    e.execInfoList[3] = {
        .id = 3, .time = 3600, .cost = 7, .level = 2, .spanBase = 0.5, .isLoop = true};
  });
  task->StartExec(3);
  task->SetCount(4);
  engine::Ticks start = task->Now().startTime;
  task->Save();
  // Committed() and the restart see flushed values only, so the flush has to come before both.
  ASSERT_TRUE(store().Flush());

  nlohmann::json saved = Committed();
  EXPECT_EQ(saved["testExecID"], 3);
  EXPECT_EQ(saved["testExecTIME"], "3600");
  EXPECT_EQ(saved["testExecCOST"], 7);
  EXPECT_EQ(saved["testExecLEVEL"], 2);
  EXPECT_EQ(saved["testExecSPANBASE"], "0.5");
  EXPECT_EQ(saved["testExecCOUNT"], 4);
  EXPECT_EQ(saved["testExecSTARTTIME"], std::to_string(start));
  EXPECT_EQ(saved["testExecISFINISH"], "False");
  EXPECT_EQ(saved["testExecISLOOP"], "True");

  Restart();
  SetUp();
  // No list entry is configured this time, so the values checked below must come from the store.
  ExecManager* restored = Add<ExecManager>("testExec");
  restored->Load();
  const Info& r = restored->Now();
  EXPECT_EQ(r.id, 3);
  EXPECT_EQ(r.time, 3600);
  EXPECT_EQ(r.cost, 7);
  EXPECT_EQ(r.level, 2);
  EXPECT_EQ(r.spanBase, 0.5);
  EXPECT_EQ(r.count, 4);
  EXPECT_EQ(r.startTime, start);
  EXPECT_FALSE(r.isFinish);
  EXPECT_TRUE(r.isLoop);
}

// GetID() gives the record's id in any state, while GetExecID() gives -1 as long as the task is
// finished. SetExecID() leaves that flag alone, so the same call gives -1 before StartExec() and 1
// after it. It also takes the entry's count of 5 and starts counting from now.
TEST_F(ExecManagerTest, SetExecIdKeepsTheFinishedFlagAndTheEntrysCount) {
  ExecManager* task = Add<ExecManager>("testExec", [](ExecManager& e) {
    e.execInfoList[1] = {.id = 1, .time = 60, .spanBase = 60, .count = 5, .isLoop = true};
  });
  task->SetExecID(1);
  EXPECT_EQ(task->GetID(), 1);
  EXPECT_EQ(task->GetExecID(), -1) << "a task that never started stays finished";
  task->StartExec(0);
  Away(10);
  task->SetExecID(1);
  EXPECT_EQ(task->GetExecID(), 1);
  EXPECT_EQ(task->GetCount(), 5);
  EXPECT_EQ(task->Now().startTime, Now());
}

// A record that never ran has no start (tick 0): catching it up would mean one span for
// every span since 0001-01-01.
TEST_F(ExecManagerTest, ARecordWithoutAStartHasNothingToCatchUp) {
  // Early in the calendar the count stays small enough to see if it were delivered.
  clock_.Set(engine::ToTicks({1, 1, 1, 1, 0, 0}));
  MessageLog* target = Target();
  ExecManager* never = Task(kMinuteLoop, target, "neverExec");
  never->Save();  // as the game saves a task that nobody started
  never->Load();
  EXPECT_TRUE(target->received.empty());
  EXPECT_EQ(never->GetExecID(), -1);

  // A running task whose saved start cannot be read goes on counting from now.
  Saved("testExec", kMinuteLoop, "garbage");
  ExecManager* damaged = Task(kMinuteLoop, target);
  damaged->Load();
  EXPECT_TRUE(target->received.empty());
  // The unreadable start was replaced by the time of loading, so one full minute from there brings
  // the first span.
  Away(60);
  Run(1);
  EXPECT_EQ(target->received, std::vector<std::string>{"Exec"});
}

}  // namespace
