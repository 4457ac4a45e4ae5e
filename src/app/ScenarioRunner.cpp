/*
 * Plays a script against the game: each line is split into words, looked up in a table of commands
 * and run, and the first line that does not succeed ends the script with a message. Setup commands
 * prepare the session's configuration and stores before `launch`. Commands that play time or send
 * input end in Step, which moves a clock shared with the session and then plays a frame, so the
 * game's time passes only as the script says. Inspecting commands read a JSON snapshot built
 * afresh for each use. A failed expectation and a mistaken script give different statuses.
 */
#include "app/ScenarioRunner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/AdsSnapshot.h"
#include "app/JsonPath.h"
#include "app/PushCommand.h"
#include "app/ScriptText.h"
#include "app/ShareSnapshot.h"
#include "app/ZukanSnapshot.h"
#include "core/LegacyCipher.h"
#include "engine/Camera.h"
#include "engine/Inspector.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "shop/fever.h"
#include "story/ZukanViews.h"

namespace {

constexpr int kFramesPerSecond = 30;
constexpr float kFrame = 1.0f / kFramesPerSecond;
// Seconds of play, not of real time: at 30 frames a second this is 18000 frames.
constexpr double kDefaultTimeout = 600;
// Half a second of play between two taps.
constexpr int kEnterTapEveryFrames = 15;
// The house advertisement's close button, which a player entering the game taps first.
constexpr const char* kHouseAdClose = "houseAdClose";

// Takes the options by reference because the configuration keeps a pointer to their settings. It
// must be given the runner's own options_, which live as long as the session, and not the
// constructor's argument.
Session::Config SessionConfig(ScenarioRunner::Options& o, engine::WallClock* clock) {
  Session::Config c;
  c.backend = o.backend;
  c.clock = clock;
  c.settings = &o.settings;
  c.dataFolder = o.dataFolder;
  c.runtimeDir = o.runtimeDir;
  c.deviceId = o.deviceId;
  c.seed = o.seed;
  c.desktopServices = o.desktopServices;
  return c;
}

}  // namespace

// Members are initialised in the order of their declaration, so options_ must be declared before
// clock_ and session_, and clock_ before session_: the session is handed pointers into both.
ScenarioRunner::ScenarioRunner(Options options)
    : options_(std::move(options)),
      clock_(options_.clockStart),
      session_(SessionConfig(options_, &clock_)) {
  if (!options_.out) options_.out = &std::cout;
  if (!options_.err) options_.err = &std::cerr;
  // Gathers log lines for `expect-log`, which empties the list again. The session is already built
  // here, so what it logged while being built is not among them. The listener holds `this` and
  // must be removed before the runner goes.
  logListener_ = engine::Log::AddListener(
      [this](engine::Log::Level, std::string_view line) { logSince_.emplace_back(line); });
  DefineCommands();
}

ScenarioRunner::~ScenarioRunner() {
  // Removed before the crash, so that lines logged while the session goes down no longer reach
  // logSince_.
  engine::Log::RemoveListener(logListener_);
  session_.Crash();
}

// For a game that did not do what the script expected. ScriptError is for a script that asks for
// something wrong or impossible; the caller can tell the two apart by the status.
ScenarioRunner::Status ScenarioRunner::Fail(const std::string& message) {
  *options_.err << scriptName_ << ":" << line_ << ": expectation failed: " << message << "\n";
  return kFailed;
}

ScenarioRunner::Status ScenarioRunner::ScriptError(const std::string& message) {
  *options_.err << scriptName_ << ":" << line_ << ": script error: " << message << "\n";
  return kScriptError;
}

// Starts nothing anew: the session, the clock and the player stay as the last script left them, so
// a second Run goes on from there. Lines count from 1, and `folder` is where relative file names
// in the script start.
ScenarioRunner::Status ScenarioRunner::Run(std::string_view script, const std::string& name,
                                           const std::filesystem::path& folder) {
  scriptName_ = name;
  folder_ = folder;
  std::istringstream in{std::string(script)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    Status s = RunLine(line, ++number);
    if (s != kOk) return s;
  }
  return kOk;
}

