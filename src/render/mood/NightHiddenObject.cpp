/*
 * Finds the object's AlphaControl once on waking, then raises its scripted alpha back to full in
 * each Update.
 */
#include "render/mood/NightHiddenObject.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/AlphaControl.h"

namespace tolvan {

void NightHiddenObject::RegisterType() {
    engine::TypeRegistry::Register<NightHiddenObject>("Tolvan.NightHiddenObject").Base<engine::Component>();
}

void NightHiddenObject::Awake() { alphaControl = gameObject()->GetComponent<AlphaControl>(); }

void NightHiddenObject::Update() {
    // Only values below 1 are written, and an object without an AlphaControl is left alone.
    if (AlphaControl* control = alphaControl.Get(); control != nullptr && control->AlphaScripted < 1.0f)
        control->AlphaScripted = 1.0f;
}

}  // namespace tolvan
