#include "presentation/fontManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"

void fontManager::Configure(engine::Config& config, engine::SceneLinks&) {
  config.Read("fontSize", fontSize);
  config.Read("normal", normal);
  config.Read("bold", bold);
  config.Read("shop", shop);
  if (const nlohmann::json* colors = config.Raw("fontColor")) {
    if (!colors->is_array()) return config.Error("fontColor", "expected a list of colours");
    fontColor.clear();
    for (size_t i = 0; i < colors->size(); ++i) {
      engine::Color c;
      engine::Config entry(nlohmann::json{{"c", (*colors)[i]}}, config.where() + "/fontColor/" + std::to_string(i), config.errors());
      entry.Read("c", c);
      fontColor.push_back(c);
    }
  }
  if (fontSize.size() != 6) config.Error("fontSize", "expected six sizes");
}

void fontManager::Awake() { world().DontDestroyOnLoad(gameObject()); }

int fontManager::GetFontSize(FONTSIZE size) const {
  auto i = static_cast<size_t>(size);
  return i < fontSize.size() ? fontSize[i] : fontSize.back();
}

const std::string& fontManager::GetFont(FONTTYPE type) const {
  if (type == FONTTYPE::BOLD) return bold;
  if (type == FONTTYPE::NORMAL) return normal;
  return shop;
}

engine::Color fontManager::GetColor(FONTCOLOR color) const {
  auto i = static_cast<size_t>(color);
  if (i < fontColor.size()) return fontColor[i];
  engine::Log::Error("fontManager: no colour " + std::to_string(i) + " in the palette");
  return {};
}