// The checks run from the general to the particular: the words, the command's name, the number of
// arguments, then whether the app is in the state the command needs. A command can therefore rely
// on its argument count, and a Running command on session_.world().
ScenarioRunner::Status ScenarioRunner::RunLine(const std::string& line, int lineNumber) {
  line_ = lineNumber;
  std::string problem;
  auto tokens = ScriptText::Tokenize(line, &problem);
  if (!tokens) return ScriptError(problem);
  // A line without words does nothing, but it still counts in the line numbers of messages.
  if (tokens->empty()) return kOk;
  std::string name = tokens->front();
  Args args(tokens->begin() + 1, tokens->end());
  auto it = commands_.find(name);
  if (it == commands_.end()) return ScriptError("unknown command '" + name + "'");
  const Command& c = it->second;
  // The bounds leave out the command's own name. They are only a first check: `pref` takes 2 to 4,
  // so 3 arguments pass here and SetPref refuses them.
  if (args.size() < c.minArgs || args.size() > c.maxArgs)
    return ScriptError("'" + name + "' takes " + std::to_string(c.minArgs) +
                       (c.maxArgs == c.minArgs ? "" : " to " + std::to_string(c.maxArgs)) +
                       " arguments, got " + std::to_string(args.size()));
  if (c.when == Command::When::Setup && session_.running())
    return ScriptError("'" + name +
                       "' is a setup command: use it before launch or after quit/crash");
  if (c.when == Command::When::Running && !session_.running())
    return ScriptError("'" + name + "' needs a running app: launch first");
  // The commands check what they take; this is the last guard, so that no line of a script
  // can end the runner without a message naming it.
  try {
    return c.run(args);
  } catch (const std::exception& e) {
    return ScriptError("'" + name + "' stopped on an unexpected error: " + e.what());
  }
}

