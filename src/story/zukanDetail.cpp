/*
 * Fills the detail view for one customer and keeps that customer walking. SetDetail stores the id
 * and then writes the whole view from the roster, the dishes and the texts; its helpers take no id
 * but read customerID, so it has to be stored first. OnEnable runs the same filling again for the
 * stored id. Update changes only the walking picture, and showTanzaku opens the wish strip for the
 * same customer.
 */
#include "story/zukanDetail.h"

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
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "food/foodManager.h"
#include "presentation/localizeManager.h"
#include "story/storyButton.h"

namespace {

// Pictures 0 to 3 are one walking direction and 4 to 7 the other; kWalkBackTop is the first of the
// second group.
constexpr int kWalkFrames = 4;
constexpr int kWalkBackTop = 4;
const engine::Color kFavouriteDay{183 / 255.f, 83 / 255.f, 57 / 255.f, 1};
const engine::Color kOtherDay{178 / 255.f, 164 / 255.f, 151 / 255.f, 1};

// Switches the whole object holding the part, not just the component, and passes over a part that
// is not linked.
template <class T>
void Show(const engine::Ref<T>& part, bool show) {
  if (part) part->gameObject()->SetActive(show);
}

}  // namespace

void zukanDetail::Configure(engine::Config& config, engine::SceneLinks& links) {
  using engine::Link;
  using engine::LinkAll;
  Link(config, links, "customerName", customerName);
  Link(config, links, "explain", explain);
  Link(config, links, "percent", percent);
  Link(config, links, "needFoodText", needFoodText);
  Link(config, links, "customerImage", customerImage);
  Link(config, links, "circle", circle);
  Link(config, links, "needFoodBase", needFoodBase);
  Link(config, links, "needFoodImage", needFoodImage);
  LinkAll(config, links, "favFoodText", favFoodText);
  LinkAll(config, links, "favFoodImage", favFoodImage);
  LinkAll(config, links, "favDay", favDay);
  LinkAll(config, links, "eventList", eventList);
  config.Read("needFoodSafixMessage", needFoodSafixMessage);
  Link(config, links, "tanzakuIcon", tanzakuIcon);
  Link(config, links, "tanzakuDetail", tanzakuDetail);
}

// The template tanzakuDetail is not remapped: it is instantiated from, and is no part of this
// view.
void zukanDetail::RemapReferences(const engine::CloneMap& map) {
  map.Remap(customerName);
  map.Remap(explain);
  map.Remap(percent);
  map.Remap(needFoodText);
  map.Remap(customerImage);
  map.Remap(circle);
  map.Remap(needFoodBase);
  map.Remap(needFoodImage);
  for (auto& r : favFoodText) map.Remap(r);
  for (auto& r : favFoodImage) map.Remap(r);
  for (auto& r : favDay) map.Remap(r);
  for (auto& r : eventList) map.Remap(r);
  map.Remap(tanzakuIcon);
}

void zukanDetail::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kSetDetail, [this](int id) { SetDetail(id); });
  table.On(kShowTanzakuIcon, [this] { showTanzakuIcon(); });
  table.On("showTanzaku", [this] { showTanzaku(); });
}

// On the first enabling no customer may be set yet; -1 then leaves the view alone until SetDetail
// arrives.
void zukanDetail::OnEnable() {
  if (customerID != -1) SetDetail(customerID);
}

void zukanDetail::SetDetail(int id) {
  customerID = id;
  const customerManager* roster = scriptManager::Get<customerManager>(world());
  if (!roster) return;
  if (customerImage) customerImage->sprite = engine::Sprite{roster->GetTexture(id, 0), {}};
  ShowNeedFood();
  ShowFavourites();
  if (customerName) customerName->text = roster->GetName(id);
  if (explain) explain->text = roster->GetExplain(id);
  ShowDays();
  // Each story entry gets the customer's id and fills itself in.
  for (const auto& entry : eventList)
    if (entry) entry->SendMessage(storyButton::kSetInfo, id);
  const int satisfaction = roster->GetSatisfaction(id);
  if (percent) percent->text = std::to_string(satisfaction) + "%";
  // The ring stops at full while the text shows the plain number: 45 gives "45%" and a fill of
  // 0.45, while 120 would give "120%" and a fill of 1.
  if (circle) circle->fillAmount = std::min(satisfaction / 100.f, 1.f);
  if (tanzakuIcon) tanzakuIcon->SetActive(roster->isClear(id));
}

