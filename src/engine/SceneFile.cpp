/*
 * Turns parsed scene descriptions into objects of a world, or reports why it cannot.
 * ReadSceneFolder parses a folder's files into parts, and BuildScene runs one Builder over them,
 * templates before objects. The Builder creates objects recursively, runs the component factories
 * and queues references by name, which are resolved once the last object exists. Any new error
 * then undoes the build; otherwise the top-level objects receive their authored active flag.
 */
#include "engine/SceneFile.h"

#include <algorithm>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/JsonText.h"
#include "engine/World.h"

namespace engine {

namespace {

// The state of one build, shared by the recursive Build calls and Component. A problem is added to
// `errors` and the build goes on, so one attempt can report many of them.
struct Builder {
  World& world;
  const ComponentTypes& types;
  std::vector<std::string>& errors;
  SceneLinks links;
  std::vector<GameObject*> created;  // every object, for links and for clean-up
  std::vector<GameObject*> roots;
  std::vector<GameObject*> wake;  // objects whose components wake once all are built

  // Creates the object, then its components, then its children by calling itself. `where` grows on
  // the way down: the first child of the third object in "level.json" is reported as
  // "level.json/objects/2/children/0".
  GameObject* Build(const nlohmann::json& o, GameObject* parent, bool isTemplate,
                    const std::string& where) {
    if (!o.is_object()) {
      errors.push_back(where + ": expected an object description");
      return nullptr;
    }
    std::string name;
    if (o.contains("name") && o.at("name").is_string()) name = o.at("name").get<std::string>();
    if (name.empty()) errors.push_back(where + ": an object needs a \"name\"");
    GameObject* object =
        isTemplate && !parent ? world.CreateTemplate(name) : world.CreateObject(name, parent);
    created.push_back(object);
    // Held inactive until the whole file is built, so nothing wakes half-configured.
    bool active = true;
    Config fields(o, where, errors);
    std::string tag;
    // Read again although the object already has its name, so that CheckAllRead does not report
    // the field as unknown.
    fields.Read("name", name);
    fields.Read("tag", tag);
    object->SetTag(tag);
    fields.Read("active", active);
    fields.Read("position", object->localPosition);
    fields.Read("rotation", object->localRotation);
    fields.Read("scale", object->localScale);
    fields.Read("size", object->size);
    fields.Read("pivot", object->pivot);
    fields.Read("depthSorted", object->depthSorted);
    fields.Read("overLayer", object->overLayer);
    if (!parent) roots.push_back(object);
    // A top-level object of one file may hang under an object of another ("parent": name).
    std::string parentName;
    fields.Read("parent", parentName);
    if (!parentName.empty()) {
      if (parent || isTemplate)
        errors.push_back(where + "/parent: only top-level objects of \"objects\" take a parent");
      else
        links.Object(
            parentName, [object](GameObject* p) { object->SetParent(p, false); },
            where + "/parent");
    }
    // Has to come before components and children are added. Only the top object is switched off;
    // its children keep their own flag.
    if (!isTemplate && !parent) object->SetActive(false);
    if (const nlohmann::json* components = fields.Raw("components")) {
      if (!components->is_array())
        errors.push_back(where + "/components: expected a list");
      else
        for (size_t i = 0; i < components->size(); ++i)
          Component(*object, (*components)[i], where + "/components/" + std::to_string(i));
    }
    if (const nlohmann::json* children = fields.Raw("children")) {
      if (!children->is_array())
        errors.push_back(where + "/children: expected a list");
      else
        for (size_t i = 0; i < children->size(); ++i)
          Build((*children)[i], object, isTemplate, where + "/children/" + std::to_string(i));
    }
    // Must follow the last read of a field, or that field would be reported as unknown.
    fields.CheckAllRead();
    if (!active) object->SetActive(false);
    // `wake` and `rootActive` are filled under the same condition, so an index means the same
    // object in both.
    if (!isTemplate && !parent) wake.push_back(object);
    // Remember the authored flag of roots, restored when the scene wakes.
    if (!isTemplate && !parent) rootActive.push_back(active);
    return object;
  }

