/*
 * Plays music and effects through the engine's audio, by clip names built once from the name
 * tables. Effects take the channels in rotation, while music is remembered so that it can resume
 * after being switched off. Other objects reach it by messages or through the free PlaySE at the
 * end, which finds the manager in the registry. The two switches are checked when a sound is asked
 * for.
 */
#include "presentation/SoundManager.h"

#include <nlohmann/json.hpp>

#include "core/scriptManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/World.h"

namespace {

// The order must follow the SE enumeration, whose values index this table: COIN is 18, so entry 18
// gives "SE/COIN". Too few names would leave null entries, which the constructor cannot turn into
// strings.
constexpr const char* kSeNames[SoundManager::kSeCount] = {
    "BUTTON_OK",          "BUTTON_CANCEL", "DOOR_OPEN",   "DOOR_CLOSE",   "ORDER",
    "ORDER_FIX",          "WASH",          "TALK_NORMAL", "TALK_WORRIED", "TALK_SUPRISED",
    "TALK_QUESTION",      "TALK_PANIC",    "TALK_LAUGH",  "TALK_JOY",     "TALK_FEELDOWN",
    "TALK_ANGRY",         "ZUKAN_PAGE",    "HELP_PAGE",   "COIN",         "PAY",
    "TALK_HUKIDASHI_TAP", "BUSY_TAP",      "JIN_FOOD",    "JIN_BUILD",    "JIN_FOOD_NEW",
    "JIN_SHOP_LVUP",      "JIN_TALK_NEW",  "COOK",        "TITLE_LOGO"};
constexpr const char* kBgmNames[SoundManager::kBgmCount] = {"MAIN", "FEVER"};
constexpr const char* kSePrefix = "SE/";
constexpr const char* kBgmPrefix = "BGM/";

// "SE/COIN" -> "COIN", for the runner's snapshot.
std::string WithoutPrefix(const std::string& clip, std::string_view prefix) {
  return clip.starts_with(prefix) ? clip.substr(prefix.size()) : clip;
}

}  // namespace

const char* SoundManager::Name(SE se) {
  // A negative value becomes a huge unsigned one, so the single upper check catches both ends.
  auto i = static_cast<size_t>(se);
  return i < std::size(kSeNames) ? kSeNames[i] : "?";
}

const char* SoundManager::Name(BGM bgm) {
  auto i = static_cast<size_t>(bgm);
  return i < std::size(kBgmNames) ? kBgmNames[i] : "?";
}

SoundManager::SoundManager() {
  for (const char* name : kBgmNames) BGM_Tbl.push_back(kBgmPrefix + std::string(name));
  for (const char* name : kSeNames) SE_Tbl.push_back(kSePrefix + std::string(name));
}

void SoundManager::Configure(engine::Config&, engine::SceneLinks&) {}

void SoundManager::Awake() {
  world().DontDestroyOnLoad(gameObject());
  RegisterInspection();
}

void SoundManager::RegisterMessages(engine::MessageTable& table) {
  table.OnInt(kPlaySE, [this](int se) {
    // The number comes from outside the enumeration's type, and SE_Tbl.at would throw on one out
    // of range.
    if (se < 0 || se >= kSeCount)
      return engine::Log::Error("PlaySE: no sound effect " + std::to_string(se));
    PlaySE(static_cast<SE>(se));
  });
  table.On(kOffBGM, [this] { OffBGM(); });
  table.On(kOffSE, [this] { OffSE(); });
}

void SoundManager::PlaySE(SE seIndex) {
  if (!canPlaySE) return;
  world().audio().PlayEffectOn(nowSE_Index, SE_Tbl.at(static_cast<size_t>(seIndex)));
  // Channels run from 0 to 7 and wrap, so the ninth effect reuses the first one's channel. Effects
  // skipped while switched off use up no channel.
  nowSE_Index = (nowSE_Index + 1) % SE_MAX;
}

void SoundManager::PlaySpecialSE(SE seIndex) {
  if (!canPlaySE) return;
  // The one stoppable effect (the sizzle) runs for as long as cooking does, so it loops until
  // StopSpecialSE.
  world().audio().PlaySpecial(SE_Tbl.at(static_cast<size_t>(seIndex)), true);
}

// Not tied to canPlaySE, so a loop started before effects were switched off can still be stopped.
void SoundManager::StopSpecialSE() { world().audio().StopSpecial(); }

void SoundManager::PlayBGM(BGM bgmIndex, bool isLoop) {
  // Remembered before the switch is checked, so music asked for while off starts once
  // SetBGMMode(true) is called.
  bgmClip_ = BGM_Tbl.at(static_cast<size_t>(bgmIndex));
  bgmLoop_ = isLoop;
  if (canPlayBGM) world().audio().PlayMusic(bgmClip_, bgmLoop_);
}

void SoundManager::SetBGMMode(bool mode) {
  canPlayBGM = mode;
  if (mode)
    StartMusic();
  else
    world().audio().StopMusic();
}

// An empty clip means PlayBGM has not been called yet.
void SoundManager::StartMusic() {
  // Switching music on while its clip already plays leaves it playing where it is.
  if (bgmClip_.empty() || world().audio().music() == bgmClip_) return;
  world().audio().PlayMusic(bgmClip_, bgmLoop_);
}

void SoundManager::RegisterInspection() {
  world().inspector().AddSnapshot("sound", this, [this] {
    nlohmann::json played = nlohmann::json::array();
    for (const std::string& clip : world().audio().TakePlayed())
      played.push_back(WithoutPrefix(clip, kSePrefix));
    return nlohmann::json{{"bgm", WithoutPrefix(world().audio().music(), kBgmPrefix)},
                          {"canPlaySE", canPlaySE},
                          {"canPlayBGM", canPlayBGM},
                          {"played", played}};
  });
}

void PlaySE(engine::World& world, SoundManager::SE se) {
  if (SoundManager* sound = scriptManager::Get<SoundManager>(world)) sound->PlaySE(se);
}
