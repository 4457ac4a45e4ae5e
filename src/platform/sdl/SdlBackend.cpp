#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Log.h"
#include "platform/sdl/AsideJob.h"
#include "platform/sdl/ChangedAreas.h"
#include "platform/sdl/DrawListPainter.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlTextMeasurer.h"
#include "platform/sdl/WindowPicture.h"

namespace sdl {
namespace {

using engine::AppEvent;
using engine::Vec2;

// Small enough for any screen, large enough that the layout stays recognisable.
constexpr int kMinimumWidth = 160;
constexpr int kMinimumHeight = 284;

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string* error) {
  auto fail = [&](std::string reason) {
    if (error) *error = std::move(reason);
    return nullptr;
  };
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  backend->hidden_ = options.hidden;

  // The app paces its frames itself; waiting for the display's refresh would only add latency.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return fail(std::string("cannot open a window (no display?): ") + SDL_GetError());
  backend->videoStarted_ = true;
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
    return fail(std::string("cannot read PNG pictures: ") + IMG_GetError());

  // The fonts are looked up, and the first screen's pictures decoded, while the window and its
  // renderer are made, the slowest steps of starting. The window shows once the fonts are
  // found: without them there is no point in it. The renderer's setting goes first, since the
  // lookup reads the environment meanwhile.
  WindowPicture::FillOnTheDrawingThread();
  std::unique_ptr<FontLibrary> fonts;
  std::string fontError;
  AsideJob lookup([&] {
    fonts = FontLibrary::Create({options.fontPath, options.fontBoldPath}, &fontError);
  });
  DecodedPictures pictures;
  AsideJob decoding([&] { pictures = DecodePictures(options.firstPictures); });

  backend->window_.reset(SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
      std::max(options.width, kMinimumWidth), std::max(options.height, kMinimumHeight),
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (!backend->window_) return fail(std::string("cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(backend->window_.get(), kMinimumWidth, kMinimumHeight);
  backend->renderer_.reset(
      SDL_CreateRenderer(backend->window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!backend->renderer_)
    backend->renderer_.reset(SDL_CreateRenderer(backend->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!backend->renderer_) return fail(std::string("cannot draw in the window: ") + SDL_GetError());

  lookup.Wait();
  decoding.Wait();
  if (!fonts) return fail(fontError);
  backend->fonts_ = std::move(fonts);
  backend->fonts_->PreferChinese(options.chinese);
  if (!options.hidden) SDL_ShowWindow(backend->window_.get());

  backend->measurer_ = std::make_unique<SdlTextMeasurer>(*backend->fonts_);
  backend->audio_ = std::make_unique<SdlAudio>();
  backend->painter_ = std::make_unique<DrawListPainter>(backend->renderer_.get(), *backend->fonts_,
                                                        std::move(pictures));
  backend->picture_ =
      std::make_unique<WindowPicture>(backend->window_.get(), backend->renderer_.get());
  backend->frameShape_ = std::make_unique<FrameShape>();
  backend->nextShape_ = std::make_unique<FrameShape>();

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(backend->renderer_.get(), &info);
  Vec2 size = backend->OutputSize();
  engine::Log::Info("window " + std::to_string(static_cast<int>(size.x)) + " x " +
                    std::to_string(static_cast<int>(size.y)) + " pixels, renderer " +
                    (info.name ? info.name : "unknown") + ", the picture " +
                    backend->picture_->way());
  return backend;
}

SdlBackend::~SdlBackend() {
  if (framesOffered_ > 0)
    engine::Log::Info("the window drew " + std::to_string(framesDrawn_) + " of " +
                      std::to_string(framesOffered_) +
                      " frames; the others showed nothing new. It pushed " +
                      std::to_string(picture_->allPixelsShown() / std::max(framesDrawn_, 1)) +
                      " pixels a drawn frame onto the screen");
  // Everything drawn or played goes before the renderer, window and fonts it belongs to.
  painter_.reset();
  picture_.reset();
  renderer_.reset();
  window_.reset();
  audio_.reset();
  measurer_.reset();
  fonts_.reset();
  if (videoStarted_) {
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

long long SdlBackend::pixelsShown() const { return picture_->pixelsShown(); }

engine::AudioBackend& SdlBackend::audio() { return *audio_; }
engine::TextMeasurer& SdlBackend::text() { return *measurer_; }

Vec2 SdlBackend::OutputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlBackend::ToPixels(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  Vec2 output = OutputSize();
  float sx = width > 0 ? output.x / width : 1, sy = height > 0 ? output.y / height : 1;
  return {x * sx, y * sy};
}

std::vector<AppEvent> SdlBackend::PollEvents(engine::World& world) {
  // The sound device opens once the first frame shows, so that the window need not wait for it.
  if (framesDrawn_ > 0) audio_->Open();
  std::vector<AppEvent> events;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Translate(event, world, events);
  world.SetScreenSize(OutputSize());
  return events;
}

void SdlBackend::Translate(const SDL_Event& event, engine::World& world,
                           std::vector<AppEvent>& events) {
  engine::Input& input = world.input();
  Vec2 output = OutputSize();
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      events.push_back(AppEvent::Quit);
      break;
    case SDL_WINDOWEVENT:
      // The window's picture may have been lost or scaled: draw the next frame whatever it is.
      mustRedraw_ = true;
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) GoToBackground(events);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
          event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        ComeToForeground(events);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      mustRedraw_ = true;  // the kept picture is lost
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      GoToBackground(events);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      ComeToForeground(events);
      break;
    // The mouse stands for a finger, so it only counts while its left button is down. Mouse
    // events that SDL makes up from touches are skipped: the touches come on their own.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      if (event.type == SDL_MOUSEBUTTONDOWN)
        input.QueuePointerDown(ToPixels(event.button.x, event.button.y));
      else
        input.QueuePointerUp(ToPixels(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
        input.QueuePointerMove(ToPixels(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      input.QueueWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                       : event.wheel.preciseY);
      break;
    // The first finger down is the pointer until it lifts; other fingers are ignored.
    case SDL_FINGERDOWN:
      if (fingerDown_) break;
      fingerDown_ = true;
      finger_ = event.tfinger.fingerId;
      input.QueuePointerDown({event.tfinger.x * output.x, event.tfinger.y * output.y});
      break;
    case SDL_FINGERMOTION:
      if (fingerDown_ && event.tfinger.fingerId == finger_)
        input.QueuePointerMove({event.tfinger.x * output.x, event.tfinger.y * output.y});
      break;
    case SDL_FINGERUP:
      if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
      fingerDown_ = false;
      input.QueuePointerUp({event.tfinger.x * output.x, event.tfinger.y * output.y});
      break;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
        input.QueueBackKey();
      break;
    default:
      break;
  }
}

void SdlBackend::GoToBackground(std::vector<AppEvent>& events) {
  if (inBackground_) return;
  inBackground_ = true;
  events.push_back(AppEvent::ToBackground);
}

void SdlBackend::ComeToForeground(std::vector<AppEvent>& events) {
  if (!inBackground_) return;
  inBackground_ = false;
  events.push_back(AppEvent::ToForeground);
}

void SdlBackend::Present(engine::World& world) {
  // Only what changed since the last frame is drawn again, in a picture of our own that stays
  // from frame to frame; a frame that looks exactly like the last one is not drawn at all. A
  // moving diner then costs little and an idle one next to nothing.
  ++framesOffered_;
  world.CollectDrawList(next_);
  ViewMapping view = ViewMapping::Of(world, OutputSize());
  nextShape_->list = &next_;
  nextShape_->bounds.clear();
  nextShape_->fingerprints.clear();
  for (const engine::DrawItem& item : next_.items) {
    nextShape_->bounds.push_back(painter_->Bounds(item, view));
    nextShape_->fingerprints.push_back(ChangedAreas::Fingerprint(item));
  }
  frameShape_->list = &frame_;
  bool whole = !picture_->Begin() || mustRedraw_ || !(view == frameView_) ||
               !(next_.clearColor == frame_.clearColor);
  std::vector<SDL_Rect> areas;
  if (!whole) {
    areas = ChangedAreas::Between(*frameShape_, *nextShape_);
    if (areas.empty()) return;
  }
  std::swap(frame_, next_);
  std::swap(frameShape_, nextShape_);
  frameShape_->list = &frame_;
  frameView_ = view;
  mustRedraw_ = false;
  if (whole) {
    painter_->Paint(frame_, frameView_);
  } else {
    for (const SDL_Rect& area : areas) painter_->Repaint(frame_, frameShape_->bounds, view, area);
  }
  picture_->Show(areas, whole);
  if (++framesDrawn_ == 1) engine::Log::Info("the window shows its first frame");
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](std::string reason) {
    if (error) *error = "cannot save the screenshot " + file.string() + ": " + reason;
    return false;
  };
  // Read where the picture is kept; a presented back buffer holds nothing certain, so without a
  // kept picture the frame is drawn again.
  if (!picture_->MakeReadable()) painter_->Paint(frame_, frameView_);
  Vec2 size = OutputSize();
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(size.x), static_cast<int>(size.y), 24, SDL_PIXELFORMAT_RGB24));
  if (!surface) return fail(SDL_GetError());
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                           surface->pitch) != 0)
    return fail(std::string("cannot read the window: ") + SDL_GetError());
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) return fail(IMG_GetError());
  return true;
}

void SdlBackend::ShowBusy(bool busy) {
  if (busy && !busyCursor_) busyCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
  SDL_SetCursor(busy && busyCursor_ ? busyCursor_ : SDL_GetDefaultCursor());
}

engine::Backend::Dpi SdlBackend::displayDpi() const {
  Dpi dpi;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_.get()) : 0;
  // Some drivers (the dummy one, some X servers) know no density: the baseline stands.
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi.diagonal, &dpi.horizontal, &dpi.vertical) != 0)
    return {};
  return dpi;
}

}  // namespace sdl