// Each entry gives the least and the greatest number of arguments, the state the app must be in,
// and the action. The actions hold `this`, so the runner must stay where it was built: in a copied
// or moved runner they would still act on the old one.
void ScenarioRunner::DefineCommands() {
  using W = Command::When;

  // Setup.
  commands_["seed"] = {1, 1, W::Setup, [this](const Args& a) {
                         int seed = 0;
                         // Read as an int, so a script can name seeds from 0 to the largest int,
                         // although the configuration holds a wider number.
                         if (!engine::ParseIntArg(a[0], &seed) || seed < 0)
                           return ScriptError("seed wants a whole number, got " + a[0]);
                         session_.config().seed = static_cast<uint64_t>(seed);
                         return kOk;
                       }};
  commands_["clock"] = {1, 1, W::Setup, [this](const Args& a) {
                          auto dt = engine::ParseIsoDateTime(a[0]);
                          if (!dt)
                            return ScriptError("clock wants YYYY-MM-DDTHH:MM:SS, got " + a[0]);
                          // The session has a pointer to this same clock, so the new time needs no
                          // further passing on.
                          clock_.Set(engine::ToTicks(*dt));
                          return kOk;
                        }};
  commands_["device-id"] = {1, 1, W::Setup, [this](const Args& a) {
                              if (a[0].empty()) return ScriptError("device-id wants a text");
                              // `legacy encrypted` makes its key from this id, so `device-id` has
                              // to come before it in the script.
                              session_.config().deviceId = a[0];
                              return kOk;
                            }};
  commands_["setting"] = {
      2, 2, W::Setup, [this](const Args& a) {
        // Named, never the value: it may be a secret.
        if (!engine::Settings::IsName(a[0]))
          return ScriptError("setting wants a NAME of letters, digits, '_', '.' and '-', got '" +
                             a[0] + "'");
        // Goes into options_, where the session's pointer leads and where WriteLegacy looks up its
        // key.
        options_.settings.Set(a[0], a[1]);
        return kOk;
      }};
  commands_["pref"] = {2, 4, W::Setup, [this](const Args& a) { return SetPref(a); }};
  commands_["legacy"] = {2, 2, W::Setup, [this](const Args& a) { return WriteLegacy(a); }};
  // 65 arguments are the word `message` and 32 pairs of key and value.
  commands_["push"] = {2, 65, W::Any, [this](const Args& a) {
                         if (session_.config().backend->interactive())
                           return ScriptError("push: the desktop has no push service");
                         std::string problem = RunPushCommand(session_.measurement().pushFake(), a);
                         return problem.empty() ? kOk : ScriptError(problem);
                       }};
  commands_["permission"] = {
      1, 1, W::Setup, [this](const Args& a) {
        for (auto p : {ShareService::Permission::GRANTED, ShareService::Permission::ASK_GRANTS,
                       ShareService::Permission::ASK_REFUSES})
          if (a[0] == ShareService::PermissionName(p)) {
            session_.recordingShare().SetPermission(p);
            return kOk;
          }
        return ScriptError("permission wants granted, ask-grants or ask-refuses, got " + a[0]);
      }};

  // Lifecycle.
  commands_["launch"] = {0, 0, W::Setup, [this](const Args&) {
                           // The app opens its own preferences. The offline ones are dropped so
                           // that a `pref` or `prefs` after quit or crash makes a new object on
                           // the data folder, instead of using one from before the launch.
                           offlinePrefs_.reset();
                           session_.Launch();
                           return kOk;
                         }};
  // RunUntil asks the condition once before each frame, so the count of calls is a count of
  // frames. The first tap comes on the 15th call, if the main scene has not come by then.
  commands_["enter"] = {0, 0, W::Running, [this](const Args&) {
                          int frames = 0;
                          auto inMain = [this] {
                            return session_.world()->activeSceneName() == "main";
                          };
                          Status status = RunUntil(
                              [&, inMain] {
                                if (inMain()) return true;
                                // Play on as a player would: tap the middle of the screen (or
                                // the house advertisement's close button) now and then.
                                if (++frames % kEnterTapEveryFrames == 0) {
                                  engine::Vec2 centre = WorldToScreen(TapToEnter());
                                  // Only queued, with no Step: RunUntil plays the next frame
                                  // itself. Down and up thus reach the input together, unlike in
                                  // Tap, which gives each its own frame.
                                  session_.world()->input().QueuePointerDown(centre);
                                  session_.world()->input().QueuePointerUp(centre);
                                }
                                return false;
                              },
                              kDefaultTimeout, "the main scene");
                          // One more frame, so the main scene's components have started.
                          return status == kOk ? Step(1, kFrame) : status;
                        }};
  commands_["background"] = {0, 0, W::Running, [this](const Args&) {
                               session_.ToBackground();
                               return kOk;
                             }};
  commands_["foreground"] = {0, 0, W::Running, [this](const Args&) {
                               session_.ToForeground();
                               return kOk;
                             }};
  commands_["quit"] = {0, 0, W::Running, [this](const Args&) {
                         session_.Quit();
                         return kOk;
                       }};
  commands_["crash"] = {0, 0, W::Running, [this](const Args&) {
                          session_.Crash();
                          return kOk;
                        }};

  // Time.
  // How long one command plays is bounded (ScriptText::kLongestPlay); `away`, which moves
  // only the wall clock, is not.
  commands_["run"] = {1, 1, W::Running, [this](const Args& a) {
                        std::string problem;
                        auto seconds = ScriptText::ParsePlayTime(a[0], &problem);
                        if (!seconds) return ScriptError(problem);
                        return RunFor(*seconds);
                      }};
  commands_["play"] = {1, 1, W::Running, [this](const Args& a) {
                         std::string problem;
                         auto seconds = ScriptText::ParsePlayTime(a[0], &problem);
                         if (!seconds) return ScriptError(problem);
                         // The player counts the money of the main scene's controller.
                         if (!Snapshot().contains("totalMoney"))
                           return ScriptError("play needs the main scene: use enter first");
                         return Play(*seconds);
                       }};
  commands_["frames"] = {
      1, 2, W::Running, [this](const Args& a) {
        constexpr int kMostFrames = static_cast<int>(ScriptText::kLongestPlay) * kFramesPerSecond;
        int n = 0;
        float dt = kFrame;
        if (!engine::ParseIntArg(a[0], &n) || n < 0 || n > kMostFrames)
          return ScriptError("frames wants a count from 0 to " + std::to_string(kMostFrames) +
                             ", got " + a[0]);
        // With one argument dt keeps the normal frame length. A frame time of 0 is allowed and
        // plays frames without moving the clock; a NaN fails the comparison with 0 and is refused.
        bool dtFits = a.size() < 2 || (engine::ParseFloatArg(a[1], &dt) && dt >= 0 &&
                                       dt <= ScriptText::kLongestPlay);
        if (!dtFits)
          return ScriptError("bad frame time " + a[1] + " (seconds, from 0 to " +
                             std::to_string(static_cast<int>(ScriptText::kLongestPlay)) + ")");
        return Step(n, dt);
      }};
  // No frame is played, so a running game meets the whole jump at its next frame. Without a
  // running app it sets the time that the next launch will find.
  commands_["away"] = {1, 1, W::Any, [this](const Args& a) {
                         auto seconds = ScriptText::ParseDuration(a[0]);
                         if (!seconds) return ScriptError("bad duration " + a[0]);
                         clock_.AdvanceSeconds(*seconds);
                         return kOk;
                       }};
  commands_["run-until"] = {
      2, 4, W::Running, [this](const Args& a) {
        std::optional<double> timeout = kDefaultTimeout;
        std::string problem;
        // `exists` in the first place always means this form; a snapshot path of that name cannot
        // be waited for.
        if (a[0] == "exists") {
          if (a.size() > 3) return ScriptError("run-until exists NAME [TIMEOUT]");
          // The assignment inside the condition fills in the timeout; when none is given the
          // default stands.
          if (a.size() == 3 && !(timeout = ScriptText::ParsePlayTime(a[2], &problem)))
            return ScriptError("timeout: " + problem);
          std::string name = a[1];
          return RunUntil([this, name] { return session_.world()->Find(name) != nullptr; },
                          *timeout, "an object named " + name);
        }
        if (a.size() < 3 || !JsonPath::IsOperator(a[1]))
          return ScriptError(
              "run-until PATH OP VALUE [TIMEOUT] or run-until exists NAME [TIMEOUT]");
        if (a.size() == 4 && !(timeout = ScriptText::ParsePlayTime(a[3], &problem)))
          return ScriptError("timeout: " + problem);
        auto expected = ParseJson(a[2]);
        if (!expected) return ScriptError("VALUE is not UTF-8 text: " + engine::JsonText(a[2]));
        std::string path = a[0], op = a[1];
        nlohmann::json value = *expected;
        // Builds a whole snapshot before every frame it waits, which makes this much heavier than
        // waiting for `exists`.
        return RunUntil(
            [this, path, op, value] {
              std::string problem;
              auto actual = JsonPath::Lookup(Snapshot(), path, &problem);
              // A path that is not there yet, or a comparison that cannot be made, counts as "not
              // yet" and its message is dropped. A misspelt path therefore shows up only as a
              // timeout.
              return actual && JsonPath::Compare(*actual, op, value, &problem);
            },
            *timeout, path + " " + op + " " + a[2]);
      }};

  // Input.
  commands_["tap"] = {1, 2, W::Running, [this](const Args& a) {
                        int n = 1;
                        if (a.size() > 1 && (!engine::ParseIntArg(a[1], &n) || n < 1))
                          return ScriptError("tap NAME [N] wants N from 1, got " + a[1]);
                        engine::GameObject* target = nullptr;
                        int seen = 0;
                        // Only objects with the name are counted. For `tap Coin 2` the first Coin
                        // makes `seen` 1 and the visit goes on; the second makes it 2 and becomes
                        // the target.
                        session_.world()->VisitActive([&](engine::GameObject* o) {
                          if (o->name() == a[0] && ++seen == n) target = o;
                          return target == nullptr;
                        });
                        if (!target)
                          return ScriptError("no active object named " + a[0] +
                                             (n > 1 ? " (#" + std::to_string(n) + ")" : "") +
                                             " to tap");
                        // An object without a size is tapped at its position. One positive side is
                        // enough to use the rectangle.
                        engine::Vec2 centre = target->size.x > 0 || target->size.y > 0
                                                  ? target->WorldRect().Center()
                                                  : target->position().xy();
                        return Tap(centre);
                      }};
  // The commands below take a copy of this helper: it is a local of DefineCommands, while they are
  // run long after that has returned.
  auto point = [](const Args& a, engine::Vec2* p) {
    return engine::ParseFloatArg(a[0], &p->x) && engine::ParseFloatArg(a[1], &p->y);
  };
  commands_["tap-at"] = {2, 2, W::Running, [this, point](const Args& a) {
                           engine::Vec2 p;
                           if (!point(a, &p))
                             return ScriptError("tap-at wants X Y in canvas units");
                           return Tap(p);
                         }};
  // The pointer stays down until a `release`, so press, move and release on separate lines make a
  // drag, with at least one frame for each.
  commands_["press"] = {2, 2, W::Running, [this, point](const Args& a) {
                          engine::Vec2 p;
                          if (!point(a, &p)) return ScriptError("press wants X Y in canvas units");
                          return Press(p);
                        }};
  commands_["move"] = {2, 2, W::Running, [this, point](const Args& a) {
                         engine::Vec2 p;
                         if (!point(a, &p)) return ScriptError("move wants X Y in canvas units");
                         return Move(p);
                       }};
  commands_["release"] = {2, 2, W::Running, [this, point](const Args& a) {
                            engine::Vec2 p;
                            if (!point(a, &p))
                              return ScriptError("release wants X Y in canvas units");
                            return Release(p);
                          }};
  commands_["wheel"] = {1, 1, W::Running, [this](const Args& a) {
                          float notches = 0;
                          if (!engine::ParseFloatArg(a[0], &notches))
                            return ScriptError("wheel wants a number of notches");
                          // Input is only queued here; the frame that follows lets the game take
                          // it in before the next line of the script.
                          session_.world()->input().QueueWheel(notches);
                          return Step(1, kFrame);
                        }};
  commands_["back"] = {0, 0, W::Running, [this](const Args&) {
                         session_.world()->input().QueueBackKey();
                         return Step(1, kFrame);
                       }};

  // Operations.
  commands_["call"] = {1, 16, W::Running, [this](const Args& a) {
                         Args rest(a.begin() + 1, a.end());
                         std::string error;
                         if (!session_.world()->inspector().Call(a[0], rest, &error))
                           return ScriptError(error);
                         return kOk;
                       }};

  // Inspection.
  commands_["snapshot"] = {0, 0, W::Running, [this](const Args&) {
                             *options_.out << engine::JsonText(Snapshot()) << "\n";
                             return kOk;
                           }};
  commands_["print"] = {1, 1, W::Running, [this](const Args& a) {
                          std::string problem;
                          // A path that leads nowhere is a script error here, whereas `expect`
                          // reports it as a failed expectation.
                          auto v = JsonPath::Lookup(Snapshot(), a[0], &problem);
                          if (!v) return ScriptError(problem);
                          *options_.out << a[0] << " = " << engine::JsonText(*v) << "\n";
                          return kOk;
                        }};
  commands_["expect"] = {3, 3, W::Running,
                         [this](const Args& a) { return Expect(a[0], a[1], a[2]); }};
  commands_["count"] = {1, 1, W::Running, [this](const Args& a) {
                          *options_.out << a[0] << " : " << CountObjects(a[0]) << "\n";
                          return kOk;
                        }};
  commands_["expect-count"] = {3, 3, W::Running,
                               [this](const Args& a) { return ExpectCount(a[0], a[1], a[2]); }};
  commands_["expect-log"] = {1, 1, W::Any, [this](const Args& a) {
                               bool found = false;
                               for (auto& l : logSince_)
                                 found = found || l.find(a[0]) != std::string::npos;
                               // Cleared whether or not the text was found, so each `expect-log`
                               // looks only at lines since the one before. Two texts from the same
                               // stretch of play cannot be checked by two commands in a row.
                               logSince_.clear();
                               return found ? kOk : Fail("no log line containing \"" + a[0] + "\"");
                             }};
  // Shows the committed values, from the app's own store while it runs and from the offline one
  // otherwise.
  commands_["prefs"] = {0, 0, W::Any, [this](const Args&) {
                          engine::PlatformPrefs& prefs =
                              session_.running() ? *session_.prefs() : OfflinePrefs();
                          *options_.out << engine::JsonText(prefs.CommittedJson()) << "\n";
                          return kOk;
                        }};
}

