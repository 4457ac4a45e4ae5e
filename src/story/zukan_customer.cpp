/*
 * Fills one customer's entry in the collection book and opens the detail view from it. Each
 * enabling runs Init, which checks the id, stores in isOpen whether the customer is met, and then
 * takes the everyday or the story path. Colours, name, eating animation and click all go by that
 * stored isOpen, so a customer met while the entry is showing appears as met only after the next
 * Init. The new mark is different: Update refreshes it each frame.
 */
#include "story/zukan_customer.h"

#include <algorithm>
#include <string>

#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "customers/customerManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickMessage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/foodManager.h"
#include "presentation/SoundManager.h"
#include "story/ZukanNews.h"
#include "story/zukanDetail.h"

namespace {

const engine::Color kShown{1, 1, 1, 1};
const engine::Color kDark{0.2f, 0.2f, 0.2f, 1};
// Alpha 0 makes a picture invisible while its object stays active.
const engine::Color kHidden{1, 1, 1, 0};

}  // namespace

void zukan_customer::Configure(engine::Config& config, engine::SceneLinks& links) {
  using engine::Link;
  config.Read("customerID", customerID);
  Link(config, links, "nameText", nameText);
  Link(config, links, "percent", percent);
  Link(config, links, "infoText", infoText);
  Link(config, links, "image", image);
  Link(config, links, "foodImage", foodImage);
  Link(config, links, "circle", circle);
  Link(config, links, "newMark", newMark);
  Link(config, links, "zukanDetail", zukanDetail);
}

// The template zukanDetail is left out: OnClick instantiates it, and it is no part of the entry.
void zukan_customer::RemapReferences(const engine::CloneMap& map) {
  map.Remap(nameText);
  map.Remap(percent);
  map.Remap(infoText);
  map.Remap(image);
  map.Remap(foodImage);
  map.Remap(circle);
  map.Remap(newMark);
}

void zukan_customer::RegisterMessages(engine::MessageTable& table) {
  table.On(kSetCharaNewMark, [this] { SetCharaNewMark(); });
  table.On(engine::ClickMessage::kOnClick, [this] { OnClick(); });
}

// Guards the roster lookups, which take customerID as configured in the scene.
bool zukan_customer::ValidCustomer() const {
  return customerID >= 0 && customerID < customerManager::customerMax;
}

void zukan_customer::OnEnable() { Init(); }

void zukan_customer::Update() {
  // The marks follow the story flags while the book is open (a replay from the detail view
  // clears an event's mark).
  SetCharaNewMark();
  // Unmet and everyday customers keep a still picture; only the mark above is kept up to date for
  // them.
  if (!isOpen || customerID < customerManager::firstStoryCustomer) return;
  animTime += world().time().deltaTime;
  if (animTime < animChangeTime) return;
  animTime = 0;
  animIndex = (animIndex + 1) % animMax;
  ShowEatingPicture();
}

void zukan_customer::Init() {
  if (!ValidCustomer()) {
    // The data check of the tests catches this; a player just does not see the entry.
    engine::Log::Error("図鑑の項目に存在しないお客さんが指定されています: " +
                       std::to_string(customerID));
    // A disabled entry gets no more updates or clicks, so the bad id goes no further.
    gameObject()->SetActive(false);
    return;
  }
  const customerManager* roster = scriptManager::Get<customerManager>(world());
  // Has to be set before the two paths below, which read it for colours, name and dish. Without a
  // roster the customer counts as not met.
  isOpen = roster && roster->isOpen(customerID);
  if (customerID < customerManager::firstStoryCustomer)
    InitEveryday();
  else
    InitStoryCustomer();
}

void zukan_customer::InitEveryday() {
  const customerManager* roster = scriptManager::Get<customerManager>(world());
  if (image) image->color = isOpen ? kShown : kDark;
  ShowFavouriteDish();
  if (infoText) {
    infoText->gameObject()->SetActive(isOpen);
    if (roster) infoText->text = roster->GetExplain(customerID);
  }
  if (nameText) nameText->text = isOpen && roster ? roster->GetName(customerID) : kUnknownName;
}

void zukan_customer::InitStoryCustomer() {
  SetCharaNewMark();
  const customerManager* roster = scriptManager::Get<customerManager>(world());
  // A random starting step keeps the entries on a page from eating in time with each other.
  animIndex = world().random().Range(0, animMax);
  animTime = 0;
  ShowEatingPicture();
  const int satisfaction = roster ? roster->GetSatisfaction(customerID) : 0;
  if (percent) percent->text = std::to_string(satisfaction) + "%";
  // The ring is full from 100 on, while the text above shows the number as it is.
  if (circle) circle->fillAmount = std::min(satisfaction / 100.f, 1.f);
  ShowFavouriteDish();
  if (image) image->color = isOpen ? kShown : kDark;
  if (nameText) nameText->text = isOpen && roster ? roster->GetName(customerID) : kUnknownName;
  // The info button is looked up by its child name and can be pressed only once the customer is
  // met.
  if (engine::GameObject* info = gameObject()->FindChild(kInfoButton))
    if (auto* button = info->GetComponent<engine::Button>()) button->interactable = isOpen;
}

// Favourite dish 0 (dish 0 for a customer without one), shown once the customer is met.
void zukan_customer::ShowFavouriteDish() {
  if (!foodImage) return;
  const customerManager* roster = scriptManager::Get<customerManager>(world());
  const foodManager* foods = scriptManager::Get<foodManager>(world());
  // GetFavFood may answer with a negative number for no dish; max turns -1 into dish 0, so
  // GetSprite gets no negative index.
  const int favourite = roster ? std::max(roster->GetFavFood(customerID, 0), 0) : 0;
  if (foods) foodImage->sprite = foods->GetSprite(favourite);
  foodImage->color = isOpen ? kShown : kHidden;
}

void zukan_customer::ShowEatingPicture() {
  const customerManager* roster = scriptManager::Get<customerManager>(world());
  if (!image || !roster) return;
  // animPattern gives the offset from the first eating picture. Step 0 shows 0 + 8 = 8, step 6
  // shows 4 + 8 = 12, and the last steps swing between 12 and 13 before the row starts again at 8.
  const int frame = animPattern[static_cast<size_t>(animIndex)] + eatAnimTop;
  image->sprite = engine::Sprite{roster->GetTexture(customerID, frame), {}};
}

void zukan_customer::SetCharaNewMark() {
  if (newMark && ValidCustomer()) newMark->SetActive(zukanNews::Customer(world(), customerID));
}

void zukan_customer::OnClick() {
  // isOpen is tested here as well as on the info button, because a click message can reach this
  // entry by another way.
  if (!isOpen || customerID < customerManager::firstStoryCustomer || !ValidCustomer()) return;
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  if (zukanDetail) {
    engine::GameObject* view =
        world().Instantiate(zukanDetail.get(), world().Find(gameManager::kCanvas));
    view->localPosition = {0, 0, 0};
    view->localScale = {1, 1};
    // Before :: only types and namespaces are looked up, so this zukanDetail is the class, while
    // in the lines above the name means the member holding the template.
    view->SendMessage(zukanDetail::kSetDetail, customerID);
  }
  if (customerManager* roster = scriptManager::Get<customerManager>(world()))
    roster->deleteNew(customerID);
  // Comes after deleteNew so that the mark is worked out from the roster as that call leaves it.
  SetCharaNewMark();
}
