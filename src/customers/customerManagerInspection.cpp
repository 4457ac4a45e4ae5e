// What the roster shows to the scenario runner and the debug panel.
#include "customers/customerManager.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Inspector.h"
#include "engine/World.h"

// Registers what outside tools may read from the roster and make it do. The snapshots turn the
// places, the customer count and the roster into JSON, while the action and the two commands call
// the manager's own methods. Each callback captures this and reads the members when it runs, so it
// reports the state of that moment, not of registration. A command checks its arguments before it
// touches the roster and answers with a usage text when they do not fit.
void customerManager::RegisterInspection() {
  engine::Inspector& inspector = world().inspector();
  inspector.AddSnapshot("customerNow", this, [this] { return nlohmann::json(customerNow); });
  inspector.AddSnapshot("isUsedPlace", this, [this] { return nlohmann::json(isUsedPlace); });
  inspector.AddSnapshot("enablePlace", this, [this] { return nlohmann::json(enablePlace); });
  // One object per customer, in index order. Fields such as canEntry, weight and the story events
  // are left out, so a test that needs them has to add them here.
  inspector.AddSnapshot("roster", this, [this] {
    nlohmann::json roster = nlohmann::json::array();
    for (int c = 0; c < customerMax; ++c) {
      const PARAM& p = paramList[static_cast<size_t>(c)];
      roster.push_back({{"ID", p.ID},
                        {"satisfaction", p.satisfaction},
                        {"isNew", p.isNew},
                        {"isNewComer", p.isNewComer},
                        {"isOpen", p.isOpen},
                        {"isClear", p.isClear},
                        {"isInShop", p.isInShop},
                        {"favFood", p.favFood},
                        {"favDay", p.favDay}});
    }
    return roster;
  });
  inspector.AddAction("customerManager.AddAllCustomer", this, [this] { AddAllCustomer(); });
  inspector.AddCommand("customerManager.CreateBackGroundCustomer", this,
                       "customerManager.CreateBackGroundCustomer N",
                       [this](const std::vector<std::string>& a) -> std::string {
                         int num = 0;
                         if (a.size() != 1 || !engine::ParseIntArg(a[0], &num))
                           return "wants a number of customers";
                         CreateBackGroundCustomer(num);
                         return "";
                       });
  inspector.AddCommand("customerManager.AddSatisfaction", this,
                       "customerManager.AddSatisfaction C FOOD",
                       [this](const std::vector<std::string>& a) -> std::string {
                         int customerID = 0;
                         int foodID = 0;
                         // The size test comes first because a[0] and a[1] exist only once it has
                         // passed. The customer number is a roster index, and dish -1 is accepted
                         // just as in the customer sheet.
                         if (a.size() != 2 || !engine::ParseIntArg(a[0], &customerID) ||
                             !engine::ParseIntArg(a[1], &foodID) || customerID < 0 ||
                             customerID >= customerMax || foodID < -1 || foodID >= 64)
                           return "wants a customer 0..9 and a dish -1..63";
                         AddSatisfaction(customerID, foodID);
                         return "";
                       });
}
