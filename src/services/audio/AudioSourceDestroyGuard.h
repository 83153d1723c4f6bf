#pragma once

// Sits on the object of every sound instance and tells the instance when the object is
// destroyed (a scene change, or the object a 3D sound was attached to going away).

#include <memory>

#include "engine/scene/Component.h"

namespace tolvan {

class AudioInstance;

class AudioSourceDestroyGuard : public engine::Component {
public:
    std::weak_ptr<AudioInstance> listener;

    void OnDestroy() override;

    static void RegisterType();
};

}  // namespace tolvan
