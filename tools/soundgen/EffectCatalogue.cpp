/*
 * Pairs each effect name with the function that synthesises it, a peak level and a loop flag, and
 * turns one such entry into finished samples. RenderEffect calls the entry's function, shapes the
 * ends of a one-shot sound and levels the result. The table is built on the first call and shared
 * by reference afterwards.
 */
#include "EffectCatalogue.h"

#include "Effects.h"
#include "Mixing.h"

namespace soundgen {

const std::vector<EffectEntry>& EffectCatalogue() {
  // Fields left out take the defaults of EffectEntry: a -3 dB peak and no looping. The lambdas
  // must capture nothing, since only then do they convert to the plain function pointer in render.
  static const std::vector<EffectEntry> catalogue = {
      {"BUTTON_OK", ButtonOk},
      {"BUTTON_CANCEL", ButtonCancel, -5.0},
      {"DOOR_OPEN", [] { return SlidingDoor(DoorMove::Open); }},
      {"DOOR_CLOSE", [] { return SlidingDoor(DoorMove::Close); }},
      {"ORDER", OrderBell},
      {"ORDER_FIX", OrderDing},
      {"WASH", Wash, -4.0},
      {"TALK_NORMAL", [] { return Talk(TalkFace::Normal); }, -10.0},
      {"TALK_WORRIED", [] { return Talk(TalkFace::Worried); }, -10.0},
      {"TALK_SUPRISED", [] { return Talk(TalkFace::Surprised); }, -10.0},
      {"TALK_QUESTION", [] { return Talk(TalkFace::Question); }, -10.0},
      {"TALK_PANIC", [] { return Talk(TalkFace::Panic); }, -10.0},
      {"TALK_LAUGH", [] { return Talk(TalkFace::Laugh); }, -10.0},
      {"TALK_JOY", [] { return Talk(TalkFace::Joy); }, -10.0},
      {"TALK_FEELDOWN", [] { return Talk(TalkFace::FeelDown); }, -10.0},
      {"TALK_ANGRY", [] { return Talk(TalkFace::Angry); }, -10.0},
      {"ZUKAN_PAGE", [] { return PageTurn(PageKind::Book); }},
      {"HELP_PAGE", [] { return PageTurn(PageKind::Help); }},
      {"COIN", Coin},
      {"PAY", Register},
      {"TALK_HUKIDASHI_TAP", BubblePop, -4.0},
      {"BUSY_TAP", BusyTap, -6.0},
      {"JIN_FOOD", FoodReady},
      {"JIN_BUILD", Built},
      {"JIN_FOOD_NEW", NewDish},
      {"JIN_SHOP_LVUP", ShopLevelUp},
      {"JIN_TALK_NEW", NewStory},
      {"COOK", Sizzle, -6.0, true},
      {"TITLE_LOGO", LogoChime},
  };
  return catalogue;
}

Samples RenderEffect(const EffectEntry& entry) {
  Samples samples = entry.render();
  // Trimming or fading a loop would leave a gap or dip at its seam.
  if (!entry.loops) {
    TrimTail(samples, -60.0, 0.01);
    if (SecondsOf(samples.size()) > kMaxEffectSeconds) {
      // The cut discards the fade TrimTail made, so a new one covers the last 0.3 s, from 1.7 s to
      // 2.0 s.
      samples.resize(SampleCount(kMaxEffectSeconds));
      FadeOut(samples, 0.3);
    }
    FadeIn(samples, 0.001);
  }
  // Levelling comes last because the fades can lower the peak.
  Normalise(samples, entry.peakDb);
  return samples;
}

}  // namespace soundgen
