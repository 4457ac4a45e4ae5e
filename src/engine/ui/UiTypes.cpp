/*
 * Registers the engine's built-in components by name, each with a reader that fills its fields
 * from a scene file's configuration. AddEngineTypes calls AddType per component; the function
 * stored there adds the component to a game object and runs the reader on it. ReadChoice,
 * ReadSides and ReadSprite leave the current value in place when they read nothing, so defaults
 * live in the component classes and not here. A value of the wrong shape goes to Config::Error,
 * and the helpers then return so the remaining fields are still read. References to other objects
 * go through Link together with the SceneLinks.
 */
#include "engine/ui/UiTypes.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneFields.h"
#include "engine/SceneFile.h"
#include "engine/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteAnimation.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CircleCollider2D.h"
#include "engine/ui/ClickMessage.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

// Reads a word of a fixed list into an enumeration, reporting anything else.
template <class E, size_t N>
void ReadChoice(Config& c, const char* field, E& out, const char* const (&words)[N]) {
  // The position of the word in the list becomes the enumerator's value, so each list must follow
  // the declaration order of its enumeration, without gaps. With {"simple", "filled", "sliced"},
  // "filled" is found at index 1 and stored as static_cast<E>(1). Inserting an enumerator in the
  // middle means inserting its word at the same place.
  std::string word;
  c.Read(field, word);
  // An empty word counts as not given: `out` keeps the value it came with and nothing is reported.
  if (word.empty()) return;
  for (size_t i = 0; i < N; ++i)
    if (word == words[i]) {
      out = static_cast<E>(i);
      return;
    }
  // Reached only when no word matched. The list is joined with commas for the message, as in
  // "expected one of simple, filled, sliced, found tiled", and `out` stays unchanged.
  std::string allowed;
  for (const char* w : words) allowed += std::string(allowed.empty() ? "" : ", ") + w;
  c.Error(field, "expected one of " + allowed + ", found " + word);
}

// Reads [left, right, top, bottom] into any struct of those four members.
template <class Sides>
void ReadSides(Config& c, const char* field, Sides& out) {
  // The four numbers are assigned by position, so the target struct must declare its members in
  // the order left, right, top, bottom, as VerticalLayoutGroup::Padding does. [8, 8, 20, 4] gives
  // 20 at the top and 4 at the bottom. A list of any other length is reported, except an empty
  // one, which changes nothing.
  std::vector<float> v;
  c.Read(field, v);
  if (v.size() == 4)
    out = {v[0], v[1], v[2], v[3]};
  else if (!v.empty())
    c.Error(field, "expected [left, right, top, bottom]");
}

// Callers pass the field's present sprite as `current` and assign the result back, so a scene that
// names no sprite keeps what the component already had.
Sprite ReadSprite(Config& c, const char* field, World& world, Sprite current) {
  std::string name;
  c.Read(field, name);
  return name.empty() ? current : world.resources().GetSprite(name);
}

void ReadRenderer(Config& c, Renderer& r) { c.Read("sortingOrder", r.sortingOrder); }

// Fields common to Image and Text. It includes the sorting order, so their readers must not call
// ReadRenderer as well.
void ReadGraphic(Config& c, Graphic& g) {
  ReadRenderer(c, g);
  c.Read("color", g.color);
  c.Read("raycastTarget", g.raycastTarget);
}

// The type of the JSON value picks the type of the argument: 3 becomes an int, 3.0 a float and "3"
// a text. An absent field and an explicit null both give an empty Arg; a boolean, list or object
// does too, but is reported.
Arg ReadArg(Config& c) {
  const nlohmann::json* v = c.Raw("arg");
  if (!v || v->is_null()) return {};
  // Must come before the is_number test, which also holds for integers and would turn them into
  // floats.
  if (v->is_number_integer()) return v->get<int>();
  if (v->is_number()) return v->get<float>();
  if (v->is_string()) return v->get<std::string>();
  c.Error("arg", "expected a number or a text");
  return {};
}

