#pragma once

// Puts the class-wide fields of the game's classes (the open-window count, the story pause,
// the walk-through's awaited moments) back to how a start of the app finds them. They outlive
// a world, so every start calls this before it builds one: a quit in the middle of a story or
// with a window open must not leave the next start's diner standing still.
void ResetClassWide();
