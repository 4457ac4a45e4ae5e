/*
 * Registers the guidance components by name, so that scene files can ask for them.
 */
#include "guidance/GuidanceTypes.h"

#include "engine/ComponentTypes.h"
#include "guidance/HelpManager.h"
#include "guidance/effectManager.h"
#include "guidance/infoBoard.h"
#include "guidance/infoBoardMove.h"
#include "guidance/infoButton.h"
#include "guidance/infomation.h"
#include "guidance/infomationManager.h"
#include "guidance/levelupEffect.h"
#include "guidance/tutorialManager.h"

void AddGuidanceTypes(engine::ComponentTypes& types) {
  // The string is what a scene file has to spell, so renaming a class here must leave its string
  // alone unless the scenes change too.
  types.Add<infomationManager>("infomationManager");
  types.Add<infoBoardMove>("infoBoardMove");
  types.Add<infomation>("infomation");
  types.Add<infoBoard>("infoBoard");
  types.Add<infoButton>("infoButton");
  types.Add<effectManager>("effectManager");
  types.Add<levelupEffect>("levelupEffect");
  types.Add<tutorialManager>("tutorialManager");
  types.Add<HelpManager>("HelpManager");
}
