/*
 * Exercises the preference store against real files in a temporary folder: exact round trips, the
 * order of steps in a save, faults at those steps, and recovery from damaged files. The tests
 * write recognisable generations, flush them, then reopen the folder with a fresh store and
 * compare its JSON with that of an unsaved scratch store. FaultyFileOps stands between store and
 * disk to record steps or break one of them. Two tests at the end check the checksum and the file
 * format without the store.
 */
#include "engine/PlatformPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/Crc32.h"
#include "engine/PosixFileOps.h"
#include "engine/PrefsFormat.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The file operations return an error code that is true on failure, so EXPECT_FALSE means success.
// After a failed read the test goes on with whatever is in `bytes`.
std::string ReadBytes(const fs::path& file) {
  std::string bytes;
  EXPECT_FALSE(PosixFileOps().Read(file, bytes)) << file;
  return bytes;
}

// ASSERT leaves this helper, not the test that called it; the test is marked as failed but keeps
// running.
void WriteBytes(const fs::path& file, std::string_view bytes) {
  ASSERT_FALSE(PosixFileOps().Write(file, bytes)) << file;
}

// Gives bytes a valid checksum again, as a file written that way on purpose would have.
std::string Resealed(std::string bytes) {
  // The checksum is the last four bytes, low byte first, and covers all the bytes before it. The
  // input must have at least four bytes, since the unsigned subtraction would wrap below zero.
  bytes.resize(bytes.size() - 4);
  uint32_t crc = Crc32(bytes);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(crc >> shift));
  return bytes;
}

// A whole generation of the store that differs from every other one in every key, and has keys
// of its own, so that a mix of two generations cannot pass for either.
void WriteGeneration(PlatformPrefs& prefs, int n) {
  // Clearing first removes the previous generation's own key. Generation 2 then holds rate 2.25,
  // "only2" and key39 = 2039, and no "only1".
  prefs.DeleteAll();
  prefs.SetInt("generation", n);
  prefs.SetFloat("rate", static_cast<float>(n) + 0.25f);
  prefs.SetString("name", "generation " + std::to_string(n));
  prefs.SetInt("only" + std::to_string(n), n);
  for (int i = 0; i < 40; ++i) prefs.SetInt("key" + std::to_string(i), n * 1000 + i);
}

// The real file system, except that the steps changing the disk are numbered and the one the
// trigger picks either fails (permission denied) or, as a crash would, stops the program right
// there: a write in progress then leaves only its first half on the disk.
class FaultyFileOps : public PosixFileOps {
 public:
  enum class Fault { Fail, Crash };
  // This has no base class, so a handler for std::exception would not catch it on its way through
  // the store.
  struct Crashed {};
  using Trigger = std::function<bool(int step, const std::string& name)>;

  FaultyFileOps(Fault fault, Trigger trigger) : fault_(fault), trigger_(std::move(trigger)) {}
  // Records the steps and never faults.
  static std::shared_ptr<FaultyFileOps> Recording() {
    // With a trigger that is never true, the choice of Fault makes no difference.
    return std::make_shared<FaultyFileOps>(Fault::Fail,
                                           [](int, const std::string&) { return false; });
  }

  std::error_code CreateFolders(const fs::path& folder) override {
    return Step("create-folders", [&] { return PosixFileOps::CreateFolders(folder); });
  }
  // The third argument runs just for a crash and leaves the torn file behind. The other steps have
  // none: they either happen whole or not at all.
  std::error_code Write(const fs::path& file, std::string_view bytes) override {
    return Step(
        "write " + Name(file), [&] { return PosixFileOps::Write(file, bytes); },
        [&] { PosixFileOps::Write(file, bytes.substr(0, bytes.size() / 2)); });
  }
  std::error_code SyncFile(const fs::path& file) override {
    return Step("sync " + Name(file), [&] { return PosixFileOps::SyncFile(file); });
  }
  std::error_code Rename(const fs::path& from, const fs::path& to) override {
    return Step("rename " + Name(from) + " -> " + Name(to),
                [&] { return PosixFileOps::Rename(from, to); });
  }
  std::error_code SyncFolder(const fs::path& folder) override {
    return Step("sync-folder", [&] { return PosixFileOps::SyncFolder(folder); });
  }

