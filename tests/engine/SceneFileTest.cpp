/*
 * Checks that a scene described in JSON becomes live objects with configured components, and that
 * a bad description is reported in full and leaves no objects in the world. The Sign component
 * records what it was given, so the tests can see that its fields were read before Awake and its
 * target was linked by name.
 */
#include "engine/SceneFile.h"

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/World.h"

namespace {

// A component with a few configured values and a reference to another object.
class Sign : public engine::Behaviour<Sign> {
 public:
  int count = 0;
  std::string text;
  engine::Ref<engine::GameObject> target;
  bool awokeConfigured = false;

  void Configure(engine::Config& config, engine::SceneLinks& links) {
    config.Read("count", count);
    config.Read("text", text);
    std::string targetName;
    config.Read("target", targetName);
    // Without a "target" no link is requested and the reference stays empty. Otherwise the
    // callback fills it once the name is resolved, and config.where() tells an error which
    // component asked.
    if (!targetName.empty())
      links.Object(
          targetName, [this](engine::GameObject* o) { target = o; }, config.where());
  }
  // The default count is 0, so this turns true only if Configure had already read a nonzero count,
  // such as the label's 3.
  void Awake() override { awokeConfigured = count != 0; }
};

class SceneFileTest : public engine::WorldFixture {
 protected:
  SceneFileTest() { types_.Add<Sign>("Sign"); }
  bool Build(const char* json) {
    errors_.clear();
    return engine::BuildScene(world_, nlohmann::json::parse(json), types_, "scene.json", errors_);
  }
  engine::ComponentTypes types_;
  std::vector<std::string> errors_;
};

}  // namespace

TEST_F(SceneFileTest, BuildsObjectsChildrenTemplatesAndLinks) {
  ASSERT_TRUE(Build(R"({
    "templates": [{"name": "coin", "tag": "Coin", "components": [{"type": "Sign", "count": 25}]}],
    "objects": [
      {"name": "Canvas", "size": [640, 1136], "children": [
        {"name": "label", "position": [10, -20], "components": [{"type": "Sign", "count": 3, "text": "こんにちは", "target": "Canvas/hidden"}]},
        {"name": "hidden", "active": false}
      ]}
    ]})"))
      << errors_.front();
  engine::GameObject* label = world_.Find("label");
  ASSERT_TRUE(label);
  // The file gives two coordinates; z stays 0.
  EXPECT_EQ(label->localPosition, (engine::Vec3{10, -20, 0}));
  Sign* sign = label->GetComponent<Sign>();
  EXPECT_TRUE(sign->awokeConfigured);
  EXPECT_EQ(sign->text, "こんにちは");
  ASSERT_TRUE(sign->target);
  // The path "Canvas/hidden" reaches an inactive object, which Find, just below, does not return.
  EXPECT_EQ(sign->target->name(), "hidden");
  EXPECT_FALSE(world_.Find("hidden"));
  EXPECT_FALSE(world_.Find("coin"));  // templates are kept aside
}

TEST_F(SceneFileTest, ReportsEveryProblemAndLeavesNothingBehind) {
  EXPECT_FALSE(Build(R"({"objects": [
      {"name": "a", "components": [{"type": "Sign", "cuont": 3}]},
      {"name": "b", "components": [{"type": "Nope"}]},
      {"name": "c", "components": [{"type": "Sign", "count": "three", "target": "nowhere"}]}
    ]})"));
  // One error each for the misspelt field and the unknown type, and two for the third object,
  // whose bad count does not stop its target from being looked up. The size is asserted first
  // because the lines below index the list.
  ASSERT_EQ(errors_.size(), 4u);
  EXPECT_EQ(errors_[0], "scene.json/objects/0/components/0 (Sign): unknown field 'cuont'");
  EXPECT_EQ(errors_[1], "scene.json/objects/1/components/0: unknown component type 'Nope'");
  EXPECT_NE(errors_[2].find("count: expected an integer"), std::string::npos) << errors_[2];
  EXPECT_NE(errors_[3].find("no object named 'nowhere'"), std::string::npos) << errors_[3];
  // Objects a and c have a known component type, yet they must not remain either: a failed build
  // is undone as a whole.
  for (auto& scene : world_.scenes()) EXPECT_TRUE(scene->roots.empty()) << scene->name;
}
