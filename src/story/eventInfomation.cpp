/*
 * Fills a notice with a customer's face and a story's title, each asked from its own manager and
 * left alone if that manager or the widget is missing.
 */
#include "story/eventInfomation.h"

#include "core/scriptManager.h"
#include "customers/customerManager.h"
#include "story/eventDataManager.h"

void eventInfomation::SetInfo(int charID, int eventID) {
  if (customerManager* roster = scriptManager::Get<customerManager>(world()); roster && image)
    image->sprite = roster->GetFaceSprite(charID);
  if (eventDataManager* events = scriptManager::Get<eventDataManager>(world()); events && text)
    text->text = events->GetTitle(charID, eventID);
}
