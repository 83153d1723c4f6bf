/*
 * Registers the UI, event-system and animation types with the type registry, so that JSON data can
 * name them and fill their fields. RegisterUiTypes does this once per process, with one builder
 * chain per type. Some fields are handed over as member pointers; those behind a setter get a
 * small reader that fetches the current value, lets FieldReader write over it and passes the
 * result to the setter. Errors found here are reported through the ReadContext, not thrown.
 * Animator controllers alone are remembered between reads, in the weak cache of SharedController.
 */
#include "engine/ui/internal/UiTypes.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideJson.h"
#include "engine/animation/internal/ClipJson.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tolvan::engine {

namespace {

using nlohmann::json;

// A controller read from a template is shared by every animator built from that template
// while any of them lives: a farm's twenty thousand trees hold one, not twenty thousand
// copies to build and free. It is found by the place of its data in the template's tree,
// which cannot be another tree's while the entry's hold on the tree is good. Animators keep
// their own parameters, states and behaviours; code that changes a controller makes its own
// copy first. Data that is no template's (a temporary) gets a controller of its own.
std::shared_ptr<AnimatorController> SharedController(const json& j, const ReadContext& context) {
    // Null means that the data belongs to no template. Such a controller is built afresh and never
    // enters the cache, because the address of a temporary would be a worthless key.
    const std::shared_ptr<const json> kept = context.Share(j);
    if (!kept) return AnimatorController::FromJson(j);
    // Both halves are weak, so the cache keeps neither a template's tree nor a controller alive;
    // the animators that use a controller own it.
    struct Entry {
        std::weak_ptr<const json> tree;
        std::weak_ptr<AnimatorController> controller;
    };
    // Keyed by the address of the JSON node, not by its content: two equal controllers at
    // different places in the data get separate entries.
    static std::unordered_map<const json*, Entry> read;
    static std::size_t sweepAt = 64;
    // For a new key this inserts an empty entry. Its default weak pointers count as expired, so a
    // first read falls through both checks below and builds the controller.
    Entry& entry = read[kept.get()];
    // A matching address is not enough: once a tree is freed, another one may be allocated at the
    // same place. Only an unexpired tree proves that the entry describes this data. If the tree
    // lives but the last animator has let go of the controller, the lock fails and the controller
    // is built again.
    if (!entry.tree.expired()) {
        if (auto controller = entry.controller.lock()) return controller;
    }
    auto controller = AnimatorController::FromJson(j);
    // Tree and controller are replaced together, so a stale tree is never paired with a new
    // controller.
    entry = Entry{kept, controller};
    // Dead entries are removed only when the map has grown to the threshold, not on each read. The
    // entry just written survives the sweep, because the local pointers still hold its tree and
    // its controller.
    if (read.size() >= sweepAt) {
        std::erase_if(read, [](const auto& item) {
            return item.second.tree.expired() || item.second.controller.expired();
        });
        // The next sweep waits until the map has doubled, which keeps the cost per read low on
        // average. With 50 entries left the threshold becomes 100; with 10 left it stays at the
        // minimum of 64.
        sweepAt = std::max<std::size_t>(64, read.size() * 2);
    }
    return controller;
}

// Starts from the graphic's present colour, so any part the reader does not write keeps its value,
// and stores the result through SetColor because the colour is not exposed as a plain member.
void ReadColor(Graphic& g, const json& j, ReadContext& c) {
    Color color = g.color();
    FieldReader<Color>::Read(color, j, c);
    g.SetColor(color);
}

// Registers a Vector2 that is reachable only through a getter and a setter. The setter runs even
// when the data repeats the current value.
template <typename T>
void Vec2Field(TypeBuilder<T>& b, const char* name, Vector2 (T::*get)() const, void (T::*set)(const Vector2&)) {
    // The two member pointers are captured by value: the reader is used after this function has
    // returned, when its parameters no longer exist.
    b.FieldWith(name, [get, set](T& t, const json& j, ReadContext& c) {
        Vector2 v = (t.*get)();
        FieldReader<Vector2>::Read(v, j, c);
        (t.*set)(v);
    });
}

// Changes only the sides that the data names: {"left": 4} sets left to 4 and leaves the other
// three as they were. Data that is not an object is reported and changes nothing. Other keys are
// ignored.
void ReadPadding(RectOffset& p, const json& j, ReadContext& c) {
    if (!j.is_object()) {
        c.Error("expected {left, right, top, bottom}");
        return;
    }
    // Only the first pair is spelled out because it fixes the element type of the list; the braced
    // ones convert to it. The loop copies each pair, but the second half is a pointer, so the
    // reads still land in p.
    for (auto [key, field] : {std::pair{"left", &p.left}, {"right", &p.right}, {"top", &p.top}, {"bottom", &p.bottom}})
        if (auto it = j.find(key); it != j.end()) FieldReader<int>::Read(*field, *it, c);
}

}  // namespace

