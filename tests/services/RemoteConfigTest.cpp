/*
 * Checks where remote values come from and what holds when they do not arrive. One test reads a
 * real file through the file service; the others run the manager against the scripted service and
 * look at its log lines and at the values left behind. In both, defaults are set first and fetched
 * values count only once activated, so a failed fetch shows as the default.
 */
#include "AdWorld.h"
#include "platform/services/FileRemoteConfig.h"
#include "services/RemoteConfigManager.h"

namespace {

class RemoteConfigTest : public AdWorld {
 protected:
  // What the file service gives for the key after a fetch of `file` (none when null).
  int64_t FetchedFromFile(const char* file, RemoteConfig::FetchStatus* status) {
    // The unnamed stream is closed at the end of this statement, so the text is on disk before
    // Fetch runs.
    if (file) std::ofstream(data_.Path() / FileRemoteConfig::kFileName) << file;
    FileRemoteConfig config(world());
    config.SetDefaults({{"AD_HOUSE_SHOW_RATE", 50}});
    config.Fetch([&](const RemoteConfig::FetchResult& r) {
      *status = r.status;
      // Without Activate the fetched values stay unused, and GetLong below gives the default of
      // 50.
      if (r.status == RemoteConfig::FetchStatus::Success) config.Activate();
    });
    Run(1);
    return config.GetLong("AD_HOUSE_SHOW_RATE");
  }
};

TEST_F(RemoteConfigTest, TheFileGivesItsValuesAndABadOneLeavesTheDefaults) {
  using Status = RemoteConfig::FetchStatus;
  struct Case {
    const char* file;
    int64_t value;
    Status status;
    const char* logged;
  };
  // A list as a value fails the whole fetch, but 12.5 does not: the fetch succeeds and only
  // reading that key as a whole number falls back to 50. A quoted "80" reads the same as 80.
  for (const Case& c :
       {Case{nullptr, 50, Status::Failure, "the defaults hold"},
        Case{R"({"AD_HOUSE_SHOW_RATE": 80})", 80, Status::Success, ""},
        Case{R"({"AD_HOUSE_SHOW_RATE": "80"})", 80, Status::Success, ""},
        Case{R"({"AD_HOUSE_SHOW_RATE": 80)", 50, Status::Failure, "not a JSON"},
        Case{R"([80])", 50, Status::Failure, "not a JSON object"},
        Case{R"({"AD_HOUSE_SHOW_RATE": [80]})", 50, Status::Failure, "neither"},
        Case{R"({"AD_HOUSE_SHOW_RATE": 12.5})", 50, Status::Success, "not a whole number"}}) {
    SCOPED_TRACE(c.file ? c.file : "no file");
    Fresh();
    Status status = Status::Pending;
    EXPECT_EQ(FetchedFromFile(c.file, &status), c.value);
    EXPECT_EQ(status, c.status);
    // An empty text means that the log is not looked at for this case.
    if (*c.logged) {
      EXPECT_EQ(LinesAbout(c.logged), 1);
    }
  }
}

TEST_F(RemoteConfigTest, TheManagerSaysHowTheFetchWent) {
  struct Case {
    const char* outcome;
    std::vector<const char*> lines;
  };
  // For "pending" the call itself completes while the status still says pending, so both lines
  // appear and nothing is activated.
  for (const Case& c :
       {Case{"success", {"Fetch completed successfully!", "Remote data loaded and ready"}},
        Case{"failure", {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        Case{"throttled",
             {"Fetch encountered an error.", "Fetch throttled until 2026-01-05T10:00"}},
        Case{"pending", {"Fetch completed successfully!", "Latest Fetch call still pending."}},
        Case{"canceled", {"Fetch canceled.", "Fetch failed for unknown reason"}}}) {
    SCOPED_TRACE(c.outcome);
    Fresh();
    Set("remoteFetch", c.outcome);
    Set("remoteConfig.AD_HOUSE_SHOW_RATE", "7");
    Lend();
    Add<RemoteConfigManager>("RemoteConfigManager");
    EXPECT_TRUE(Logged("RemoteConfig configured and ready!"));
    Run(1);
    for (const char* line : c.lines) EXPECT_EQ(LinesAbout(line), 1) << line;
    EXPECT_EQ(remote_->GetLong("AD_HOUSE_SHOW_RATE"), std::string(c.outcome) == "success" ? 7 : 50);
  }
}

TEST_F(RemoteConfigTest, MissingDependenciesAreFixedOrReported) {
  for (const char* dependencies : {"fixable", "missing"}) {
    SCOPED_TRACE(dependencies);
    Fresh();
    Set("remoteDependencies", dependencies);
    Lend();
    Add<RemoteConfigManager>("RemoteConfigManager");
    Run(1);
    const bool fixed = std::string(dependencies) == "fixable";
    EXPECT_EQ(Logged("RemoteConfig configured and ready!"), fixed);
    EXPECT_EQ(Logged("Could not resolve all Skyhub dependencies: UnavailableMissing"), !fixed);
    // The default of 100 minutes is set only once the dependencies are resolved; without them the
    // key has no value at all and reads as 0.
    EXPECT_EQ(remote_->GetLong("AD_HOUSE_SHOW_TIME_MINUTE"), fixed ? 100 : 0);
  }
}

}  // namespace
