/*
 * Reads the walk-through's placement records into two maps keyed by step, one for the bubble and
 * one for the panels. Configure checks record by record, reports what is malformed through Config
 * and keeps the rest; the lookups answer nullopt for a step that has no entry.
 */
#include "guidance/tutorialLayout.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/SceneConfig.h"

namespace {

// Exactly two numbers or nothing: [28, -96] gives a point, [28] gives nullopt.
std::optional<engine::Vec2> ReadPoint(const nlohmann::json& value) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    return std::nullopt;
  return engine::Vec2{value[0].get<float>(), value[1].get<float>()};
}

}  // namespace

void tutorialLayout::Configure(engine::Config& config) {
  const nlohmann::json* layout = config.Raw("layout");
  if (!layout) return;
  if (!layout->is_array()) {
    config.Error("layout", "wants a list of {\"state\", \"bubble\", \"panels\"} records");
    return;
  }
  // A record without a usable step is skipped whole, while a bad field in a good record loses only
  // itself. A later record for the same step overwrites the fields it repeats.
  for (size_t i = 0; i < layout->size(); ++i) {
    const nlohmann::json& entry = (*layout)[i];
    const std::string where = "layout[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("state") || !entry["state"].is_number_integer()) {
      config.Error(where, "wants a whole-number \"state\"");
      continue;
    }
    int state = entry["state"].get<int>();
    for (const auto& [key, value] : entry.items()) {
      if (key == "state") continue;
      if (key == "bubble") {
        if (auto p = ReadPoint(value))
          bubble_[state] = *p;
        else
          config.Error(where + ".bubble", "wants [x, y]");
      } else if (key == "panels") {
        // The size is tested first, so value[0] and value[1] exist; one bad point discards the
        // pair.
        auto first = value.is_array() && value.size() == 2 ? ReadPoint(value[0]) : std::nullopt;
        auto second = value.is_array() && value.size() == 2 ? ReadPoint(value[1]) : std::nullopt;
        if (first && second)
          panels_[state] = {*first, *second};
        else
          config.Error(where + ".panels", "wants [[x, y], [x, y]]");
      } else {
        config.Error(where + "." + key, "unknown field");
      }
    }
  }
}

std::optional<engine::Vec2> tutorialLayout::bubble(int state) const {
  auto it = bubble_.find(state);
  return it == bubble_.end() ? std::nullopt : std::optional<engine::Vec2>(it->second);
}

std::optional<tutorialLayout::Panels> tutorialLayout::panels(int state) const {
  auto it = panels_.find(state);
  return it == panels_.end() ? std::nullopt : std::optional<Panels>(it->second);
}
