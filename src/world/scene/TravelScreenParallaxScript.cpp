/*
 * Fills a layer with picture copies and moves them from two sources. Init rebuilds the layer from
 * the settings and has to run before there is anything to move. After that SetDelta adds the
 * screen's scroll and Update adds the layer's own drift. The two are kept apart in each copy and
 * summed when it is placed, so wrapping depends on the drift position alone.
 */
#include "world/scene/TravelScreenParallaxScript.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"

namespace tolvan {

void TravelScreenParallaxScript::RegisterType() {
    // The static initializer runs on the first call, so later calls do not register the type
    // again.
    static const bool registered = [] {
        engine::TypeRegistry::Register<TravelScreenParallaxScript>("Tolvan.TravelScreenParallaxScript")
            .Field("SpeedFactor", &TravelScreenParallaxScript::SpeedFactor)
            .Field("ImagePool", &TravelScreenParallaxScript::ImagePool)
            .Field("MinDistance", &TravelScreenParallaxScript::MinDistance)
            .Field("MaxDistance", &TravelScreenParallaxScript::MaxDistance)
            .Field("Offset", &TravelScreenParallaxScript::Offset)
            .Field("RandomSeed", &TravelScreenParallaxScript::RandomSeed)
            .Field("SelfMovingSpeed", &TravelScreenParallaxScript::SelfMovingSpeed);
        return true;
    }();
    (void)registered;
}

TravelScreenParallaxScript::ParallaxObject::ParallaxObject(engine::RectTransform* rect_, engine::Vector2 nativePos_,
                                                           float parallaxWidth_)
    : rect(rect_), nativePos(nativePos_), parallaxWidth(parallaxWidth_) {
    UpdatePosition();
}

void TravelScreenParallaxScript::ParallaxObject::AddScrollDelta(engine::Vector2 delta) {
    scrollDeltaAbs = scrollDeltaAbs + delta;
    UpdatePosition();
}

// With a width of 5000 and a padding of 1000, a copy drifting below -1000 restarts at 6000. That
// is exactly the other limit and not beyond it, so the copy does not wrap straight back.
void TravelScreenParallaxScript::ParallaxObject::Drift(engine::Vector2 movement) {
    nativePos = nativePos + movement;
    // The wrap starts the copy again at the other end on the base line.
    if (nativePos.x < -padding) {
        nativePos = engine::Vector2(parallaxWidth + padding, 0.0f);
    } else if (nativePos.x > parallaxWidth + padding) {
        nativePos = engine::Vector2(-padding, 0.0f);
    }
    UpdatePosition();
}

void TravelScreenParallaxScript::ParallaxObject::UpdatePosition() {
    if (engine::RectTransform* transform = rect.Get()) transform->SetAnchoredPosition(nativePos + scrollDeltaAbs);
}

void TravelScreenParallaxScript::Init(float totalScrollWidth) {
    scrollWidth = totalScrollWidth;
    // With a factor of 0.5, an offset of 200 and a scroll width of 3000 this gives 1000 + 1400 =
    // 2400.
    parallaxWidth = SpeedFactor * 1000.0f * 2.0f + SpeedFactor * (totalScrollWidth - Offset);
    // The old copies go before the checks below, so a refused setup leaves an empty layer and not
    // a stale one.
    DestroyObjects();
    if (MaxDistance <= 0.001f) {
        engine::Debug::Log("MaxDist can't be 0");
        return;
    }
    if (ImagePool.empty()) return;
    for (auto& image : ImagePool) {
        if (image) image->gameObject()->SetActive(false);
    }
    // Seeding right before the draws makes the layout repeat for the same settings; the order of
    // the draws, gap first and picture second, is part of that.
    engine::Random::InitState(RandomSeed);
    float x = Offset;
    while (x < parallaxWidth) {
        const float gap = engine::Random::Range(MinDistance, MaxDistance);
        engine::Image* original =
            ImagePool[engine::Random::Range(0, static_cast<std::int32_t>(ImagePool.size()))].Get();
        // A gap that does not advance would never end the layer.
        x += std::max(gap, 1.0f);
        // An empty pool slot leaves a hole, as its gap has already been taken.
        if (original == nullptr) continue;
        engine::GameObject* copy = engine::Object::Instantiate(original->gameObject(), transform());
        copy->SetActive(true);
        // The last gap can end beyond the layer: from 4900 a gap of 1500 leads to 6400 in a width
        // of 5000. Such a copy gets 6400 as its own width, otherwise its first drift step would
        // already wrap it.
        parallaxObjects.emplace_back(copy->GetComponent<engine::RectTransform>(), engine::Vector2(x, 0.0f),
                                     std::max(x, parallaxWidth));
        templateNames.push_back(original->gameObject()->name());
    }
}

// Takes the change since the last call, not the scroll position, because the copies add it up.
void TravelScreenParallaxScript::SetDelta(float delta) {
    for (ParallaxObject& object : parallaxObjects) object.AddScrollDelta(engine::Vector2(-delta * SpeedFactor, 0.0f));
}

void TravelScreenParallaxScript::Update() {
    const engine::Vector2 movement = SelfMovingSpeed * engine::Time::deltaTime();
    for (ParallaxObject& object : parallaxObjects) object.Drift(movement);
}

std::string TravelScreenParallaxScript::Describe() const {
    std::string text;
    // Names and copies are matched by index, so both lists must grow and be cleared together.
    for (std::size_t i = 0; i < parallaxObjects.size(); ++i) {
        if (!text.empty()) text += ", ";
        text +=
            templateNames[i] + " at " + std::to_string(static_cast<int>(std::lround(parallaxObjects[i].nativePos.x)));
    }
    return text;
}

void TravelScreenParallaxScript::DestroyObjects() {
    for (ParallaxObject& object : parallaxObjects) {
        if (object.rect) engine::Object::Destroy(object.rect->gameObject());
    }
    parallaxObjects.clear();
    templateNames.clear();
}

}  // namespace tolvan
