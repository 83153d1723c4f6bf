#pragma once

// Where a scene-editing tool writes a camera's picture; the client only carries the fields.

#include <string>

#include "engine/scene/Component.h"

namespace tolvan {

class CameraCapture : public engine::Component {
public:
    static void RegisterType();

    std::string pngPath = "Assets/";
    std::string pngName = "capture.asset";
};

}  // namespace tolvan
