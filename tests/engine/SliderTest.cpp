/*
 * Checks a slider on a small gauge, first by setting its value from code and then with a pointer.
 * Both ways have to end in the same state: a value kept within its range, with the fill and the
 * handle placed to match. The fixture records in heard_ each value the slider announces.
 */
#include "engine/ui/Slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// A 200 x 20 gauge from 0 to 10 centred on the screen: a filled bar and a handle.
class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    GameObject* track = ui_.Panel("gauge", nullptr, {0, 0}, {200, 20});
    fill_ = ui_.Panel("fill", track, {0, 0}, {200, 20})->GetComponent<Image>();
    fill_->type = Image::Type::Filled;
    handle_ = ui_.world().CreateObject("handle", track);
    slider_ = track->AddComponent<Slider>();
    slider_->maxValue = 10;
    slider_->fillImage = fill_;
    slider_->handle = handle_;
    slider_->onValueChanged.push_back([this](float v) { heard_.push_back(v); });
  }

  UiWorld ui_;
  Image* fill_;
  GameObject* handle_;
  Slider* slider_;
  std::vector<float> heard_;
};

TEST_F(SliderTest, ValueIsClampedAndTheFillAndHandleFollowIt) {
  slider_->SetValue(2.5f);
  EXPECT_FLOAT_EQ(fill_->fillAmount, 0.25f);
  // The track runs from x = -100 to 100, so a quarter of the way is -100 + 0.25 * 200 = -50.
  EXPECT_FLOAT_EQ(handle_->localPosition.x, -50);
  slider_->SetValue(20);
  EXPECT_FLOAT_EQ(slider_->value(), 10);
  EXPECT_FLOAT_EQ(fill_->fillAmount, 1);
  slider_->SetValue(10);  // no change, nothing heard
  slider_->SetValueWithoutNotify(5);
  // SetValue(20) is heard as the clamped 10, not as the 20 asked for.
  EXPECT_THAT(heard_, ElementsAre(2.5f, 10.f));

  fill_->type = Image::Type::Simple;  // then its width follows, as a share of the track's
  slider_->SetValue(3);
  EXPECT_FLOAT_EQ(fill_->gameObject()->size.x, 60);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueOnlyWhenInteractable) {
  ui_.Press({-50, 0});
  EXPECT_FLOAT_EQ(slider_->value(), 2.5f);
  ui_.MoveTo({50, 5});
  EXPECT_FLOAT_EQ(slider_->value(), 7.5f);
  // Far right of the track, the drag still counts and stops at the maximum.
  ui_.MoveTo({300, 5});
  EXPECT_FLOAT_EQ(slider_->value(), 10);
  ui_.Release({300, 5});

  slider_->interactable = false;
  // If it were accepted, this press would bring the value back to 2.5.
  ui_.Press({-50, 0});
  EXPECT_FLOAT_EQ(slider_->value(), 10);
}

}  // namespace
}  // namespace engine
