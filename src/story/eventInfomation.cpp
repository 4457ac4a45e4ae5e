#include "story/eventInfomation.h"

#include <string>

#include "core/scriptManager.h"
#include "customers/customerManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "story/eventDataManager.h"

void eventInfomation::Configure(engine::Config& config, engine::SceneLinks& links) {
  std::string picture;
  std::string label;
  config.Read("image", picture);
  config.Read("text", label);
  if (!picture.empty())
    links.Object(picture, [this](engine::GameObject* o) { image = o->GetComponent<engine::Image>(); }, config.where() + "/image");
  if (!label.empty())
    links.Object(label, [this](engine::GameObject* o) { text = o->GetComponent<engine::Text>(); }, config.where() + "/text");
}

void eventInfomation::RemapReferences(const engine::CloneMap& map) {
  map.Remap(image);
  map.Remap(text);
}

void eventInfomation::SetInfo(int charID, int eventID) {
  if (customerManager* roster = scriptManager::customerManagerScript(world()); roster && image)
    image->sprite = roster->GetFaceSprite(charID);
  if (eventDataManager* events = scriptManager::eventDataManagerScript(world()); events && text)
    text->text = events->GetTitle(charID, eventID);
}

void eventInfomation::SetAlpha(float alpha) {
  if (image) image->color.a = alpha;
  if (text) text->color.a = alpha;
}