// Made on first use and then shared by `pref` and `prefs` until the next launch drops it.
engine::PlatformPrefs& ScenarioRunner::OfflinePrefs() {
  if (!offlinePrefs_) offlinePrefs_ = std::make_unique<engine::PlatformPrefs>(options_.dataFolder);
  return *offlinePrefs_;
}

// Values are parsed before anything is set, so a bad number leaves the store as it was.
ScenarioRunner::Status ScenarioRunner::SetPref(const Args& a) {
  engine::PlatformPrefs& prefs = OfflinePrefs();
  if (a[0] == "delete" && a.size() == 2) {
    prefs.DeleteKey(a[1]);
  } else if (a[0] == "set" && a.size() == 4) {
    const std::string &key = a[1], &type = a[2], &value = a[3];
    if (type == "int") {
      int v = 0;
      if (!engine::ParseIntArg(value, &v)) return ScriptError("not an int: " + value);
      prefs.SetInt(key, v);
    } else if (type == "float") {
      float v = 0;
      if (!engine::ParseFloatArg(value, &v)) return ScriptError("not a float: " + value);
      prefs.SetFloat(key, v);
    } else if (type == "string") {
      prefs.SetString(key, value);
    } else {
      return ScriptError("pref set KEY int|float|string VALUE: unknown type " + type);
    }
  } else {
    return ScriptError("pref set KEY int|float|string VALUE, or pref delete KEY");
  }
  // Flushed after each command, so that the values are in the data folder by the time `launch`
  // starts the app on it.
  if (!prefs.Flush())
    return ScriptError("cannot write the store in " + options_.dataFolder.string());
  return kOk;
}

