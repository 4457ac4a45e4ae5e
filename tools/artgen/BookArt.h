#pragma once

#include "Texture.h"

namespace artgen {

// UI/zukan_*, UI/story_*, UI/tanzaku_icon: the collection book, its customer detail view and
// the story book of the grandmother's story.
void addBook(Catalog& out);

}  // namespace artgen
