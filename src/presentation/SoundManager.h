#pragma once

#include <string>
#include <vector>

#include "core/ControllerCalls.h"
#include "engine/Component.h"

namespace engine {
class Config;
class SceneLinks;
class World;
}  // namespace engine

// The music and the sound effects: one music channel, eight effect channels used in turn so
// that up to eight effects overlap, and one special channel for the effect that must be
// stoppable (the cooking sizzle). Music and effects can each be switched off; the switches
// are stored by the game controller and applied through the operations below. The manager
// survives scene changes.
class SoundManager : public engine::Behaviour<SoundManager> {
 public:
  static constexpr const char* kObjectName = controllerCalls::kSoundManager;
  enum class BGM { MAIN = 0, FEVER = 1 };
  enum class SE {
    BUTTON_OK = 0,
    BUTTON_CANCEL = 1,
    DOOR_OPEN = 2,
    DOOR_CLOSE = 3,
    ORDER = 4,
    ORDER_FIX = 5,
    WASH = 6,
    TALK_NORMAL = 7,
    TALK_WORRIED = 8,
    TALK_SUPRISED = 9,
    TALK_QUESTION = 10,
    TALK_PANIC = 11,
    TALK_LAUGH = 12,
    TALK_JOY = 13,
    TALK_FEELDOWN = 14,
    TALK_ANGRY = 15,
    ZUKAN_PAGE = 16,
    HELP_PAGE = 17,
    COIN = 18,
    PAY = 19,
    TALK_HUKIDASHI_TAP = 20,
    BUSY_TAP = 21,
    JIN_FOOD = 22,
    JIN_BUILD = 23,
    JIN_FOOD_NEW = 24,
    JIN_SHOP_LVUP = 25,
    JIN_TALK_NEW = 26,
    COOK = 27,
    TITLE_LOGO = 28,
  };
  static constexpr int kSeCount = 29;
  static constexpr int kBgmCount = 2;
  static constexpr int SE_MAX = 8;

  // Messages other objects send to "SoundManager".
  static constexpr const char* kPlaySE = "PlaySE";  // int: an SE value
  static constexpr const char* kOffBGM = "OffBGM";
  static constexpr const char* kOffSE = "OffSE";

  // The clips by resource name ("BGM/MAIN", "SE/BUTTON_OK"), indexed by the enumerations.
  std::vector<std::string> BGM_Tbl;
  std::vector<std::string> SE_Tbl;
  bool canPlaySE = true;
  bool canPlayBGM = true;
  int nowSE_Index = 0;  // the effect channel the next effect uses

  static const char* Name(SE se);
  static const char* Name(BGM bgm);

  SoundManager();
  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;

  // Effects: each one on the next of the eight channels; nothing at all while switched off.
  void PlaySE(SE seIndex);
  void PlaySpecialSE(SE seIndex);
  void StopSpecialSE();
  void OffSE() { SetSEMode(false); }
  void OnSE() { SetSEMode(true); }
  void SetSEMode(bool mode) { canPlaySE = mode; }

  // Music: the clip last set is remembered, so music switched on again plays it.
  void PlayBGM(BGM bgmIndex, bool isLoop);
  void OffBGM() { SetBGMMode(false); }
  void OnBGM() { SetBGMMode(true); }
  void SetBGMMode(bool mode);

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  void StartMusic();
  void RegisterInspection();

  // The music channel: its clip and loop flag, kept while the music is off.
  std::string bgmClip_;
  bool bgmLoop_ = true;
};

// Plays an effect through the registry's sound manager; without one (logged by the registry)
// nothing plays.
void PlaySE(engine::World& world, SoundManager::SE se);
