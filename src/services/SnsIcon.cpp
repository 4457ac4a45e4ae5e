#include "services/SnsIcon.h"

#include "core/ClassWide.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "presentation/ScreenNames.h"
#include "presentation/SoundManager.h"
#include "services/permissionChecker.h"
#include "services/postSNS.h"

namespace {

// The screenshot is taken on the tap's frame, before the post that needs it.
constexpr float kPostDelay = 0.1f;

struct Network {
  SnsIcon::BUTTON_TYPE type;
  const char* typeName;  // as scene files and the log name it
  const char* message;   // what postSNS is told
};

constexpr Network kNetworks[] = {
    {SnsIcon::BUTTON_TYPE::FACE_BOOK, "Facebook", postSNS::kFacebook},
    {SnsIcon::BUTTON_TYPE::LINE, "LINE", postSNS::kLINE},
    {SnsIcon::BUTTON_TYPE::TWITTER, "TWITTER", postSNS::kTweet},
};

const Network& Of(SnsIcon::BUTTON_TYPE type) {
  for (const Network& n : kNetworks)
    if (n.type == type) return n;
  return kNetworks[2];
}

void CloseShareWindow(engine::World& world) {
  engine::GameObject* window = world.Find(screenNames::kSnsWindow);
  if (!window) return;
  PlaySE(world, SoundManager::SE::BUTTON_CANCEL);
  world.Destroy(window);
}

}  // namespace

void SnsIcon::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "snsWindow", snsWindowTemplate);
  std::string name;
  // "type" names the component in a scene file: the field goes by "buttonType" there.
  config.Read("buttonType", name);
  if (name.empty()) return;
  for (const Network& n : kNetworks)
    if (name == n.typeName) {
      type = n.type;
      return;
    }
  config.Error("buttonType", "expected Facebook, LINE or TWITTER, found " + name);
}

void SnsIcon::RegisterMessages(engine::MessageTable& table) {
  table.On("CameraIconTap", [this] { CameraIconTap(); });
  table.On("CreateSnsWindow", [this] { CreateSnsWindow(); });
  table.On("Tap", [this] { Tap(); });
  table.On(kShowShareWindow, [this] { ShowShareWindow(); });
}

void SnsIcon::Awake() {
  if (!snsWindowTemplate) return;
  world().inspector().AddAction("camera.CreateSnsWindow", this, [this] { CreateSnsWindow(); });
}

void SnsIcon::Update() {
  // The icon that owns the window closes it; its network buttons leave the key alone.
  if (snsWindowTemplate && world().input().GetBackKeyUp()) CloseShareWindow(world());
}

void SnsIcon::CameraIconTap() {
  if (classWide(world()).gameManager.windowOpen > 0 || world().Find(screenNames::kAdPopWindow))
    return;
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  permissionChecker* checker = scriptManager::Get<permissionChecker>(world());
  if (!checker) return;
  if (checker->IsGranted()) {
    scriptManager::Send(world(), postSNS::kObjectName, postSNS::kShare);
    return;
  }
  checker->AskForPermission([this] { scriptManager::Send(world(), kCamera, kShowShareWindow); });
}

void SnsIcon::CreateSnsWindow() {
  if (snsWindow || world().Find(screenNames::kSnsWindow)) return;
  if (!snsWindowTemplate) {
    engine::Log::Error("SnsIcon: no share window template");
    return;
  }
  snsWindow = world().Instantiate(snsWindowTemplate.get(), world().Find(gameManager::kCanvas));
}

void SnsIcon::Tap() {
  scriptManager::Send(world(), postSNS::kObjectName, postSNS::kTakeScreenShot);
  // The post waits on the poster rather than on this button, whose window may be closed in
  // the meantime: the picture taken is posted all the same.
  engine::World& w = world();
  engine::GameObject* poster = w.Find(postSNS::kObjectName);
  const Network& network = Of(type);
  w.scheduler().Invoke(poster ? static_cast<engine::Object*>(poster) : this, kPostDelay,
                       [&w, &network] {
                         engine::Log::Info(network.typeName);
                         scriptManager::Send(w, postSNS::kObjectName, network.message);
                         CloseShareWindow(w);
                       });
}

void SnsIcon::ShowShareWindow() {
  scriptManager::Send(world(), postSNS::kObjectName, postSNS::kShare);
}
