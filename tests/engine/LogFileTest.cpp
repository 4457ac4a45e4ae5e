#include "engine/Log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "LogCapture.h"
#include "TempFolder.h"

namespace engine {
namespace {

mode_t ModeOf(const std::filesystem::path& file) {
  struct stat info {};
  return ::lstat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The descriptor this process holds open on `file`, or -1.
int DescriptorOf(const std::filesystem::path& file) {
  struct stat wanted {};
  if (::stat(file.c_str(), &wanted) != 0) return -1;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    struct stat info {};
    if (::stat(entry.path().c_str(), &info) == 0 && info.st_dev == wanted.st_dev &&
        info.st_ino == wanted.st_ino)
      return std::stoi(entry.path().filename().string());
  }
  return -1;
}

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The log file is made as the store's files are: 0644 however open the umask, closed on exec
// (the browser the game starts inherits nothing), and the same again after each rotation.
TEST(LogFile, IsCreatedAsTheStoreIsAndSoIsEachRotatedFile) {
  TempFolder folder;
  mode_t umaskBefore = ::umask(0);
  Log::SetStderr(false);
  Log::SetFolder(folder.Path());
  Log::Info("first line");
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(ModeOf(folder / "diner.log"), 0644u);
    int fd = DescriptorOf(folder / "diner.log");
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC);
  };
  check("opened");
  Log::Info(std::string(1 << 20, 'x'));  // past the size at which the file is rotated
  Log::Info("after the rotation");
  check("rotated");
  EXPECT_EQ(ModeOf(folder / "diner.log.1"), 0644u);
  EXPECT_EQ(Contents(folder / "diner.log"), "[info] after the rotation\n");
  ::umask(umaskBefore);
  Log::SetStderr(true);
}

TEST(LogFile, ALinkPlantedAtItsNameIsNotFollowed) {
  TempFolder folder, elsewhere;
  std::ofstream(elsewhere / "target") << "";
  std::filesystem::create_symlink(elsewhere / "target", folder / "diner.log");
  LogCapture log;
  Log::SetFolder(folder.Path());
  Log::Info("a line for the game's own log only");
  EXPECT_EQ(Contents(elsewhere / "target"), "");
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines().front().find("cannot write the log file"), std::string::npos)
      << log.Lines().front();
}

}  // namespace
}  // namespace engine
