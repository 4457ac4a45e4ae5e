// What the customer objects show to the scenario runner.
#include "customers/baseCustomer.h"

#include <nlohmann/json.hpp>

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/World.h"

namespace {

nlohmann::json Describe(const baseCustomer& c, const customerManager* roster) {
  engine::Vec3 at = c.gameObject()->position();
  int id = c.param ? c.param->ID : -1;
  return {{"ID", id},
          {"name", roster ? roster->GetName(id) : std::string()},
          {"state", baseCustomer::StateName(c.state)},
          {"placeIndex", c.placeIndex},
          {"foodID", c.foodID},
          {"OrderedFoodID", c.OrderedFoodID},
          {"eatNum", c.eatNum},
          {"payMoney", c.payMoney},
          {"totalFood", c.totalFood},
          {"isRequest", c.isRequest},
          {"position", {at.x, at.y, at.z}}};
}

}  // namespace

// Every customer object keeps the key alive under the roster, which outlives the visits, so
// the list stays in the snapshot (empty) once the last customer has left.
void baseCustomer::RegisterInspection() {
  customerManager* roster = Roster();
  const engine::Object* owner = roster ? static_cast<const engine::Object*>(roster) : this;
  engine::World* w = &world();
  world().inspector().AddSnapshot("customers", owner, [w] {
    nlohmann::json list = nlohmann::json::array();
    customerManager* manager = scriptManager::Get<customerManager>(*w);
    for (engine::GameObject* o : w->FindGameObjectsWithTag(customerManager::kCustomerTag))
      if (auto* c = o->GetComponent<baseCustomer>(); c && !c->removed())
        list.push_back(Describe(*c, manager));
    return list;
  });
}