  bool Did(const std::string& step) const {
    return std::find(done.begin(), done.end(), step) != done.end();
  }

  std::vector<std::string> done;  // the steps that were carried out, in order
  // Tells a test whether the chosen step was reached at all; a Flush with fewer steps leaves it
  // false.
  bool faulted = false;

 private:
  static std::string Name(const fs::path& file) { return file.filename().string(); }

  std::error_code Step(const std::string& name, const std::function<std::error_code()>& run,
                       const std::function<void()>& runTorn = {}) {
    // Steps count from 1, and the count goes up whether or not the step succeeds. Reading is not
    // overridden, so it takes no number.
    if (trigger_(++steps_, name)) {
      faulted = true;
      // The real operation is skipped, so a failed step leaves the disk as it was.
      if (fault_ == Fault::Fail) return std::make_error_code(std::errc::permission_denied);
      if (runTorn) runTorn();
      throw Crashed{};
    }
    std::error_code ec = run();
    // A step that the real file system refused is not recorded, so Did answers for what reached
    // the disk.
    if (!ec) done.push_back(name);
    return ec;
  }

  Fault fault_;
  Trigger trigger_;
  int steps_ = 0;
};

class PlatformPrefsTest : public ::testing::Test {
 protected:
  fs::path File(const std::string& name) const { return folder_ / name; }

  // The current generation is `n + 1`, its backup `n`.
  void CommitGenerations(int n) {
    PlatformPrefs prefs(folder_.Path());
    WriteGeneration(prefs, n);
    ASSERT_TRUE(prefs.Flush());
    // The second Flush turns the file of the first into prefs.dat.bak, which is how the backup
    // comes to hold generation `n`.
    WriteGeneration(prefs, n + 1);
    ASSERT_TRUE(prefs.Flush());
  }

  json Generation(int n) const {
    // Nothing is flushed here, so the folder stays missing and the result shows what the store
    // should hold, independent of any file.
    PlatformPrefs scratch(folder_ / "never-written");
    WriteGeneration(scratch, n);
    return scratch.CurrentJson();
  }

  TempFolder folder_;
  LogCapture log_;
};

TEST_F(PlatformPrefsTest, ValuesComeBackExactlyAfterFlush) {
  const std::vector<int32_t> ints = {std::numeric_limits<int32_t>::min(), -1, 0, 1,
                                     std::numeric_limits<int32_t>::max()};
  // Given as bit patterns and compared as such below, because a NaN is unequal to itself and -0.0
  // equals +0.0; comparing floats would fail on the one and miss the loss of the other.
  const std::vector<uint32_t> floatBits = {
      0x00000000, 0x80000000,              // +0.0 and -0.0
      0x00000001, 0x807FFFFF,              // the smallest denormal, the largest negative one
      0x7F7FFFFF, 0x7F800000, 0xFF800000,  // the largest float, the infinities
      0x7FC12345, 0xFFA00001,              // a quiet NaN with a payload, a signalling NaN
      0x3DCCCCCD};                         // 0.1f
  // These include separators, escapes, line ends and zero bytes, which a text format would have to
  // protect. The length 10 is spelled out because a plain literal would end at its zero byte.
  const std::vector<std::string> texts = {"",
                                          "a;b:c",
                                          " ; : ",
                                          "line\nbreak",
                                          "crlf\r\n",
                                          std::string("nul\0inside", 10),
                                          std::string(1, '\0'),
                                          "ばあちゃんの食堂",
                                          "\\;\\:\\\\",
                                          std::string(100000, 'x')};
  {
    PlatformPrefs prefs(folder_.Path());
    for (size_t i = 0; i < ints.size(); ++i) prefs.SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < floatBits.size(); ++i) {
      prefs.SetFloat("float" + std::to_string(i), std::bit_cast<float>(floatBits[i]));
    }
    for (size_t i = 0; i < texts.size(); ++i) {
      prefs.SetString("text" + std::to_string(i), texts[i]);
      // The empty text is among them, so an empty key must survive too.
      prefs.SetInt(texts[i], static_cast<int32_t>(i));  // the same texts as keys
    }
    ASSERT_TRUE(prefs.Flush());
  }
  PlatformPrefs prefs(folder_.Path());
  for (size_t i = 0; i < ints.size(); ++i) {
    EXPECT_EQ(prefs.GetInt("int" + std::to_string(i), 42), ints[i]);
  }
  for (size_t i = 0; i < floatBits.size(); ++i) {
    EXPECT_EQ(std::bit_cast<uint32_t>(prefs.GetFloat("float" + std::to_string(i))), floatBits[i])
        << "float" << i;
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(prefs.GetString("text" + std::to_string(i), "missing"), texts[i]) << "text" << i;
    EXPECT_EQ(prefs.GetInt(texts[i], -1), static_cast<int32_t>(i)) << "key of text" << i;
  }
}

