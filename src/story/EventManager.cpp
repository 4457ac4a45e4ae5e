/*
 * Plays one conversation as balloons that are typed out character by character in a scrolling
 * column. SetEventData loads the lines; a tap in OnClick makes room through MoveColumn and sets
 * goNext, and Update, after a short wait, calls ShowNextLine and then types the text.
 * messageCountNow counts the lines shown, so the current one is message[messageCountNow - 1].
 * messageWindows and windowGoal_ run in parallel, oldest first, and must grow and empty together.
 * When no line is left, CreateLastButton puts a closing button in the column.
 */
#include "story/EventManager.h"

#include <algorithm>
#include <cmath>

#include "core/AutoSave.h"
#include "core/ClassWide.h"
#include "core/scriptManager.h"
#include "customers/customerManager.h"
#include "engine/CloneMap.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneConfig.h"
#include "engine/SceneFields.h"
#include "engine/TextMeasurer.h"
#include "engine/World.h"
#include "engine/ui/ClickMessage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "guidance/effectManager.h"
#include "presentation/SoundManager.h"
#include "story/eventDataManager.h"
#include "story/storyEmotion.h"

namespace {

constexpr engine::Color kSpeaking{1, 1, 1, 1};
constexpr engine::Color kListening{0.5f, 0.5f, 0.5f, 1};

// Counts code points, not bytes, so that typing does not cut a multi-byte character: "é" takes two
// bytes in UTF-8 but counts once.
size_t CharCount(const std::string& text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); ++count) engine::NextCodePoint(text, pos);
  return count;
}

// The first `n` characters of a UTF-8 text.
std::string FirstChars(const std::string& text, size_t n) {
  size_t pos = 0;
  for (size_t i = 0; i < n && pos < text.size(); ++i) engine::NextCodePoint(text, pos);
  return text.substr(0, pos);
}

}  // namespace

void EventManager::Configure(engine::Config& config, engine::SceneLinks& links) {
  constexpr const char* kSides = "expected two objects: the left side, then the right side";
  engine::LinkAllRequired(config, links, "messageWindowTemplate", messageWindowTemplate, kSides);
  engine::LinkAllRequired(config, links, "face", face, kSides);
  engine::Link(config, links, "tanzakuButton", tanzakuButton);
  engine::Link(config, links, "endingButton", endingButton);
  engine::Link(config, links, "finishButton", finishButton);
  engine::Link(config, links, "scrollBar", scrollBar);
  engine::Link(config, links, "rightSpeaker", rightSpeaker);
  engine::Link(config, links, "nameText", nameText);
  config.Read("talkSpeed", talkSpeed);
  config.Read("talkLength", talkLength);
  if (talkSpeed < 0 || talkLength <= 0)
    config.Error("talkSpeed", "talkSpeed must be >= 0 and talkLength > 0");
}

void EventManager::RemapReferences(const engine::CloneMap& map) {
  for (auto& image : face) map.Remap(image);
  map.Remap(nameText);
  map.Remap(scrollBar);
  map.Remap(rightSpeaker);
}

void EventManager::Awake() {
  column = gameObject()->FindDescendant(kColumn);
  if (!column) engine::Log::Error("EventManager: the conversation has no column \"messageWindow\"");
  if (scrollBar) {
    if (auto* bar = scrollBar->GetComponent<engine::Scrollbar>())
      bar->onValueChanged.push_back([this](float value) { OnScroll(value); });
    // Hidden until the lines outgrow the view; scrollable() reads this active state, so wheel and
    // drag stay off as well.
    scrollBar->SetActive(false);
  }
}

void EventManager::RegisterMessages(engine::MessageTable& table) {
  table.On(engine::ClickMessage::kOnClick, [this] { OnClick(); });
  table.On("OnSkip", [this] { OnSkip(); });
  table.On("Close", [this] { Close(); });
}

