/*
 * Sets the counter pictures from the shared build data and passes the stock refresh on to the
 * items.
 */
#include "food/counterTables.h"

#include "core/ClassWide.h"
#include "engine/GameObject.h"
#include "food/foodStockList.h"

namespace counterTables {

int TableNum(engine::World& world) { return classWide(world).buildManager.tableNum; }

void ShowTables(engine::World& world, const Tables& table) {
  int built = TableNum(world);
  // With one table built, picture 0 shows and picture 1 hides.
  for (size_t k = 0; k < table.size(); ++k)
    if (table[k]) table[k]->SetActive(static_cast<int>(k) < built);
}

void ResetStockItems(const StockItems& items) {
  for (const auto& item : items)
    if (item) item->Reset();
}

}  // namespace counterTables