// Puts a file into the data folder under one of two names, according to its kind: plain text is
// copied as it is, encrypted text goes through LegacyCipher first. The script's file always holds
// the plain text.
ScenarioRunner::Status ScenarioRunner::WriteLegacy(const Args& a) {
  if (a[0] != "plain" && a[0] != "encrypted") return ScriptError("legacy plain|encrypted FILE");
  std::filesystem::path source = a[1];
  if (source.is_relative()) source = folder_ / source;
  std::ifstream in(source, std::ios::binary);
  if (!in) return ScriptError("cannot read " + source.string());
  std::ostringstream text;
  // An empty source sets the fail bit of `text`, which does no harm: the content is then simply
  // empty.
  text << in.rdbuf();
  std::string content = text.str();
  std::string fileName = "PlayerPrefs.txt";
  if (a[0] == "encrypted") {
    // Both parts of the key must be in place already, so `setting` and `device-id` come before
    // this command unless the runner's options gave them.
    auto key = LegacyCipher::MakeKey(options_.settings.GetString("legacyPrefsKey"),
                                     session_.config().deviceId);
    if (!key)
      return ScriptError(
          "the setting legacyPrefsKey (4 characters) and a device id of 4 or more characters are "
          "needed");
    content = LegacyCipher::Encrypt(content, *key);
    fileName = "AdvancedPlayerPrefs.txt";
  }
  std::ofstream outFile(options_.dataFolder / fileName, std::ios::binary | std::ios::trunc);
  outFile << content;
  // One check after writing also catches a file that could not be opened, since writing to it
  // fails too.
  if (!outFile) return ScriptError("cannot write " + (options_.dataFolder / fileName).string());
  return kOk;
}

