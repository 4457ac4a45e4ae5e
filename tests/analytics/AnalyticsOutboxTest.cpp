/*
 * Takes an outbox of event records through appending, reopening, dropping and clearing, and checks
 * both what it holds in memory and the exact bytes of its file. The tests share a fixture with a
 * temporary folder, and a second outbox opened on that folder shows what really reached the disk.
 * Open comes before other calls on a box, since it loads the records an earlier one left. Trouble
 * with a write arrives as text in problems_, apart from the result of Append.
 */
#include "platform/services/AnalyticsOutbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/TempFolder.h"
#include "platform/services/AnalyticsProtocol.h"

namespace {

// The number changes only the name and the time is fixed, so equal numbers give equal text:
// Record(1) is {"name":"event1","time":"2026-01-05T09:00:00"}.
std::string Record(int n) {
  return AnalyticsProtocol::EventRecord("event" + std::to_string(n), "2026-01-05T09:00:00");
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class AnalyticsOutboxTest : public ::testing::Test {
 protected:
  // Replaces the file with these bytes unchanged. The stream is a temporary that closes at the end
  // of the statement, so the bytes are on disk before a box opens the file.
  void Write(const std::string& bytes) {
    std::ofstream(folder_ / AnalyticsOutbox::kFileName, std::ios::binary) << bytes;
  }
  engine::TempFolder folder_;
  std::vector<std::string> problems_;
};

TEST_F(AnalyticsOutboxTest, KeepsItsRecordsAcrossOpeningsUntilDropped) {
  {
    // The inner scope ends this box before the next one opens, so the records can only come from
    // the file.
    AnalyticsOutbox box(folder_.Path());
    EXPECT_TRUE(box.Open().empty());
    for (int n : {1, 2, 3}) EXPECT_TRUE(box.Append(Record(n), problems_));
  }
  AnalyticsOutbox box(folder_.Path());
  EXPECT_TRUE(box.Open().empty());
  EXPECT_EQ(box.Front(2), (std::vector<std::string>{Record(1), Record(2)}));
  EXPECT_TRUE(box.DropFront(2).empty());
  // Opened while the first box is still alive: the drop must already be in the file, not waiting
  // for a destructor. Asking for 5 with one record left gives just that one.
  AnalyticsOutbox again(folder_.Path());
  again.Open();
  EXPECT_EQ(again.Front(5), std::vector<std::string>{Record(3)});
  EXPECT_TRUE(problems_.empty());
}

TEST_F(AnalyticsOutboxTest, RefusesWhatDoesNotFit) {
  // With room for 2, the third record is turned away and the two older ones stay, in memory and in
  // the file.
  AnalyticsOutbox box(folder_.Path(), 2);
  box.Open();
  EXPECT_TRUE(box.Append(Record(1), problems_));
  EXPECT_TRUE(box.Append(Record(2), problems_));
  EXPECT_FALSE(box.Append(Record(3), problems_));
  EXPECT_EQ(box.size(), 2u);
  EXPECT_EQ(FileText(box.file()), Record(1) + "\n" + Record(2) + "\n");
}

// A line that is not an event, anywhere (a last one cut short included), sets the file aside
// whole, keeps the whole records and says so in one line.
TEST_F(AnalyticsOutboxTest, SetsADamagedFileAsideAndKeepsTheWholeRecords) {
  struct Case {
    std::string bytes;
    size_t kept;
  };
  // Nine characters of Record(2) are {"name":" and no more, so one record is kept. An empty line
  // counts as damage too. The last case passes its length, 4, because the bytes hold a zero that
  // would otherwise end the string.
  for (const Case& c :
       {Case{Record(1) + "\n" + Record(2).substr(0, 9), 1},
        Case{"garbage\n" + Record(1) + "\n" + Record(2) + "\n", 2},
        Case{Record(1) + "\n\n" + Record(2) + "\n", 2}, Case{std::string("\xff\xfe\0\1", 4), 0}}) {
    SCOPED_TRACE(c.bytes);
    // An emptied folder lets each case expect the suffix damaged-1, free of files from the case
    // before.
    std::filesystem::remove_all(folder_.Path());
    std::filesystem::create_directories(folder_.Path());
    Write(c.bytes);
    AnalyticsOutbox box(folder_.Path());
    std::vector<std::string> report = box.Open();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_NE(report[0].find("is damaged"), std::string::npos) << report[0];
    EXPECT_NE(report[0].find("kept as analytics-outbox.jsonl.damaged-1"), std::string::npos);
    EXPECT_EQ(box.size(), c.kept);
    EXPECT_EQ(FileText(folder_ / "analytics-outbox.jsonl.damaged-1"), c.bytes);
    // A second opening has nothing to report, so the damaged lines are gone from the file under
    // its usual name.
    AnalyticsOutbox reopened(folder_.Path());
    EXPECT_TRUE(reopened.Open().empty());
    EXPECT_EQ(reopened.size(), c.kept);
  }
}

// While the file cannot be written the records stay in memory; the first write that works
// brings the file up to date with all of them.
TEST_F(AnalyticsOutboxTest, AFailedWriteLosesNothing) {
  AnalyticsOutbox box(folder_.Path());
  box.Open();
  // A link to a missing target stands where the file belongs. Append still returns true because
  // the record is held; the failed write shows only in problems_, and the target must not be
  // created through the link.
  std::filesystem::create_symlink(folder_ / "elsewhere", box.file());
  EXPECT_TRUE(box.Append(Record(1), problems_));
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("cannot be written"), std::string::npos) << problems_[0];
  EXPECT_FALSE(std::filesystem::exists(folder_ / "elsewhere"));
  std::filesystem::remove(box.file());
  problems_.clear();
  EXPECT_TRUE(box.Append(Record(2), problems_));
  EXPECT_TRUE(problems_.empty());
  EXPECT_EQ(FileText(box.file()), Record(1) + "\n" + Record(2) + "\n");
}

TEST_F(AnalyticsOutboxTest, ClearingRemovesTheFile) {
  AnalyticsOutbox box(folder_.Path());
  box.Open();
  box.Append(Record(1), problems_);
  EXPECT_TRUE(box.Clear().empty());
  EXPECT_EQ(box.size(), 0u);
  EXPECT_FALSE(std::filesystem::exists(box.file()));
}

}  // namespace
