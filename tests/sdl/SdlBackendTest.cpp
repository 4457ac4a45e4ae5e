/*
 * Opens the SDL backend on SDL's dummy drivers, shows it small worlds and checks what comes out:
 * pixels read back from saved screenshots, frame and pixel counters, log lines and input state.
 * Most tests go the same way: Open makes the backend and then a world on its clock, audio and
 * text; AddCamera and AddBox fill the world; Shot presents it and saves a PNG. The input tests
 * push SDL events into the queue, let PollEvents carry them to the world and then look at the
 * world's input or the returned app events. The world uses services the backend owns, so the
 * backend has to be made first and dropped last.
 */
#include "platform/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/TempFolder.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RendererBehaviour.h"

namespace sdl {
namespace {

using engine::AppEvent;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Clips its children to a world rectangle, as a scroll area's mask does.
class TestMask : public engine::RendererBehaviour<TestMask> {
 public:
  // In world units, as x, y, width and height from the lower corner; the test sets it after the
  // component exists.
  engine::Rect clip;
  // Draws nothing itself, so a pixel inside the mask can only come from its children or from what
  // lies behind.
  void Draw(engine::DrawContext&) const override {}
  bool ClipsChildren() const override { return true; }
  engine::Rect ChildClip() const override { return clip; }
};

// Holds one backend and one world for a test, with a temporary folder for its files and a
// simulated clock that starts at 0.
class SdlBackendTest : public ::testing::Test {
 protected:
  // The dummy drivers are set before Create because SDL reads those environment variables when its
  // video and audio start. firstPictures are the files the backend is to decode while the window
  // opens; most tests list none.
  void Open(int width, int height, std::vector<std::filesystem::path> firstPictures = {}) {
    UseDummyDrivers();
    SdlOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.firstPictures = std::move(firstPictures);
    std::string error;
    backend_ = SdlBackend::Create(options, &error);
    ASSERT_TRUE(backend_) << error;
    engine::Platform platform;
    platform.clock = &clock_;
    platform.audio = &backend_->audio();
    platform.text = &backend_->text();
    platform.runtimeDir = folder_.Path();
    world_ = std::make_unique<engine::World>(platform);
    // Takes in what was queued while the window opened, so that it does not mix with the events a
    // test pushes.
    backend_->PollEvents(*world_);
  }

  // The viewport is in fractions of the window, x, y, width and height: {0, 0, 1, 1} fills it.
  engine::Camera* AddCamera(engine::Rect viewport, Color background) {
    auto* camera = world_->CreateObject("Main Camera")->AddComponent<engine::Camera>();
    camera->viewport = viewport;
    camera->backgroundColor = background;
    return camera;
  }

  // With a null parent the box stands on its own; the tests then place it through localPosition,
  // measured from the middle of the view with y upwards.
  engine::Image* AddBox(GameObject* parent, Vec2 size, Color color) {
    GameObject* o = world_->CreateObject("box", parent);
    o->size = size;
    auto* image = o->AddComponent<engine::Image>();
    image->color = color;
    return image;
  }

  // Presents the world itself before saving, so each call counts as one more offered frame. A
  // second shot in the same test needs a name of its own or it replaces the first file.
  std::filesystem::path Shot(const std::string& name = "shot.png") {
    backend_->Present(*world_);
    std::filesystem::path file = folder_ / name;
    std::string error;
    EXPECT_TRUE(backend_->SaveScreenshot(file, &error)) << error;
    return file;
  }