// The clock moves before the frame, so the game sees the new time in it. If the app ends on the
// way, the remaining frames are skipped and the answer is still kOk; callers that care must ask
// session_.running().
ScenarioRunner::Status ScenarioRunner::Step(int frames, float seconds) {
  for (int i = 0; i < frames && session_.running(); ++i) {
    clock_.AdvanceSeconds(seconds);
    session_.Frame(seconds, false);
  }
  return kOk;
}

ScenarioRunner::Status ScenarioRunner::RunFor(double seconds) {
  // Rounded, not cut off: kFrame is a float slightly above 1/30, so one second comes to 29.9999984
  // frames and would lose one. A play of 0.01 seconds is 0.3 of a frame and plays none.
  return Step(static_cast<int>(std::llround(seconds / kFrame)), kFrame);
}

// The simple player plays (AutoPlayer). Any error line of the game fails the play, and so do
// the player's own findings: a diner that stood still, money that does not add up.
ScenarioRunner::Status ScenarioRunner::Play(double seconds) {
  // Kept from one `play` to the next, so the player's tally lives on and stays in the snapshot
  // after the play is over.
  if (!player_) player_.emplace();
  std::string firstError;
  // Keeps the first error only, as later ones may just follow from it. The listener refers to a
  // local, so it has to be removed before this method returns.
  int listener =
      engine::Log::AddListener([&firstError](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Error && firstError.empty()) firstError = line;
      });
  auto goesOn = [this, &firstError] { return session_.running() && firstError.empty(); };
  // What the player can do: tap, press the back key, or let a frame pass. A tap takes two frames,
  // the others one. Each answers false once the app has ended or an error was logged, which tells
  // the player to stop.
  AutoPlayer::Hands hands{[this, goesOn](engine::Vec2 p) { return Tap(p) == kOk && goesOn(); },
                          [this, goesOn] {
                            session_.world()->input().QueueBackKey();
                            return Step(1, kFrame) == kOk && goesOn();
                          },
                          [this, goesOn] { return Step(1, kFrame) == kOk && goesOn(); }};
  std::optional<std::string> problem = player_->Play(*session_.world(), seconds, hands);
  engine::Log::RemoveListener(listener);
  // The logged error is reported first, because the ended app or the player's finding may be its
  // result.
  if (!firstError.empty()) return Fail("the game logged an error while playing: " + firstError);
  if (!session_.running()) return Fail("the app ended while playing");
  *options_.out << "play: " << engine::JsonText(player_->TallyJson()) << "\n";
  // The tally is already printed, so a play that fails on the player's finding still shows its
  // numbers.
  return problem ? Fail(*problem) : kOk;
}

