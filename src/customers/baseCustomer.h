#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/gameManager.h"
#include "customers/customerManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "food/foodManager.h"

namespace engine {
class Config;
class GameObject;
class SceneLinks;
class SpriteRenderer;
class BoxCollider2D;
}  // namespace engine
class eatTimer;

// One visit: the customer walks in, sits, orders dishes one at a time from the stock, eats
// them, waits to be paid, may stay for its story, and walks out. A state machine driven by
// the frame, its timers and the messages of the bubbles the player taps.
class baseCustomer : public engine::Behaviour<baseCustomer>, public TableGuest {
 public:
  enum class STATE { WALK = 0, STANDWAIT, SITWAIT, REQUEST, EAT, PAY, STORY, OUT };
  enum class ENTRYSIDE { SIDEA = 0, SIDEB };
  enum class DIRECTION { FRONT = 0, BACK, RIGHT, LEFT };

  static constexpr int EATMAX = 3;
  static constexpr float requestTimeBase = 4.0f;
  static constexpr float needEatTime = 10.0f;
  static constexpr float feverModeSpeed = 2.4f;
  static constexpr int animMax = 24;
  // Offsets of the frame groups among a customer's 24 frames.
  static constexpr int kWalkFront = 0;
  static constexpr int kWalkBack = 4;
  static constexpr int kEatFront = 8;
  static constexpr int kEatBack = 14;
  static constexpr int kIdle = 23;
  // Seats are the scene objects "goal1".."goal12".
  static constexpr const char* kGoal = "goal";
  // Where a visit of each side comes in and goes out.
  static constexpr const char* kEntryA = "customerEntryA";
  static constexpr const char* kEntryB = "customerEntryB";
  // Where the bubbles of place n are centred ("bubble<n>", n from 1): each place has its own
  // spot in the scene, laid out so that the bubbles of a full diner keep clear of each other,
  // of the grandmother and of the counter. The order icon, the payment bubble and the story
  // bubble take their taps around it, the eating gauge hangs below and the heart shows on it.
  static constexpr const char* kBubbleAnchor = "bubble";
  // The gauge sits at the bottom of the place's tap area, below the dish icon: it stays within
  // its own place's spot, and an order while eating never hides it.
  static constexpr float kGaugeBelow = 40;
  // The story bubble's picture floats this far above where it is made (its template).
  static constexpr float kStoryRise = 45;

  // Names this visit uses to find and tell other objects.
  static constexpr const char* kEatMessage = "Eat";
  static constexpr const char* kByeMessage = "Bye";
  static constexpr const char* kStartWalkMessage = "StartWalk";
  // Message to a story bubble: whose story it starts (int: the customer, or the main story).
  static constexpr const char* kSetCustomerIndex = "SetCustomerIndex";
  static constexpr const char* kPayHukidashiClone = "payHukidashi(Clone)";
  static constexpr const char* kFoodRequestClone = "foodRequest(Clone)";
  static constexpr const char* kTimerGrp = gameManager::kTimerGrp;
  static constexpr const char* kCanvas = gameManager::kCanvas;

  static const char* StateName(STATE s);

  // Templates, configured.
  engine::Ref<engine::GameObject> foodRequest;
  engine::Ref<engine::GameObject> payRequest;
  engine::Ref<engine::GameObject> coin;
  engine::Ref<engine::GameObject> eatTimerObj;
  engine::Ref<engine::GameObject> StoryRequest;

  // The visit.
  std::array<engine::Ref<engine::GameObject>, EATMAX> eatObject;
  customerManager::PARAM* param = nullptr;  // a fresh record until the roster's is taken
  int placeIndex = 0;
  float requestTime = 0.5f;
  bool isRequest = false;
  float baseWalkDuration = 0.5f;
  ENTRYSIDE entrySide = ENTRYSIDE::SIDEB;
  STATE state = STATE::STANDWAIT;
  DIRECTION direction = DIRECTION::FRONT;
  engine::SpriteRenderer* material = nullptr;  // the sprite the frames are shown on
  int animIndex = 0;
  float animChangeTime = 0.15f;
  float animTime = 0;
  std::array<float, EATMAX> eatTime{needEatTime, needEatTime, needEatTime};
  std::array<int, 4> walkFrontIndex{0, 1, 2, 3};
  std::array<int, 4> walkBackIndex{0, 1, 2, 3};
  std::array<int, 16> eatFrontIndex{};
  std::array<int, 16> eatFrontIndex2{};
  std::array<int, 16> eatBackIndex{};
  std::array<int, EATMAX> foodID{-1, -1, -1};
  std::array<int, EATMAX> OrderedFoodID{-1, -1, -1};
  int eatNum = 0;
  int payMoney = 0;
  int totalFood = 0;
  int totalFoodMax = 3;
  float rotationCount = 0;

