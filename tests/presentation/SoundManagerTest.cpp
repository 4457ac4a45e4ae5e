/*
 * Drives SoundManager against a recording device and checks channels, switches, messages and the
 * inspector's snapshot. Effects go round a ring of eight channels, the special sound has its own
 * slot, and music remembers the clip it was last given. Switching effects or music off therefore
 * blocks playing without losing the place in the ring or the chosen clip.
 */
#include "presentation/SoundManager.h"

#include <nlohmann/json.hpp>

#include "PresentationWorld.h"

namespace {

using SE = SoundManager::SE;
using BGM = SoundManager::BGM;

class SoundManagerTest : public PresentationWorld {
 protected:
  // Runs after the base class is built, so the world it needs already exists.
  SoundManager* sound = AddSound();
};

TEST_F(SoundManagerTest, EffectsTakeTheEightChannelsInTurn) {
  // The ninth effect goes back to channel 0, which leaves 1 as the next index.
  for (int i = 0; i < 9; ++i) sound->PlaySE(SE::COIN);
  std::vector<int> channels;
  for (const auto& e : audio_.effects) channels.push_back(e.channel);
  EXPECT_EQ(channels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
  EXPECT_EQ(audio_.effects.front().clip, "COIN");
  EXPECT_EQ(sound->nowSE_Index, 1);
}

TEST_F(SoundManagerTest, EffectsOffPlayNothingAndKeepTheChannel) {
  sound->PlaySE(SE::BUTTON_OK);
  sound->PlaySpecialSE(SE::COOK);
  sound->OffSE();
  sound->PlaySE(SE::BUTTON_OK);
  sound->PlaySpecialSE(SE::COOK);
  EXPECT_EQ(audio_.effects.size(), 1u);
  // The refused effect did not use up a channel, so the next one heard, after OnSE(), plays on
  // channel 1.
  EXPECT_EQ(sound->nowSE_Index, 1);
  // The sizzle started before still stops.
  EXPECT_EQ(audio_.special, "COOK");
  sound->StopSpecialSE();
  EXPECT_EQ(audio_.special, "");

  sound->OnSE();
  sound->PlaySE(SE::BUTTON_CANCEL);
  EXPECT_EQ(audio_.effects.back().channel, 1);
}

TEST_F(SoundManagerTest, TheSizzleLoopsUntilStopped) {
  sound->PlaySpecialSE(SE::COOK);
  EXPECT_TRUE(audio_.specialLoops);
}

TEST_F(SoundManagerTest, MusicSetWhileOffPlaysWhenSwitchedOn) {
  sound->PlayBGM(BGM::MAIN, true);
  EXPECT_EQ(audio_.music, "MAIN");
  sound->OffBGM();
  EXPECT_EQ(audio_.music, "");
  // While music is off the clip is just remembered, together with its loop flag.
  sound->PlayBGM(BGM::FEVER, true);
  EXPECT_EQ(audio_.music, "");
  sound->OnBGM();
  EXPECT_EQ(audio_.music, "FEVER");
  EXPECT_TRUE(audio_.musicLoops);
  // Switching on what already plays does not start it again.
  sound->SetBGMMode(true);
  // MAIN and FEVER are the two starts; the repeated switching on adds none.
  EXPECT_EQ(audio_.musicStarts, 2);
  sound->SetBGMMode(false);
  EXPECT_EQ(audio_.music, "");
  EXPECT_FALSE(sound->canPlayBGM);
}

TEST_F(SoundManagerTest, OnBGMWithNoClipSetPlaysNothing) {
  sound->OffBGM();
  sound->OnBGM();
  EXPECT_EQ(audio_.musicStarts, 0);
}

TEST_F(SoundManagerTest, AnswersThePlaySEMessageAndRefusesUnknownEffects) {
  world_.Find("SoundManager")->SendMessage(SoundManager::kPlaySE, static_cast<int>(SE::JIN_FOOD));
  // kSeCount is one past the last effect. It is refused before a channel is taken, so the index
  // stays at 1.
  world_.Find("SoundManager")->SendMessage(SoundManager::kPlaySE, SoundManager::kSeCount);
  EXPECT_EQ(audio_.EffectClips(), std::vector<std::string>{"JIN_FOOD"});
  EXPECT_EQ(sound->nowSE_Index, 1);
}

TEST_F(SoundManagerTest, EveryEffectHasItsClip) {
  for (int i = 0; i < SoundManager::kSeCount; ++i) sound->PlaySE(static_cast<SE>(i));
  ASSERT_EQ(audio_.effects.size(), static_cast<size_t>(SoundManager::kSeCount));
  // Spot checks that tie numbers to clips: inserting or reordering effects before these would
  // shift them. The expected text must match the clip's file name, spelling included.
  EXPECT_EQ(audio_.effects[9].clip, "TALK_SUPRISED");
  EXPECT_EQ(audio_.effects[28].clip, "TITLE_LOGO");
}

TEST_F(SoundManagerTest, SnapshotShowsMusicSwitchesAndEffectsSinceTheLastOne) {
  sound->PlayBGM(BGM::MAIN, true);
  sound->PlaySE(SE::COIN);
  sound->PlaySpecialSE(SE::COOK);
  nlohmann::json first = world_.inspector().Snapshot()["sound"];
  EXPECT_EQ(first, nlohmann::json::parse(R"({"bgm": "MAIN", "canPlaySE": true, "canPlayBGM": true,
                                             "played": ["COIN", "COOK"]})"));
  // The snapshot above emptied "played", so the next one lists no effects although none were
  // cleared here.
  sound->OffBGM();
  EXPECT_EQ(world_.inspector().Snapshot()["sound"],
            nlohmann::json::parse(
                R"({"bgm": "", "canPlaySE": true, "canPlayBGM": false, "played": []})"));
}

}  // namespace
