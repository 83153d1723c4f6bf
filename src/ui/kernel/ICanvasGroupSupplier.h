#pragma once

// An element that names the alpha group the head-up display's fades drive.

namespace tolvan::engine {
class CanvasGroup;
}

namespace tolvan {

class ICanvasGroupSupplier {
public:
    virtual ~ICanvasGroupSupplier() = default;
    virtual engine::CanvasGroup* GetCanvasGroup() = 0;
};

}  // namespace tolvan
