/*
 * Fans each delivered token or message out to the subscribers whose owner still lives, and queues
 * it while there is none. Subscribing replays that queue through the same path, so old and new
 * deliveries are treated alike.
 */
#include "platform/services/RecordingPush.h"

void RecordingPush::Subscribe(const engine::Object* owner, TokenHandler onToken,
                              MessageHandler onMessage) {
  subscribers_.push_back({owner, std::move(onToken), std::move(onMessage)});
  std::vector<Delivery> waiting;
  // Emptied before the replay, because Deliver puts a delivery back into waiting_ when no live
  // owner is left.
  waiting.swap(waiting_);
  for (const Delivery& delivery : waiting) Deliver(delivery);
}

void RecordingPush::DeliverToken(const std::string& token) { Deliver(token); }

void RecordingPush::DeliverMessage(const Data& data) { Deliver(data); }

void RecordingPush::Deliver(const Delivery& delivery) {
  std::erase_if(subscribers_, [](const Subscriber& s) { return !s.owner; });
  if (subscribers_.empty()) {
    waiting_.push_back(delivery);
    return;
  }
  // A copy: a handler may subscribe or be destroyed while it runs.
  std::vector<Subscriber> subscribers = subscribers_;
  for (const Subscriber& s : subscribers) {
    if (!s.owner) continue;
    if (const auto* token = std::get_if<std::string>(&delivery))
      s.onToken(*token);
    else
      s.onMessage(std::get<Data>(delivery));
  }
}
