/*
 * Fills the notice with a customer's face and name from the roster; without a roster it stays
 * unchanged, and a missing image or text is skipped.
 */
#include "customers/CustomerInfo.h"

#include "core/scriptManager.h"
#include "customers/customerManager.h"
#include "engine/Message.h"

void CustomerInfo::SetInfo(int id) {
  customerManager* roster = scriptManager::Get<customerManager>(world());
  if (!roster) return;
  if (image) image->sprite = roster->GetFaceSprite(id);
  if (text) text->text = roster->GetName(id);
}

void CustomerInfo::RegisterMessages(engine::MessageTable& table) {
  table.OnInt("SetInfo", [this](int id) { SetInfo(id); });
}
