#pragma once

#include <string>
#include <vector>

#include "Chibi.h"

// Who is who: the looks of the ten customers, the grandmother and the grandfather.
namespace artgen::people {

struct Person {
  std::string role;  // a short description for the manifest
  Look look;
};

// Customers 0..9 in roster order: 0 and 1 are the everyday regulars, 2..9 have stories.
const std::vector<Person>& customers();
const Person& grandmother();
const Person& grandfather();
// The couple on the diner's opening day, decades before the game: dark hair, smooth faces.
const Person& youngGrandmother();
const Person& youngGrandfather();

}  // namespace artgen::people
