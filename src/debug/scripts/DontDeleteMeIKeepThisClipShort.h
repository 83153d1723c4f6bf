#pragma once

// A per-frame probe: an information entry each frame, which the client's own log handler
// drops, so it costs a log call and shows nothing on a device.

#include "engine/scene/Component.h"

namespace tolvan {

class DontDeleteMeIKeepThisClipShort : public engine::Component {
public:
    static void RegisterType();
    static constexpr const char* Line = "Zoing";

    void Start() override {}
    void Update() override;
};

}  // namespace tolvan
