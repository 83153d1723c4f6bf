/*
 * Picks a random item-collect sound and registers the sound fields by name, one reader for each
 * entry of the macro list.
 */
#include "services/audio/UiSounds.h"

#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/TypeBuilder.h"

namespace tolvan {

AudioEventPtr UiSounds::GetRandomGenericItemCollectSound() const {
    if (GenericItemCollectSounds.empty()) {
        engine::Debug::LogError("UiSounds: GenericItemCollectSounds is empty");
        return nullptr;
    }
    // The draw is used as an index unchecked, so the upper bound has to be exclusive: 4 sounds
    // give 0 to 3.
    const int index = engine::Random::Range(0, static_cast<int>(GenericItemCollectSounds.size()));
    return GenericItemCollectSounds[static_cast<std::size_t>(index)];
}

void UiSounds::RegisterType() {
    static const bool registered = [] {
        auto builder = engine::TypeRegistry::Register<UiSounds>("Tolvan.UiSounds");
// #Name makes the field's own name its key, so renaming a sound in the list also changes the key
// it is read by.
#define TOLVAN_UI_SOUND_READER(Name) builder.FieldWith(#Name, AudioEventField(&UiSounds::Name));
        TOLVAN_UI_SOUNDS(TOLVAN_UI_SOUND_READER)
#undef TOLVAN_UI_SOUND_READER
        builder.FieldWith("GenericItemCollectSounds", AudioEventListField(&UiSounds::GenericItemCollectSounds));
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
