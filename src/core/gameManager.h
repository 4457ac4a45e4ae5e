#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
class Text;
}  // namespace engine
class LocalReminder;

// The game controller: money and lifetime earnings, the music, effect and notification
// switches, the review counter and the fever flag; the start-up load and the save sequence in
// their fixed order; the credit of time spent away; the rewarded present.
class gameManager : public engine::Behaviour<gameManager> {
 public:
  static constexpr const char* kObjectName = "gameManager";
  // Scene objects the controller places things under or removes, and the preference keys of
  // the switches and of the finished walk-through, which the title and the walk-through share.
  static constexpr const char* kCanvas = "Canvas";
  static constexpr const char* kTimerGrp = "TimerGrp";
  static constexpr const char* kHelpManager = "HelpManager";
  static constexpr const char* kIsBgm = "isBgm";
  static constexpr const char* kIsSe = "isSe";
  static constexpr const char* kHelp = "Help";
  static constexpr int MONEYMAX = 9999999;
  static constexpr int backGroundCustomerTime = 30;
  // The kinds of rewarded present, as `adPresentWeight` indexes them.
  static constexpr int kPresentFever = 0;
  static constexpr int kPresentCoinBurst = 1;
  static constexpr int kPresentRecovery = 2;
  static constexpr int kPresentKinds = 3;

  // Fixed factors on the experience of a batch, on cook-point recovery and on fever speed.
  static constexpr int XpRate = 2;
  static constexpr float recoverLifeSpeed = 2;
  static constexpr float feverSpeedRate = 2;

  int money = 0;
  int totalMoney = 0;
  engine::Ref<engine::Text> moneyText;
  bool isBgm = true;
  bool isSe = true;
  bool isPush = true;
  bool isReview = false;
  int reviewTiming = 4;
  int reviewCount = 0;
  bool isFeverMode = false;
  bool isLoad = false;
  bool isBackGround = false;
  std::vector<int> adPresentWeight{1, 1, 1};
  std::vector<engine::Ref<engine::GameObject>> shopItem;
  engine::Ref<engine::GameObject> feverTemplate;
  engine::Ref<engine::GameObject> coinBurstTemplate;
  engine::Ref<engine::GameObject> coinObj;
  engine::Ref<engine::GameObject> reviewTemplate;
  engine::Ref<engine::GameObject> recoverInfo;
  std::string iosStoreUrl, androidStorUrl, tosUrl, sctUrl, privacyPolicyUrl;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;
  // Grants the present of a rewarded video once its reward waits.
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void AddMoney(int add, bool addXP);
  void SubMoney(int sub);
  int GetTotalMoney() const { return totalMoney; }
  void GetPresent();
  // The present of that kind, as if drawn (the draw's -1 logs the weights' error).
  void GrantPresent(int kind);
  void GetCoin();
  // `count` coins from `coinTemplate` over the middle of the screen, paying no shop experience
  // (the coin shower and the coin burst).
  void ScatterCoins(const engine::GameObject* coinTemplate, int count);
  void GotoFeverMode();
  void QuitFeverMode() { isFeverMode = false; }
  bool GetIsBgm() const { return isBgm; }
  void SetIsBgm(bool v) { isBgm = v; }
  bool GetIsSe() const { return isSe; }
  void SetIsSe(bool v) { isSe = v; }
  bool GetIsPush() const { return isPush; }
  void SetIsPush(bool v);
  void OnIsReview() { isReview = true; }
  const std::string& GetIosStoreUrl() const { return iosStoreUrl; }
  const std::string& GetAndroidStoreUrl() const { return androidStorUrl; }
  const std::string& GetTosUrl() const { return tosUrl; }
  const std::string& GetSctUrl() const { return sctUrl; }
  const std::string& GetPrivacyPolicyUrl() const { return privacyPolicyUrl; }

  // The fixed sequences.
  void StartupLoad();
  void SaveAll();
  void ServeBackgroundCustomers();
  void GoToBackground();
  void ReturnFromBackground();

 private:
  void LoadOwnKeys();
  // Tells the welcome-back card how long the player was away, before the time is credited.
  void TellTimeAway();
  LocalReminder* Reminder() const;
  void ShowMoney();
  void RegisterInspection();
  // Where the reward of a watched video is waiting (VideoReward), found at start.
  engine::Ref<engine::Component> videoReward_;
};