// T is named by the caller and Read is deduced from the lambda. The reader is copied into the
// registered function because that function is used long after this call has returned.
template <class T, class Read>
void AddType(ComponentTypes& types, const char* name, Read read) {
  types.Add(name, [read](GameObject& o, Config& c, SceneLinks& links) {
    // This inner lambda captures by reference, so it relies on being run before
    // AddComponentConfigured returns. The reader gets the world of the object being built, which
    // it needs for looking up sprites.
    o.AddComponentConfigured<T>([&](T& t) { read(t, c, links, o.world()); });
  });
}

}  // namespace

// Each reader takes the same four parameters, component, configuration, links and world, and
// leaves those it has no use for unnamed. A new component needs its header included above and one
// more AddType call here.
void AddEngineTypes(ComponentTypes& types) {
  AddType<Camera>(types, "Camera", [](Camera& cam, Config& c, SceneLinks&, World&) {
    c.Read("orthographicSize", cam.orthographicSize);
    c.Read("backgroundColor", cam.backgroundColor);
    // Read into a list first so that the length can be checked; the viewport is replaced as a
    // whole or not at all.
    std::vector<float> v;
    c.Read("viewport", v);
    if (v.size() == 4)
      cam.viewport = {v[0], v[1], v[2], v[3]};
    else if (!v.empty())
      c.Error("viewport", "expected [x, y, w, h]");
  });
  AddType<Image>(types, "Image", [](Image& img, Config& c, SceneLinks&, World& w) {
    ReadGraphic(c, img);
    img.sprite = ReadSprite(c, "sprite", w, img.sprite);
    static const char* const kTypes[] = {"simple", "filled", "sliced"};
    static const char* const kFills[] = {"horizontal", "vertical", "radial"};
    ReadChoice(c, "imageType", img.type, kTypes);
    ReadChoice(c, "fillMethod", img.fillMethod, kFills);
    c.Read("fillOrigin", img.fillOrigin);
    c.Read("fillClockwise", img.fillClockwise);
    c.Read("fillAmount", img.fillAmount);
    c.Read("preserveAspect", img.preserveAspect);
    ReadSides(c, "border", img.border);
    c.Read("fillCenter", img.fillCenter);
    // nativeSize is an instruction and not a stored field: when true it calls SetNativeSize once.
    // It comes last so that the sprite and the other image fields are already set.
    bool native = false;
    c.Read("nativeSize", native);
    if (native) img.SetNativeSize();
  });
  AddType<Text>(types, "Text", [](Text& t, Config& c, SceneLinks&, World&) {
    ReadGraphic(c, t);
    c.Read("text", t.text);
    c.Read("font", t.font);
    c.Read("fontSize", t.fontSize);
    static const char* const kAlign[] = {"left", "center", "right"};
    static const char* const kVAlign[] = {"top", "middle", "bottom"};
    ReadChoice(c, "align", t.alignment, kAlign);
    ReadChoice(c, "valign", t.verticalAlignment, kVAlign);
    c.Read("wrap", t.wrap);
    c.Read("lineSpacing", t.lineSpacing);
    // The flag works in one direction only. True selects Overflow, while false or no field leaves
    // verticalOverflow at the component's own default.
    bool overflow = false;
    c.Read("overflow", overflow);
    if (overflow) t.verticalOverflow = Text::VerticalOverflow::Overflow;
  });
  AddType<Button>(types, "Button", [](Button& b, Config& c, SceneLinks& links, World& w) {
    c.Read("interactable", b.interactable);
    static const char* const kTransitions[] = {"none", "tint", "sprite"};
    ReadChoice(c, "transition", b.transition, kTransitions);
    c.Read("normalColor", b.normalColor);
    c.Read("pressedColor", b.pressedColor);
    c.Read("disabledColor", b.disabledColor);
    // The two state sprites are optional in the same way as an Image's sprite: without a name the
    // button keeps what it has.
    b.pressedSprite = ReadSprite(c, "pressedSprite", w, b.pressedSprite);
    b.disabledSprite = ReadSprite(c, "disabledSprite", w, b.disabledSprite);
    Link(c, links, "targetGraphic", b.targetGraphic);
  });
  AddType<ClickMessage>(types, "ClickMessage",
                        [](ClickMessage& m, Config& c, SceneLinks& links, World&) {
                          Link(c, links, "target", m.target);
                          c.Read("message", m.message);
                          // The message is tested after reading, so one written as an empty text
                          // is reported just like a missing one. The component is still filled in,
                          // argument included.
                          if (m.message.empty())
                            c.Error("message", "a ClickMessage needs the message to send");
                          m.arg = ReadArg(c);
                        });
  AddType<Slider>(types, "Slider", [](Slider& s, Config& c, SceneLinks& links, World&) {
    c.Read("minValue", s.minValue);
    c.Read("maxValue", s.maxValue);
    c.Read("interactable", s.interactable);
    static const char* const kDirections[] = {"leftToRight", "rightToLeft", "bottomToTop",
                                              "topToBottom"};
    ReadChoice(c, "direction", s.direction, kDirections);
    Link(c, links, "fillImage", s.fillImage);
    Link(c, links, "handle", s.handle);
    // The value starts from the slider's own, so a scene without the field sets it back unchanged.
    // It is applied after minValue and maxValue, so the setter already finds the final range.
    float value = s.value();
    c.Read("value", value);
    s.SetValueWithoutNotify(value);
  });
  AddType<Scrollbar>(types, "Scrollbar", [](Scrollbar& s, Config& c, SceneLinks& links, World&) {
    // The same words as for Slider, but converted to Scrollbar's own enumeration, so each list has
    // to follow the enumeration of its component.
    static const char* const kDirections[] = {"leftToRight", "rightToLeft", "bottomToTop",
                                              "topToBottom"};
    ReadChoice(c, "direction", s.direction, kDirections);
    c.Read("interactable", s.interactable);
    Link(c, links, "handle", s.handle);
  });
  AddType<ScrollRect>(types, "ScrollRect", [](ScrollRect& s, Config& c, SceneLinks& links, World&) {
    // Content and both scroll bars are references to other scene objects, so they go through the
    // links, unlike the plain values read between them.
    Link(c, links, "content", s.content);
    c.Read("horizontal", s.horizontal);
    c.Read("vertical", s.vertical);
    static const char* const kMovement[] = {"unrestricted", "elastic", "clamped"};
    ReadChoice(c, "movementType", s.movementType, kMovement);
    c.Read("elasticity", s.elasticity);
    c.Read("inertia", s.inertia);
    c.Read("decelerationRate", s.decelerationRate);
    Link(c, links, "horizontalScrollbar", s.horizontalScrollbar);
    Link(c, links, "verticalScrollbar", s.verticalScrollbar);
  });
  AddType<RectMask2D>(types, "RectMask2D",
                      [](RectMask2D& m, Config& c, SceneLinks&, World&) { ReadRenderer(c, m); });
  AddType<VerticalLayoutGroup>(
      types, "VerticalLayoutGroup", [](VerticalLayoutGroup& g, Config& c, SceneLinks&, World&) {
        ReadSides(c, "padding", g.padding);
        c.Read("spacing", g.spacing);
        // The order carries meaning beyond the lookup, because VerticalLayoutGroup::Rebuild splits
        // the index into band and column. "middleRight" is index 5: 5 / 3 = 1 is the middle band
        // and 5 % 3 = 2 the right column.
        static const char* const kAlign[] = {"upperLeft",  "upperCenter",  "upperRight",
                                             "middleLeft", "middleCenter", "middleRight",
                                             "lowerLeft",  "lowerCenter",  "lowerRight"};
        ReadChoice(c, "childAlignment", g.childAlignment, kAlign);
        c.Read("fitHeight", g.fitHeight);
      });
  AddType<LayoutElement>(types, "LayoutElement",
                         [](LayoutElement& e, Config& c, SceneLinks&, World&) {
                           // VerticalLayoutGroup::RowHeight takes a negative height as not set, so
                           // a 0 written here is a real height of zero and not a way to switch the
                           // field off.
                           c.Read("minHeight", e.minHeight);
                           c.Read("preferredHeight", e.preferredHeight);
                           c.Read("ignoreLayout", e.ignoreLayout);
                         });
  AddType<CanvasGroup>(types, "CanvasGroup", [](CanvasGroup& g, Config& c, SceneLinks&, World&) {
    c.Read("alpha", g.alpha);
    c.Read("blocksRaycasts", g.blocksRaycasts);
    c.Read("interactable", g.interactable);
  });
  AddType<SpriteRenderer>(types, "SpriteRenderer",
                          [](SpriteRenderer& r, Config& c, SceneLinks&, World& w) {
                            ReadRenderer(c, r);
                            r.sprite = ReadSprite(c, "sprite", w, r.sprite);
                            c.Read("color", r.color);
                            c.Read("flipX", r.flipX);
                            c.Read("flipY", r.flipY);
                          });
  AddType<BoxCollider2D>(types, "BoxCollider2D",
                         [](BoxCollider2D& b, Config& c, SceneLinks&, World&) {
                           c.Read("size", b.size);
                           c.Read("offset", b.offset);
                         });
  AddType<CircleCollider2D>(types, "CircleCollider2D",
                            [](CircleCollider2D& b, Config& c, SceneLinks&, World&) {
                              c.Read("radius", b.radius);
                              c.Read("offset", b.offset);
                            });
  AddType<SpriteAnimation>(
      types, "SpriteAnimation", [](SpriteAnimation& a, Config& c, SceneLinks&, World& w) {
        c.Read("speed", a.speed);
        c.Read("playOnAwake", a.playOnAwake);
        // The list is taken as raw JSON because its entries are objects with fields of their own.
        // Having no clips is allowed; anything but a list is reported and adds none.
        const nlohmann::json* clips = c.Raw("clips");
        if (!clips) return;
        if (!clips->is_array()) return c.Error("clips", "expected a list of clips");
        for (size_t i = 0; i < clips->size(); ++i) {
          // Each entry gets its own Config, whose path names its position, such as ".../clips/0"
          // for the first, and which adds to the same error list as the component.
          Config clip((*clips)[i], c.where() + "/clips/" + std::to_string(i), c.errors());
          SpriteAnimation::Clip out;
          std::vector<std::string> frames;
          clip.Read("name", out.name);
          clip.Read("frames", frames);
          clip.Read("framesPerSecond", out.framesPerSecond);
          clip.Read("loop", out.loop);
          // Has to follow the last Read of the clip. The entry has a Config of its own, so it is
          // checked here, one clip at a time.
          clip.CheckAllRead();
          // Frame names become sprites in the order listed, which is the order they have in the
          // clip.
          for (auto& f : frames) out.frames.push_back(w.resources().GetSprite(f));
          a.clips.push_back(std::move(out));
        }
      });
  AddType<ParticleSystem>(types, "ParticleSystem",
                          [](ParticleSystem& p, Config& c, SceneLinks&, World& w) {
                            ReadRenderer(c, p);
                            p.sprite = ReadSprite(c, "sprite", w, p.sprite);
                            // Reads a pair such as [0.5, 1.5] as minimum and maximum. A list with
                            // one number or three is reported and the range keeps its default; a
                            // fixed value is written as [1, 1].
                            auto range = [&](const char* field, ParticleSystem::Range& r) {
                              std::vector<float> v;
                              c.Read(field, v);
                              if (v.size() == 2)
                                r = {v[0], v[1]};
                              else if (!v.empty())
                                c.Error(field, "expected [min, max]");
                            };
                            c.Read("burstCount", p.burstCount);
                            c.Read("emissionRate", p.emissionRate);
                            c.Read("duration", p.duration);
                            c.Read("looping", p.looping);
                            range("lifetime", p.lifetime);
                            range("startSpeed", p.startSpeed);
                            c.Read("directionAngle", p.directionAngle);
                            c.Read("directionSpread", p.directionSpread);
                            c.Read("gravity", p.gravity);
                            range("startSize", p.startSize);
                            // Has tells a written 0 from a field that is not there. Only a written
                            // endSize is assigned; otherwise the particle system's own initial
                            // state stays.
                            if (c.Has("endSize")) {
                              float endSize = 0;
                              c.Read("endSize", endSize);
                              p.endSize = endSize;
                            }
                            c.Read("startColor", p.startColor);
                            c.Read("endAlpha", p.endAlpha);
                            range("rotationSpeed", p.rotationSpeed);
                            c.Read("worldSpace", p.worldSpace);
                            c.Read("playOnAwake", p.playOnAwake);
                            c.Read("maxParticles", p.maxParticles);
                          });
}

}  // namespace engine
