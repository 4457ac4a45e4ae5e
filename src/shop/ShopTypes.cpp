#include "shop/ShopTypes.h"

#include "engine/ComponentTypes.h"
#include "shop/GoldHorn.h"
#include "shop/shopLvManager.h"

void AddShopTypes(engine::ComponentTypes& types) {
  types.Add<shopLvManager>("shopLvManager");
  types.Add<GoldHorn>("GoldHorn");
}
