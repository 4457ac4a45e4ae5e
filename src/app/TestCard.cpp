#include "app/TestCard.h"

#include <string>
#include <string_view>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vec2;
using engine::World;

constexpr Vec2 kLayout{640, 1136};
constexpr std::string_view kMainScene = "main";

const Color kWarmWall = Color::Rgb(246, 231, 207);
const Color kIndigo = Color::Rgb(46, 58, 102);
const Color kInk = Color::Rgb(74, 48, 30);
const Color kPaper = Color::Rgb(255, 250, 240);

// Keeps the whole portrait layout in view in any window: the camera's viewport is narrowed to
// the layout's proportions and centred, the rest of the window stays black. Fitted again
// whenever the window changes size.
class FitLayout : public engine::Behaviour<FitLayout> {
 public:
  void LateUpdate() override {
    Vec2 screen = world().screenSize();
    if (screen == fitted_ || screen.x <= 0 || screen.y <= 0) return;
    fitted_ = screen;
    float screenShape = screen.y / screen.x, layoutShape = kLayout.y / kLayout.x;
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (layoutShape > screenShape) {
      float w = screenShape / layoutShape;
      camera->viewport = {0.5f * (1 - w), 0, w, 1};
    } else {
      float h = layoutShape / screenShape;
      camera->viewport = {0, 0.5f * (1 - h), 1, h};
    }
  }

 private:
  Vec2 fitted_;
};

// An endless back and forth, eased at both ends: motion that reads as alive, not mechanical.
engine::TweenOptions BackAndForth() {
  engine::TweenOptions options;
  options.ease = engine::Ease::InOutSine;
  options.loops = -1;
  options.yoyo = true;
  return options;
}

GameObject* Place(World& world, GameObject* parent, std::string name, Vec2 at, Vec2 size) {
  GameObject* o = world.CreateObject(std::move(name), parent);
  o->localPosition = {at.x, at.y, 0};
  o->size = size;
  return o;
}

// A block of colour that lets taps through to what lies under it.
Image* Block(World& world, GameObject* parent, std::string name, Vec2 at, Vec2 size, Color color) {
  auto* image = Place(world, parent, std::move(name), at, size)->AddComponent<Image>();
  image->raycastTarget = false;
  image->color = color;
  return image;
}

// A decoration: the named picture when the art has been generated, else a block of colour.
GameObject* Picture(World& world, GameObject* parent, std::string name, std::string_view texture,
                    Vec2 at, Vec2 size, Color fallback) {
  Image* image = Block(world, parent, std::move(name), at, size, fallback);
  image->SetSprite(texture);
  if (image->sprite.valid()) {
    image->color = {1, 1, 1, 1};
    image->preserveAspect = true;
  }
  return image->gameObject();
}

Text* Label(World& world, GameObject* parent, std::string name, std::string text, Vec2 at,
            Vec2 size, std::string font, int fontSize, Color color) {
  GameObject* o = Place(world, parent, std::move(name), at, size);
  auto* label = o->AddComponent<Text>();
  label->raycastTarget = false;
  label->text = std::move(text);
  label->font = std::move(font);
  label->fontSize = fontSize;
  label->color = color;
  label->alignment = Text::HorizontalAlign::Center;
  label->verticalAlignment = Text::VerticalAlign::Middle;
  return label;
}

void AddCamera(World& world) {
  GameObject* o = world.CreateObject("Main Camera");
  o->SetTag("MainCamera");
  auto* camera = o->AddComponent<engine::Camera>();
  camera->orthographicSize = kLayout.y / 2;
  camera->backgroundColor = kWarmWall;
  o->AddComponent<FitLayout>();
}

void AddScenery(World& world, GameObject* card) {
  Picture(world, card, "Background", "BG/BG_01", {0, 0}, kLayout, kWarmWall);
  // The diner's curtain over the entrance, with its name on it.
  GameObject* noren = Block(world, card, "Noren", {0, 488}, {640, 160}, kIndigo)->gameObject();
  Label(world, noren, "NorenTitle", "おばあちゃんの食堂", {0, 0}, {600, 120}, "bold", 52, kPaper);

  GameObject* grandma = Picture(world, card, "Grandma", "BACHAN/bachan_idle01", {0, 180},
                                {260, 260}, Color::Rgb(214, 120, 110));
  // She breathes: a slow bob that runs as long as the card is shown.
  world.tweens().MoveTo(grandma, grandma->localPosition + engine::Vec3{0, 14, 0}, 0.9f,
                        BackAndForth());
  Picture(world, card, "CustomerLeft", "CHAR/cha01_anm_walk_front01", {-215, 120}, {150, 200},
          Color::Rgb(120, 160, 200));
  Picture(world, card, "CustomerRight", "CHAR/cha02_anm_walk_front01", {215, 120}, {150, 200},
          Color::Rgb(150, 190, 120));
}

void AddGreetings(World& world, GameObject* card, bool isMain) {
  // Paper behind the words keeps them readable on the busy picture of the room.
  GameObject* sign =
      Block(world, card, "Sign", {0, -110}, {600, 250}, Color::Rgb(255, 250, 240, 225))
          ->gameObject();
  Label(world, sign, "WelcomeJapanese", "いらっしゃいませ！\nおばあちゃんの食堂へようこそ", {0, 50},
        {560, 110}, "", 36, kInk);
  Label(world, sign, "WelcomeChinese", "欢迎光临！欢迎来到奶奶的食堂", {0, -65}, {560, 60}, "sc",
        32, kInk);
  GameObject* footer = Block(world, card, "Footer", {0, -508}, {640, 120}, kIndigo)->gameObject();
  std::string hint =
      isMain ? "メイン画面（お店の画面は準備中です）" : "ボタンの外をタップするとメイン画面へ";
  Label(world, footer, "Hint", std::move(hint), {0, 0}, {600, 60}, "", 26, kPaper);
}

// A tap that lands on nothing else goes on to the main scene, as a tap on a title screen does.
void AddTapArea(World& world, GameObject* card) {
  GameObject* area = Place(world, card, "TapArea", {0, 0}, kLayout);
  area->AddComponent<Image>()->color = {1, 1, 1, 0};
  auto* button = area->AddComponent<engine::Button>();
  button->transition = engine::Button::Transition::None;
  button->onClick.push_back([&world] { world.LoadScene(kMainScene); });
}

void AddSoundButton(World& world, GameObject* card) {
  GameObject* o = Place(world, card, "SoundButton", {0, -320}, {320, 100});
  o->AddComponent<Image>()->color = Color::Rgb(226, 122, 62);
  auto* button = o->AddComponent<engine::Button>();
  button->onClick.push_back([&world] { world.audio().PlayEffect("SE/BUTTON_OK"); });
  Label(world, o, "SoundButtonLabel", "音を鳴らす", {0, 0}, {300, 90}, "bold", 38, kPaper);
  // A gentle pulse invites the tap.
  world.tweens().ScaleTo(o, {1.06f, 1.06f}, 0.7f, BackAndForth());
}

}  // namespace

void BuildTestCard(World& world, engine::Scene& scene) {
  bool isMain = scene.name == kMainScene;
  AddCamera(world);
  GameObject* card = Place(world, nullptr, "TestCard", {0, 0}, kLayout);
  AddScenery(world, card);
  AddGreetings(world, card, isMain);
  if (!isMain) AddTapArea(world, card);
  AddSoundButton(world, card);
}
