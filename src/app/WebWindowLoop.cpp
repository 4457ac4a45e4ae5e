#include <emscripten.h>
#include <emscripten/html5.h>

#include <chrono>

#include "app/FramePacer.h"
#include "app/WindowLoop.h"
#include "engine/Log.h"
#include "engine/PosixFileOps.h"

namespace {

// What the page's frames play; it lives as long as the page.
struct WebLoop {
  Session* session = nullptr;
  std::function<void(float)> elapsed;
  std::shared_ptr<void> owner;
  FramePacer pacer{FramePacer::Clock::now()};
  FramePacer::Clock::time_point due = FramePacer::Clock::now();
};

// The page's animation callback comes at the screen's rate (60 or 120 a second); a frame of the
// game runs on the first callback that is near enough to its beat.
constexpr auto kBeatTolerance = std::chrono::milliseconds(4);

void Frame(void* arg) {
  auto& loop = *static_cast<WebLoop*>(arg);
  if (!loop.session->running()) {
    emscripten_cancel_main_loop();
    return;
  }
  auto now = FramePacer::Clock::now();
  if (now + kBeatTolerance < loop.due) return;
  float seconds = loop.pacer.Begin(now);
  if (loop.elapsed) loop.elapsed(seconds);
  loop.session->Frame(seconds, true);
  // The page counts the frames and their steps for the browser test and the measurements.
  EM_ASM({ Module.dinerFrame($0); }, seconds);
  loop.due = loop.pacer.Next(FramePacer::Clock::now(), false);
}

// A hidden page is a phone's app in the background, a shown one its return. The browser runs no
// frames while the page is hidden, so the game hears of it at once, not in a frame's events.
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
  Session& session = *static_cast<WebLoop*>(arg)->session;
  if (event->hidden)
    session.ToBackground();
  else
    session.ToForeground();
  return EM_FALSE;
}

// The browser's back gesture (web/page.js turns it into a call) is the phone's back key.
void BackGesture(WebLoop* loop) {
  if (engine::World* world = loop->session->world()) world->input().QueueBackKey();
}

// Closing the page (or going to another address) is quitting: the game saves.
const char* Unloading(int, const void*, void* arg) {
  static_cast<WebLoop*>(arg)->session->Quit();
  return nullptr;
}

// The disk of the browser build is memory, copied into IndexedDB by the page (web/saves.js):
// each save's last step asks for that copy.
class IndexedDbFiles : public engine::PosixFileOps {
 public:
  std::error_code SyncFolder(const std::filesystem::path& folder) override {
    std::error_code ec = PosixFileOps::SyncFolder(folder);
    if (!ec) EM_ASM({ Module.dinerSaves.sync(); });
    return ec;
  }
};

}  // namespace

// The page tells how each copy into IndexedDB went; only a finished one counts as saved.
extern "C" EMSCRIPTEN_KEEPALIVE void diner_saves_synced(int ok) {
  if (ok) {
    engine::Log::Info("the save is kept in the browser's storage");
    return;
  }
  char* reason = emscripten_run_script_string("Module.dinerSaves.lastError");
  engine::Log::Error(std::string("the save could not be kept in the browser's storage: ") + reason);
}

void PlayInWindow(Session& session, std::function<void(float)> elapsed,
                  std::shared_ptr<void> owner) {
  auto* loop = new WebLoop{&session, std::move(elapsed), std::move(owner)};  // as long as the page
  // These take the place of SDL's own listeners (one per event), which would only queue events
  // for a frame that never comes while the page is hidden or going.
  emscripten_set_visibilitychange_callback(loop, EM_FALSE, VisibilityChanged);
  emscripten_set_beforeunload_callback(loop, Unloading);
  EM_ASM(
      {
        Module.dinerBack = function() { dynCall("vi", $0, [$1]); };
      },
      reinterpret_cast<intptr_t>(&BackGesture), reinterpret_cast<intptr_t>(loop));
  // Returns at once; the page calls Frame from now on.
  emscripten_set_main_loop_arg(Frame, loop, 0, EM_FALSE);
}

std::shared_ptr<engine::FileOps> WindowSaveFiles() { return std::make_shared<IndexedDbFiles>(); }
