/*
 * Shows the wish of one customer on a paper strip until the pointer is released or the back key is
 * let go, then destroys its own object. The Init message starts it: Init picks the picture by
 * customer id, looks up the wish text and hands it to WriteWish, which fills either the single
 * text or the columns. Configure refuses a sprite list of the wrong length, so a strip number that
 * passes Init's range check is a valid index into spriteList.
 */
#include "story/tanzakuDetail.h"

#include <algorithm>
#include <sstream>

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
#include "presentation/localizeManager.h"
#include "story/VerticalWriting.h"

void tanzakuDetail::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkRequired(config, links, "image", image, "the strip needs its picture");
  std::vector<std::string> sprites;
  config.Read("spriteList", sprites);
  if (sprites.size() != spriteList.size())
    return config.Error("spriteList", "expected the eight strips of customers 2..9");
  std::copy(sprites.begin(), sprites.end(), spriteList.begin());
  engine::Link(config, links, "wishText", wishText);
  engine::LinkEach(config, links, "wishColumns", wishColumns);
  engine::Link(config, links, "nameText", nameText);
  config.Read("columnGap", columnGap);
}

void tanzakuDetail::RemapReferences(const engine::CloneMap& map) {
  map.Remap(image);
  map.Remap(wishText);
  for (auto& column : wishColumns) map.Remap(column);
  map.Remap(nameText);
}

void tanzakuDetail::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kInit, [this](int id) { Init(id); });
}

void tanzakuDetail::Update() {
  engine::Input& input = world().input();
  if (input.GetPointerUp() || input.GetBackKeyUp()) world().Destroy(gameObject());
}

void tanzakuDetail::Init(int id) {
  engine::Log::Info("短冊ID : " + std::to_string(id));
  charID = id;
  // Customer 2 gives strip 0 and customer 9 gives strip 7; customer 1 (-1) and customer 10 (8)
  // fall outside, are logged and leave picture and texts as they were.
  int strip = id - kFirstCustomer;
  if (strip < 0 || strip >= kStripCount) {
    engine::Log::Error("tanzakuDetail: customer " + std::to_string(id) + " has no wish strip");
    return;
  }
  if (image) image->SetSprite(spriteList[static_cast<size_t>(strip)]);
  localizeManager* texts = scriptManager::Get<localizeManager>(world());
  if (!texts) return;
  std::string number = (id < 10 ? "0" : "") + std::to_string(id);
  // Without configured columns even a Japanese wish goes into wishText, so it is not lost.
  bool vertical = texts->currentLanguage == localizeManager::LANGUAGE::JPN && !wishColumns.empty();
  WriteWish(texts->GetString(kWishKey + number), vertical);
  if (nameText)
    if (customerManager* roster = scriptManager::Get<customerManager>(world()))
      nameText->text = roster->GetName(id);
}

// Written top to bottom, each line of the wish is a column, the first on the right, and the
// columns in use stand centred on the paper.
void tanzakuDetail::WriteWish(const std::string& wish, bool vertical) {
  if (wishText) wishText->text = vertical ? "" : wish;
  std::vector<std::string> lines;
  // A wish written across leaves the stream empty, so no lines are found and the loop below blanks
  // the columns.
  std::istringstream text(vertical ? wish : "");
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  if (lines.size() > wishColumns.size())
    engine::Log::Error("tanzakuDetail: the wish of customer " + std::to_string(charID) +
                       " has more lines than the strip has columns");
  size_t used = std::min(lines.size(), wishColumns.size());
  // Half the width of the used columns. With a gap of 58, three lines stand at 58, 0 and -58, and
  // a single line at 0. The test for 0 keeps the unsigned used - 1 from wrapping round.
  float right = used == 0 ? 0 : columnGap * static_cast<float>(used - 1) / 2;
  for (size_t i = 0; i < wishColumns.size(); ++i) {
    engine::Text* column = wishColumns[i].get();
    if (!column) continue;
    column->text = i < lines.size() ? VerticalColumn(lines[i]) : "";
    column->gameObject()->localPosition.x = right - columnGap * static_cast<float>(i);
  }
}