void EventManager::SetEventData(int charID, int eventID) {
  eventDataManager* events = scriptManager::Get<eventDataManager>(world());
  charIndex = charID;
  isLastEvent = events && events->isLastEvent(charID, eventID);
  ShowSpeaker(charID);
  for (auto& window : messageWindows)
    if (window) world().Destroy(window.get());
  messageWindows.clear();
  windowGoal_.clear();
  messageCountNow = 0;
  lastButton = nullptr;
  message.clear();
  int length = events ? events->GetEventLength(charID, eventID) : 0;
  for (int index = 0; index < length; ++index) {
    std::string talker = events->GetTalker(charID, eventID, index);
    int side = talker == kBachan || talker == kYoungBachan ? 0 : 1;
    // One such line anywhere in the event hides the right speaker before the talk starts;
    // ShowNextLine then decides line by line.
    if (talker == kYoungBachan && rightSpeaker) rightSpeaker->SetActive(false);
    message.push_back({side, events->GetMessage(charID, eventID, index),
                       events->GetEmote(charID, eventID, index), talker});
  }
}

void EventManager::ShowSpeaker(int rosterID) {
  customerManager* roster = scriptManager::Get<customerManager>(world());
  if (!roster) return;
  if (face[1]) face[1]->sprite = roster->GetFaceSprite(rosterID);
  if (nameText) nameText->text = roster->GetName(rosterID);
}

void EventManager::Update() {
  engine::Input& input = world().input();
  const bool covered = world().Find(kTanzakuDetail) || world().Find(kEndingGrp);
  if (input.GetBackKeyUp()) {
    if (!covered) Close();
    return;
  }
  // Turning the wheel down brings the older lines up, as a drag upwards does.
  if (input.wheel() != 0 && !covered && scrollable())
    ScrollColumnTo(column->localPosition.y - input.wheel() * kWheelStep);
  float dt = world().time().deltaTime;
  if (goNext && dispWait >= 0) {
    dispWait -= dt;
    if (dispWait <= 0) {
      int side = ShowNextLine(false);
      Emote(message[static_cast<size_t>(messageCountNow - 1)], side);
    }
  }
  if (isTalking && messageCountNow > 0) {
    talkTime += dt;
    if (talkTime > talkSpeed) {
      talkTime = 0;
      strCurrent += 1;
      const std::string& line = message[static_cast<size_t>(messageCountNow - 1)].msg;
      // For a line of 5 characters, strCurrent 5 shows it whole and 6 ends the typing, one step
      // after the last character.
      if (CharCount(line) < static_cast<size_t>(strCurrent))
        isTalking = false;
      else if (engine::GameObject* newest = Newest())
        newest->SendMessage(kSetText, FirstChars(line, static_cast<size_t>(strCurrent)));
    }
  }
  // Asks for the opening line as if tapped. The flag must stay set during the call: with isTalking
  // on, it is what sends OnClick to the request rather than to finishing a line that does not
  // exist yet.
  if (isFirstMessage) {
    isTalking = true;
    OnClick();
    isFirstMessage = false;
  }
}

engine::GameObject* EventManager::Newest() const {
  return messageWindows.empty() ? nullptr : messageWindows.back().get();
}