// Accepts three forms: null for no sprite, a bare name, or an object with details. Anything else
// is reported and also gives a null result, so a caller cannot tell bad data from an intended null
// by the result alone. Each call creates a new Sprite, so two references to the same name do not
// share one object.
SpriteRef ReadSpriteReference(const json& j, ReadContext& c) {
    if (j.is_null()) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    if (j.is_string()) {
        // The short form sets the name alone; size, pivot, border and pixelsPerUnit keep the
        // defaults of Sprite, just as keys missing from the object form do.
        sprite->name = j.get<std::string>();
        return sprite;
    }
    if (!j.is_object()) {
        c.Error("expected a sprite name or object");
        return nullptr;
    }
    if (auto it = j.find("name"); it != j.end()) FieldReader<std::string>::Read(sprite->name, *it, c);
    if (auto it = j.find("size"); it != j.end()) FieldReader<Vector2>::Read(sprite->size, *it, c);
    if (auto it = j.find("pivot"); it != j.end()) FieldReader<Vector2>::Read(sprite->pivot, *it, c);
    if (auto it = j.find("border"); it != j.end()) FieldReader<Vector4>::Read(sprite->border, *it, c);
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) FieldReader<float>::Read(sprite->pixelsPerUnit, *it, c);
    return sprite;
}

