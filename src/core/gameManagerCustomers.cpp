/*
 * Rebuilds the seated customers from the saved count and saves the present ones. Restoring creates
 * them by index first, then empties the place table and the in-shop flags and fills both again
 * from the customers found in the scene. Saving numbers the customers from zero without gaps.
 */
#include "core/gameManager.h"

#include "core/scriptManager.h"
#include "customers/baseCustomer.h"
#include "customers/customerManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

void gameManager::RestoreCustomers() {
  customerManager* roster = scriptManager::Get<customerManager>(world());
  if (!roster) return;
  int saved = roster->GetCustomerNow();
  int places = roster->GetPlaceNum();
  // A full house is accepted: with 4 places, counts 0 to 4 pass and 5 restores nobody.
  if (saved < 0 || saved > places) {
    engine::Log::Warning("saved customer count " + std::to_string(saved) + " does not fit " +
                         std::to_string(places) + " places: nobody is restored");
    roster->SetCustomerNow(0);
  } else {
    for (int i = 0; i < saved; ++i) roster->CreateCustomer(i);
  }
  // The places are rebuilt from the customers that are staying, not from the saved table.
  roster->ClearPlace();
  for (auto& entry : roster->paramList) entry.isInShop = false;
  for (engine::GameObject* object : world().FindGameObjectsWithTag(customerManager::kCustomerTag)) {
    auto* customer = object->GetComponent<baseCustomer>();
    // A customer in state OUT holds no place and does not count as in the shop.
    if (!customer || object->destroyed() || customer->GetState() == baseCustomer::STATE::OUT) continue;
    roster->ForceUsePlace(customer->placeIndex, customer->param->ID);
    roster->paramList[static_cast<size_t>(customer->param->ID)].isInShop = true;
  }
}

void gameManager::SaveCustomers() {
  int i = 0;
  for (engine::GameObject* object : world().FindGameObjectsWithTag(customerManager::kCustomerTag))
    if (auto* customer = object->GetComponent<baseCustomer>(); customer && !customer->removed()) customer->Save(i++);
}
