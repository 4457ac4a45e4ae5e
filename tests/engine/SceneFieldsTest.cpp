/*
 * Checks how the link helpers turn names written in a component's scene fields into references.
 * Build splices a JSON fragment into a board object that stands beside objects a, b and c, and the
 * board's Configure passes each reference to one helper. After a successful build the tests read
 * the linked board; after a failed one they compare the collected errors, whose order matters too.
 */
#include "engine/SceneFields.h"

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/SceneFile.h"
#include "engine/World.h"

namespace {

// A component to link to.
class Pin : public engine::Behaviour<Pin> {
 public:
  void Configure(engine::Config&, engine::SceneLinks&) {}
};

// A component whose references come in every shape the helpers link.
class Board : public engine::Behaviour<Board> {
 public:
  engine::Ref<engine::GameObject> one;
  engine::Ref<Pin> pin;
  engine::Ref<engine::GameObject> needed;
  std::array<engine::Ref<engine::GameObject>, 2> pair;
  std::array<engine::Ref<engine::GameObject>, 2> sides;
  std::vector<engine::Ref<engine::GameObject>> each;
  size_t named = 0;

  // Absent required fields and wrong counts are found while this runs, in the order of the calls,
  // but names are looked up later. So a bad "one", although linked first, is reported after
  // "sides".
  void Configure(engine::Config& config, engine::SceneLinks& links) {
    engine::Link(config, links, "one", one);
    engine::Link(config, links, "pin", pin);
    engine::LinkRequired(config, links, "needed", needed, "the board needs its pin");
    engine::LinkAll(config, links, "pair", pair);
    engine::LinkAllRequired(config, links, "sides", sides,
                            "expected the left side, then the right side");
    named = engine::LinkEach(config, links, "each", each);
  }
};

class SceneFieldsTest : public engine::WorldFixture {
 protected:
  SceneFieldsTest() {
    types_.Add<Pin>("Pin");
    types_.Add<Board>("Board");
  }
  // Builds a scene of objects a, b and c and a board configured with `fields`.
  bool Build(const std::string& fields) {
    errors_.clear();
    // The fragment lands right after a comma, so it must hold at least one field and no trailing
    // comma, or the parser throws before any scene is built.
    const std::string json =
        R"({"objects": [{"name": "a"}, {"name": "b"}, {"name": "c", "components": [{"type": "Pin"}]},
      {"name": "board", "components": [{"type": "Board", )" +
        fields + "}]}]}";
    return engine::BuildScene(world_, nlohmann::json::parse(json), types_, "scene.json", errors_);
  }
  // Use only after Build has succeeded: Find gives null when there is no board, and the result is
  // dereferenced unchecked.
  Board* board() { return world_.Find("board")->GetComponent<Board>(); }
  engine::ComponentTypes types_;
  std::vector<std::string> errors_;
};

}  // namespace

TEST_F(SceneFieldsTest, LinksObjectsComponentsAndListsInTheirOrder) {
  // The lists are deliberately not in creation order: "pair" is b, a and "each" is c, a, b, so
  // linking in the order of the scene's objects would fail the index checks below.
  ASSERT_TRUE(
      Build(R"("one": "b", "pin": "c", "needed": "a", "pair": ["b", "a"], "sides": ["a", "b"],
                       "each": ["c", "a", "b"])"))
      << errors_.front();
  Board* b = board();
  EXPECT_EQ(b->one->name(), "b");
  ASSERT_TRUE(b->pin);
  EXPECT_EQ(b->pin->gameObject()->name(), "c");
  EXPECT_EQ(b->needed->name(), "a");
  EXPECT_EQ(b->pair[0]->name(), "b");
  EXPECT_EQ(b->pair[1]->name(), "a");
  EXPECT_EQ(b->sides[1]->name(), "b");
  ASSERT_EQ(b->named, 3u);
  ASSERT_EQ(b->each.size(), 3u);
  EXPECT_EQ(b->each[0]->name(), "c");
  EXPECT_EQ(b->each[2]->name(), "b");
}

TEST_F(SceneFieldsTest, OptionalFieldsMayBeLeftOut) {
  ASSERT_TRUE(Build(R"("needed": "a", "sides": ["a", "b"])")) << errors_.front();
  EXPECT_FALSE(board()->one);
  EXPECT_FALSE(board()->pair[0]);
  EXPECT_TRUE(board()->each.empty());
}

TEST_F(SceneFieldsTest, ReportsMissingReferencesWrongCountsAndUnknownNamesWithTheField) {
  EXPECT_FALSE(Build(R"("one": "nowhere", "pair": ["a"], "each": ["a", "gone"])"));
  // The board is the fourth object and has one component, hence the indices 3 and 0.
  const std::string where = "scene.json/objects/3/components/0 (Board)/";
  const std::vector<std::string> expected = {
      where + "needed: the board needs its pin",
      where + "pair: expected 2 names, found 1",
      where + "sides: expected the left side, then the right side",
      where + "one: no object named 'nowhere' in the scene",
      where + "each: no object named 'gone' in the scene",
  };
  EXPECT_EQ(errors_, expected);
}
