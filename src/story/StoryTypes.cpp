/*
 * Fills the engine's component table with the story classes, each paired with the string that
 * scene data uses for it. The strings match the class names letter for letter, capitals and
 * underscores included. Each class's header is included because Add is instantiated with the class
 * itself.
 */
#include "story/StoryTypes.h"

#include "engine/ComponentTypes.h"
#include "story/EndingMove.h"
#include "story/EventManager.h"
#include "story/PageButtonNewMark.h"
#include "story/TalkHukidashi.h"
#include "story/eventBG.h"
#include "story/eventDataManager.h"
#include "story/eventInfomation.h"
#include "story/finishButton.h"
#include "story/gotoEnding.h"
#include "story/gotoTanzaku.h"
#include "story/infoStoryBoardMove.h"
#include "story/messageFace.h"
#include "story/pageButton.h"
#include "story/storyButton.h"
#include "story/storyZukan.h"
#include "story/tanzakuDetail.h"
#include "story/zukanBachan.h"
#include "story/zukanDetail.h"
#include "story/zukanViewClose.h"
#include "story/zukanWindow.h"
#include "story/zukan_customer.h"

// A string here is a key into scene data: if a class is renamed, its string has to stay or the
// scenes must change with it. A new story component needs both its include above and a line here.
void AddStoryTypes(engine::ComponentTypes& types) {
  types.Add<eventDataManager>("eventDataManager");
  types.Add<EventManager>("EventManager");
  types.Add<messageFace>("messageFace");
  types.Add<finishButton>("finishButton");
  types.Add<gotoTanzaku>("gotoTanzaku");
  types.Add<tanzakuDetail>("tanzakuDetail");
  types.Add<gotoEnding>("gotoEnding");
  types.Add<EndingMove>("EndingMove");
  types.Add<eventBG>("eventBG");
  types.Add<eventInfomation>("eventInfomation");
  types.Add<infoStoryBoardMove>("infoStoryBoardMove");
  types.Add<TalkHukidashi>("TalkHukidashi");
  types.Add<zukanWindow>("zukanWindow");
  types.Add<pageButton>("pageButton");
  types.Add<PageButtonNewMark>("PageButtonNewMark");
  types.Add<zukan_customer>("zukan_customer");
  types.Add<zukanDetail>("zukanDetail");
  types.Add<zukanBachan>("zukanBachan");
  types.Add<storyZukan>("storyZukan");
  types.Add<storyButton>("storyButton");
  types.Add<zukanViewClose>("zukanViewClose");
}
