#pragma once

#include <array>

#include "engine/Object.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class foodStockList;

// The counter pictured inside the cook and dish windows: the stand pictures of the counter
// tables built, and the mirror items of the stock.
namespace counterTables {

constexpr int foodStockNum = 6;
using Tables = std::array<engine::Ref<engine::GameObject>, 2>;
using StockItems = std::array<engine::Ref<foodStockList>, foodStockNum>;

// Counter tables built (buildManager.tableNum).
int TableNum(engine::World& world);
// Shows table k when more than k tables are built.
void ShowTables(engine::World& world, const Tables& table);
// Each item shows the stock as it is now.
void ResetStockItems(const StockItems& items);

}  // namespace counterTables
