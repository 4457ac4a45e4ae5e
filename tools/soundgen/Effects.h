#pragma once

#include "Audio.h"

namespace soundgen {

// The sound effects, each rendered at its natural level; the catalogue levels and trims them.

// Taps and pages (UiSounds.cpp).
Samples ButtonOk();
Samples ButtonCancel();
Samples BubblePop();
Samples BusyTap();
enum class PageKind { Book, Help };
Samples PageTurn(PageKind kind);

// The shop's own sounds (ShopSounds.cpp).
enum class DoorMove { Open, Close };
Samples SlidingDoor(DoorMove move);
Samples OrderBell();
Samples OrderDing();
Samples Wash();
Samples Coin();
Samples Register();

// Voices of the conversation faces (TalkSounds.cpp).
enum class TalkFace { Normal, Worried, Surprised, Question, Panic, Laugh, Joy, FeelDown, Angry };
Samples Talk(TalkFace face);

// Short tunes for good news, and the maker's chime (Jingles.cpp).
Samples FoodReady();
Samples Built();
Samples NewDish();
Samples ShopLevelUp();
Samples NewStory();
Samples LogoChime();

// The pan on the fire while the grandmother cooks; a seamless loop (CookLoop.cpp).
Samples Sizzle();

}  // namespace soundgen
