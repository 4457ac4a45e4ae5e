/*
 * Checks which reminders are left pending after scheduling, refusing, creating the component and
 * switching it off. Each test acts through the localNotification component and then reads the
 * recorded notifications, where at most one reminder is expected.
 */
#include "services/localNotification.h"

#include <nlohmann/json.hpp>

#include "PresentationWorld.h"
#include "engine/LogCapture.h"
#include "presentation/localizeManager.h"

namespace {

class localNotificationTest : public PresentationWorld {
 protected:
  localNotificationTest() {
    world_.CreateObject("localizeManager")->AddComponent<localizeManager>();
    object = world_.CreateObject(localNotification::kObjectName);
    reminder = object->AddComponent<localNotification>();
  }
  // Gives the tags in pending order, so one comparison shows both how many reminders wait and
  // which.
  std::vector<int> PendingTags() const {
    std::vector<int> tags;
    for (const auto& r : notifications_.Pending()) tags.push_back(r.tag);
    return tags;
  }
  engine::GameObject* object;
  localNotification* reminder;
};

TEST_F(localNotificationTest, EachReminderReplacesTheOnesBefore) {
  reminder->addLocalNotification(0, 900);
  // The tags differ, 0 and then 1, yet the first reminder is dropped: replacing does not depend on
  // an equal tag. The snapshot below counts that one as cancelled.
  reminder->addLocalNotification(1, 900);
  ASSERT_EQ(PendingTags(), std::vector<int>{1});
  EXPECT_EQ(notifications_.Pending()[0].seconds, 900);
  EXPECT_EQ(notifications_.Pending()[0].text,
            "お店に空いている席があるよ。お客さんを迎えに来てね！");
  EXPECT_EQ(notifications_.Pending()[0].appName, "おばあちゃんの食堂");
  EXPECT_EQ(world_.inspector().Snapshot()["notifications"],
            nlohmann::json::parse(R"({"pending": [{"tag": 1, "seconds": 900}], "cancelled": 1})"));
}

TEST_F(localNotificationTest, SchedulesNothingWhenNotAllowedOrNotLater) {
  struct Case {
    bool allowed;
    int seconds;
  };
  for (const Case& c : {Case{false, 900}, Case{true, 0}, Case{true, -60}}) {
    SCOPED_TRACE(c.seconds);
    reminder->canNotification = true;
    // A valid reminder is scheduled first in each round. The empty list at the end then shows that
    // a refused request also cancels the earlier one. Zero seconds is refused just like a negative
    // time.
    reminder->addLocalNotification(1, 2700);
    reminder->canNotification = c.allowed;
    reminder->addLocalNotification(1, c.seconds);
    EXPECT_TRUE(notifications_.Pending().empty());
  }
}

TEST_F(localNotificationTest, CreationCancelsWhatAnEarlierRunLeft) {
  // Scheduled directly with the service, past the component, as a reminder from an earlier run
  // would be.
  notifications_.Schedule(1, 86400, "old", "old app");
  world_.CreateObject("another")->AddComponent<localNotification>();
  EXPECT_TRUE(notifications_.Pending().empty());
}

TEST_F(localNotificationTest, SwitchingOffCancels) {
  reminder->addLocalNotification(1, 900);
  reminder->SetNotifitationMode(false);
  EXPECT_TRUE(notifications_.Pending().empty());
  // The switch stays off, so a later request is refused as well.
  reminder->addLocalNotification(1, 900);
  EXPECT_TRUE(notifications_.Pending().empty());
}

}  // namespace
