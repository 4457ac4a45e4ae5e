/*
 * Sends named messages to game objects and checks which components answer and what argument
 * reaches them. Receiver fills a message table with handlers that append text to its own `got`, so
 * a test can tell the receivers apart. The fixture puts two receivers on one object with a
 * component between them that has no messages. The return value of SendMessage is checked along
 * with the recorded text, since a refused message must report false as well as leave no trace.
 */
#include "engine/Message.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "WorldFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes down every message it answers, with its argument.
class Receiver : public Behaviour<Receiver> {
 public:
  std::vector<std::string> got;

 protected:
  void RegisterMessages(MessageTable& table) override {
    table.OnInt("SetCount", [this](int v) { got.push_back("int " + std::to_string(v)); });
    // A stream writes 2.5 as "2.5" and 4 as "4"; std::to_string would pad both with zeros and miss
    // the expected texts.
    table.OnFloat("SetSpeed", [this](float v) {
      std::ostringstream text;
      text << "float " << v;
      got.push_back(text.str());
    });
    table.OnString("SetName", [this](const std::string& v) { got.push_back("text " + v); });
    table.OnObject("SetTarget", [this](GameObject* v) { got.push_back("object " + v->name()); });
    table.On("Open", [this] { got.push_back("none"); });
  }
};

// A component with no messages at all.
class Silent : public Behaviour<Silent> {};

class MessageTest : public WorldFixture {
 protected:
  // The member initialisers have already made bubble_ from the base class's world_ when this body
  // runs, so the components can be added here.
  MessageTest() {
    first_ = bubble_->AddComponent<Receiver>();
    bubble_->AddComponent<Silent>();
    second_ = bubble_->AddComponent<Receiver>();
  }

  GameObject* bubble_ = world_.CreateObject("bubble");
  GameObject* seat_ = world_.CreateObject("seat");
  Receiver* first_;
  Receiver* second_;
};

TEST_F(MessageTest, ReachesEveryComponentWithThatOperationWithItsArgument) {
  struct Case {
    const char* name;
    Arg arg;
    const char* received;
  };
  // An int fits a float handler: 4 sent to SetSpeed arrives as "float 4".
  const Case cases[] = {
      {"SetCount", 3, "int 3"},
      {"SetSpeed", 2.5f, "float 2.5"},
      {"SetSpeed", 4, "float 4"},
      {"SetName", std::string("ばあちゃん"), "text ばあちゃん"},
      {"SetTarget", seat_, "object seat"},
      {"Open", {}, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    first_->got.clear();
    second_->got.clear();
    EXPECT_TRUE(bubble_->SendMessage(c.name, c.arg));
    EXPECT_THAT(first_->got, ElementsAre(c.received));
    EXPECT_THAT(second_->got, ElementsAre(c.received));
  }
}

TEST_F(MessageTest, UnknownNamesAndArgumentsThatDoNotFitAreIgnored) {
  struct Case {
    const char* name;
    Arg arg;
  };
  // The widening does not go the other way: 2.5f is refused by SetCount, and neither text nor
  // number is converted into the other. An empty argument does not count as a null object for
  // SetTarget.
  const Case cases[] = {
      {"Close", {}},     {"SetCount", std::string("3")}, {"SetCount", 2.5f}, {"SetName", 3},
      {"SetTarget", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(bubble_->SendMessage(c.name, c.arg));
  }
  EXPECT_THAT(first_->got, IsEmpty());
}

TEST_F(MessageTest, AnInactiveObjectGetsNothing) {
  GameObject* child = world_.CreateObject("child", bubble_);
  auto* childReceiver = child->AddComponent<Receiver>();
  // Only the parent is switched off, yet the child must refuse messages too.
  bubble_->SetActive(false);

  EXPECT_FALSE(bubble_->SendMessage("SetCount", 1));
  EXPECT_FALSE(child->SendMessage("SetCount", 1));

  EXPECT_THAT(first_->got, IsEmpty());
  EXPECT_THAT(childReceiver->got, IsEmpty());
}

TEST_F(MessageTest, ACloneAnswersWithItsOwnComponents) {
  GameObject* tmpl = world_.CreateTemplate("customer");
  auto* original = tmpl->AddComponent<Receiver>();
  ASSERT_TRUE(original->AnswersTo("Open"));  // its table is built before the copy is made

  // The handlers capture `this`. A copy that took over the built table would write "none" into the
  // template's `got`, which is why both lists are checked.
  GameObject* copy = world_.Instantiate(tmpl);
  EXPECT_TRUE(copy->SendMessage("Open"));

  EXPECT_THAT(copy->GetComponent<Receiver>()->got, ElementsAre("none"));
  EXPECT_THAT(original->got, IsEmpty());
}

}  // namespace
}  // namespace engine
