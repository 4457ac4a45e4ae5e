#include "app/App.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/TempFolder.h"

namespace {

// The app started from its options, with what it writes to standard error kept.
class AppTest : public ::testing::Test {
 protected:
  int Start(const Options& options) {
    std::streambuf* before = std::cerr.rdbuf(err_.rdbuf());
    int status = RunApp(options);
    std::cerr.rdbuf(before);
    return status;
  }
  Options Script() {
    Options o;
    o.mode = Options::Mode::Script;
    o.script = folder_ / "empty.scn";
    std::ofstream(o.script) << "";
    o.dataDir = folder_ / "data";
    o.quiet = true;
    return o;
  }

  engine::TempFolder folder_;
  std::ostringstream err_;
};

// Status 1 is a failed expectation; a data folder that cannot be had is a mistake of the set-up.
TEST_F(AppTest, ADataFolderThatCannotBeHadIsAUsageError) {
  Options o = Script();
  std::ofstream(folder_ / "a file") << "not a folder";
  o.dataDir = folder_ / "a file";
  EXPECT_EQ(Start(o), 2);
  EXPECT_NE(err_.str().find("data folder"), std::string::npos) << err_.str();
}

// The value may be a secret (a service's key): the message names the setting only.
TEST_F(AppTest, AMalformedSettingIsNamedWithoutItsValue) {
  Options o = Script();
  o.settings = {"mediation SdkKey=s3cr3t"};
  EXPECT_EQ(Start(o), 2);
  EXPECT_NE(err_.str().find("--setting: setting 'mediation SdkKey'"), std::string::npos)
      << err_.str();
  EXPECT_EQ(err_.str().find("s3cr3t"), std::string::npos) << err_.str();
}

}  // namespace
