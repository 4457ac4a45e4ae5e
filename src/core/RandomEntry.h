#pragma once

#include <vector>

#include "engine/Component.h"

// Draws one id from a list of weighted entries. Callers clear it, fill it and draw within one
// call of their own.
class RandomEntry : public engine::Behaviour<RandomEntry> {
 public:
  static constexpr const char* kObjectName = "randomEntry";
  struct EntryInfo {
    int id = 0;
    int weight = 0;
  };
  std::vector<EntryInfo> entryList;

  template <class... A>
  void Configure(A&...) {}

  void Init() { entryList.clear(); }
  void Add(int id, int weight) { entryList.push_back({id, weight}); }
  // An id drawn with probability weight / sum; -1 when the list is empty or all weights are 0.
  int Get();
  bool isEmpty() const { return entryList.empty(); }
  int Count() const { return static_cast<int>(entryList.size()); }
  bool isExist(int ID) const;
  void Delete(int ID);
};