  // Walking out.
  engine::Vec3 moveDirec;
  float moveSpeed = 70;
  float speedChangeCount = 0;
  engine::Vec3 goalPosition;
  int outState = 0;
  bool isClose = false;

  engine::Vec3 baseVibrationPos;
  engine::Ref<engine::GameObject> timer;  // this customer's eating gauge
  engine::Ref<engine::GameObject> heart;  // the heart of a favourite, one at a time
  bool isRevival = false;
  float noFoodTime = 0;
  float noFoodTimeMax = 20;
  float noFoodTimeMin = 7;
  bool isSitEat = false;
  float loadEatTime = 0;
  float loadEatFinishTime = 0;
  bool isBackGroundCustomer = false;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void Awake() override;
  void Start() override;
  void Update() override;

  // Arrival.
  void BackGroundStart(int createDay);
  void OnGoal();
  void OnIsBackGroundCustomer() { isBackGroundCustomer = true; }
  // Serving and eating.
  int GetFoodIndex(int id) const;
  void AddFood(engine::GameObject* food) override;
  void LoadAddFood(engine::GameObject* food, int i) override;
  void Eat();
  void Bye();
  void QuickOrder();
  // Leaving.
  void SetOut();
  STATE GetState() const { return state; }
  void ChangeAnimation(STATE newState);
  void ChangeDirection(DIRECTION d);
  // The visit in the store, under the customer's number in the save.
  void Save(int index);
  void Load(int index);

  // Whether the customer object has been removed (reached the exit, walked off screen, or was
  // dropped on restore).
  bool removed() const { return removed_; }
  // This place's bubble spot (at the customer's depth, just in front of it) and the gauge's.
  engine::Vec3 BubbleAnchor() const;
  engine::Vec3 GaugePosition() const;

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  // Arrival and the order.
  void StartArrival(int day, bool background);
  void DrawRequestTime();
  void RequestStep();
  bool PlaceOrder();
  void CreateFoodRequest(int slot);
  void LoadCreateFoodRequest();
  void ForgetPendingOrder();
  // Eating and paying.
  bool HurryTapped();
  void EatStep(float bonus);
  void CheckPay();
  void CreatePayRequest();
  void CreateStoryRequest();
  eatTimer* Gauge() const;
  void AddToGauge(float finishTime);
  void Hungry();
  bool HasNewStory() const;
  bool OnlyDrinks() const;
  // Animation.
  void Animate();
  int FrameNow();
  void ShowFrame(int frame);
  void Wobble();
  // Walking in and out.
  void StartWalk();
  void EnterLeg(engine::Vec3 to, bool longLeg, void (baseCustomer::*next)());
  void EnterStep();
  void EnterSecondLeg();
  void EnterPlaceLeg();
  void EnterSeatLeg();
  float LegDuration(bool longLeg) const;
  void OutStep();
  void SetLeg(engine::Vec3 goal);
  void FaceByDirection();
  bool WalkToGoal();
  void ExitChecks();
  void OutFirstLeg();
  void OutSecondLeg();
  void OutThirdLeg();
  void OutFourthLeg();
  void SendDoor(const char* message) const;
  bool OffScreen() const;
  void Remove();
  // Shared look-ups.
  customerManager* Roster() const;
  bool StoryStop() const;
  bool FeverMode() const;
  engine::Vec3 ObjectPosition(const std::string& name) const;
  void RegisterInspection();

  // The entering leg under way. The customer moves it in its own frame step rather than by
  // an engine tween, so that it stands still with the rest of the diner while a window is open.
  struct EnterWalk {
    engine::Vec3 from, to;
    float duration = 0;
    float elapsed = 0;
    void (baseCustomer::*next)() = nullptr;
  };
  std::optional<EnterWalk> enterLeg_;
  float closeDoorIn_ = -1;  // walking time left until the entering door closes; < 0: no wait

  customerManager::PARAM fresh_;
  float baseScale_ = 1;  // the size of the sprite's scale; its sign mirrors right and left
  bool started_ = false;
  bool removed_ = false;
};
