#include "story/eventInfomation.h"

#include "core/scriptManager.h"
#include "customers/customerManager.h"
#include "story/eventDataManager.h"

void eventInfomation::SetInfo(int charID, int eventID) {
  if (customerManager* roster = scriptManager::customerManagerScript(world()); roster && image)
    image->sprite = roster->GetFaceSprite(charID);
  if (eventDataManager* events = scriptManager::eventDataManagerScript(world()); events && text)
    text->text = events->GetTitle(charID, eventID);
}
