/*
 * Builds the scene data files for the windows, the legal notices and the back key into one world,
 * together with a small surrounding scene, and plays through them by tapping named objects and
 * pressing the back key. The constructor registers the component types, builds the parts and
 * stores the outcome in built, which each test asserts before it touches anything. Because the
 * data files themselves are loaded, renaming an object or a label there can break these tests.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "PresentationWorld.h"
#include "core/ClassWide.h"
#include "core/CoreTypes.h"
#include "core/scriptManager.h"
#include "engine/SceneFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "presentation/BackKey.h"
#include "presentation/PresentationTypes.h"
#include "presentation/Swipe.h"
#include "presentation/localizeText.h"
#include "presentation/switchImage.h"
#include "services/ServiceTypes.h"

namespace {

// What the rest of the main scene provides to the windows, as small as it can be.
const char* kAround = R"({"templates": [{"name": "foodList"}, {"name": "zukan"},
    {"name": "buildViewRoot"}, {"name": "HelpManager"}], "objects": [
  {"name": "localizeManager", "components": [{"type": "localizeManager"}]},
  {"name": "SoundManager", "components": [{"type": "SoundManager"}]},
  {"name": "Canvas", "size": [640, 1136], "children": [{"name": "window"}]},
  {"name": "gameManager", "components": [{"type": "gameManager", "reviewTemplate": "ReviewWindow",
    "androidStorUrl": "https://play.google.com/store/apps/details?id=jp.example.diner",
    "tosUrl": "https://diner.example.jp/terms", "sctUrl": "https://diner.example.jp/legal-notice",
    "privacyPolicyUrl": "https://diner.example.jp/privacy"}]}
]})";

// The game's own windows file and the back key every screen has, built over that surrounding
// scene.
class WindowsSceneTest : public PresentationWorld {
 protected:
  // The component types are registered before the build, since the scene data names its components
  // by text such as "gameManager". Build errors are reported one by one without stopping the test,
  // which is why each test still has to assert built.
  WindowsSceneTest() {
    engine::ComponentTypes types;
    engine::AddEngineTypes(types);
    AddCoreTypes(types);
    AddPresentationTypes(types);
    AddServiceTypes(types);
    std::vector<engine::SceneFilePart> parts{{"around", nlohmann::json::parse(kAround)},
                                             Part("main/40-windows.json"),
                                             Part("main/42-legal.json"),
                                             Part("common/backkey.json")};
    std::vector<std::string> errors;
    built = engine::BuildScene(world_, parts, types, errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    Frames();
    game = scriptManager::Get<gameManager>(world_);
    audio_.effects.clear();
  }
  bool built = false;
  gameManager* game = nullptr;

 private:
  // The last argument lets the data files contain comments, which JSON itself does not allow. The
  // one before it keeps exceptions on, so a file that is missing or malformed throws instead of
  // giving an empty scene.
  static engine::SceneFilePart Part(const std::string& file) {
    std::ifstream in(std::string(DINER_RUNTIME) + "/data/scenes/" + file);
    return {file, nlohmann::json::parse(in, nullptr, true, true)};
  }
};

TEST_F(WindowsSceneTest, BuildsWithEveryLabelTranslated) {
  ASSERT_TRUE(built);
  ASSERT_NE(game->reviewTemplate, nullptr);
  // The option window is opened and the review prompt and quit panel are instantiated by hand, so
  // that all their labels exist at the same time.
  TapNamed("menuOption");
  engine::GameObject* canvas = world_.Find("Canvas");
  for (engine::GameObject* t :
       {game->reviewTemplate.get(),
        world_.Find("BackKeyManager")->GetComponent<BackKey>()->backKeyTemplate.get()})
    world_.Instantiate(t, canvas);
  std::vector<localizeText*> labels = canvas->GetComponentsInChildren<localizeText>();
  // The menu tab's labels are gathered separately: the canvas gives 8 + 6 + 4 = 18 and the tab 4
  // more, 22 in all. If the tab were moved under the canvas its labels would be counted twice.
  for (auto* l : world_.Find("menuTab")->GetComponentsInChildren<localizeText>())
    labels.push_back(l);
  EXPECT_EQ(labels.size(), 22u);  // 4 icons, options 8, review 6, quit panel 4
  for (localizeText* l : labels) {
    const std::string& text = l->gameObject()->GetComponent<engine::Text>()->text;
    // A text that still contains an underscore is taken for an untranslated key, so a translation
    // with an underscore in it would fail here too.
    EXPECT_TRUE(l->hasChange && text.find('_') == std::string::npos)
        << l->gameObject()->name() << ": " << text;
  }
  EXPECT_EQ(world_.Find("menuOptionLabel")->GetComponent<engine::Text>()->text, "設定");
}

TEST_F(WindowsSceneTest, OptionsOpenFromTheMenuSwitchAndClose) {
  ASSERT_TRUE(built);
  TapNamed("menuOption");
  // A Ref, since the window is destroyed later in this test and the check for that needs a handle
  // which notices it.
  engine::Ref<engine::GameObject> options = world_.Find("OptionWindow(Clone)");
  ASSERT_TRUE(options);
  EXPECT_EQ(options->parent(), world_.Find("window"));
  EXPECT_EQ(classWide(world_).gameManager.windowOpen, 1);
  Frames();
  EXPECT_EQ(audio_.EffectClips(), std::vector<std::string>{"BUTTON_OK"});

  TapNamed("optionSeRow");
  // Both the setting and the picture of the switch are checked, as one could change without the
  // other.
  EXPECT_FALSE(game->GetIsSe());
  EXPECT_EQ(world_.Find("optionSeSwitch")->GetComponent<switchImage>()->nowSide, switchImage::kOff);
  TapNamed("optionPrivacyButton");
  // This is the privacyPolicyUrl given to the gameManager in kAround, so the two must be changed
  // together.
  EXPECT_EQ(browser_.opened(), std::vector<std::string>{"https://diner.example.jp/privacy"});

  TapNamed("optionCloseButton");
  // The count falls with the tap, while the object is gone only after the frames that follow.
  EXPECT_EQ(classWide(world_).gameManager.windowOpen, 0);
  Frames();
  EXPECT_FALSE(options);
  TapNamed("menuBuild");
  engine::GameObject* equipment = world_.Find("buildViewRoot(Clone)");
  ASSERT_NE(equipment, nullptr);
  // The buildViewRoot template in kAround is empty, so only the copy's existence and its parent
  // can be checked here, not the window count.
  EXPECT_EQ(equipment->parent(), world_.Find("window"));
}

TEST_F(WindowsSceneTest, QuitPanelCoversTheMenuAndAnswersItsButtons) {
  ASSERT_TRUE(built);
  Back();
  ASSERT_NE(world_.Find(BackKey::kPanelName), nullptr);
  // The menu bar is under the panel's dimmed backdrop.
  TapNamed("menuOption");
  // The tap falls on the panel and does not reach the icon, so no window opens behind it.
  EXPECT_EQ(world_.Find("OptionWindow(Clone)"), nullptr);
  TapNamed("quitReturnButton");
  Frames();
  EXPECT_EQ(world_.Find(BackKey::kPanelName), nullptr);
  // The panel closed by its button can be opened again, and its other button then asks to quit.
  Back();
  TapNamed("quitEndButton");
  EXPECT_TRUE(world_.quitRequested());
}

TEST_F(WindowsSceneTest, ReviewPromptAnswersNever) {
  ASSERT_TRUE(built);
  world_.Instantiate(game->reviewTemplate.get(), world_.Find("Canvas"));
  Back();  // the back key belongs to the prompt: no quit panel
  EXPECT_EQ(world_.Find(BackKey::kPanelName), nullptr);
  EXPECT_EQ(world_.Find("ReviewWindow(Clone)"), nullptr);
  // Dismissing the prompt with the back key leaves isReview false; the "never" button further down
  // sets it.
  EXPECT_FALSE(game->isReview);
  world_.Instantiate(game->reviewTemplate.get(), world_.Find("Canvas"));
  TapNamed("reviewNeverButton");
  Frames();
  EXPECT_EQ(world_.Find("ReviewWindow(Clone)"), nullptr);
  EXPECT_TRUE(game->isReview);
  // Refusing must not lead to the store page, so the browser has been asked for nothing.
  EXPECT_TRUE(browser_.opened().empty());
}

}  // namespace
