#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace sdl {

// Keeps the most recently used values within a budget of cost units (bytes of pixels, open
// fonts...). Storing past the budget drops the least recently used values first, so memory stays
// bounded however many different texts or sizes a session shows.
template <class Key, class Value>
class LruCache {
 public:
  explicit LruCache(size_t budget) : budget_(budget) {}

  // The value stored for `key`, which becomes the most recently used; null when absent.
  Value* Find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, it->second);
    return &it->second->value;
  }

  // Stores `value` as the most recently used, then evicts down to the budget. The new value is
  // kept even when it alone costs more than the budget: the caller is about to use it.
  Value& Insert(const Key& key, Value value, size_t cost) {
    Erase(key);
    order_.push_front(Entry{key, std::move(value), cost});
    index_.emplace(key, order_.begin());
    cost_ += cost;
    while (cost_ > budget_ && order_.size() > 1) Erase(order_.back().key);
    return order_.front().value;
  }

  void Clear() {
    order_.clear();
    index_.clear();
    cost_ = 0;
  }

  size_t cost() const { return cost_; }
  size_t size() const { return order_.size(); }

 private:
  struct Entry {
    Key key;
    Value value;
    size_t cost;
  };

  void Erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return;
    cost_ -= it->second->cost;
    order_.erase(it->second);
    index_.erase(it);
  }

  std::list<Entry> order_;  // most recently used first
  std::map<Key, typename std::list<Entry>::iterator> index_;
  size_t budget_;
  size_t cost_ = 0;
};

}  // namespace sdl