// A base type registered here always comes before the types that name it: Graphic before Image,
// Selectable before Button, LayoutGroup before the concrete groups. Keep new types in that order.
void RegisterUiTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call that arrives while the registrations are running
    // returns at once instead of registering everything again.
    done = true;

    {
        // The builder is kept in a variable because Vec2Field takes it by reference and so cannot
        // be part of a chain. The braces end its life before the next type is registered.
        auto b = TypeRegistry::Register<RectTransform>("Engine.RectTransform").Base<Transform>();
        Vec2Field(b, "anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
        Vec2Field(b, "anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
        Vec2Field(b, "pivot", &RectTransform::pivot, &RectTransform::SetPivot);
        Vec2Field(b, "sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
        Vec2Field(b, "anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    }
    TypeRegistry::Register<Canvas>("Engine.Canvas")
        .Base<Component>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("planeDistance", &Canvas::planeDistance);
    TypeRegistry::Register<CanvasScaler>("Engine.CanvasScaler")
        .Base<Component>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    TypeRegistry::Register<CanvasGroup>("Engine.CanvasGroup")
        .Base<Component>()
        .FieldWith("alpha",
                   [](CanvasGroup& g, const json& j, ReadContext& c) {
                       // The pattern for a value behind a setter: the current value goes in, so a
                       // read that writes nothing hands the old value back to the setter.
                       float a = g.alpha();
                       FieldReader<float>::Read(a, j, c);
                       g.SetAlpha(a);
                   })
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    // Image, RawImage and Text do not repeat these fields; they name Graphic as their base
    // instead.
    TypeRegistry::Register<Graphic>("Engine.Graphic")
        .Base<Component>()
        .FieldWith("color", ReadColor)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("raycastPadding", &Graphic::raycastPadding);
    TypeRegistry::Register<NonDrawingGraphic>("Engine.NonDrawingGraphic").Base<Graphic>();
    // The result of ReadSpriteReference goes to SetSprite unchecked, so both a null and malformed
    // sprite data clear the image's sprite.
    TypeRegistry::Register<Image>("Engine.Image")
        .Base<Graphic>()
        .FieldWith("sprite", [](Image& i, const json& j, ReadContext& c) { i.SetSprite(ReadSpriteReference(j, c)); })
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("material", &Image::material)
        .FieldWith("fillAmount", [](Image& i, const json& j, ReadContext& c) {
            float v = i.fillAmount();
            FieldReader<float>::Read(v, j, c);
            i.SetFillAmount(v);
        });
    TypeRegistry::Register<RawImage>("Engine.RawImage")
        .Base<Graphic>()
        .Field("texture", &RawImage::texture)
        .Field("uvRect", &RawImage::uvRect);
    TypeRegistry::Register<Text>("Engine.Text")
        .Base<Graphic>()
        .FieldWith("text",
                   [](Text& t, const json& j, ReadContext& c) {
                       // A working copy of the string, which is then moved into SetText to spare a
                       // second copy.
                       std::string s = t.text();
                       FieldReader<std::string>::Read(s, j, c);
                       t.SetText(std::move(s));
                   })
        .FieldWith("fontSize",
                   [](Text& t, const json& j, ReadContext& c) {
                       int s = t.fontSize();
                       FieldReader<int>::Read(s, j, c);
                       t.SetFontSize(s);
                   })
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("fontMaterial", &Text::fontMaterial);
    // Button, Toggle, Slider, Dropdown and InputField are registered below with this type as their
    // base, so they list only what they add.
    TypeRegistry::Register<Selectable>("Engine.Selectable")
        .Base<Component>()
        .FieldWith("interactable",
                   [](Selectable& s, const json& j, ReadContext& c) {
                       bool v = s.interactable();
                       FieldReader<bool>::Read(v, j, c);
                       s.SetInteractable(v);
                   })
        .Field("targetGraphic", &Selectable::targetGraphic);
    TypeRegistry::Register<Button>("Engine.Button").Base<Selectable>();
    // The key "group" is tied straight to the member group_, so reading it runs no joining code
    // from here.
    TypeRegistry::Register<Toggle>("Engine.Toggle")
        .Base<Selectable>()
        .Field("graphic", &Toggle::graphic)
        .FieldWith("isOn",
                   [](Toggle& t, const json& j, ReadContext& c) {
                       bool v = t.isOn();
                       FieldReader<bool>::Read(v, j, c);
                       // Uses the setter without notification, so that loading a toggle's state
                       // does not pass for a change made by the player.
                       t.SetIsOnWithoutNotify(v);
                   })
        .Field("group", &Toggle::group_);
    TypeRegistry::Register<ToggleGroup>("Engine.ToggleGroup")
        .Base<Component>()
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    // The limits and wholeNumbers go through their ordinary setters, while value uses the one
    // without notification. A new field that can alter the value needs the same choice.
    TypeRegistry::Register<Slider>("Engine.Slider")
        .Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .FieldWith("minValue",
                   [](Slider& s, const json& j, ReadContext& c) {
                       float v = s.minValue();
                       FieldReader<float>::Read(v, j, c);
                       s.SetMinValue(v);
                   })
        .FieldWith("maxValue",
                   [](Slider& s, const json& j, ReadContext& c) {
                       float v = s.maxValue();
                       FieldReader<float>::Read(v, j, c);
                       s.SetMaxValue(v);
                   })
        .FieldWith("wholeNumbers",
                   [](Slider& s, const json& j, ReadContext& c) {
                       bool v = s.wholeNumbers();
                       FieldReader<bool>::Read(v, j, c);
                       s.SetWholeNumbers(v);
                   })
        .FieldWith("value", [](Slider& s, const json& j, ReadContext& c) {
            float v = s.value();
            FieldReader<float>::Read(v, j, c);
            s.SetValueWithoutNotify(v);
        });
    TypeRegistry::Register<Dropdown>("Engine.Dropdown")
        .Base<Selectable>()
        .Field("captionText", &Dropdown::captionText)
        .Field("captionImage", &Dropdown::captionImage)
        .FieldWith("options", [](Dropdown& d, const json& j, ReadContext& c) {
            // Starts empty rather than from the present options, unlike the other readers here:
            // the data replaces the list and does not extend it.
            std::vector<std::string> texts;
            FieldReader<std::vector<std::string>>::Read(texts, j, c);
            // Clearing first is what makes it a replacement: ["A", "B"] read into a dropdown with
            // three options leaves two, not five. If no texts were read, the dropdown ends with no
            // options.
            d.ClearOptions();
            d.AddOptions(texts);
        });
    TypeRegistry::Register<InputField>("Engine.InputField")
        .Base<Selectable>()
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("contentType", &InputField::contentType)
        .Field("lineType", &InputField::lineType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("readOnly", &InputField::readOnly)
        .FieldWith("text", [](InputField& f, const json& j, ReadContext& c) {
            std::string s = f.text();
            FieldReader<std::string>::Read(s, j, c);
            // As with the toggle and the slider, loaded text is set without notification, so it
            // does not count as typing.
            f.SetTextWithoutNotify(std::move(s));
        });
    TypeRegistry::Register<ScrollRect>("Engine.ScrollRect")
        .Base<Component>()
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    // Several keys differ from the members behind them, such as "ignoreLayout" for ignore and
    // "layoutPriority" for priority. The strings are what the data uses, so a member can be
    // renamed freely but a key cannot.
    TypeRegistry::Register<LayoutElement>("Engine.LayoutElement")
        .Base<Component>()
        .Field("ignoreLayout", &LayoutElement::ignore)
        .Field("minWidth", &LayoutElement::minWidthValue)
        .Field("minHeight", &LayoutElement::minHeightValue)
        .Field("preferredWidth", &LayoutElement::preferredWidthValue)
        .Field("preferredHeight", &LayoutElement::preferredHeightValue)
        .Field("flexibleWidth", &LayoutElement::flexibleWidthValue)
        .Field("flexibleHeight", &LayoutElement::flexibleHeightValue)
        .Field("layoutPriority", &LayoutElement::priority);
    // Padding needs its own reader so that data may name single sides. It is edited in place, with
    // no setter in between.
    TypeRegistry::Register<LayoutGroup>("Engine.LayoutGroup")
        .Base<Component>()
        .FieldWith("padding", [](LayoutGroup& g, const json& j, ReadContext& c) { ReadPadding(g.padding, j, c); })
        .Field("childAlignment", &LayoutGroup::childAlignment);
    // Holds all the fields that rows and columns share; the two types that follow differ only in
    // behaviour and add none.
    TypeRegistry::Register<HorizontalOrVerticalLayoutGroup>("Engine.HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    TypeRegistry::Register<HorizontalLayoutGroup>("Engine.HorizontalLayoutGroup")
        .Base<HorizontalOrVerticalLayoutGroup>();
    TypeRegistry::Register<VerticalLayoutGroup>("Engine.VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    // Registers a spacing of its own because it derives from LayoutGroup directly, not from the
    // row-or-column type whose spacing is registered above.
    TypeRegistry::Register<GridLayoutGroup>("Engine.GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    TypeRegistry::Register<ContentSizeFitter>("Engine.ContentSizeFitter")
        .Base<Component>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
    TypeRegistry::Register<EventSystem>("Engine.EventSystem")
        .Base<Component>()
        .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
    // Has no fields; it is registered so that the two raycasters below can name it as their base.
    TypeRegistry::Register<BaseRaycaster>("Engine.BaseRaycaster").Base<Component>();
    TypeRegistry::Register<GraphicRaycaster>("Engine.GraphicRaycaster")
        .Base<BaseRaycaster>()
        .Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
    TypeRegistry::Register<PhysicsRaycaster>("Engine.PhysicsRaycaster")
        .Base<BaseRaycaster>()
        .Field("eventMask", &PhysicsRaycaster::eventMask)
        .Field("maxDistance", &PhysicsRaycaster::maxDistance);
    TypeRegistry::Register<EventTrigger>("Engine.EventTrigger").Base<Component>();
    // The only type here without a registered base: it is not declared as a Component.
    TypeRegistry::Register<StateMachineBehaviour>("Engine.StateMachineBehaviour");
    TypeRegistry::Register<Animator>("Engine.Animator")
        .Base<Component>()
        .FieldWith("controller",
                   [](Animator& a, const json& j, ReadContext& context) {
                       // Anything but an object, null included, is passed over without an error,
                       // and the animator keeps the controller it has.
                       if (!j.is_object()) return;
                       // The key "base" decides the kind of controller. With it the data describes
                       // overrides on another controller, which are read anew for each animator;
                       // without it the data is a whole controller and goes through the shared
                       // cache.
                       if (j.contains("base")) a.SetRuntimeAnimatorController(ReadAnimatorOverrideController(j));
                       else a.SetRuntimeAnimatorController(SharedController(j, context));
                   })
        .Field("speed", &Animator::speed)
        .Field("cullingMode", &Animator::cullingMode)
        .Field("updateMode", &Animator::updateMode)
        .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable);
    // The clip player: "clip" is its default clip, "clips" its named states (each under the
    // clip's own name).
    TypeRegistry::Register<Animation>("Engine.Animation")
        .Base<Component>()
        .FieldWith("clip",
                   [](Animation& a, const json& j, ReadContext& context) {
                       // A null leaves the default clip as it is and is no error, whereas any
                       // other value that yields no clip is reported.
                       if (j.is_null()) return;
                       if (AnimationClipRef clip = ReadAnimationClip(j, "Animation")) a.clip = std::move(clip);
                       else context.Error("expected a clip object");
                   })
        .FieldWith("clips",
                   [](Animation& a, const json& j, ReadContext& context) {
                       // Stricter than "clip" above: here even null is reported, because only an
                       // array is accepted. An empty array is fine and adds nothing.
                       if (!j.is_array()) {
                           context.Error("expected an array of clips");
                           return;
                       }
                       // A bad entry is reported and skipped, and the rest are still read: of
                       // three entries with a broken second, the first and third are added. Clips
                       // already on the component are not removed first.
                       for (const json& entry : j) {
                           if (AnimationClipRef clip = ReadAnimationClip(entry, "Animation")) {
                               // The name is copied out before the call because the clip is moved
                               // in that same call; reading clip->name among the arguments could
                               // come after the move and find a null pointer.
                               std::string name = clip->name;
                               a.AddClip(std::move(clip), std::move(name));
                           } else {
                               context.Error("expected a clip object");
                           }
                       }
                   })
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Field("cullingType", &Animation::cullingType);
}

}  // namespace tolvan::engine