// Asks before it plays, so a condition that already holds costs no frame. With a timeout of 1
// second the limit is 30: `done` is asked at the start and after each of 30 frames. A timeout of 0
// asks once.
ScenarioRunner::Status ScenarioRunner::RunUntil(const std::function<bool()>& done, double timeout,
                                                const std::string& what) {
  long limit = std::lround(timeout / kFrame);
  for (long i = 0; i <= limit; ++i) {
    // Must come before done(), since the conditions use the session's world. It also catches an
    // app that ended in the Step below, whose status says nothing about that.
    if (!session_.running()) return Fail("the app ended while waiting for " + what);
    if (done()) return kOk;
    Step(1, kFrame);
  }
  return Fail("waited " + std::to_string(static_cast<int>(timeout)) + "s for " + what);
}

// Gives a point in the world, which the caller still has to turn into screen coordinates.
engine::Vec2 ScenarioRunner::TapToEnter() const {
  engine::GameObject* close = session_.world()->Find(kHouseAdClose);
  return close ? close->WorldRect().Center() : engine::Vec2{};
}

engine::Vec2 ScenarioRunner::WorldToScreen(engine::Vec2 w) const {
  engine::World* world = session_.world();
  engine::Vec2 screen = world->screenSize();
  if (engine::Camera* cam = world->mainCamera()) return cam->WorldToScreen(w, screen);
  // Without a camera the world's origin is the middle of the screen, and y turns over because it
  // grows upwards in the world and downwards on the screen. On a screen of 450 by 800, (100, 200)
  // becomes (325, 200).
  return {w.x + screen.x / 2, screen.y / 2 - w.y};
}

ScenarioRunner::Status ScenarioRunner::Press(engine::Vec2 w) {
  session_.world()->input().QueuePointerDown(WorldToScreen(w));
  return Step(1, kFrame);
}