TEST_F(PlatformPrefsTest, AKeyHoldsOneValueAndReadsOfAnotherTypeGiveTheDefault) {
  PlatformPrefs prefs(folder_.Path());
  prefs.SetInt("x", 5);
  prefs.SetString("x", "five");
  EXPECT_EQ(prefs.GetString("x"), "five");
  // The string replaced the int under the same key, so an int read finds nothing of its type and
  // gives the default, not 5 and not a conversion.
  EXPECT_EQ(prefs.GetInt("x", -1), -1);
  prefs.SetFloat("x", 2.5f);
  EXPECT_EQ(prefs.GetFloat("x"), 2.5f);
  EXPECT_EQ(prefs.GetString("x", "none"), "none");

  EXPECT_FALSE(prefs.HasKey("missing"));
  EXPECT_EQ(prefs.GetInt("missing", 7), 7);
  EXPECT_EQ(prefs.GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(prefs.GetString("missing", "d"), "d");

  ASSERT_TRUE(prefs.Flush());
  // Reopening shows that the file, too, holds one entry for the key, in its last type.
  EXPECT_EQ(PlatformPrefs(folder_.Path()).CurrentJson(), json({{"x", 2.5}}));
}

TEST_F(PlatformPrefsTest, DeletesAreCommittedByFlushLikeWrites) {
  PlatformPrefs prefs(folder_.Path());
  prefs.SetInt("a", 1);
  prefs.SetFloat("b", 2.0f);
  prefs.SetString("c", "3");
  ASSERT_TRUE(prefs.Flush());

  prefs.DeleteKey("a");
  // Deleting a key that is not there must be harmless and must not spoil the next Flush.
  prefs.DeleteKey("never there");
  EXPECT_FALSE(prefs.HasKey("a"));
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(PlatformPrefs(folder_.Path()).CurrentJson(), json({{"b", 2.0}, {"c", "3"}}));

  prefs.DeleteAll();
  ASSERT_TRUE(prefs.Flush());
  EXPECT_EQ(PlatformPrefs(folder_.Path()).CurrentJson(), json::object());
}

TEST_F(PlatformPrefsTest, WritesNotFlushedAreLostInACrashAndFlushedOnesKept) {
  {
    PlatformPrefs prefs(folder_.Path());
    prefs.SetInt("kept", 1);
    ASSERT_TRUE(prefs.Flush());
    prefs.SetInt("kept", 2);
    prefs.SetInt("lost", 3);
    // The running store sees its own unflushed value; after reopening, the committed 1 is back.
    EXPECT_EQ(prefs.GetInt("kept"), 2);
  }  // gone without a Flush, as in a crash
  PlatformPrefs reopened(folder_.Path());
  EXPECT_EQ(reopened.GetInt("kept"), 1);
  EXPECT_FALSE(reopened.HasKey("lost"));
}

TEST_F(PlatformPrefsTest, ShowsTheCommittedAndTheCurrentStoreAsJson) {
  PlatformPrefs prefs(folder_.Path());
  prefs.SetInt("money", 120);
  prefs.SetFloat("rate", 0.1f);
  prefs.SetFloat("broken", std::numeric_limits<float>::quiet_NaN());
  prefs.SetString("name", "ばあちゃん");
  // Four values are set but none flushed, so the committed view is still empty.
  EXPECT_EQ(prefs.CommittedJson(), json::object());
  ASSERT_TRUE(prefs.Flush());

  prefs.SetInt("money", 0);
  // JSON has no NaN, so it shows as null. Widening 0.1f to double would print 0.10000000149011612;
  // the expected 0.1 demands the float's short form. The keys come out sorted, which makes
  // comparing the text possible.
  EXPECT_EQ(prefs.CommittedJson().dump(),
            R"({"broken":null,"money":120,"name":"ばあちゃん","rate":0.1})");
  EXPECT_EQ(prefs.CurrentJson()["money"], 0);
  EXPECT_EQ(PlatformPrefs(folder_.Path()).CommittedJson(), prefs.CommittedJson());
}

TEST_F(PlatformPrefsTest, FlushSyncsTheNewFileBeforeRenamingItAndTheFolderAfter) {
  // A current file must already exist, or there would be nothing to rename to prefs.dat.bak.
  CommitGenerations(1);
  auto files = FaultyFileOps::Recording();
  PlatformPrefs prefs(folder_.Path(), files);
  WriteGeneration(prefs, 3);
  ASSERT_TRUE(prefs.Flush());
  // The data is synced before the rename, or a power loss could leave the final name on a file
  // whose contents never reached the disk. The old file becomes the backup before the new one
  // takes its name, so one whole generation exists throughout. Syncing the folder makes the
  // renames themselves last.
  EXPECT_THAT(files->done, ElementsAre("create-folders", "write prefs.dat.tmp",
                                       "sync prefs.dat.tmp", "rename prefs.dat -> prefs.dat.bak",
                                       "rename prefs.dat.tmp -> prefs.dat", "sync-folder"));
  EXPECT_FALSE(fs::exists(File("prefs.dat.tmp")));
}

TEST_F(PlatformPrefsTest, AFaultAtAnyStepOfFlushLeavesEitherTheFormerOrTheNewGeneration) {
  using Fault = FaultyFileOps::Fault;
  for (Fault fault : {Fault::Fail, Fault::Crash}) {
    // Each round faults one step later, until a whole Flush runs without reaching the fault.
    for (int step = 1;; ++step) {
      SCOPED_TRACE((fault == Fault::Fail ? "failure at step " : "crash at step ") +
                   std::to_string(step));
      // A fresh folder for each round, so that the leftovers of one fault cannot help or hinder
      // the next.
      TempFolder folder;
      {
        PlatformPrefs prefs(folder.Path());
        WriteGeneration(prefs, 1);
        ASSERT_TRUE(prefs.Flush());
        WriteGeneration(prefs, 2);
        ASSERT_TRUE(prefs.Flush());
      }
      // The step count moves past `step` and never comes back to it, so the fault strikes once and
      // the retry below runs undisturbed.
      auto files = std::make_shared<FaultyFileOps>(
          fault, [step](int n, const std::string&) { return n == step; });
      // Held by pointer so that a crash can drop the store and its memory, as the end of the
      // process would.
      auto prefs = std::make_unique<PlatformPrefs>(folder.Path(), files);
      WriteGeneration(*prefs, 3);
      bool flushed = false;
      try {
        flushed = prefs->Flush();
        // A fault must make Flush return false, and without one it must succeed.
        EXPECT_EQ(flushed, !files->faulted);
      } catch (const FaultyFileOps::Crashed&) {
        prefs.reset();
      }

      // This rename decides which generation counts. A fault at step 4 leaves generation 2 in
      // prefs.dat; at step 5 it is already prefs.dat.bak and is read from there; at step 6, the
      // folder sync, generation 3 is in place even though Flush did not succeed.
      const bool inPlace = files->Did("rename prefs.dat.tmp -> prefs.dat");
      EXPECT_EQ(PlatformPrefs(folder.Path()).CommittedJson(), Generation(inPlace ? 3 : 2));
      // After a crash `prefs` is null and there is nothing to retry with.
      if (prefs && !flushed) {
        // A failed Flush keeps the values in memory for the next try.
        EXPECT_TRUE(prefs->Flush());
        EXPECT_EQ(PlatformPrefs(folder.Path()).CommittedJson(), Generation(3));
      }
      // Saving goes on normally after the fault.
      {
        PlatformPrefs next(folder.Path());
        WriteGeneration(next, 4);
        EXPECT_TRUE(next.Flush());
      }
      EXPECT_EQ(PlatformPrefs(folder.Path()).CommittedJson(), Generation(4));
      // A half-written prefs.dat.tmp or a missing prefs.dat is an interrupted save, not damage,
      // and must not be reported as such.
      EXPECT_THAT(log_.Lines(), Each(Not(HasSubstr("damaged"))));
      // The round in which no fault struck has checked the undisturbed Flush too, and ends the
      // steps for this kind of fault.
      if (!files->faulted) break;
    }
  }
}

TEST_F(PlatformPrefsTest, ADamagedFileIsSetAsideAndTheBackupRead) {
  struct Case {
    const char* damage;
    std::function<std::string(std::string)> apply;
    // A piece of the log line that names the cause, so that a case cannot pass by being refused
    // for another reason.
    const char* told;
  };
  const Case cases[] = {
      {"cut in half", [](std::string b) { return b.substr(0, b.size() / 2); }, "truncated"},
      {"last byte lost", [](std::string b) { return b.substr(0, b.size() - 1); }, "truncated"},
      {"emptied", [](std::string) { return std::string(); }, "empty file"},
      {"one bit flipped",
       [](std::string b) {
         b[b.size() / 2] ^= 0x10;
         return b;
       },
       "checksum mismatch"},
      {"overwritten", [](std::string b) { return std::string(b.size(), 'z'); },
       "not a preference file"},
      {"from a newer game",
       [](std::string b) {
         // Byte 8 belongs to the format version. The checksum is made valid again, or the file
         // would be refused for its checksum before the version mattered.
         b[8] = 2;
         return Resealed(b);
       },
       "format version 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    TempFolder folder;
    const fs::path current = folder / "prefs.dat";
    {
      PlatformPrefs prefs(folder.Path());
      WriteGeneration(prefs, 1);
      ASSERT_TRUE(prefs.Flush());
      WriteGeneration(prefs, 2);
      ASSERT_TRUE(prefs.Flush());
    }
    const std::string damaged = c.apply(ReadBytes(current));
    WriteBytes(current, damaged);
    // Drops the lines of the setup, so the count below covers the opening of the damaged store
    // alone.
    log_.Clear();

    // Opening the store does the whole recovery: it renames the damaged file, reads the backup,
    // which holds generation 1, and logs one line about both.
    PlatformPrefs prefs(folder.Path());
    EXPECT_EQ(prefs.CurrentJson(), Generation(1));
    EXPECT_FALSE(fs::exists(current));
    EXPECT_EQ(ReadBytes(folder / "prefs.dat.damaged-1"), damaged);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_THAT(log_.Lines()[0],
                AllOf(HasSubstr(current.string() + " is damaged"), HasSubstr(c.told),
                      HasSubstr("prefs.dat.damaged-1"), HasSubstr("prefs.dat.bak")));

    WriteGeneration(prefs, 3);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(PlatformPrefs(folder.Path()).CommittedJson(), Generation(3));
    // A later save must leave the set-aside file as it was, byte for byte.
    EXPECT_EQ(ReadBytes(folder / "prefs.dat.damaged-1"), damaged);
  }
}

TEST_F(PlatformPrefsTest, WithNoGoodGenerationLeftTheStoreStartsEmptyAndKeepsTheDamagedOnes) {
  struct Case {
    const char* backup;
    // Two flushes leave a current file and a backup; one leaves no backup, which makes the
    // "missing" case.
    int flushes;
    bool damageBackup;
    std::vector<std::string> keptAside;
    const char* told;
  };
  const Case cases[] = {
      {"damaged too",
       2,
       true,
       {"prefs.dat.damaged-1", "prefs.dat.bak.damaged-1"},
       "the backup prefs.dat.bak is damaged (checksum mismatch)"},
      {"missing", 1, false, {"prefs.dat.damaged-1"}, "there is no backup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("backup ") + c.backup);
    TempFolder folder;
    {
      PlatformPrefs prefs(folder.Path());
      for (int n = 1; n <= c.flushes; ++n) {
        WriteGeneration(prefs, n);
        ASSERT_TRUE(prefs.Flush());
      }
    }
    for (const char* name : {"prefs.dat", "prefs.dat.bak"}) {
      // In the "missing" case there is no backup file, and trying to read it would fail the test.
      if (name == std::string("prefs.dat.bak") && !c.damageBackup) continue;
      std::string bytes = ReadBytes(folder / name);
      // One flipped bit leaves the length as it was, so the checksum is what gives the damage
      // away.
      bytes[30] ^= 0x01;  // inside the entries
      WriteBytes(folder / name, bytes);
    }
    log_.Clear();

    PlatformPrefs prefs(folder.Path());
    EXPECT_EQ(prefs.CurrentJson(), json::object());
    for (const std::string& name : c.keptAside) EXPECT_TRUE(fs::exists(folder / name)) << name;
    // One line tells of both files and of the empty start, even when two files were set aside.
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_THAT(log_.Lines()[0],
                AllOf(HasSubstr((folder / "prefs.dat").string() + " is damaged"), HasSubstr(c.told),
                      HasSubstr("starting with an empty preference store")));
  }
}

TEST_F(PlatformPrefsTest, SettingAsideNeverOverwritesAnEarlierDamagedFile) {
  CommitGenerations(1);
  // The first free name is taken already, so the new damaged file must go to number 2.
  WriteBytes(File("prefs.dat.damaged-1"), "from an earlier mishap");
  WriteBytes(File("prefs.dat"), "broken");

  PlatformPrefs prefs(folder_.Path());
  EXPECT_EQ(prefs.CurrentJson(), Generation(1));
  EXPECT_EQ(ReadBytes(File("prefs.dat.damaged-1")), "from an earlier mishap");
  EXPECT_EQ(ReadBytes(File("prefs.dat.damaged-2")), "broken");
}

// The save matters here because Flush renames prefs.dat to prefs.dat.bak: with the broken file
// still in place, it would replace the good backup.
TEST_F(PlatformPrefsTest, ADamagedFileThatCannotBeSetAsideAtOnceIsSetAsideBeforeTheNextSave) {
  CommitGenerations(1);
  WriteBytes(File("prefs.dat"), "broken");
  int refusals = 0;
  auto files = std::make_shared<FaultyFileOps>(
      FaultyFileOps::Fault::Fail, [&refusals](int, const std::string& step) {
        // The counter is reached only when the name matches, so it counts attempts at this one
        // rename: the first is refused, later ones go through.
        return step == "rename prefs.dat -> prefs.dat.damaged-1" && refusals++ == 0;
      });
  log_.Clear();

  PlatformPrefs prefs(folder_.Path(), files);
  // Failing to move the broken file does not stop the store from reading the backup.
  EXPECT_EQ(prefs.CurrentJson(), Generation(1));
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_THAT(log_.Lines()[0], HasSubstr("could not be set aside (Permission denied)"));
  WriteGeneration(prefs, 3);
  // This Flush first moves the broken file aside, now without refusal, and then saves.
  EXPECT_TRUE(prefs.Flush());
  EXPECT_EQ(ReadBytes(File("prefs.dat.damaged-1")), "broken");
  EXPECT_EQ(PlatformPrefs(folder_.Path()).CommittedJson(), Generation(3));
}

TEST_F(PlatformPrefsTest, FlushIntoAFolderThatCannotBeWrittenFailsAndTouchesNothingSaved) {
  CommitGenerations(1);
  const std::string current = ReadBytes(File("prefs.dat"));
  const std::string backup = ReadBytes(File("prefs.dat.bak"));
  auto readOnly = std::make_shared<FaultyFileOps>(
      FaultyFileOps::Fault::Fail,
      [](int, const std::string& step) { return step != "create-folders"; });
  PlatformPrefs prefs(folder_.Path(), readOnly);
  WriteGeneration(prefs, 3);
  log_.Clear();

  EXPECT_FALSE(prefs.Flush());
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_THAT(log_.Lines()[0],
              AllOf(HasSubstr("cannot save in the folder " + folder_.Path().string()),
                    HasSubstr("Permission denied")));
  // Comparing bytes, not values, shows that neither file was rewritten, even with equal contents.
  EXPECT_EQ(ReadBytes(File("prefs.dat")), current);
  EXPECT_EQ(ReadBytes(File("prefs.dat.bak")), backup);
}

TEST_F(PlatformPrefsTest, FlushCreatesAMissingFolderAndReportsOneThatCannotBeMade) {
  // Neither "a" nor "b" exists, so the whole path has to be made.
  PlatformPrefs nested(folder_ / "a" / "b");
  nested.SetInt("x", 1);
  EXPECT_TRUE(nested.Flush());
  EXPECT_EQ(PlatformPrefs(folder_ / "a" / "b").GetInt("x"), 1);

  // A plain file cannot have a folder inside it, whoever runs the test; permissions would not stop
  // root.
  WriteBytes(File("plain-file"), "in the way");
  const fs::path blockedFolder = folder_ / "plain-file" / "data";
  PlatformPrefs blocked(blockedFolder);
  blocked.SetInt("x", 1);
  log_.Clear();
  EXPECT_FALSE(blocked.Flush());
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_THAT(log_.Lines()[0], HasSubstr("cannot save in the folder " + blockedFolder.string()));
}

TEST(Crc32, GivesTheStandardChecksum) {
  std::string longText;
  for (int i = 0; i < 300; ++i) longText += "diner" + std::to_string(i) + ";";
  // The reference values are zlib's.
  EXPECT_EQ(Crc32(""), 0u);
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  // The first 13 characters are "diner0;diner1", a length that is not a multiple of four or eight.
  EXPECT_EQ(Crc32(std::string_view(longText).substr(0, 13)), 0x6E20519Au);
  EXPECT_EQ(Crc32(longText), 0xFD658367u);
}

TEST(PrefsFormat, RejectsEveryTruncationAndEverySingleBitErrorAndLeavesTheTableAlone) {
  const PrefsTable table = {{"money", int32_t{120}}, {"rate", 0.5f}, {"name", "ばあちゃん"}};
  const std::string bytes = EncodePrefs(table);
  const PrefsTable before = {{"untouched", int32_t{1}}};
  std::string problem;
  // Refusing is not enough: the table passed in must still equal `before`, so a decoder that
  // filled it entry by entry and then gave up would fail here.
  auto rejected = [&](std::string_view damaged) {
    PrefsTable read = before;
    return !DecodePrefs(damaged, read, problem) && read == before;
  };

  PrefsTable read;
  ASSERT_TRUE(DecodePrefs(bytes, read, problem)) << problem;
  EXPECT_EQ(read, table);
  // Starts with the empty input and stops one byte short of the whole file.
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_TRUE(rejected(bytes.substr(0, size))) << "cut to " << size << " bytes";
  }
  // A CRC-32 detects any single-bit error, wherever it falls, so no position needs an exception,
  // the checksum's own bytes included.
  for (size_t i = 0; i < bytes.size(); ++i) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = bytes;
      damaged[i] = static_cast<char>(damaged[i] ^ (1 << bit));
      EXPECT_TRUE(rejected(damaged)) << "byte " << i << " bit " << bit;
    }
  }
  EXPECT_TRUE(rejected(bytes + "extra"));
  // Consistent checksums over inconsistent contents: one entry more announced than written.
  std::string miscounted = bytes;
  // Byte 12 belongs to the entry count, which goes from 3 to 4. Resealing gets the bytes past the
  // checksum, so the decoder itself has to notice that the fourth entry is missing.
  miscounted[12] = static_cast<char>(miscounted[12] + 1);
  EXPECT_TRUE(rejected(Resealed(miscounted)));
  // `problem` is shared by the calls of the lambda and holds the text of the last refusal.
  EXPECT_THAT(problem, HasSubstr("entry 4 of 4"));
}

}  // namespace
}  // namespace engine
