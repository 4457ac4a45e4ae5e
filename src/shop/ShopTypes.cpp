/*
 * Ties each shop behaviour to the string by which scene data asks for it, so a renamed class must
 * keep its string or the scenes must change with it.
 */
#include "shop/ShopTypes.h"

#include "engine/ComponentTypes.h"
#include "engine/World.h"
#include "shop/Confetti.h"
#include "shop/CreateConfetti.h"
#include "shop/GoldHorn.h"
#include "shop/MoneyCoinGenerate.h"
#include "shop/buildButton.h"
#include "shop/buildContent.h"
#include "shop/buildInfomation.h"
#include "shop/buildManager.h"
#include "shop/buildNode.h"
#include "shop/fever.h"
#include "shop/shopLvManager.h"

void AddShopTypes(engine::ComponentTypes& types) {
  types.Add<shopLvManager>("shopLvManager");
  types.Add<GoldHorn>("GoldHorn");
  types.Add<buildManager>("buildManager");
  types.Add<buildContent>("buildContent");
  types.Add<buildNode>("buildNode");
  types.Add<buildButton>("buildButton");
  types.Add<buildInfomation>("buildInfomation");
  types.Add<fever>("fever");
  types.Add<CreateConfetti>("CreateConfetti");
  types.Add<MoneyCoinGenerate>("MoneyCoinGenerate");
  // Confetti needs its own factory because its Configure takes the world's resources, where
  // GoldHorn's, for one, takes the scene links.
  types.Add("Confetti", [](engine::GameObject& o, engine::Config& c, engine::SceneLinks&) {
    o.AddComponentConfigured<Confetti>(
        [&](Confetti& piece) { piece.Configure(c, o.world().resources()); });
  });
}