ScenarioRunner::Status ScenarioRunner::Move(engine::Vec2 w) {
  session_.world()->input().QueuePointerMove(WorldToScreen(w));
  return Step(1, kFrame);
}

ScenarioRunner::Status ScenarioRunner::Release(engine::Vec2 w) {
  session_.world()->input().QueuePointerUp(WorldToScreen(w));
  return Step(1, kFrame);
}

// Down and up come in separate frames, so the game sees the pointer held for one frame.
ScenarioRunner::Status ScenarioRunner::Tap(engine::Vec2 w) {
  Press(w);
  // The press alone may end the app, and Release needs a world. That is not a failure of the tap,
  // so callers such as Play ask for themselves whether the app still runs.
  if (!session_.running()) return kOk;
  return Release(w);
}

// Needs a running app. The keys set here replace any of the same name that the inspector
// delivered.
nlohmann::json ScenarioRunner::Snapshot() {
  engine::World& world = *session_.world();
  nlohmann::json snap = world.inspector().Snapshot();
  snap["scene"] = world.activeSceneName();
  snap["frame"] = world.time().frameCount;
  snap["playSeconds"] = world.time().unscaledTime;
  snap["clock"] = engine::FormatIsoDateTime(engine::FromTicks(clock_.Now()));
  // Missing until the first `play`, so a path into it fails to be found before then.
  if (player_) snap["player"] = player_->TallyJson();
  snap["zukan"] = ZukanSnapshot(world);
  // Adds to the entry made just above, so the two must stay in this order.
  FillZukanViews(world, snap["zukan"]);
  snap["fever"] = DescribeFever(world);
  snap["share"] = ShareSnapshot(world);
  snap["ads"] = AdsSnapshot(world);
  return snap;
}

std::optional<nlohmann::json> ScenarioRunner::ParseJson(const std::string& text) {
  // The tokenizer has already taken the quotes off "Monday": what is not JSON is a text, if it
  // is UTF-8 (JSON's own check, so that the value can be shown again).
  auto value = engine::ParseJson(text);
  // `3` becomes a number and `true` a boolean, while `main` is not JSON and goes on to be taken as
  // a text.
  if (!value.is_discarded()) return value;
  if (!engine::IsUtf8(text)) return std::nullopt;
  return nlohmann::json(text);
}

// A bad operator or value is the script's mistake and is found before the snapshot is built. A
// path that is not there counts against the game and fails the expectation.
ScenarioRunner::Status ScenarioRunner::Expect(const std::string& path, const std::string& op,
                                              const std::string& text) {
  if (!JsonPath::IsOperator(op)) return ScriptError("unknown operator " + op);
  auto expected = ParseJson(text);
  if (!expected) return ScriptError("VALUE is not UTF-8 text: " + engine::JsonText(text));
  std::string problem;
  auto actual = JsonPath::Lookup(Snapshot(), path, &problem);
  if (!actual) return Fail(problem);
  if (!JsonPath::Compare(*actual, op, *expected, &problem))
    return Fail(path + " " + op + " " + text + ", but it is " + engine::JsonText(*actual) +
                (problem.empty() ? "" : " (" + problem + ")"));
  return kOk;
}

// Counts active objects whose name matches exactly; the visitor returns true throughout so that it
// gets to see them all.
int ScenarioRunner::CountObjects(const std::string& name) const {
  int count = 0;
  session_.world()->VisitActive([&](engine::GameObject* o) {
    count += o->name() == name;
    return true;
  });
  return count;
}

// No match is a count of 0 and not an error, so `expect-count NAME == 0` can check that something
// is gone.
ScenarioRunner::Status ScenarioRunner::ExpectCount(const std::string& name, const std::string& op,
                                                   const std::string& text) {
  int n = 0;
  if (!JsonPath::IsOperator(op)) return ScriptError("unknown operator " + op);
  if (!engine::ParseIntArg(text, &n))
    return ScriptError("expect-count wants a whole number, got " + text);
  int count = CountObjects(name);
  std::string problem;
  if (!JsonPath::Compare(count, op, n, &problem))
    return Fail("count of " + name + " " + op + " " + text + ", but it is " +
                std::to_string(count));
  return kOk;
}
