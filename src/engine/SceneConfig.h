#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class World;

// The configured values of one component in a scene file, read field by field. Every read
// notes the field; a field nobody read is reported as unknown, so a typo in a scene file is
// caught at load time. Errors name the file and the place in it.
class Config {
 public:
  Config(const nlohmann::json& entry, std::string where, std::vector<std::string>& errors);

  bool Has(std::string_view field) const;
  // Each reader leaves `out` unchanged when the field is absent and reports a wrong type.
  void Read(std::string_view field, int& out);
  void Read(std::string_view field, float& out);
  void Read(std::string_view field, double& out);
  void Read(std::string_view field, bool& out);
  void Read(std::string_view field, std::string& out);
  void Read(std::string_view field, Vec2& out);
  void Read(std::string_view field, Vec3& out);
  void Read(std::string_view field, Color& out);  // "#rrggbb" or "#rrggbbaa"
  void Read(std::string_view field, std::vector<int>& out);
  void Read(std::string_view field, std::vector<float>& out);
  void Read(std::string_view field, std::vector<std::string>& out);
  void Read(std::string_view field, std::vector<Color>& out);
  // The raw value, for nested records; nullptr when absent.
  const nlohmann::json* Raw(std::string_view field);
  void Error(std::string_view field, std::string_view message);
  // Reports the fields no reader asked for.
  void CheckAllRead();
  const std::string& where() const { return where_; }
  std::vector<std::string>& errors() { return errors_; }

 private:
  const nlohmann::json* Take(std::string_view field, const char* expected,
                             bool (nlohmann::json::*check)() const noexcept);
  const nlohmann::json& entry_;
  std::string where_;
  std::vector<std::string>& errors_;
  std::set<std::string, std::less<>> read_;
};

// References from components to other objects of the scene, resolved once every object of
// the file exists (so the order of the file does not matter).
class SceneLinks {
 public:
  // `name` is an object name, or a path "parent/child"; templates of the file are found too.
  void Object(std::string name, std::function<void(GameObject*)> assign, std::string where);
  void Resolve(World& world, const std::vector<GameObject*>& created,
               std::vector<std::string>& errors);

 private:
  struct Pending {
    std::string name;
    std::function<void(GameObject*)> assign;
    std::string where;
  };
  std::vector<Pending> pending_;
};

}  // namespace engine
