/*
 * Registers the food and cooking components under the names that scene files use, each spelled
 * exactly like its class. No reader function is passed along, unlike in AddEngineTypes; components
 * such as cookButton and cookPointManager read their fields in their own Configure. A new
 * component needs its header and one line here, and renaming a string breaks the scenes that use
 * it.
 */
#include "food/FoodTypes.h"

#include "engine/ComponentTypes.h"
#include "food/cookButton.h"
#include "food/cookPointManager.h"
#include "food/cookWindow.h"
#include "food/cookWindowButton.h"
#include "food/cookWindowClose.h"
#include "food/counterLayer.h"
#include "food/foodFilter.h"
#include "food/foodInfomation.h"
#include "food/foodListContent.h"
#include "food/foodManager.h"
#include "food/foodNode.h"
#include "food/foodStock.h"
#include "food/foodStockList.h"
#include "food/foodStockManager.h"
#include "food/foodTimer.h"
#include "food/foodWindow.h"

void AddFoodTypes(engine::ComponentTypes& types) {
  types.Add<foodManager>("foodManager");
  types.Add<cookPointManager>("cookPointManager");
  types.Add<foodStockManager>("foodStockManager");
  types.Add<foodStock>("foodStock");
  types.Add<foodStockList>("foodStockList");
  types.Add<foodTimer>("foodTimer");
  types.Add<counterLayer>("counterLayer");
  types.Add<cookWindow>("cookWindow");
  types.Add<cookWindowButton>("cookWindowButton");
  types.Add<cookWindowClose>("cookWindowClose");
  types.Add<cookButton>("cookButton");
  types.Add<foodWindow>("foodWindow");
  types.Add<foodListContent>("foodListContent");
  types.Add<foodNode>("foodNode");
  types.Add<foodFilter>("foodFilter");
  types.Add<foodInfomation>("foodInfomation");
}
