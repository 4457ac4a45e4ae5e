/*
 * Checks how the data folder is located and created, and how the device id kept in such a folder
 * is made, stored and replaced. Environment variables and random numbers come in as functions, so
 * the cases rest neither on the real variables nor on chance. Ensure answers with a message, where
 * an empty string means success. The id tests use real files in a temporary folder and also look
 * at the captured log, because replacing an id must be reported while reading a good one must stay
 * silent.
 */
#include "engine/AppFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/DeviceId.h"
#include "engine/PosixFileOps.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The map is captured by value, so the returned function can outlive the argument. A missing name
// gives nullopt and a name mapped to "" gives an empty string, which keeps an unset variable apart
// from an empty one.
AppFolder::Environment EnvironmentOf(std::map<std::string, std::string> variables) {
  return [variables](const char* name) -> std::optional<std::string> {
    auto it = variables.find(name);
    if (it == variables.end()) return std::nullopt;
    return it->second;
  };
}

TEST(AppFolder, IsTheChosenFolderElseFoundFromTheEnvironment) {
  struct Case {
    const char* what;
    fs::path chosen;
    std::map<std::string, std::string> environment;
    fs::path expected;
  };
  const std::map<std::string, std::string> both = {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/a"}};
  // A chosen folder wins and is made absolute, then comes XDG_DATA_HOME, then HOME. An
  // XDG_DATA_HOME that is empty or relative is passed over, so "xdg" with HOME "/home/a" ends in
  // /home/a/.local/share/diner. With nothing set the result is an empty path.
  const Case cases[] = {
      {"--data-dir", "/srv/saves", both, "/srv/saves"},
      {"relative --data-dir", "saves", both, fs::current_path() / "saves"},
      {"XDG_DATA_HOME", "", both, "/xdg/diner"},
      {"empty XDG_DATA_HOME",
       "",
       {{"XDG_DATA_HOME", ""}, {"HOME", "/home/a"}},
       "/home/a/.local/share/diner"},
      {"relative XDG_DATA_HOME",
       "",
       {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/a"}},
       "/home/a/.local/share/diner"},
      {"nothing set", "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(AppFolder::Locate(c.chosen, EnvironmentOf(c.environment)), c.expected);
  }
}

TEST(AppFolder, EnsureCreatesTheFolderWithItsParentsAndLeavesNothingInIt) {
  TempFolder temp;
  const fs::path folder = temp / "a" / "b" / "diner";
  EXPECT_EQ(AppFolder::Ensure(folder), "");
  EXPECT_TRUE(fs::is_directory(folder));
  // The second call finds the folder already there and must succeed just the same.
  EXPECT_EQ(AppFolder::Ensure(folder), "");
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST(AppFolder, EnsureTellsWhyAFolderCannotBeUsed) {
  TempFolder temp;
  ASSERT_FALSE(PosixFileOps().Write(temp / "file", "in the way"));
  struct Case {
    fs::path folder;
    std::string told;
  };
  // In the first case a regular file stands where a parent folder is needed, in the second where
  // the folder itself should be. The empty path is what Locate gives when nothing is set.
  const Case cases[] = {
      {temp / "file" / "diner", "cannot create the data folder " + (temp / "file/diner").string()},
      {temp / "file", "cannot create the data folder " + (temp / "file").string()},
      {"", "choose one with --data-dir DIR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_THAT(AppFolder::Ensure(c.folder), HasSubstr(c.told));
  }
}

// Hands out the given numbers in turn; drawing more fails the test.
DeviceId::RandomSource Numbers(std::vector<uint32_t> numbers) {
  // The position is shared between copies of the returned function, so a copied source goes on
  // with the sequence instead of starting it again.
  auto next = std::make_shared<size_t>(0);
  return [numbers, next]() -> uint32_t {
    if (*next == numbers.size()) {
      ADD_FAILURE() << "drew more random numbers than expected";
      return 0;
    }
    return numbers[(*next)++];
  };
}

std::string ReadBytes(const fs::path& file) {
  std::string bytes;
  EXPECT_FALSE(PosixFileOps().Read(file, bytes)) << file;
  return bytes;
}

TEST(DeviceId, IsDrawnOnceStoredAndReadBackOnLaterStarts) {
  TempFolder folder;
  LogCapture log;
  const std::string id =
      DeviceId::LoadOrCreate(folder.Path(), Numbers({0x01234567, 0x89ABCDEF, 0, 0xFFFFFFFF}));
  // Each number becomes eight lowercase hex digits, padded with zeros, in the order drawn: the
  // third, 0, gives 00000000.
  EXPECT_EQ(id, "0123456789abcdef00000000ffffffff");
  EXPECT_EQ(ReadBytes(folder / "device-id"), id);
  // An empty list fails the test on the first draw, so this id can only come from the file.
  EXPECT_EQ(DeviceId::LoadOrCreate(folder.Path(), Numbers({})), id);

  // The line break that a hand edit leaves does not make the id damaged.
  ASSERT_FALSE(PosixFileOps().Write(folder / "device-id", id + "\r\n"));
  EXPECT_EQ(DeviceId::LoadOrCreate(folder.Path(), Numbers({})), id);
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST(DeviceId, ADamagedFileIsReplacedByANewIdWithALogLine) {
  // The first three have the wrong length (0, 16 and 33 characters). The others have the right 32
  // but hold capitals, a "g" or a zero byte, which is added as a std::string because a plain
  // literal would end there.
  const std::string cases[] = {
      "",
      "0123456789abcdef",
      "0123456789abcdef0123456789abcdef0",
      "0123456789ABCDEF0123456789ABCDEF",
      "0123456789abcdefg123456789abcdef",
      "0123456789abcdef" + std::string(1, '\0') + "123456789abcdef",
  };
  for (const std::string& damaged : cases) {
    SCOPED_TRACE(damaged);
    TempFolder folder;
    LogCapture log;
    ASSERT_FALSE(PosixFileOps().Write(folder / "device-id", damaged));
    const std::string id = DeviceId::LoadOrCreate(folder.Path(), Numbers({1, 2, 3, 4}));
    EXPECT_EQ(id, "00000001000000020000000300000004");
    EXPECT_EQ(ReadBytes(folder / "device-id"), id);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(log.Lines()[0], AllOf(HasSubstr((folder / "device-id").string() + " is damaged"),
                                      HasSubstr("making a new one")));
  }
}

}  // namespace
}  // namespace engine
