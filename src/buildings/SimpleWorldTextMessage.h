#pragma once

// A short text that floats over a world object for as long as its animation plays: who
// fertilized a plot, why a locked object cannot be used. It follows the object while the
// camera moves, stays where it was when the object goes, and is gone at the end of its
// animation or with the scene. A message that comes too soon after the previous one is
// refused, so that repeated taps do not stack texts.

#include <cstdint>
#include <functional>
#include <string>

#include "core/events/EventBus.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "render/AnimationEventProxy.h"
#include "world/views/ObjView.h"

namespace tolvan {

class SimpleWorldTextMessage : public engine::Component {
public:
    // Server time of the last message created, shared by all of them.
    static inline std::int64_t lastItemSpawnedTime = 0;
    static std::int64_t& LastItemSpawnedTime() { return lastItemSpawnedTime; }

    engine::Handle<engine::Text> text;
    engine::Handle<const ObjView> target;
    engine::Handle<AnimationEventProxy> eventProxy;

    // Registers "Tolvan.SimpleWorldTextMessage" (once).
    static void RegisterType();

    // Null when the previous message is less than `antiSpamDuration` seconds old, or when
    // there is no template or window manager to create one in.
    static SimpleWorldTextMessage* CreateNewMessage(const ObjView* target, const std::string& message,
                                                    float antiSpamDuration);
    static SimpleWorldTextMessage* CreateNewMessage(const ObjView* target, const std::string& message,
                                                    std::function<void()> onAnimationFinished, float antiSpamDuration);

    void Setup(const ObjView* target, const std::string& message, std::function<void()> onAnimationFinished);

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void OnSceneRemoved();
    void DestroySelf();
};

}  // namespace tolvan
