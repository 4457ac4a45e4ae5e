#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ControllerCalls.h"
#include "core/PerformanceManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "guidance/infomationManager.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
}  // namespace engine
class RandomEntry;
class StoryProgress;

// The customers beyond one visit: the roster of ten with their favourites, days, weights,
// satisfaction and collection flags; the twelve places and who holds them; the arrival timer;
// who comes in next; satisfaction and story openings; and the customers who came while the
// app was away. Every customer object takes its identity and place from here.
class customerManager : public engine::Behaviour<customerManager>, public EmptyPlaces {
 public:
  static constexpr const char* kObjectName = controllerCalls::kCustomerManager;
  static constexpr int customerMax = 10;
  static constexpr int placeMax = 12;
  static constexpr int SATISMAX = 100;
  static constexpr int FAVMAX = 3;
  static constexpr int EVENTMAX = 10;
  static constexpr int mainEventMax = 14;
  static constexpr int animMax = 24;
  // Customers below this identifier are the everyday regulars without a story.
  static constexpr int firstStoryCustomer = 2;

  static constexpr const char* kCustomerSheet = "Data/customer";
  static constexpr const char* kEventOpenSheet = "Data/eventOpen";
  static constexpr const char* kInputManager = InputManager::kObjectName;
  static constexpr const char* kInfomationManager = infomationManager::kObjectName;
  static constexpr const char* kCustomerTag = "Customer";
  // What a new customer object is told by message.
  static constexpr const char* kLoadMessage = "Load";
  static constexpr const char* kBackGroundStartMessage = "BackGroundStart";
  static constexpr const char* kOnIsBackGroundCustomerMessage = "OnIsBackGroundCustomer";

  enum class MOVESPEED { SLOW = 0, NORMAL = 1, FAST = 2 };

  struct EVENTPARAM {
    int satisfaction = 0;
    int foodID = 0;
    int foodLevel = 0;
    int addGBP = 0;
  };

  struct MAINEVENTPARAM {
    int needGBP = 0;
  };

  // One customer; every customer object of this identifier shares the roster's record.
  struct PARAM {
    int ID = 0;
    std::string name;
    std::string explain;
    MOVESPEED speedType = MOVESPEED::NORMAL;
    std::array<int, FAVMAX> favFood{-1, -1, -1};
    int level = 0;
    int needFacility = 0;
    std::array<bool, 7> favDay{};
    int weight = 0;
    bool canEntry = false;
    bool isInShop = false;
    bool isChild = false;
    int entryCustomer = 0;
    int talkNumer = 0;
    std::array<EVENTPARAM, EVENTMAX> eventParam{};
    int satisfaction = 0;
    bool isNew = false;
    bool isNewComer = true;
    bool isClear = false;
    bool isOpen = false;
  };

  engine::Ref<engine::GameObject> customerObject;
  std::array<MAINEVENTPARAM, mainEventMax> mainEventParam{};
  std::vector<PARAM> paramList = std::vector<PARAM>(customerMax);
  float spanMin = 15;
  float spanMax = 60;
  float spanTime = 0;
  std::array<const engine::TextureInfo*, customerMax * animMax> textureList{};
  std::vector<engine::Sprite> customerFace = std::vector<engine::Sprite>(customerMax);
  std::array<int, placeMax> isUsedPlace{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  std::array<bool, placeMax> enablePlace{};
  std::vector<int> place;
  int texIndex = 0;
  engine::Ref<engine::GameObject> randomEntry;
  int customerNow = 0;
  int backGroundSeated =
      0;  // seated for time away since the launch (the welcome-back card counts them)
  std::vector<engine::Ref<engine::GameObject>> chairTransform;
  std::vector<engine::Vec3> chairBasePos;
  engine::Ref<engine::GameObject> zukanNewMark;
  bool isFirstCostomer = true;
  bool isEventDebug = false;
  int GBP = 0;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;
  void Update() override;

  void CalcNextSpanTime();
  void CreateCustomer(int index);
  int GetCustomerNow() const { return customerNow; }
  void SetCustomerNow(int num) { customerNow = num; }
  int ChoiceCustomer(int createDay);
  int CalcCustomerPosition(int id);
  void InitParam(int id, PARAM*& param);
  void Bye(int id);
  bool hasEmptyPlace() const { return GetEmptyPlace() > 0; }
  int GetEmptyPlace() const override;
  int GetPlaceNum() const;
  int GetIsUsedPlaceNum() const;
  void EnablePlace(int placeIndex);
  void SetEmptyPlace(int placeIndex);
  void ForceUsePlace(int placeIndex, int id);
  void ClearPlace() { isUsedPlace.fill(-1); }
  engine::GameObject* GetChairTransform(int index) const;
  engine::Vec3 GetChairBasePos(int index) const;
  const engine::TextureInfo* GetTexture(int id, int index) const;
  engine::Sprite GetFaceSprite(int id) const;
  const std::string& GetName(int id) const;
  const std::string& GetExplain(int id) const;
  int GetFavFood(int id, int index) const;
  int GetEventFoodID(int customerID, int eventID) const {
    return Event(customerID, eventID).foodID;
  }
  int GetEventFoodLevel(int customerID, int eventID) const {
    return Event(customerID, eventID).foodLevel;
  }
  int GetEventSatisfaction(int customerID, int eventID) const {
    return Event(customerID, eventID).satisfaction;
  }
  int GetEventGBP(int customerID, int eventID) const { return Event(customerID, eventID).addGBP; }
  bool isFavFood(int customerID, int foodID) const;
  int GetSatisfaction(int customerID) const;
  void AddSatisfaction(int customerID, int foodID);
  int GetNeedFood(int customerID) const;
  void AddEntry(int i);
  bool isClear(int i) const;
  void SetClear(int i);
  bool isNew(int i) const;
  void deleteNew(int i);
  bool isNewComer(int i) const;
  void deleteNewComer(int i);
  bool isOpen(int i) const;
  void Open(int i);
  void AddAllCustomer();
  bool isThereNew() const;
  void SetIconNewMark();
  void CreateBackGroundCustomer(int num);
  void Save();
  void Load();

  // False when a sheet was broken: the game is stopping and nothing is saved.
  bool loaded() const { return loaded_; }
  // The guests who were in the diner when it was last saved take their places again; the
  // places are rebuilt from them.
  void RestoreCustomers();
  // Each guest in the diner saves itself, numbered in the order they are found.
  void SaveCustomers();

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  static bool ValidCustomer(int id) { return id >= 0 && id < customerMax; }
  static bool ValidPlace(int placeIndex) { return placeIndex >= 0 && placeIndex < placeMax; }
  // The story progress; null (logged by the registry) when the scene has none.
  StoryProgress* Story() const;
  const EVENTPARAM& Event(int customerID, int eventID) const;
  bool isStoryFinished(int c) const;
  bool isAnyoneComing(int day) const;
  int Today() const;
  void EntryCustomer();
  engine::GameObject* NewCustomerObject();
  RandomEntry* Picker(const char* objectName);
  void LoadTextures();
  bool ReadSheets();
  void RegisterInspection();

  std::array<bool, placeMax> initialPlace_{};
  std::vector<std::string> faceNames_;
  std::vector<PARAM> sheetParam_;  // the roster of a new game, from the sheets
  std::array<MAINEVENTPARAM, mainEventMax> sheetMainEvent_{};
  bool loaded_ = false;
  bool warnedNoTemplate_ = false;
};
