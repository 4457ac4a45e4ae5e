/*
 * Tests the customer book: its scene data, its pages and entries, the detail view of a customer,
 * the story book and the replays started from them. BookProblems checks the data by itself and
 * returns its findings as text, so one test can expect none and another can expect an exact list
 * from damaged data. The other tests run on the Zukan fixture, which builds the real scene files
 * into a story world and opens the book through its menu icon. A test usually prepares the roster
 * and the stories first, opens the book or a detail view next, and then runs frames before it
 * looks at the result. Views stack as book, detail view, then strip or conversation, and several
 * tests check what a lower view does while another lies above it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ClassWide.h"
#include "engine/ComponentTypes.h"
#include "engine/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "food/foodManager.h"
#include "presentation/PresentationTypes.h"
#include "presentation/localizeManager.h"
#include "story/StoryTypes.h"
#include "story/StoryWorld.h"
#include "story/pageButton.h"
#include "story/storyButton.h"
#include "story/storyZukan.h"
#include "story/zukanBachan.h"
#include "story/zukanDetail.h"
#include "story/zukanWindow.h"
#include "story/zukan_customer.h"

namespace {

// An index into foodManager's dishes; with the names built in SetUp its picture is FOOD/food31.
constexpr int kTamagoyaki = 31;

// The last two arguments make the parser throw on malformed text and skip comments, so scene files
// may contain comments. A file that can't be opened reads as empty and throws as well.
nlohmann::json ReadScene(const std::string& file) {
  std::ifstream in(std::filesystem::path(DINER_RUNTIME) / "data/scenes/main" / file);
  return nlohmann::json::parse(in, nullptr, true, true);
}

// Every component of type `type` in a scene description, templates and children included.
void Collect(const nlohmann::json& object, const std::string& type,
             std::vector<nlohmann::json>& out) {
  // A missing list is read as an empty one, so objects without components or children need no
  // special case and end the recursion.
  for (const auto& c : object.value("components", nlohmann::json::array()))
    if (c.value("type", "") == type) out.push_back(c);
  for (const auto& child : object.value("children", nlohmann::json::array()))
    Collect(child, type, out);
}
// Matches are copied out, so the result stays usable after the scene is gone. Objects come before
// templates.
std::vector<nlohmann::json> Components(const nlohmann::json& scene, const std::string& type) {
  std::vector<nlohmann::json> out;
  for (const char* list : {"objects", "templates"})
    for (const auto& o : scene.value(list, nlohmann::json::array())) Collect(o, type, out);
  return out;
}

// The book's configuration against the roster and the scripts: each customer has one entry,
// page marks name customers, each chapter of the grandmother's story has one entry of the story
// book and each customer event one entry of the detail view, for events the scripts have.
std::vector<std::string> BookProblems(const nlohmann::json& scene, const eventDataManager& story) {
  // Problems are added in the order of the checks below, and the tests compare the whole list, so
  // moving a check changes the expected result.
  std::vector<std::string> problems;
  auto customer = [](int c) { return c >= 0 && c < customerManager::customerMax; };
  // A multiset keeps duplicates, which lets the count tell a customer listed twice from one listed
  // once or not at all.
  std::multiset<int> entries;
  for (const auto& entry : Components(scene, "zukan_customer")) {
    // An entry without customerID counts as customer 0, so leaving it out shows up as a second
    // entry for that customer.
    const int c = entry.value("customerID", 0);
    if (!customer(c)) problems.push_back("an entry names customer " + std::to_string(c));
    // A stray number is inserted too but is never counted below. An entry changed from 2 to 12 is
    // therefore reported twice: as naming 12, and as customer 2 having no entry.
    entries.insert(c);
  }
  for (int c = 0; c < customerManager::customerMax; ++c)
    if (entries.count(c) != 1)
      problems.push_back("customer " + std::to_string(c) + " has " +
                         std::to_string(entries.count(c)) + " entries");
  for (const auto& mark : Components(scene, "PageButtonNewMark"))
    for (int c : mark.value("customerId", std::vector<int>{}))
      if (!customer(c)) problems.push_back("a page mark names customer " + std::to_string(c));
  std::multiset<int> chapters, events;
  for (const auto& entry : Components(scene, "storyButton")) {
    const int e = entry.value("talkIndex", 0);
    // Only the detail view's entries show a dish.
    (entry.contains("food") ? events : chapters).insert(e);
  }
  // Covers the numbers that should be there: a chapter fails if it is absent, doubled or unknown
  // to the script. Customer events are looked at only below customerEventMax.
  for (int e = 0; e < eventDataManager::eventMax; ++e) {
    if (chapters.count(e) != 1 || !story.isEventExist(eventDataManager::mainStoryID, e))
      problems.push_back("chapter " + std::to_string(e) + " is not one entry of the script");
    if (e < eventDataManager::customerEventMax && events.count(e) != 1)
      problems.push_back("customer event " + std::to_string(e) + " is not one entry");
  }
  // Covers what the loop above can't see, numbers from eventMax up or negative ones. A stray
  // number listed twice is reported twice.
  for (int e : chapters)
    if (!story.isEventExist(eventDataManager::mainStoryID, e))
      problems.push_back("the story book names chapter " + std::to_string(e));
  for (int e : events)
    if (e < 0 || e >= eventDataManager::customerEventMax)
      problems.push_back("the detail view names event " + std::to_string(e));
  return problems;
}

// The story world with the dish catalogue, the book's scene file and the customer icon that
// opens it under "window".
class Zukan : public StoryWorld {
 protected:
  Zukan() {
    // The recursive copy creates the FOOD directory but not its parents, so data_ must already
    // contain assets/textures when this body runs.
    std::filesystem::copy(std::filesystem::path(DINER_RUNTIME) / "assets/textures/FOOD",
                          data_.Path() / "assets/textures/FOOD",
                          std::filesystem::copy_options::recursive);
  }

  void SetUp() override {
    // The dish catalogue and the texts are added before Story(), and the scene is built last, when
    // the managers are all present.
    foods_ = Add<foodManager>("foodManager", [](foodManager& f) {
      nlohmann::json names = nlohmann::json::array();
      // Pads to two digits, so dish 5 is FOOD/food05 and dish 31 is FOOD/food31.
      for (int d = 0; d < foodManager::FOODMAX; ++d)
        names.push_back("FOOD/food" + std::string(d < 10 ? "0" : "") + std::to_string(d));
      const nlohmann::json entry{{"foodTexture", names}};  // the config reads it in place
      std::vector<std::string> errors;
      engine::Config config(entry, "test", errors);
      engine::SceneLinks links;
      f.Configure(config, links);
    });
    Add<localizeManager>("localizeManager");
    Story();
    // Made before the scene is built, as the parent for the windows that the icon opens.
    Object("window", canvas_);
    engine::ComponentTypes types;
    engine::AddEngineTypes(types);
    AddPresentationTypes(types);
    AddStoryTypes(types);
    // The icon has a scene of its own here, linked by name to the book's view; a tap on it is how
    // OpenBook starts.
    nlohmann::json icon = nlohmann::json::parse(R"({"objects": [{"name": "menuCustomer",
      "components": [{"type": "baseMenuIcon", "iconType": "CUSTOMER", "openWindow": "zukan"}]}]})");
    // The detail view opens the wish strips' view, whose ending links the review prompt.
    nlohmann::json review = nlohmann::json::parse(R"({"templates": [{"name": "ReviewWindow",
      "components": [{"type": "ReviewWindow"}]}]})");
    std::vector<std::string> errors;
    // The descriptions are built in one call so that links between them resolve, such as the
    // icon's to the book. A failure here ends SetUp and the test body does not run; the first
    // error is read only in that case.
    ASSERT_TRUE(engine::BuildScene(world(),
                                   {{"65-zukan.json", ReadScene("65-zukan.json")},
                                    {"65-wishes.json", ReadScene("65-wishes.json")},
                                    {"review", review},
                                    {"icon", icon}},
                                   types, errors))
        << errors.front();
    Run(1);
  }

  // Sets satisfaction directly in the roster. Which stories have been seen is separate, and tests
  // add that through story_->OnEvent.
  void Meet(int c, int satisfaction) {
    roster_->Open(c);
    roster_->paramList[static_cast<size_t>(c)].satisfaction = satisfaction;
  }

  // Sends the tap as a message to the icon and gives the window two frames to appear. Returns null
  // if it did not.
  zukanWindow* OpenBook() {
    world().Find("menuCustomer")->SendMessage("OnClick");
    Run(2);
    return Shown<zukanWindow>(zukanWindow::kCloneName);
  }
  // Finds an entry only while the book is open, since the entries belong to its view.
  zukan_customer* Entry(int c) { return Shown<zukan_customer>("zukanEntry" + std::to_string(c)); }
  // The entry is used unchecked, so the book must have opened. The customer has to be met
  // beforehand, because the entry of one not met opens nothing and the result is then null.
  zukanDetail* OpenDetail(int c) {
    OpenBook();
    Entry(c)->OnClick();
    Run(1);
    return Shown<zukanDetail>(zukanDetail::kCloneName);
  }
  template <class T>
  T* Shown(const std::string& name) {
    engine::GameObject* o = world().Find(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  bool Exists(const std::string& name) { return world().Find(name) != nullptr; }
  void BackKey() {
    world().input().QueueBackKey();
    Run(1);
  }

  // Set in SetUp and not deleted by the fixture; tests read the expected dish names and pictures
  // from it.
  foodManager* foods_ = nullptr;
};

// Comparing with an empty list, rather than testing for emptiness, prints each problem when the
// check fails.
TEST_F(Zukan, TheShippedBookNamesEveryCustomerAndEventOnce) {
  EXPECT_EQ(BookProblems(ReadScene("65-zukan.json"), *story_), std::vector<std::string>{});
}

TEST_F(Zukan, TheDataCheckCatchesAStrayCustomerAndAMissingChapter) {
  nlohmann::json scene = ReadScene("65-zukan.json");
  // The second page's first entry names customer 12, and its page mark too; the story book's
  // last entry names a chapter the script lacks.
  std::string text = scene.dump();
  // Changes only the first match. dump() writes no spaces and sorts the keys, so the patterns must
  // be written the same way; the closing comma keeps "customerID":2 from matching 20. The
  // assertion leaves only this lambda, after which the unchanged text fails the comparison below.
  auto swap = [&](const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  swap(R"("customerID":2,)", R"("customerID":12,)");
  swap(R"("customerId":[2,)", R"("customerId":[12,)");
  swap(R"("talkIndex":13,)", R"("talkIndex":20,)");
  const auto problems = BookProblems(nlohmann::json::parse(text), *story_);
  // The three changes give five problems: the entry and the missing chapter each count once for
  // the number that is gone and once for the stray one, and the page mark only for the stray.
  EXPECT_EQ(
      problems,
      (std::vector<std::string>{
          "an entry names customer 12", "customer 2 has 0 entries", "a page mark names customer 12",
          "chapter 13 is not one entry of the script", "the story book names chapter 20"}));
}

TEST_F(Zukan, AnEntryForNoCustomerHidesItselfAndSaysWhy) {
  OpenBook();
  engine::GameObject* entry = world().Find("zukanEntry4");
  // The number is changed while the entry is off, so that switching it on makes it meet the bad
  // value. It must then switch itself off again, which is why activeSelf is false right after
  // SetActive(true).
  entry->SetActive(false);
  entry->GetComponent<zukan_customer>()->customerID = 12;
  entry->SetActive(true);
  EXPECT_FALSE(entry->activeSelf());
  EXPECT_TRUE(Logged("存在しないお客さん"));
}

// Meet is left out on purpose: the customer appears as a dark picture with a masked name and a
// dish of alpha 0.
TEST_F(Zukan, ACustomerNotMetShowsNothingAndOpensNothing) {
  OpenBook();
  zukan_customer* entry = Entry(kOsamu);
  EXPECT_EQ(entry->nameText->text, "???");
  EXPECT_EQ(entry->image->color.r, 0.2f);
  EXPECT_EQ(entry->foodImage->color.a, 0);
  EXPECT_FALSE(world()
                   .Find("zukanEntry2")
                   ->FindChild("infoButton")
                   ->GetComponent<engine::Button>()
                   ->interactable);
  // Calls the entry directly, past the disabled button, to show that the entry itself refuses as
  // well.
  entry->OnClick();
  Run(1);
  EXPECT_FALSE(Exists(zukanDetail::kCloneName));
}

TEST_F(Zukan, AMetCustomerShowsNameRingAndFavouriteAndEatsOnItsEntry) {
  Meet(kOsamu, 100);
  OpenBook();
  zukan_customer* entry = Entry(kOsamu);
  EXPECT_EQ(entry->nameText->text, "修");
  EXPECT_EQ(entry->percent->text, "100%");
  // The ring is filled as a fraction, so 100% is 1.
  EXPECT_EQ(entry->circle->fillAmount, 1);
  EXPECT_EQ(entry->foodImage->sprite, foods_->GetSprite(roster_->GetFavFood(kOsamu, 0)));
  EXPECT_EQ(entry->foodImage->color.a, 1);
  // The eating pictures follow the pattern, one every 0.15 s.
  const int before = entry->animIndex;
  // Five frames carry the animation over exactly one change of picture; the remainder below covers
  // a start at the last step, which goes back to 0.
  Run(5);
  EXPECT_EQ(entry->animIndex, (before + 1) % zukan_customer::animMax);
  // Pattern values count from the first eating picture, which is texture 8: a value of 1 stands
  // for texture 9.
  const int frame = entry->animPattern[static_cast<size_t>(entry->animIndex)] + 8;
  EXPECT_EQ(entry->image->sprite.texture, roster_->GetTexture(kOsamu, frame));
}

TEST_F(Zukan, AnEverydayCustomerShowsItsDescriptionAndNeverADetailView) {
  Meet(0, 0);
  OpenBook();
  zukan_customer* entry = Entry(0);
  EXPECT_EQ(entry->nameText->text, roster_->GetName(0));
  EXPECT_TRUE(entry->infoText->gameObject()->activeSelf());
  EXPECT_EQ(entry->infoText->text, roster_->GetExplain(0));
  // Customer 1 was not met, so its description stays hidden although the book is open.
  EXPECT_FALSE(Entry(1)->infoText->gameObject()->activeSelf());
  // Meeting the customer is not enough here: the tap on an everyday customer has no detail view to
  // open.
  entry->OnClick();
  Run(1);
  EXPECT_FALSE(Exists(zukanDetail::kCloneName));
}

TEST_F(Zukan, PagingStopsAtBothEndsAndTheArrowsFollow) {
  zukanWindow* book = OpenBook();
  // Prev on page 0 must change nothing. Of the three Next calls after it, two move the page to 2
  // and the third finds the end.
  book->Prev();
  EXPECT_EQ(book->nowPage, 0);
  EXPECT_FALSE(book->leftArrow->activeSelf());
  book->Next();
  book->Next();
  book->Next();
  // Gives the page time to finish sliding; the positions below are compared exactly.
  Run(10);
  EXPECT_EQ(book->nowPage, 2);
  EXPECT_FALSE(book->rightArrow->activeSelf());
  EXPECT_TRUE(book->leftArrow->activeSelf());
  // Pages are 640 wide and the strip moves left, so page 2 lies at -1280 and page 1 at -640.
  EXPECT_EQ(book->page->localPosition.x, -1280);
  // The button names count from 1 while nowPage counts from 0, so zukanPage3 belongs to page 2.
  EXPECT_TRUE(Shown<pageButton>("zukanPage3")->isOn);
  EXPECT_FALSE(Shown<pageButton>("zukanPage1")->isOn);
  book->GotoPage(1);
  Run(10);
  EXPECT_EQ(book->page->localPosition.x, -640);
  EXPECT_TRUE(book->leftArrow->activeSelf() && book->rightArrow->activeSelf());
}

TEST_F(Zukan, TheDetailViewShowsWhatOpensEachClosedStory) {
  Meet(kOsamu, 62);
  // Opens events 0 to 4, which makes 5 the next one to come.
  for (int e = 0; e < 5; ++e) story_->OnEvent(kOsamu, e);
  zukanDetail* detail = OpenDetail(kOsamu);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->customerName->text, "修");
  EXPECT_EQ(detail->percent->text, "62%");
  EXPECT_EQ(detail->needFoodText->text,
            "「" + foods_->GetFoodName(kTamagoyaki) + "」\nが食べてみたい");
  EXPECT_EQ(detail->needFoodImage->sprite, foods_->GetSprite(kTamagoyaki));
  struct Case {
    int event;
    bool shown, open, dish;
    std::string need;
  };
  // Event 4 is open and shows its title. Event 5 is closed and shows 62, which the customer has
  // already reached, along with the dish; event 6 shows 80, still ahead, and no dish. Event 8 is
  // hidden altogether.
  for (const Case& c : {Case{4, true, true, false, ""}, Case{5, true, false, true, "62"},
                        Case{6, true, false, false, "80"}, Case{8, false, false, false, ""}}) {
    SCOPED_TRACE(c.event);
    engine::GameObject* entry = detail->eventList[static_cast<size_t>(c.event)].get();
    ASSERT_EQ(entry->activeSelf(), c.shown);
    // A hidden entry's contents don't matter, so nothing more is checked for it.
    if (!c.shown) continue;
    storyButton* button = entry->GetComponent<storyButton>();
    EXPECT_EQ(entry->GetComponent<engine::Button>()->interactable, c.open);
    // The title and the needed satisfaction share one entry and exclude each other: exactly one of
    // them is shown.
    EXPECT_EQ(button->text->gameObject()->activeSelf(), c.open);
    EXPECT_EQ(button->satisfaction->gameObject()->activeSelf(), !c.open);
    if (!c.open) {
      EXPECT_EQ(button->satisfaction->text, c.need);
    }
    EXPECT_EQ(button->food->gameObject()->activeSelf(), c.dish);
    if (c.dish) {
      EXPECT_EQ(button->food->sprite, foods_->GetSprite(kTamagoyaki));
    }
  }
  EXPECT_EQ(detail->eventList[4]->GetComponent<storyButton>()->text->text,
            story_->GetTitle(kOsamu, 4));
}

TEST_F(Zukan, OpeningADetailViewClearsTheCustomerAsNewAndItsDaysAreColoured) {
  Meet(kOsamu, 10);
  roster_->paramList[kOsamu].isNew = true;
  zukanDetail* detail = OpenDetail(kOsamu);
  EXPECT_FALSE(roster_->isNew(kOsamu));
  // The book and the detail view count as one open window each.
  EXPECT_EQ(classWide(world()).gameManager.windowOpen, 2);
  // 修 comes on Monday, Wednesday, Friday and Saturday.
  EXPECT_EQ(detail->favDay[0]->color.r, 183 / 255.f);
  EXPECT_EQ(detail->favDay[1]->color.r, 178 / 255.f);
}

TEST_F(Zukan, ReplayingANewStoryClearsItsMarkTheEntrysAndThePageButtons) {
  Meet(kOsamu, 10);
  story_->OnEvent(kOsamu, 0);
  zukanDetail* detail = OpenDetail(kOsamu);
  // Customer 2 is on the second page. The book stays open behind the detail view and the
  // conversation, so its objects can be checked after the replay.
  engine::GameObject* pageMark = world().Find("zukanPage2")->FindChild("zukanPage2New");
  Run(1);
  // Opening the detail view has already cleared the customer as new, so a mark still shown after
  // this frame comes from the unseen story.
  EXPECT_TRUE(pageMark->activeSelf());
  storyButton* first = detail->eventList[0]->GetComponent<storyButton>();
  EXPECT_TRUE(first->storyNewMark->activeSelf());
  first->OnClick();
  Run(1);
  EXPECT_NE(Player(), nullptr);
  EXPECT_FALSE(story_->isNew(kOsamu, 0));
  EXPECT_FALSE(first->storyNewMark->activeSelf());
  EXPECT_FALSE(Entry(kOsamu)->newMark->activeSelf());
  EXPECT_FALSE(pageMark->activeSelf());
}

TEST_F(Zukan, TheLastStoryPlayedToItsEndShowsTheWishStripIconInTheOpenDetailView) {
  Meet(kOsamu, 100);
  // Event 7 is this customer's last, whose conversation ends with the closing button.
  story_->OnEvent(kOsamu, 7);
  zukanDetail* detail = OpenDetail(kOsamu);
  EXPECT_FALSE(detail->tanzakuIcon->activeSelf());
  detail->eventList[7]->GetComponent<storyButton>()->OnClick();
  // Taps through the lines until the closing button appears. The limit of 100 makes a conversation
  // that gets stuck fail the assertion below instead of hanging the test.
  for (int line = 0; line < 100 && !Player()->lastButton; ++line) {
    Settle();
    Player()->OnClick();
  }
  Run(1);
  ASSERT_TRUE(Player()->lastButton);
  // The button was not tapped: its appearance is enough for the icon, and the detail view is not
  // reopened.
  EXPECT_TRUE(detail->tanzakuIcon->activeSelf());
}

TEST_F(Zukan, TheWishStripIconOpensTheStripOfThatCustomerOverTheDetailView) {
  // A substitute view whose only component records the Init message, so the test can read which
  // customer number was handed over.
  engine::GameObject* strip = world().CreateTemplate("tanzakuDetail");
  strip->AddComponentConfigured<MessageLog>([](MessageLog& m) { m.numbers = {"Init"}; });
  Meet(kOsamu, 100);
  roster_->SetClear(kOsamu);
  zukanDetail* detail = OpenDetail(kOsamu);
  EXPECT_TRUE(detail->tanzakuIcon->activeSelf());
  // Linked after opening, because the detail view in use is a clone with its own link.
  detail->tanzakuDetail = strip;
  detail->showTanzaku();
  engine::GameObject* shown = world().Find("tanzakuDetail(Clone)");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->parent(), canvas_);
  EXPECT_EQ(shown->GetComponent<MessageLog>()->received, std::vector<std::string>{"Init:2"});
  // The back key is the strip's: the detail view stays.
  BackKey();
  EXPECT_TRUE(Exists(zukanDetail::kCloneName));
  // The substitute does not react to the back key, so the test removes it by hand. After that the
  // same key closes the detail view and leaves the book.
  world().Destroy(shown);
  Run(1);
  BackKey();
  EXPECT_FALSE(Exists(zukanDetail::kCloneName));
  EXPECT_TRUE(Exists(zukanWindow::kCloneName));
}

TEST_F(Zukan, TheIconOpensTheWishStripAndWithoutItsViewSaysSoOnce) {
  Meet(kOsamu, 100);
  zukanDetail* detail = OpenDetail(kOsamu);
  detail->showTanzaku();
  Run(1);
  EXPECT_TRUE(Exists("tanzakuDetail(Clone)")) << "the shipped view is linked";
  // The clone is removed first, so the last check proves that no new one was made without the
  // link.
  world().Destroy(world().Find("tanzakuDetail(Clone)"));
  Run(1);
  detail->tanzakuDetail = nullptr;
  // Asked twice with no view linked, to show that the message is written only the first time.
  detail->showTanzaku();
  detail->showTanzaku();
  EXPECT_EQ(LinesAbout("短冊の画面がありません"), 1);
  EXPECT_FALSE(Exists("tanzakuDetail(Clone)"));
}

TEST_F(Zukan, TheStoryBookListsTheChaptersAndItsPortraitsStepAsideForAReplay) {
  // The grandmother's chapters are kept under mainStoryID, in the place where a customer's number
  // stands for other stories.
  story_->OnEvent(eventDataManager::mainStoryID, 0);
  OpenBook();
  engine::GameObject* page = world().Find("zukan_bachan");
  page->SendMessage("OnClick");
  Run(2);
  storyZukan* book = Shown<storyZukan>(storyZukan::kCloneName);
  ASSERT_NE(book, nullptr);
  // The portrait on the book's page gives way while the story book is open and is back once that
  // closes.
  EXPECT_FALSE(Exists("zukanBachanPortrait"));
  storyButton* first = book->eventList[0]->GetComponent<storyButton>();
  EXPECT_EQ(first->text->text, story_->GetTitle(eventDataManager::mainStoryID, 0));
  EXPECT_FALSE(book->eventList[1]->GetComponent<engine::Button>()->interactable);
  // Runs the button's handlers one by one, as a tap on it would, so the link made in the scene
  // file is tested too.
  for (auto& click : book->eventList[0]->GetComponent<engine::Button>()->onClick) click();
  Run(1);
  // The story book's own portrait is hidden for as long as the conversation runs, and returns
  // after it closes.
  EXPECT_FALSE(book->bachan->activeSelf());
  Player()->Close();
  Run(1);
  EXPECT_TRUE(book->bachan->activeSelf());
  world().Find("storyZukanClose")->SendMessage("OnClick");
  Run(1);
  EXPECT_TRUE(Exists("zukanBachanPortrait"));
  // The only seen chapter has now been replayed, so nothing new is left to mark.
  EXPECT_FALSE(page->GetComponent<zukanBachan>()->newMark->activeSelf());
}

}  // namespace