  void Component(GameObject& object, const nlohmann::json& c, const std::string& where) {
    // A malformed entry must not throw: "type" is read only when it is a text.
    std::string type;
    if (c.is_object() && c.contains("type") && c.at("type").is_string())
      type = c.at("type").get<std::string>();
    const ComponentTypes::Factory* factory = types.Find(type);
    if (!factory) {
      errors.push_back(where + ": unknown component type '" + type + "'");
      return;
    }
    Config config(c, where + " (" + type + ")", errors);
    (*factory)(object, config, links);
    config.CheckAllRead();
  }

  std::vector<bool> rootActive;
};

}  // namespace

bool BuildScene(World& world, const nlohmann::json& description, const ComponentTypes& types,
                const std::string& fileName, std::vector<std::string>& errors) {
  return BuildScene(world, std::vector<SceneFilePart>{{fileName, description}}, types, errors);
}

// A file that does not parse leaves an error and no part, while the others are still returned.
// BuildScene counts only errors added during its own run, so callers must check `errors` here too.
std::vector<SceneFilePart> ReadSceneFolder(const std::filesystem::path& folder,
                                           std::vector<std::string>& errors) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) errors.push_back(folder.string() + ": " + ec.message());
  // Directory order is unspecified, and parts are built in this order. Names compare as text, so
  // "10.json" comes before "2.json".
  std::sort(files.begin(), files.end());
  std::vector<SceneFilePart> parts;
  for (auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    auto json = ParseJson(in, true);
    if (json.is_discarded())
      errors.push_back(file.string() + ": not valid JSON");
    else
      parts.push_back({file.string(), std::move(json)});
  }
  return parts;
}

bool BuildScene(World& world, const std::vector<SceneFilePart>& parts, const ComponentTypes& types,
                std::vector<std::string>& errors) {
  size_t before = errors.size();
  Builder b{world, types, errors, {}, {}, {}, {}, {}};
  // Templates of every part first, so objects may clone them as they wake.
  for (const char* section : {"templates", "objects"}) {
    for (const SceneFilePart& part : parts) {
      const nlohmann::json& description = part.description;
      const std::string& fileName = part.fileName;
      if (!description.is_object()) {
        // Each part is visited once per section, so reporting in only one of the two passes avoids
        // a duplicate message.
        if (std::string(section) == "objects")
          errors.push_back(fileName + ": expected {\"objects\": [...], \"templates\": [...]}");
        continue;
      }
      if (!description.contains(section)) continue;
      const auto& list = description.at(section);
      if (!list.is_array()) {
        errors.push_back(fileName + "/" + section + ": expected a list");
        continue;
      }
      bool isTemplate = std::string(section) == "templates";
      for (size_t i = 0; i < list.size(); ++i)
        b.Build(list[i], nullptr, isTemplate, fileName + "/" + section + "/" + std::to_string(i));
    }
  }
  for (const SceneFilePart& part : parts)
    if (part.description.is_object())
      for (auto& [key, value] : part.description.items())
        if (key != "objects" && key != "templates")
          errors.push_back(part.fileName + ": unknown section '" + key + "'");
  // Needs the complete `created` list, and precedes the error check because a reference that
  // cannot be resolved must fail the build too.
  b.links.Resolve(world, b.created, errors);
  if (errors.size() != before) {
    for (GameObject* root : b.roots) world.DestroyImmediate(root);
    return false;
  }
  // Comes last because components may run as their object becomes active, and by then their
  // references and the templates must be in place.
  for (size_t i = 0; i < b.wake.size(); ++i) b.wake[i]->SetActive(b.rootActive[i]);
  return true;
}

}  // namespace engine
