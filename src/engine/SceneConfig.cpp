/*
 * Reads typed fields of a JSON entry into variables that already hold their defaults, and collects
 * problems as texts, so that one pass can report many of them. The Read overloads go through Take,
 * which notes the field as known and checks its JSON type. CheckAllRead compares the entry with
 * those notes and therefore belongs after the last read. Links between objects are only recorded
 * at first, and Resolve fills them in once the objects exist.
 */
#include "engine/SceneConfig.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/JsonText.h"
#include "engine/World.h"

namespace engine {

Config::Config(const nlohmann::json& entry, std::string where, std::vector<std::string>& errors)
    : entry_(entry), where_(std::move(where)), errors_(errors) {
  // Counted as known from the start, so CheckAllRead does not report it although no Read here asks
  // for it.
  read_.insert("type");
}

bool Config::Has(std::string_view field) const {
  // An entry that is not an object has no fields, which also keeps the at() calls behind this
  // check from throwing.
  return entry_.is_object() && entry_.contains(std::string(field));
}

void Config::Error(std::string_view field, std::string_view message) {
  // With `where_` "a/3" and the field "size", the line starts with "a/3/size: ".
  errors_.push_back(where_ + "/" + std::string(field) + ": " + std::string(message));
}

// Gives the field's value if it is there and `check`, one of the library's is_... methods, accepts
// it. A missing field is no error: the null result leaves the caller's default in place.
const nlohmann::json* Config::Take(std::string_view field, const char* expected,
                                   bool (nlohmann::json::*check)() const noexcept) {
  // Noted before any check, so a field of the wrong type gets one error and is not called unknown
  // as well.
  read_.insert(std::string(field));
  if (!Has(field)) return nullptr;
  const nlohmann::json& v = entry_.at(std::string(field));
  if (!(v.*check)()) {
    Error(field, std::string("expected ") + expected + ", found " + JsonText(v));
    return nullptr;
  }
  return &v;
}

void Config::Read(std::string_view field, int& out) {
  // The library parses 3.0 as a floating-point number, so it is refused here, while the float and
  // double overloads also accept a plain 3.
  if (auto* v = Take(field, "an integer", &nlohmann::json::is_number_integer)) out = v->get<int>();
}
void Config::Read(std::string_view field, float& out) {
  if (auto* v = Take(field, "a number", &nlohmann::json::is_number)) out = v->get<float>();
}
void Config::Read(std::string_view field, double& out) {
  if (auto* v = Take(field, "a number", &nlohmann::json::is_number)) out = v->get<double>();
}
void Config::Read(std::string_view field, bool& out) {
  if (auto* v = Take(field, "true or false", &nlohmann::json::is_boolean)) out = v->get<bool>();
}
void Config::Read(std::string_view field, std::string& out) {
  if (auto* v = Take(field, "a text", &nlohmann::json::is_string)) out = v->get<std::string>();
}

namespace {

// Accepts 2 to N numbers. Elements the array does not reach keep what the caller put there, and a
// failure halfway leaves earlier ones overwritten, so callers pass a local copy.
template <size_t N>
bool Numbers(const nlohmann::json& v, float (&out)[N]) {
  if (!v.is_array() || v.size() < 2 || v.size() > N) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}

}  // namespace

void Config::Read(std::string_view field, Vec2& out) {
  if (auto* v = Take(field, "[x, y]", &nlohmann::json::is_array)) {
    float n[2] = {out.x, out.y};
    if (v->size() != 2 || !Numbers(*v, n)) return Error(field, "expected [x, y]");
    out = {n[0], n[1]};
  }
}

void Config::Read(std::string_view field, Vec3& out) {
  if (auto* v = Take(field, "[x, y] or [x, y, z]", &nlohmann::json::is_array)) {
    // Two numbers set z to 0 instead of keeping the default: [4, 5] over (1, 2, 7) gives (4, 5,
    // 0).
    float n[3] = {out.x, out.y, 0};
    if (!Numbers(*v, n)) return Error(field, "expected [x, y] or [x, y, z]");
    out = {n[0], n[1], n[2]};
  }
}

namespace {

// "#ff8000" gives 255, 128, 0 with alpha 255; "#ff800080" takes its alpha, 128, from position 7.
// `out` changes only on success.
bool ParseColor(const std::string& s, Color& out) {
  unsigned r = 0, g = 0, b = 0, a = 255;
  int n = 0;
  // The digits are checked first because %2x alone would also accept spaces and signs. %n does not
  // count as a conversion, hence the 3.
  bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos &&
            std::sscanf(s.c_str() + 1, "%2x%2x%2x%n", &r, &g, &b, &n) == 3 &&
            (s.size() == 7 || std::sscanf(s.c_str() + 7, "%2x", &a) == 1);
  if (ok)
    out = Color::Rgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b),
                     static_cast<int>(a));
  return ok;
}

}  // namespace

