#pragma once

#include "Sheets.h"
#include "Texture.h"

// Each part of the game's art adds its textures to the catalogue.
namespace artgen {

void addScenery(Catalog& out, const Inputs& inputs);  // BG/: the diner and its furniture
void addGrandma(Catalog& out);                        // BACHAN/: her activities
void addCustomers(Catalog& out);                      // CHAR/: 24 frames per customer
void addFaces(Catalog& out);                          // FACE/: icons and portraits
void addFood(Catalog& out, const Inputs& inputs);     // FOOD/: dishes, labels; UI/rank
void addInterface(Catalog& out);                      // UI/: bars, windows, buttons, gauges
void addBubbles(Catalog& out);                        // UI/: bubbles, coins, banners, messages
void addPanels(Catalog& out);                         // UI/: options, quit, review, title, help
void addWishes(Catalog& out);                         // UI/: the wish strips and the ending
void addConversation(Catalog& out);                   // UI/talk_*: the story screen
void addEffects(Catalog& out);                        // EFFECT/: sparks, marks, flashes

// The whole catalogue in a fixed order.
Catalog buildCatalog(const Inputs& inputs);

}  // namespace artgen