// The three parts are hidden first and shown again only when there is a dish to name, so a
// customer without a wish does not keep the dish of the one shown before. A negative dish means no
// wish.
void zukanDetail::ShowNeedFood() {
  Show(needFoodBase, false);
  Show(needFoodText, false);
  Show(needFoodImage, false);
  const customerManager* roster = scriptManager::Get<customerManager>(world());
  const foodManager* foods = scriptManager::Get<foodManager>(world());
  const int dish = roster ? roster->GetNeedFood(customerID) : -1;
  if (dish < 0 || !foods) return;
  Show(needFoodBase, true);
  Show(needFoodText, true);
  Show(needFoodImage, true);
  localizeManager* texts = scriptManager::Get<localizeManager>(world());
  // Without a localizeManager the key itself is written, which is readable text by default.
  if (needFoodText)
    needFoodText->text = "「" + foods->GetFoodName(dish) + "」\n" +
                         (texts ? texts->GetString(needFoodSafixMessage) : needFoodSafixMessage);
  if (needFoodImage) needFoodImage->sprite = foods->GetSprite(dish);
}

void zukanDetail::ShowFavourites() {
  const customerManager* roster = scriptManager::Get<customerManager>(world());
  const foodManager* foods = scriptManager::Get<foodManager>(world());
  for (int i = 0; i < favFoodMax; ++i) {
    const auto& label = favFoodText[static_cast<size_t>(i)];
    const auto& picture = favFoodImage[static_cast<size_t>(i)];
    // A negative dish marks an empty place: its label and picture are hidden, and the loop goes on
    // to the next place.
    const int dish = roster ? roster->GetFavFood(customerID, i) : -1;
    Show(label, dish >= 0 && foods);
    Show(picture, dish >= 0 && foods);
    if (dish < 0 || !foods) continue;
    if (label) label->text = foods->GetFoodName(dish);
    if (picture) picture->sprite = foods->GetSprite(dish);
  }
}

void zukanDetail::ShowDays() {
  const customerManager* roster = scriptManager::Get<customerManager>(world());
  if (!roster) return;
  // customerID indexes paramList directly, unlike the roster's getters, so it must be a real
  // customer here; the starting -1 would become a huge index.
  const auto& days = roster->paramList[static_cast<size_t>(customerID)].favDay;
  for (int d = 0; d < dayMax; ++d)
    if (const auto& label = favDay[static_cast<size_t>(d)])
      label->color = days[static_cast<size_t>(d)] ? kFavouriteDay : kOtherDay;
}

void zukanDetail::Update() {
  const float dt = world().time().deltaTime;
  changeTime += dt;
  // Every 2.5 seconds a roll above 50 turns the customer round; otherwise the direction stays. The
  // turn shows with the next walking picture, as this block does not touch the sprite.
  if (changeTime >= changeTimeMax) {
    changeTime = 0;
    if (world().random().Range(0, 100) > 50) isBack = !isBack;
  }
  animTime += dt;
  if (animTime < animTimeMax) return;
  // The time left over is dropped, so a long frame moves the walk on by one picture and does not
  // skip ahead.
  animTime = 0;
  faceIndex = isBack ? kWalkBackTop : 0;
  // The step runs 0, 1, 2, 3, 0 in both directions. With isBack set, step 2 shows picture 2 + 4 =
  // 6.
  animIndex = (animIndex + 1) % kWalkFrames;
  const customerManager* roster = scriptManager::Get<customerManager>(world());
  if (customerImage && roster)
    customerImage->sprite =
        engine::Sprite{roster->GetTexture(customerID, animIndex + faceIndex), {}};
}

void zukanDetail::showTanzaku() {
  if (!tanzakuDetail) {
    if (!warnedNoTanzaku_) engine::Log::Error("短冊の画面がありません");
    warnedNoTanzaku_ = true;
    return;
  }
  engine::GameObject* view =
      world().Instantiate(tanzakuDetail.get(), world().Find(gameManager::kCanvas));
  // The new strip knows no customer until this message, which its Init handles.
  view->SendMessage(kTanzakuInit, customerID);
}

void zukanDetail::showTanzakuIcon() {
  if (tanzakuIcon) tanzakuIcon->SetActive(true);
}
