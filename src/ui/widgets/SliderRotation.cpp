/*
 * Turns a model to match a slider on the same object: Awake subscribes to the slider's changes and
 * OnDestroy takes that subscription back.
 */
#include "ui/widgets/SliderRotation.h"

#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Slider.h"

namespace tolvan {

void SliderRotation::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<SliderRotation>("Tolvan.SliderRotation")
            .Base<engine::Component>()
            .Field("rotatingObject", &SliderRotation::rotatingObject);
        return true;
    }();
    (void)registered;
}

void SliderRotation::Awake() {
    auto* slider = GetComponent<engine::Slider>();
    if (!slider) return;
    listener_ = slider->onValueChanged.AddListener([this](float value) {
        // The value is a fraction of a full turn, so 0.25 gives 90 degrees; x and z are set to 0,
        // so a tilt of the model is lost.
        if (engine::GameObject* model = rotatingObject.Get())
            model->transform()->SetRotation(engine::Quaternion::Euler(0, value * 360.0f, 0));
    });
}

void SliderRotation::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    if (auto* slider = GetComponent<engine::Slider>(); slider && listener_ >= 0)
        slider->onValueChanged.RemoveListener(listener_);
}

}  // namespace tolvan
