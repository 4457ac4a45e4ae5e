#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/TextSetter.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/PointerHandlers.h"
#include "presentation/ScreenNames.h"
#include "story/EndingMove.h"
#include "story/tanzakuDetail.h"

namespace engine {
class CloneMap;
class Config;
class GameObject;
class Image;
class SceneLinks;
class Text;
}  // namespace engine

// Plays one story event as a chat: the grandmother's portrait on the left, the other
// speaker's on the right, and a column of speech balloons, the newest on top, in which each
// line types itself out. A tap advances; the lines exhausted, a closing button appears. The
// player is made for each event from its template, named "EventManager(Clone)", and closing
// destroys it.
class EventManager : public engine::Behaviour<EventManager>,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler {
 public:
  static constexpr const char* kCloneName = screenNames::kConversation;
  static constexpr const char* kColumn = "messageWindow";
  static constexpr const char* kSetText = textSetter::kSetText;
  static constexpr const char* kSetWindow = "SetWindow";
  // Talkers with a part of their own; any other text is the customer who owns the script.
  static constexpr const char* kBachan = "婆";
  static constexpr const char* kYoungBachan = "婆２";
  static constexpr const char* kJichan = "爺";
  static constexpr const char* kMakoto = "ま";
  static constexpr int kJichanID = 10;
  static constexpr int kMakotoID = 7;
  // Views over the player that keep the back key for themselves.
  static constexpr const char* kTanzakuDetail = tanzakuDetail::kCloneName;
  static constexpr const char* kEndingGrp = EndingMove::kCloneName;
  static constexpr const char* kZukanDetail = "zukanDetail(Clone)";
  static constexpr const char* kStoryZukan = "storyZukan(Clone)";

  static constexpr float kLineWait = 0.15f;     // from a tap to the next line
  static constexpr float kMoveTime = 0.125f;    // the column's step
  static constexpr float kLineGap = 30;         // between two balloons
  static constexpr float kNewLineHeight = 200;  // where a new balloon's foot stands in the column
  static constexpr float kScrollView = 400;     // the column's visible depth
  static constexpr float kWheelStep = 60;       // the column's move per notch of the wheel

  // One prepared line.
  struct EVENTDATA {
    int side = 0;  // 0 the grandmother (left), 1 anybody else (right)
    std::string msg;
    std::string emote;
    std::string talker;
  };

  // Configured.
  std::array<engine::Ref<engine::GameObject>, 2> messageWindowTemplate;  // balloons: left, right
  engine::Ref<engine::GameObject> tanzakuButton;
  engine::Ref<engine::GameObject> endingButton;
  engine::Ref<engine::GameObject> finishButton;
  std::array<engine::Ref<engine::Image>, 2> face;  // portraits: left, right
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::GameObject> scrollBar;
  // The right-hand portrait with its frame and the name plate: face[1] and nameText live in
  // it, and they are shown and hidden together.
  engine::Ref<engine::GameObject> rightSpeaker;
  engine::Ref<engine::GameObject> column;  // the object "messageWindow"
  float talkSpeed = 0.025f;
  float talkLength = 1;

  // State.
  std::vector<engine::Ref<engine::GameObject>> messageWindows;  // oldest first
  engine::Ref<engine::GameObject> lastButton;
  int rightID = 1;
  std::vector<EVENTDATA> message;
  int messageCountNow = 0;
  bool isFirstMessage = true;
  bool isTalking = false;
  int strCurrent = 0;
  float talkTime = 0;
  float dispWait = 0;
  bool goNext = false;
  bool isLastEvent = false;
  int charIndex = -1;
  float tapStartPosY = 0;
  float windowStartPosY = 0;
  bool isDrag = false;

  void Configure(engine::Config& config, engine::SceneLinks& links);
  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  void Update() override;

  // Prepares event eventID of character charID.
  void SetEventData(int charID, int eventID);
  // A tap on the conversation: finishes the typing line, or asks for the next, or closes.
  void OnClick();
  // Every remaining line at once, then the closing button.
  void OnSkip();
  void OnScroll(float value);
  void BeginDrag(float touchY);
  void OnDrag(float touchY);
  void Close();

  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnBeginDrag(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;

 protected:
  void RegisterMessages(engine::MessageTable& table) override;

 private:
  // Shows the next line and returns its side index (0 left, 1 right).
  int ShowNextLine(bool forSkip);
  void Emote(const EVENTDATA& line, int side);
  void CreateLastButton(bool played);
  void MoveColumn(bool animated);
  void MoveWindow(size_t i, float y, bool animated);
  // Scrolls the column to height y within its range; the scroll bar follows.
  void ScrollColumnTo(float y);
  bool scrollable() const;
  void ShowSpeaker(int rosterID);
  bool AllShown() const { return messageCountNow >= static_cast<int>(message.size()); }
  engine::GameObject* Newest() const;

  // Where each balloon is headed: a move that comes before the last one has ended starts
  // from there, so quick taps never bunch the balloons up.
  std::vector<float> windowGoal_;
};