// The caller must make sure a line is left in message. Returns the side index, 0 or 1, which
// Update passes to Emote. With forSkip the text goes in whole, otherwise Update types it.
int EventManager::ShowNextLine(bool forSkip) {
  const EVENTDATA& line = message[static_cast<size_t>(messageCountNow++)];
  if (rightSpeaker) rightSpeaker->SetActive(line.talker != kYoungBachan);
  int s = line.side == rightID ? 1 : 0;
  if (face[static_cast<size_t>(s)]) face[static_cast<size_t>(s)]->color = kSpeaking;
  if (face[static_cast<size_t>(1 - s)]) face[static_cast<size_t>(1 - s)]->color = kListening;
  if (line.talker == kJichan)
    ShowSpeaker(kJichanID);
  else if (line.talker == kMakoto)
    ShowSpeaker(kMakotoID);

  const engine::GameObject* original = messageWindowTemplate[static_cast<size_t>(s)].get();
  if (original && column) {
    // A new line comes into view where it stands, however far back the player has scrolled.
    ScrollColumnTo(0);
    engine::GameObject* window = world().Instantiate(original, column.get());
    // The column has just been scrolled to 0, so the balloon starts at kNewLineHeight, in the
    // space MoveColumn cleared. Its goal is stored with it to keep windowGoal_ in step.
    float y = column->localPosition.y + kNewLineHeight;
    window->localPosition = {0, y, window->localPosition.z};
    window->SendMessage(kSetText, std::string());
    window->SendMessage(kSetWindow, line.msg);
    window->SetAsFirstSibling();
    messageWindows.emplace_back(window);
    windowGoal_.push_back(y);
    if (forSkip) window->SendMessage(kSetText, line.msg);
  } else {
    engine::Log::Error("EventManager: no balloon template for side " + std::to_string(s));
  }
  // A full interval is already counted, so the first character comes with the next time step.
  talkTime = talkSpeed;
  isTalking = !forSkip;
  goNext = false;

  // Older balloons sink as new ones arrive, so the first goal is the lowest. Once it is
  // kScrollView or more below 0 the bar appears, and that distance becomes the scroll range. At
  // twice kScrollView the handle fills half the bar. Goals are used because an animated balloon
  // may not have arrived yet.
  if (!windowGoal_.empty() && windowGoal_.front() <= -kScrollView && scrollBar) {
    scrollBar->SetActive(true);
    talkLength = std::fabs(windowGoal_.front());
    if (auto* bar = scrollBar->GetComponent<engine::Scrollbar>())
      bar->SetSize(kScrollView / talkLength);
  }
  return s;
}

void EventManager::Emote(const EVENTDATA& line, int side) {
  const storyEmotion& emotion = storyEmotion::Of(line.emote);
  PlaySE(world(), emotion.se);
  if (int effect = emotion.Effect(side); effect != storyEmotion::kNoEffect)
    if (effectManager* effects = scriptManager::Get<effectManager>(world()))
      effects->EntryEmotion(effect, side);
}

void EventManager::OnClick() {
  // The release that ends a drag is not a tap; it only clears the flag.
  if (isDrag) {
    isDrag = false;
    return;
  }
  windowStartPosY = column ? column->localPosition.y : 0;
  if (goNext) return;
  if (!AllShown()) {
    // With the current line complete a tap asks for the next; during typing it fills in the rest
    // instead. strCurrent restarts here so that the new line types from its first character.
    if (!isTalking || isFirstMessage) {
      goNext = true;
      strCurrent = 0;
      MoveColumn(true);
    } else {
      if (engine::GameObject* newest = Newest())
        newest->SendMessage(kSetText, message[static_cast<size_t>(messageCountNow - 1)].msg);
      isTalking = false;
    }
    return;
  }
  // The last line may still be typing: it goes on under the button.
  if (!lastButton) CreateLastButton(true);
}

void EventManager::OnSkip() {
  if (AllShown()) return;
  PlaySE(world(), SoundManager::SE::BUTTON_OK);
  // A line asked for by a tap has had its room made already.
  bool roomMade = goNext;
  goNext = false;
  // Fills in a half-typed line first, since ShowNextLine moves on to the next one and turns typing
  // off.
  if (isTalking && messageCountNow > 0)
    if (engine::GameObject* newest = Newest())
      newest->SendMessage(kSetText, message[static_cast<size_t>(messageCountNow - 1)].msg);
  while (!AllShown()) {
    // Each line needs one shift of the column: a second one for a line already asked for would
    // leave a gap.
    if (!roomMade) MoveColumn(false);
    roomMade = false;
    ShowNextLine(true);
  }
  if (!lastButton) CreateLastButton(false);
}

