/*
 * Checks the cache of drawn text lines against its memory budget, against the text measurer and on
 * input with nothing to draw. The fixture supplies a software renderer on a small surface and a
 * font library; each test makes its own cache from these two, and the measurer shares the same
 * fonts.
 */
#include "platform/sdl/TextCache.h"

#include <gtest/gtest.h>

#include <string>

#include "SdlTestSupport.h"
#include "platform/sdl/SdlTextMeasurer.h"

namespace sdl {
namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDummyDrivers();
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    std::string error;
    fonts_ = FontLibrary::Create({}, &error);
    ASSERT_TRUE(fonts_) << error;
  }
  // The renderer draws onto the surface, so it goes first. This also runs when SetUp stopped
  // halfway, when either may still be null.
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }

  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontLibrary> fonts_;
};

TEST_F(TextCacheTest, ManyDifferentLinesStayWithinTheBudget) {
  constexpr size_t kBudget = 64 * 1024;
  TextCache cache(renderer_, *fonts_, kBudget);
  // The number makes every line a new entry. The budget is checked after each Get, so room must be
  // made at once and not at some later point.
  for (int i = 0; i < 120; ++i) {
    std::string line = "本日のおすすめ " + std::to_string(i) + " 品目";
    ASSERT_NE(cache.Get(FontFace::Regular, 28, line), nullptr) << line;
    EXPECT_LE(cache.bytes(), kBudget);
  }
  EXPECT_GT(cache.bytes(), kBudget / 2);  // it does keep what fits
}

TEST_F(TextCacheTest, DrawnLinesAreAsWideAsTheMeasurerSays) {
  TextCache cache(renderer_, *fonts_);
  SdlTextMeasurer measurer(*fonts_);
  for (const char* font : {"", "bold", "sc"}) {
    for (const char* line : {"いらっしゃいませ！", "欢迎光临！", "Lunch ¥850"}) {
      SCOPED_TRACE(std::string(font) + " " + line);
      const TextImage* image = cache.Get(fonts_->FaceFor(font), 30, line);
      ASSERT_NE(image, nullptr);
      // The width must match exactly, as layout relies on the measurer; the height may exceed the
      // line height by one pixel.
      EXPECT_EQ(static_cast<float>(image->width), measurer.Width(font, 30, line));
      EXPECT_LE(static_cast<float>(image->height), measurer.LineHeight(font, 30) + 1);
    }
  }
}

// An empty text and a size of 0 both give null, and neither adds to the bytes held.
TEST_F(TextCacheTest, AnEmptyLineIsNothingToDraw) {
  TextCache cache(renderer_, *fonts_);
  EXPECT_EQ(cache.Get(FontFace::Regular, 30, ""), nullptr);
  EXPECT_EQ(cache.Get(FontFace::Regular, 0, "小さすぎ"), nullptr);
  EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
}  // namespace sdl
