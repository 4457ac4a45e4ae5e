/*
 * Reads fonts, sizes and palette from the scene configuration and hands them out by enum value.
 * The object outlives scene changes, so labels of later scenes can ask it too.
 */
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
  config.Read("fontColor", fontColor);
  if (fontSize.size() != 6) config.Error("fontSize", "expected six sizes");
}

void fontManager::Awake() { world().DontDestroyOnLoad(gameObject()); }

int fontManager::GetFontSize(FONTSIZE size) const {
  auto i = static_cast<size_t>(size);
  // An index past the list gets the last size; with the six defaults, index 5 and anything above
  // it give 52.
  return i < fontSize.size() ? fontSize[i] : fontSize.back();
}

const std::string& fontManager::GetFont(FONTTYPE type) const {
  if (type == FONTTYPE::BOLD) return bold;
  if (type == FONTTYPE::NORMAL) return normal;
  return shop;
}

engine::Color fontManager::GetColor(FONTCOLOR color) const {
  auto i = static_cast<size_t>(color);
  // The palette has no built-in entries, so an index past its end is logged and answered with a
  // default-built colour.
  if (i < fontColor.size()) return fontColor[i];
  engine::Log::Error("fontManager: no colour " + std::to_string(i) + " in the palette");
  return {};
}
