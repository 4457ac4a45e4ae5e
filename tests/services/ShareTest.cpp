/*
 * Follows a share from the camera icon or postSNS through the permission, the screenshot and the
 * share plugin to the dialog, and checks what is left on disk, posted and logged at each point
 * where it can stop. Services that record their calls are lent to a world with a simulated clock,
 * and Frames moves the clock, the world and the screen capture on together. Picture names come
 * from that clock, so time must pass between two shots that are to have different names. The
 * naming and the folder helpers are also tested alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ClassWide.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/services/RecordingDialogs.h"
#include "platform/services/RecordingShare.h"
#include "platform/services/ScreenCapture.h"
#include "presentation/localizeManager.h"
#include "services/DirectoryUtils.h"
#include "services/SnsIcon.h"
#include "services/permissionChecker.h"
#include "services/postSNS.h"

namespace {

namespace fs = std::filesystem;

// A headless backend whose screenshots fail, as on a full disk.
class FullDisk : public headless::HeadlessBackend {
 public:
  // Writes nothing and reports through both the text and the result, so the caller's path for a
  // failed write is taken.
  bool SaveScreenshot(const fs::path&, std::string* error) override {
    *error = "No space left on device";
    return false;
  }
};

// The sharing components in a world of their own: the recording share plugin and dialogs, and
// screenshots of the headless backend written into a fresh data folder.
class ShareTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 30.f;

  // The backend is a parameter so that a derived fixture can put in a failing one before anything
  // is built on it.
  explicit ShareTest(std::unique_ptr<headless::HeadlessBackend> backend =
                         std::make_unique<headless::HeadlessBackend>())
      : backend_(std::move(backend)), capture_(*backend_) {
    // Lend hands out the address of clock_ and the path folder_, so both have to be declared above
    // world_ and already be constructed here.
    world_ = std::make_unique<engine::World>(Lend());
    share_.LendTo(*world_);
    dialogs_.LendTo(*world_);
    capture_.LendTo(*world_);
    world_->CreateObject("localizeManager")->AddComponent<localizeManager>();
    poster_ = world_->CreateObject(postSNS::kObjectName)->AddComponent<postSNS>();
    poster_->url = "https://example.jp/diner";
    world_->CreateObject(permissionChecker::kObjectName)->AddComponent<permissionChecker>();
    camera_ = world_->CreateObject(SnsIcon::kCamera)->AddComponent<SnsIcon>();
    Frames();
  }
  // The world goes first, while the clock, the backend and the lent services it may still use
  // exist.
  ~ShareTest() override { world_.reset(); }

  engine::Platform Lend() {
    engine::Platform platform;
    platform.clock = &clock_;
    platform.runtimeDir = DINER_RUNTIME;
    platform.dataFolder = folder_;
    return platform;
  }
  // Frames as the app runs them: the step, then the screenshots waited for.
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      clock_.AdvanceSeconds(kFrame);
      world_->Step(kFrame);
      capture_.AfterFrame(*world_);
    }
  }
  std::vector<std::string> Pictures() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code a folder that does not exist gives an empty walk instead of an
    // exception, so "no pictures" also covers "no folder yet".
    for (const auto& e : fs::directory_iterator(folder_, ec))
      if (e.path().extension() == ".png") names.push_back(e.path().filename().string());
    // The order of a directory walk is unspecified; sorting makes the lists comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

  engine::TempFolder temp_;
  const fs::path folder_ = temp_.Path();
  engine::SimulatedWallClock clock_{engine::ToTicks({2026, 1, 5, 13, 4, 5})};
  // Must stay above capture_, which is built from a reference to this backend; members are
  // constructed in the order they are declared.
  std::unique_ptr<headless::HeadlessBackend> backend_;
  RecordingShare share_;
  RecordingDialogs dialogs_;
  ScreenCapture capture_;
  std::unique_ptr<engine::World> world_;
  postSNS* poster_ = nullptr;
  SnsIcon* camera_ = nullptr;
};

TEST(postSNSName, IsTheLocalTimeOnTheTwelveHourClockWithMilliseconds) {
  struct Case {
    engine::DateTime time;
    int millis;
    const char* name;
  };
  // Midnight and noon both give hour 12, and 23 gives 11: 00:07:09 with 5 ms becomes 20260105,
  // 120709, 005.
  for (const Case& c : {Case{{2026, 1, 5, 0, 7, 9}, 5, "20260105120709005.png"},
                        Case{{2026, 1, 5, 12, 0, 0}, 0, "20260105120000000.png"},
                        Case{{2026, 12, 31, 23, 59, 59}, 999, "20261231115959999.png"}}) {
    SCOPED_TRACE(c.name);
    // A tick is 100 ns, so a millisecond is 10,000 of them.
    EXPECT_EQ(postSNS::ImageName(engine::ToTicks(c.time) + c.millis * 10'000), c.name);
  }
}

TEST_F(ShareTest, AScreenshotIsAPictureOfTheDrawnFrameAndOlderOnesStay) {
  poster_->TakeScreenShot();
  EXPECT_TRUE(poster_->isRunning);
  EXPECT_TRUE(dialogs_.busy());
  // Kept now, because the second shot gives imageName a new value.
  const std::string first = poster_->imageName;
  // The first frame writes the file, but the poster is still running and the dialogs are busy; the
  // second frame ends both.
  Frames();
  EXPECT_EQ(Pictures(), std::vector<std::string>{first});
  EXPECT_TRUE(poster_->isRunning);
  Frames();
  EXPECT_FALSE(poster_->isRunning);
  EXPECT_FALSE(dialogs_.busy());
  // A 24-bit PNG of the whole screen.
  std::ifstream png(folder_ / first, std::ios::binary);
  // 26 bytes reach just past the colour type: 8 of signature, 8 of chunk length and name, 4 of
  // width, 4 of height, then depth and colour type.
  std::string head(26, '\0');
  png.read(head.data(), 26);
  EXPECT_EQ(head.substr(1, 3), "PNG");
  // The width is stored high byte first in bytes 16 to 19, and its low half is enough here: 2 *
  // 256 + 128 = 640. Without the unsigned casts the 128 could be read as a negative char.
  EXPECT_EQ(static_cast<unsigned char>(head[19]) | static_cast<unsigned char>(head[18]) << 8, 640);
  EXPECT_EQ(head[24], 8);  // bits per channel
  EXPECT_EQ(head[25], 2);  // RGB, no alpha

  clock_.AdvanceSeconds(1);
  poster_->TakeScreenShot();
  Frames(2);
  EXPECT_EQ(Pictures().size(), 2u);
}

TEST_F(ShareTest, TwoSharesWithinOneScreenshotTakeOnePictureAndPostItTwice) {
  engine::LogCapture log;
  poster_->Share();
  // Asked for while the first share is still waiting for its picture: it joins that picture
  // instead of starting another, but still gets its own post and dialog.
  poster_->Share();
  Frames(12);
  // This line is logged when a screenshot starts, so one line means one shot.
  EXPECT_EQ(log.Count("SS Delete Start"), 1);
  ASSERT_EQ(share_.posted().size(), 2u);
  EXPECT_EQ(Pictures().size(), 1u);
  for (const auto& post : share_.posted()) {
    EXPECT_EQ(post.network, ShareService::Network::TWITTER);
    EXPECT_EQ(post.imagePath, (folder_ / poster_->imageName).string());
    EXPECT_EQ(post.url, "https://example.jp/diner");
  }
  EXPECT_EQ(dialogs_.shown().size(), 2u);
}

TEST(DirectoryUtils, DeletesOnlyTheMatchingFilesAndLogsEach) {
  engine::TempFolder temp;
  const fs::path& folder = temp.Path();
  ASSERT_TRUE(DirectoryUtils::SafeCreateDirectory(folder / "shots"));
  // A folder that is already there counts as success, so callers need not check first.
  ASSERT_TRUE(DirectoryUtils::SafeCreateDirectory(folder / "shots"));
  for (const char* name : {"1.png", "2.png", "1.png.txt"}) std::ofstream(folder / "shots" / name);
  engine::LogCapture log;
  // The pattern has to fit the whole name: 1.png.txt contains it and stays.
  DirectoryUtils::DeleteDirectoryFiles(folder / "shots", "1.png");
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{"SS Delete Start :" + (folder / "shots").string(),
                                      "SS Delete File :" + (folder / "shots" / "1.png").string()}));
  EXPECT_TRUE(fs::exists(folder / "shots" / "2.png"));
  EXPECT_TRUE(fs::exists(folder / "shots" / "1.png.txt"));
  EXPECT_FALSE(fs::exists(folder / "shots" / "1.png"));
  // A folder that cannot be made (a file stands in its way) is one line, never thrown.
  log.Clear();
  EXPECT_FALSE(DirectoryUtils::SafeCreateDirectory(folder / "shots" / "2.png" / "sub"));
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ShareTest, NothingIsTakenOrSharedWithoutThePermission) {
  share_.SetPermission(ShareService::Permission::ASK_REFUSES);
  poster_->Share();
  Frames(12);
  EXPECT_TRUE(share_.posted().empty());
  EXPECT_TRUE(Pictures().empty());
  // The empty name shows that the share stopped before a screenshot was even begun.
  EXPECT_EQ(poster_->imageName, "");
}

TEST_F(ShareTest, TheCameraDoesNothingBehindAWindowOrTheAdvertisingPopUp) {
  // Pass 0 blocks the camera by the open window count, pass 1 by the mere presence of an object
  // named AdPopWindow. Each is undone at the end of its pass so that the passes stay independent.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    engine::GameObject* popUp = nullptr;
    if (pass == 0)
      classWide(*world_).gameManager.windowOpen = 1;
    else
      popUp = world_->CreateObject("AdPopWindow");
    camera_->CameraIconTap();
    Frames(12);
    EXPECT_TRUE(share_.posted().empty());
    classWide(*world_).gameManager.windowOpen = 0;
    if (popUp) world_->DestroyImmediate(popUp);
  }
  // The same tap works once nothing is in the way, so it was the blocks that stopped the earlier
  // ones.
  camera_->CameraIconTap();
  Frames(12);
  EXPECT_EQ(share_.posted().size(), 1u);
}

TEST_F(ShareTest, AFailingPluginIsLoggedAndPlayGoesOn) {
  // Share is private here but still reached, as the call goes through the virtual function of the
  // base.
  class Failing : public RecordingShare {
    bool Share(const Post&, const std::string&) override { return false; }
  } failing;
  failing.LendTo(*world_);
  engine::LogCapture log;
  poster_->Share();
  Frames(12);
  EXPECT_EQ(log.Count("postSNS: the share plugin failed to post to TWITTER"), 1);
  EXPECT_TRUE(dialogs_.shown().empty());
  // Play goes on with the working plugin. Lending it back also matters for lifetime: failing is
  // gone at the end of this body, while the world lives until the fixture is destroyed.
  share_.LendTo(*world_);
  poster_->Share();
  Frames(12);
  EXPECT_EQ(share_.posted().size(), 1u);
}

class UnwritableShareTest : public ShareTest {
 protected:
  UnwritableShareTest() : ShareTest(std::make_unique<FullDisk>()) {}
};

TEST_F(UnwritableShareTest, APictureThatCannotBeWrittenLogsOneLineAndSharesNothing) {
  engine::LogCapture log;
  poster_->Share();
  Frames(12);
  EXPECT_EQ(log.Count("screenshot not saved: No space left on device"), 1);
  // No second error from a later step: the share ends at the failed picture.
  EXPECT_EQ(log.Lines().size(), 2u);  // and the screenshot's start
  EXPECT_TRUE(share_.posted().empty());
  EXPECT_TRUE(dialogs_.shown().empty());
  EXPECT_FALSE(poster_->isRunning);
}

}  // namespace