void Config::Read(std::string_view field, std::vector<Color>& out) {
  if (auto* v = Take(field, "a list of colours", &nlohmann::json::is_array)) {
    // Collected apart, as in the other list overloads: one bad element leaves the default list
    // whole, and a good list replaces it entirely, even when empty.
    std::vector<Color> values;
    for (auto& e : *v) {
      Color c;
      if (!e.is_string() || !ParseColor(e.get<std::string>(), c))
        return Error(field, "expected a list of colours \"#rrggbb\" or \"#rrggbbaa\"");
      values.push_back(c);
    }
    out = std::move(values);
  }
}

void Config::Read(std::string_view field, Color& out) {
  if (auto* v = Take(field, "a colour \"#rrggbb\"", &nlohmann::json::is_string)) {
    std::string s = v->get<std::string>();
    if (!ParseColor(s, out))
      Error(field, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", found " + s);
  }
}

void Config::Read(std::string_view field, std::vector<int>& out) {
  if (auto* v = Take(field, "a list of integers", &nlohmann::json::is_array)) {
    std::vector<int> values;
    for (auto& e : *v) {
      if (!e.is_number_integer()) return Error(field, "expected a list of integers");
      values.push_back(e.get<int>());
    }
    out = std::move(values);
  }
}

void Config::Read(std::string_view field, std::vector<float>& out) {
  if (auto* v = Take(field, "a list of numbers", &nlohmann::json::is_array)) {
    std::vector<float> values;
    for (auto& e : *v) {
      if (!e.is_number()) return Error(field, "expected a list of numbers");
      values.push_back(e.get<float>());
    }
    out = std::move(values);
  }
}

void Config::Read(std::string_view field, std::vector<std::string>& out) {
  if (auto* v = Take(field, "a list of texts", &nlohmann::json::is_array)) {
    std::vector<std::string> values;
    for (auto& e : *v) {
      if (!e.is_string()) return Error(field, "expected a list of texts");
      values.push_back(e.get<std::string>());
    }
    out = std::move(values);
  }
}

// For fields the caller interprets itself: noted as known, but with no type check and no error. A
// field holding JSON null gives a pointer to that null value, not a null pointer.
const nlohmann::json* Config::Raw(std::string_view field) {
  read_.insert(std::string(field));
  return Has(field) ? &entry_.at(std::string(field)) : nullptr;
}

void Config::CheckAllRead() {
  if (!entry_.is_object()) return;
  for (auto& [key, value] : entry_.items())
    if (!read_.count(key)) errors_.push_back(where_ + ": unknown field '" + key + "'");
}

void SceneLinks::Object(std::string name, std::function<void(GameObject*)> assign,
                        std::string where) {
  // Kept by name because the object meant may be created later than the one that refers to it.
  pending_.push_back({std::move(name), std::move(assign), std::move(where)});
}

void SceneLinks::Resolve(World&, const std::vector<GameObject*>& created,
                         std::vector<std::string>& errors) {
  // For "Panel/Title/Icon" the head is "Panel" and FindChild gets "Title/Icon". The first match in
  // creation order wins, but an object with the right name that lacks the child is passed over for
  // the next one.
  auto byPath = [&](const std::string& path) -> GameObject* {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (GameObject* o : created) {
      if (o->name() != head) continue;
      if (slash == std::string::npos) return o;
      if (GameObject* child = o->FindChild(path.substr(slash + 1))) return child;
    }
    return nullptr;
  };
  for (auto& p : pending_) {
    if (GameObject* o = byPath(p.name))
      p.assign(o);
    else
      errors.push_back(p.where + ": no object named '" + p.name + "' in the scene");
  }
  // Each link is tried once; a later Resolve handles only those recorded since.
  pending_.clear();
}

}  // namespace engine
