/*
 * Opens a menu icon's window as a copy of its template, after removing any other menu window. One
 * table ties each icon type to its name in the scene configuration and to the name of its window's
 * copy. Open windows are found in the world by that name alone; no icon keeps a pointer to the
 * window it opened.
 */
#include "presentation/baseMenuIcon.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "presentation/ScreenNames.h"

namespace {

struct MenuWindow {
  baseMenuIcon::ICON icon;
  const char* iconName;
  const char* windowName;
};

// A window name must equal the name its instantiated copy gets, "(Clone)" included; otherwise
// OnClick would neither notice the open window nor remove it for another icon.
constexpr MenuWindow kMenuWindows[] = {
    {baseMenuIcon::ICON::FOOD, "FOOD", screenNames::kDishList},
    {baseMenuIcon::ICON::CUSTOMER, "CUSTOMER", "zukan(Clone)"},
    {baseMenuIcon::ICON::BUILD, "BUILD", "buildViewRoot(Clone)"},
    {baseMenuIcon::ICON::OPTION, "OPTION", "OptionWindow(Clone)"},
};

constexpr const char* kWindowParent = "window";
constexpr engine::Vec3 kWindowPosition{0, 52, 0};

// A value outside the table, such as 3, gets the FOOD row, so the returned reference is valid for
// any input.
const MenuWindow& Entry(baseMenuIcon::ICON icon) {
  for (const MenuWindow& w : kMenuWindows)
    if (w.icon == icon) return w;
  return kMenuWindows[0];
}

}  // namespace

const char* baseMenuIcon::IconName(ICON icon) { return Entry(icon).iconName; }

const char* baseMenuIcon::WindowName(ICON icon) { return Entry(icon).windowName; }

void baseMenuIcon::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::Link(config, links, "openWindow", openWindow);
  std::string icon;
  config.Read("iconType", icon);
  // An empty name is no error: the icon keeps the type it has, FOOD by default.
  if (icon.empty()) return;
  for (const MenuWindow& w : kMenuWindows)
    if (icon == w.iconName) {
      iconType = w.icon;
      return;
    }
  config.Error("iconType", "expected FOOD, CUSTOMER, BUILD or OPTION, found " + icon);
}

void baseMenuIcon::RegisterMessages(engine::MessageTable& table) {
  table.On(kOnClick, [this] { OnClick(); });
}

void baseMenuIcon::OnClick() {
  // A tap while this icon's window exists does nothing, so no second copy is made.
  if (world().Find(WindowName(iconType))) return;
  if (!openWindow) {
    engine::Log::Info(std::string("menu icon ") + IconName(iconType) +
                      ": its window is not in the game yet");
    return;
  }
  for (const MenuWindow& w : kMenuWindows) {
    if (w.icon == iconType) continue;
    if (engine::GameObject* other = world().Find(w.windowName)) {
      // Hidden now, so the old window's closing click comes before the new one's opening
      // click and the open-window count never counts both.
      other->SetActive(false);
      world().Destroy(other);
    }
  }
  engine::GameObject* window = world().Instantiate(openWindow.get(), world().Find(kWindowParent));
  window->localPosition = kWindowPosition;
  window->localScale = {1, 1};
}
