/*
 * Checks the banner for a customer's first visit, built by hand from an image and a text. A
 * SetInfo message with the customer's number fills both from the roster, and SetAlpha then sets
 * the transparency of both.
 */
#include "customers/CustomerInfo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "CustomerWorld.h"
#include "engine/Message.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using CustomerInfoTest = CustomerWorld;

// The first-visit notice shows the face and the name of the customer it is told, and fades
// both together.
TEST_F(CustomerInfoTest, ShowsTheFaceAndTheNameItIsToldAndFadesThem) {
  // The face pictures have to be in the test's data folder before the roster that refers to them
  // is made.
  std::filesystem::copy(std::filesystem::path(DINER_RUNTIME) / "assets/textures/FACE",
                        data_.Path() / "assets/textures/FACE",
                        std::filesystem::copy_options::recursive);
  customerManager& roster = Roster(
      R"({"enablePlace": [0], "customerFace": ["FACE/face00", "FACE/face01", "FACE/face02"]})");
  engine::GameObject* banner = Object("NewCustomerInfo(Clone)");
  auto* picture = Object("infoPicture", banner)->AddComponent<engine::Image>();
  auto* name = Object("infoName", banner)->AddComponent<engine::Text>();
  auto* info = banner->AddComponentConfigured<CustomerInfo>([&](CustomerInfo& c) {
    c.image = picture;
    c.text = name;
  });
  banner->SendMessage("SetInfo", 2);
  EXPECT_EQ(name->text, roster.GetName(2));
  // This check and the null check below keep the comparisons meaningful: two empty names or two
  // missing textures would also be equal.
  EXPECT_FALSE(name->text.empty());
  ASSERT_NE(picture->sprite.texture, nullptr);
  EXPECT_EQ(picture->sprite.texture, roster.GetFaceSprite(2).texture);
  info->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(picture->color.a, 0.25f);
  EXPECT_FLOAT_EQ(name->color.a, 0.25f);
}

}  // namespace
