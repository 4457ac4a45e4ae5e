/*
 * Starts from an empty catalog and passes it through the section functions in a fixed order;
 * scenery and food also read the inputs, and the filled list is returned.
 */
#include "AdArt.h"
#include "BookArt.h"
#include "EquipmentArt.h"
#include "FeverArt.h"
#include "Sections.h"
#include "ShareArt.h"
#include "TutorialArt.h"

namespace artgen {

Catalog buildCatalog(const Inputs& inputs) {
  Catalog out;
  addScenery(out, inputs);
  addGrandma(out);
  addCustomers(out);
  addFaces(out);
  addFood(out, inputs);
  addInterface(out);
  addBubbles(out);
  addPanels(out);
  addWishes(out);
  addConversation(out);
  addEffects(out);
  addTutorial(out);
  addBook(out);
  addEquipment(out);
  addFever(out);
  addShare(out);
  addAds(out);
  return out;
}

}  // namespace artgen