// The closing button takes the place the next line would take. After a customer's last event
// played to its end the customer counts as cleared from this moment; a skipped one only when
// the player taps the wish-strip button.
void EventManager::CreateLastButton(bool played) {
  // An event that is not its character's last gets finishButton; so does the case where
  // SetEventData found no eventDataManager, as isLastEvent is then false.
  bool mainEnding = isLastEvent && charIndex == eventDataManager::mainStoryID;
  bool customerEnding = isLastEvent && !mainEnding;
  const engine::Ref<engine::GameObject>& original = mainEnding       ? endingButton
                                                    : customerEnding ? tanzakuButton
                                                                     : finishButton;
  if (!original || !column) {
    engine::Log::Error("EventManager: no closing button to show; the conversation closes");
    Close();
    return;
  }
  MoveColumn(true);
  ScrollColumnTo(0);
  engine::GameObject* button = world().Instantiate(original.get(), column.get());
  button->localPosition = {0, column->localPosition.y + kNewLineHeight, button->localPosition.z};
  button->SetAsFirstSibling();
  lastButton = button;
  if (!customerEnding || !played) return;
  if (customerManager* roster = scriptManager::Get<customerManager>(world()))
    roster->SetClear(charIndex);
  if (engine::GameObject* detail = world().Find(kZukanDetail))
    detail->SendMessage("showTanzakuIcon");
}

void EventManager::MoveColumn(bool animated) {
  engine::GameObject* newest = Newest();
  if (messageCountNow == 0 || !newest) return;
  // The balloons move down by the height of the newest one plus the gap, which frees the entry
  // place for the next. Steps are taken from the goals, not the positions, so a shift during a
  // running animation loses nothing.
  float step = newest->size.y + kLineGap;
  for (size_t i = 0; i < messageWindows.size(); ++i) MoveWindow(i, windowGoal_[i] - step, animated);
  dispWait = kLineWait;
}

void EventManager::MoveWindow(size_t i, float y, bool animated) {
  windowGoal_[i] = y;
  engine::GameObject* window = messageWindows[i].get();
  if (!window) return;
  engine::Vec3 goal{window->localPosition.x, y, window->localPosition.z};
  if (animated) {
    world().tweens().MoveTo(window, goal, kMoveTime);
  } else {
    // A tween still running would carry the balloon away from the place set here.
    world().tweens().CancelAll(window);
    window->localPosition = goal;
  }
}

void EventManager::OnScroll(float value) {
  if (column) column->localPosition.y = talkLength * value;
}

void EventManager::BeginDrag(float touchY) {
  // isDrag stays off where there is nothing to scroll, so the release still counts as a tap.
  if (!scrollable()) return;
  isDrag = true;
  tapStartPosY = touchY;
  windowStartPosY = column->localPosition.y;
}

void EventManager::OnDrag(float touchY) {
  // With the column at 30 and the press at 100, a pointer at 140 asks for 30 + 40 = 70, which
  // ScrollColumnTo then clamps.
  if (isDrag) ScrollColumnTo(windowStartPosY + (touchY - tapStartPosY));
}

bool EventManager::scrollable() const { return scrollBar && scrollBar->activeSelf() && column; }

void EventManager::ScrollColumnTo(float y) {
  if (!column) return;
  // 0 shows the newest lines and talkLength the oldest. The bar is set without notifying, so
  // OnScroll is not called back.
  y = std::clamp(y, 0.f, talkLength);
  column->localPosition.y = y;
  if (auto* bar = scrollBar ? scrollBar->GetComponent<engine::Scrollbar>() : nullptr)
    bar->SetValueWithoutNotify(y / talkLength);
}

void EventManager::Close() {
  classWide(world()).bachan.isStoryStop = false;
  PlaySE(world(), SoundManager::SE::BUTTON_CANCEL);
  if (engine::GameObject* book = world().Find(kStoryZukan)) book->SendMessage("OnSprite");
  AutoSave::Request(world());
  world().Destroy(gameObject());
}

void EventManager::OnPointerUp(const engine::PointerEvent& e) {
  tapStartPosY = e.world.y;
  OnClick();
}

// Measures the drag from the press point rather than from the current pointer position, so
// movement made before this event counts too.
void EventManager::OnBeginDrag(const engine::PointerEvent& e) { BeginDrag(e.pressWorld.y); }

void EventManager::OnDrag(const engine::PointerEvent& e) { OnDrag(e.world.y); }
