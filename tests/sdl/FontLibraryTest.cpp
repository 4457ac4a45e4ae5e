/*
 * Checks how font names and chosen files lead to faces, what happens when a file or the installed
 * fonts cannot be used, and that one open font serves many sizes. Each test creates its own
 * library, with or without a chosen file, then asks for faces by name or opens them at a size.
 * Several tests need Noto Sans CJK to be installed; those that need its path skip themselves when
 * it is not found.
 */
#include "platform/sdl/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "SdlTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "platform/sdl/InstalledFonts.h"

namespace sdl {
namespace {

using engine::LogCapture;
using engine::TempFolder;

// The installed Japanese collection, which holds the Chinese faces too.
std::optional<FontFile> InstalledJapanese() {
  // Empty when the family is not installed, which the callers turn into a skipped test.
  return InstalledFonts().Find("Noto Sans CJK JP", false);
}

TEST(FontLibrary, FontNamesPickTheirFaces) {
  std::string error;
  // No file is chosen here, so the faces have to come from the installed fonts.
  auto fonts = FontLibrary::Create({}, &error);
  ASSERT_TRUE(fonts) << error;
  struct Case {
    const char* name;
    FontFace face;
  };
  for (const Case& c : {Case{"", FontFace::Regular}, Case{"regular", FontFace::Regular},
                        Case{"bold", FontFace::Bold}, Case{"sc", FontFace::Chinese},
                        Case{"sc-bold", FontFace::ChineseBold}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fonts->FaceFor(c.name), c.face);
  }
  EXPECT_EQ(fonts->file(FontFace::Regular).family, "Noto Sans CJK JP");
  EXPECT_EQ(fonts->file(FontFace::Chinese).family, "Noto Sans CJK SC");
  // If both led to the same face, bold text would look like regular text without any error.
  EXPECT_NE(fonts->file(FontFace::Bold), fonts->file(FontFace::Regular));
}

TEST(FontLibrary, AnUnknownNameIsSetInTheRegularFaceAndLoggedOnce) {
  std::string error;
  auto fonts = FontLibrary::Create({}, &error);
  ASSERT_TRUE(fonts) << error;
  LogCapture log;
  EXPECT_EQ(fonts->FaceFor("brush-script"), FontFace::Regular);
  EXPECT_EQ(fonts->FaceFor("brush-script"), FontFace::Regular);
  // Two lookups give one line, so text drawn in every frame with a wrong name does not fill the
  // log.
  EXPECT_EQ(log.Count("brush-script"), 1);
}

TEST(FontLibrary, AChosenCollectionGivesItsJapaneseAndChineseFacesByFamily) {
  auto installed = InstalledJapanese();
  if (!installed) GTEST_SKIP() << "Noto Sans CJK JP is not installed";
  std::string error;
  auto fonts = FontLibrary::Create({installed->path, {}}, &error);
  ASSERT_TRUE(fonts) << error;
  EXPECT_EQ(fonts->file(FontFace::Regular).path, installed->path);
  EXPECT_EQ(fonts->file(FontFace::Regular).family, "Noto Sans CJK JP");
  // Both faces come from the same file, because a collection holds several. Only the family tells
  // them apart, so comparing paths would not notice a wrong face.
  EXPECT_EQ(fonts->file(FontFace::Chinese).path, installed->path);
  EXPECT_EQ(fonts->file(FontFace::Chinese).family, "Noto Sans CJK SC");
  EXPECT_NE(fonts->Open(FontFace::Chinese, 20), nullptr);
}

TEST(FontLibrary, AFaceStaysOpenAcrossSizesAndMeasuresAsOneOpenedAtEachSize) {
  auto installed = InstalledJapanese();
  if (!installed) GTEST_SKIP() << "Noto Sans CJK JP is not installed";
  std::string error;
  auto fonts = FontLibrary::Create({installed->path, {}}, &error);
  ASSERT_TRUE(fonts) << error;
  TTF_Font* first = fonts->Open(FontFace::Regular, 10);
  ASSERT_NE(first, nullptr);
  // More sizes than a page of the game uses, twice over, and back to the first.
  for (int round = 0; round < 2; ++round)
    for (int size : {10, 13, 17, 20, 22, 24, 26, 28, 30, 34, 40, 48, 10}) {
      SCOPED_TRACE(size);
      TTF_Font* font = fonts->Open(FontFace::Regular, size);
      // The same pointer comes back for each size, so the open font is resized in place. A caller
      // holding the pointer from an earlier Open therefore finds its size changed: first was
      // opened at 10 and measures as 48 after Open(..., 48).
      EXPECT_EQ(font, first);
      // A font opened directly at this size is the reference. The index picks the right face
      // within the collection, and the hinting is set to light because hinting can change the
      // measured widths.
      SdlPtr<TTF_Font> fresh(TTF_OpenFontIndex(installed->path.c_str(), size, installed->index));
      ASSERT_TRUE(fresh);
      TTF_SetFontHinting(fresh.get(), TTF_HINTING_LIGHT);
      int width = 0, freshWidth = 0;
      TTF_SizeUTF8(font, "おばあちゃんの食堂 123", &width, nullptr);
      TTF_SizeUTF8(fresh.get(), "おばあちゃんの食堂 123", &freshWidth, nullptr);
      EXPECT_EQ(width, freshWidth);
      EXPECT_EQ(TTF_FontLineSkip(font), TTF_FontLineSkip(fresh.get()));
    }
}

TEST(FontLibrary, ABrokenChosenFileFallsBackToTheInstalledFonts) {
  TempFolder folder;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // library reads the file.
  std::ofstream(folder / "broken.ttf") << "not a font at all";
  LogCapture log;
  std::string error;
  auto fonts = FontLibrary::Create({folder / "broken.ttf", {}}, &error);
  ASSERT_TRUE(fonts) << error;
  EXPECT_EQ(fonts->file(FontFace::Regular).family, "Noto Sans CJK JP");
  // The fallback works but is not silent: the log names the rejected file once.
  EXPECT_EQ(log.Count("broken.ttf cannot be used"), 1);
}

TEST(FontLibrary, WithoutAnyJapaneseFontCreationSaysWhatWasLookedFor) {
  TempFolder folder;
  std::string error;
  std::unique_ptr<FontLibrary> fonts;
  {
    // Hides the installed fonts only while the library is created. The result is declared outside
    // the block so that it can be checked after they are back.
    NoInstalledFonts none(folder.Path());
    fonts = FontLibrary::Create({folder / "missing.otf", {}}, &error);
  }
  EXPECT_FALSE(fonts);
  // The message has to name the family, the package that provides it and the chosen file, so that
  // a user can put it right.
  EXPECT_NE(error.find("Noto Sans CJK JP"), std::string::npos) << error;
  EXPECT_NE(error.find("fonts-noto-cjk"), std::string::npos) << error;
  EXPECT_NE(error.find("missing.otf"), std::string::npos) << error;
}

}  // namespace
}  // namespace sdl
