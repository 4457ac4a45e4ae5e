/*
 * Turns one burst object into a number of coins, hands the scattering to gameManager and removes
 * itself, all within Start.
 */
#include "shop/MoneyCoinGenerate.h"

#include "core/ControllerCalls.h"
#include "core/gameManager.h"
#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/World.h"

void MoneyCoinGenerate::Configure(engine::Config& config, engine::SceneLinks& links) {
  engine::LinkRequired(config, links, "createObj", createObj, "a coin burst needs its coin");
  config.Read("createMin", createMin);
  config.Read("createMax", createMax);
}

void MoneyCoinGenerate::Start() {
  const ShopLevel* shopLv = scriptManager::Get<ShopLevel>(world());
  const int level = shopLv ? shopLv->GetLv() : 1;
  // At level 3 the defaults draw from 6 up to 12, upper end excluded; without a ShopLevel the
  // level counts as 1.
  const int coins = world().random().Range(createMin * level, createMax * level);
  if (gameManager* game = scriptManager::Get<gameManager>(world()))
    game->ScatterCoins(createObj.get(), coins);
  world().Destroy(gameObject());
}