  // Members are destroyed in reverse order: the world goes before the backend, the clock and the
  // folder it was given.
  engine::TempFolder folder_;
  engine::SimulatedWallClock clock_{0};
  std::unique_ptr<SdlBackend> backend_;
  std::unique_ptr<engine::World> world_;
};

TEST_F(SdlBackendTest, DrawsTheLayoutInsideTheViewportAndClipsToMasks) {
  // A window twice as wide as high: the layout's 640 x 1136 shows in a centred column 160
  // pixels wide (four layout units a pixel), black on both sides.
  Open(568, 284);
  // The column is 160 of 568 pixels, 0.28169 of the width, and half of that left of the middle is
  // where it starts: pixels 204 to 364.
  AddCamera({0.5f - 0.140845f, 0, 0.28169f, 1}, Color::Rgb(200, 40, 40));
  AddBox(nullptr, {320, 568}, Color::Rgb(40, 200, 40));
  auto* mask = world_->CreateObject("mask")->AddComponent<TestMask>();
  mask->clip = {0, -568, 2000, 1136};  // the right half, and beyond the viewport
  // Far wider than the view, so that both limits are tested: without the mask it would cover pixel
  // 270, and without the viewport pixel 500. The middle of the view is pixel 284, where the mask
  // begins.
  AddBox(mask->gameObject(), {4000, 1136}, Color::Rgb(40, 40, 200));

  auto shot = Shot();
  EXPECT_EQ(PixelOf(shot, 50, 142), (Rgb{0, 0, 0}));       // left of the viewport
  EXPECT_EQ(PixelOf(shot, 500, 142), (Rgb{0, 0, 0}));      // right of it, despite the box
  EXPECT_EQ(PixelOf(shot, 210, 10), (Rgb{200, 40, 40}));   // camera background
  EXPECT_EQ(PixelOf(shot, 270, 142), (Rgb{40, 200, 40}));  // left of the mask
  EXPECT_EQ(PixelOf(shot, 300, 142), (Rgb{40, 40, 200}));  // inside the mask
}

TEST_F(SdlBackendTest, DrawsAChangedPictureAgainAndSkipsAnIdenticalOne) {
  Open(284, 504);
  AddCamera({0, 0, 1, 1}, Color::Rgb(250, 230, 200));
  engine::Image* still = AddBox(nullptr, {100, 100}, Color::Rgb(40, 200, 40));
  still->gameObject()->localPosition = {-200, 300, 0};
  engine::Image* moving = AddBox(nullptr, {100, 100}, Color::Rgb(40, 40, 200));
  // Nothing changes between these two calls, so the second is offered but not drawn.
  backend_->Present(*world_);
  backend_->Present(*world_);
  EXPECT_EQ(backend_->framesDrawn(), 1);

  // Only where the box was and is now is drawn again: the picture is what a whole redraw makes.
  moving->gameObject()->localPosition = {200, -300, 0};
  // The third offer and the second drawing. At 504 / 1136, about 0.444 pixels a unit, the box at
  // (200, -300) lands at 142 + 89 = 231 and 252 + 133 = 385; y grows downwards in the picture.
  auto shot = Shot();
  EXPECT_EQ(backend_->framesDrawn(), 2);
  EXPECT_EQ(backend_->framesOffered(), 3);
  EXPECT_EQ(PixelOf(shot, 142, 252), (Rgb{250, 230, 200}));  // where it was
  EXPECT_EQ(PixelOf(shot, 231, 385), (Rgb{40, 40, 200}));    // where it is
  EXPECT_EQ(PixelOf(shot, 53, 119), (Rgb{40, 200, 40}));     // the box that stayed
}

// Overlapping translucent boxes make a partial redraw easy to get wrong: blending onto old pixels
// without first restoring what lies beneath would change the colours.
TEST_F(SdlBackendTest, PushesOnlyTheChangedAreasAndShowsWhatAWholeRedrawShows) {
  Open(284, 504);
  AddCamera({0, 0, 1, 1}, Color::Rgb(250, 230, 200));
  engine::Image* under = AddBox(nullptr, {300, 300}, Color::Rgb(40, 200, 40));
  under->gameObject()->localPosition = {-100, 100, 0};
  engine::Image* moving = AddBox(nullptr, {100, 100}, Color{0.2f, 0.2f, 0.8f, 0.5f});
  engine::Image* over = AddBox(nullptr, {120, 60}, Color{0.9f, 0.1f, 0.1f, 0.7f});
  over->gameObject()->localPosition = {-60, 60, 0};
  backend_->Present(*world_);
  const long long whole = 284 * 504;
  EXPECT_EQ(backend_->pixelsShown(), whole);

  // The translucent box slides under the other translucent one, across the opaque one.
  for (float x : {-150.f, -120.f, -90.f, -40.f}) {
    // The area to push spans the old and the new place. The first move, from (0, 0) to (-150, 70),
    // is the largest: 250 x 170 units, about 111 x 75 pixels, well under a quarter of the 284 x
    // 504 window.
    moving->gameObject()->localPosition = {x, 70, 0};
    backend_->Present(*world_);
    EXPECT_GT(backend_->pixelsShown(), 0);
    EXPECT_LT(backend_->pixelsShown(), whole / 4);
  }
  auto kept = Shot("kept.png");

  // An exposed window has lost its contents, so the next Present must push all of it even though
  // the world is unchanged. That gives the whole redraw to compare the kept picture with.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  backend_->PollEvents(*world_);
  auto redrawn = Shot("redrawn.png");
  EXPECT_EQ(backend_->pixelsShown(), whole);
  EXPECT_EQ(PixelsDiffering(kept, redrawn), 0);
  EXPECT_EQ(PixelOf(kept, 150, 260), (Rgb{40, 200, 40}));  // where the moving box first was
}

TEST_F(SdlBackendTest, AMissingPictureIsDrawnAsNothingAndReportedOnce) {
  Open(284, 504);
  AddCamera({0, 0, 1, 1}, Color::Rgb(250, 230, 200));
  engine::TextureInfo missing{"BG/nowhere", folder_ / "nowhere.png", 64, 64};
  // The box covers the whole view in near black, so a plain box drawn in place of the picture
  // would hide the background at the pixel tested.
  AddBox(nullptr, {640, 1136}, Color::Rgb(10, 10, 10))->sprite = engine::Sprite{&missing, {}};

  engine::LogCapture log;
  // Presented here and again in Shot, yet the log may name the file in one line only.
  backend_->Present(*world_);
  auto shot = Shot();
  EXPECT_EQ(PixelOf(shot, 142, 252), (Rgb{250, 230, 200}));
  int reports = 0;
  for (const auto& line : log.Lines()) reports += line.find("nowhere.png") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST_F(SdlBackendTest, APictureDecodedWhileTheWindowOpensIsDrawnAsOneReadWhenDrawn) {
  // Four colours, one of them half transparent, so that any change of the pixels shows.
  std::filesystem::path file = folder_ / "picture.png";
  SdlPtr<SDL_Surface> pattern(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_TRUE(pattern);
  const SDL_Rect quarters[] = {{0, 0, 4, 4}, {4, 0, 4, 4}, {0, 4, 4, 4}, {4, 4, 4, 4}};
  const Uint32 colours[] = {0xff2040ff, 0x40c020ff, 0x2060e080, 0xf0d030ff};
  for (int i = 0; i < 4; ++i) {
    // The colours are written as RRGGBBAA; each shift brings one channel to the low byte and Uint8
    // drops the rest. 0x40c020ff >> 16 is 0x40c0, which leaves 0xc0 for green.
    Uint8 r = colours[i] >> 24, g = colours[i] >> 16, b = colours[i] >> 8, a = colours[i];
    SDL_FillRect(pattern.get(), &quarters[i], SDL_MapRGBA(pattern->format, r, g, b, a));
  }
  ASSERT_EQ(IMG_SavePNG(pattern.get(), file.c_str()), 0) << IMG_GetError();
  engine::TextureInfo picture{"BG/picture", file, 8, 8};
  // Builds the same scene in whichever world is open, so the two shots can differ only in how the
  // picture was read. White leaves the picture's colours untinted.
  auto shoot = [&](const std::string& name) {
    AddCamera({0, 0, 1, 1}, Color::Rgb(250, 230, 200));
    AddBox(nullptr, {400, 400}, Color::Rgb(255, 255, 255))->sprite = engine::Sprite{&picture, {}};
    return Shot(name);
  };

  Open(284, 504);
  auto readWhenDrawn = shoot("read-when-drawn.png");
  // The world goes first, since it holds pointers to the backend's audio and text.
  world_.reset();
  backend_.reset();
  // A listed picture that is missing changes nothing; the one decoded ahead is drawn even when
  // its file has gone since.
  engine::LogCapture log;
  Open(284, 504, {folder_ / "nowhere.png", file});
  // From here on the pixels can come only from what was decoded during Open; a late read of the
  // file would find nothing.
  std::filesystem::remove(file);
  auto decodedAhead = shoot("decoded-ahead.png");

  EXPECT_EQ(PixelsDiffering(readWhenDrawn, decodedAhead), 0);
  EXPECT_EQ(PixelOf(decodedAhead, 120, 230), (Rgb{255, 32, 64}));  // the picture's first quarter
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("nowhere.png"), std::string::npos);
}

TEST_F(SdlBackendTest, TheMouseActsAsTheFingerAndEscapeAsTheBackKey) {
  Open(284, 504);
  engine::Input& input = world_->input();
  auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
  // PollEvents hands the queued events to the world and Step runs one frame, after which the input
  // answers for that frame.
  auto step = [&] {
    backend_->PollEvents(*world_);
    world_->Step(1 / 30.f);
  };

  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 100;
  press.button.y = 200;
  push(press);
  step();
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_EQ(input.pointerScreen(), (Vec2{100, 200}));

  SDL_Event release = press;
  release.type = SDL_MOUSEBUTTONUP;
  push(release);
  step();
  EXPECT_TRUE(input.GetPointerUp());

  // The copy SDL makes of a touch as a mouse click is not a second press.
  SDL_Event fromTouch = press;
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  push(fromTouch);
  step();
  EXPECT_FALSE(input.GetPointerDown());

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  // Finger positions are fractions of the window, unlike the mouse's pixels: 0.5 * 284 = 142 and
  // 0.25 * 504 = 126.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  push(finger);
  step();
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_EQ(input.pointerScreen(), (Vec2{142, 126}));

  SDL_Event escape{};
  escape.type = SDL_KEYUP;
  escape.key.keysym.sym = SDLK_ESCAPE;
  push(escape);
  step();
  EXPECT_TRUE(input.GetBackKeyUp());
}

// Four events go in and three come out: the second minimise finds the app already in the
// background and adds nothing.
TEST_F(SdlBackendTest, MinimisingRestoringAndClosingAreLifecycleEvents) {
  Open(284, 504);
  backend_->PollEvents(*world_);  // whatever the new window announced about itself
  auto windowEvent = [](Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
  };
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);

  EXPECT_EQ(
      backend_->PollEvents(*world_),
      (std::vector<AppEvent>{AppEvent::ToBackground, AppEvent::ToForeground, AppEvent::Quit}));
  EXPECT_EQ(world_->screenSize(), (Vec2{284, 504}));
}

// Does not use Open, which requires that the backend be made. The font configuration is replaced
// just while Create runs and put back at the end of the block.
TEST_F(SdlBackendTest, WithoutAJapaneseFontNoWindowOpensAndTheReasonIsGiven) {
  UseDummyDrivers();
  SdlOptions options;
  options.hidden = true;
  std::string error;
  {
    NoInstalledFonts none(folder_.Path());
    backend_ = SdlBackend::Create(options, &error);
  }
  EXPECT_FALSE(backend_);
  EXPECT_NE(error.find("Noto Sans CJK JP"), std::string::npos) << error;
}

TEST_F(SdlBackendTest, AScreenshotThatCannotBeWrittenSaysWhere) {
  Open(284, 504);
  // A path below a plain file cannot be created whatever the user's rights, so the write fails
  // everywhere.
  std::ofstream(folder_ / "plain-file") << "x";
  backend_->Present(*world_);
  std::string error;
  auto target = folder_ / "plain-file" / "shot.png";
  EXPECT_FALSE(backend_->SaveScreenshot(target, &error));
  EXPECT_NE(error.find(target.string()), std::string::npos) << error;
}

}  // namespace
}  // namespace sdl
