#include "story/StoryTypes.h"
#include "engine/SceneFile.h"

void AddStoryTypes(engine::ComponentTypes& /*types*/) {}
