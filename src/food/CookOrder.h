#pragma once

namespace engine {
class World;
}

// The checks a cook button makes before a batch is ordered, shared by the button of a dish-list
// row and the cook window's button so that both refuse in the same order with the same notice.
namespace cookOrder {

// Why a batch cannot be ordered; NONE when it can.
enum class Refusal { NONE, NO_SPACE, NO_LIFE, NO_MONEY };

// The stock can take one more batch of the dish once everything queued is done.
bool CanStock(engine::World& world, int foodID);
// The player holds at least `cookCost` money / `cookPoint` cook points.
bool HasMoney(engine::World& world, int cookCost);
bool HasCookPoint(engine::World& world, int cookPoint);

// The first failed check: room in the stock, then cook points, then money.
Refusal FirstRefusal(bool canStock, bool hasCookPoint, bool hasMoney);
// Plays the cancel click and floats the refusal's notice (nothing for NONE).
void Refuse(engine::World& world, Refusal refusal);

}  // namespace cookOrder
