#include "shop/ShopTypes.h"

#include "engine/ComponentTypes.h"
#include "shop/GoldHorn.h"
#include "shop/buildButton.h"
#include "shop/buildContent.h"
#include "shop/buildInfomation.h"
#include "shop/buildManager.h"
#include "shop/buildNode.h"
#include "shop/shopLvManager.h"

void AddShopTypes(engine::ComponentTypes& types) {
  types.Add<shopLvManager>("shopLvManager");
  types.Add<GoldHorn>("GoldHorn");
  types.Add<buildManager>("buildManager");
  types.Add<buildContent>("buildContent");
  types.Add<buildNode>("buildNode");
  types.Add<buildButton>("buildButton");
  types.Add<buildInfomation>("buildInfomation");
}
