#pragma once

// Opens the link under a tap on the rich text of its object (ExternalLink decides which
// addresses may open).

#include "engine/scene/Component.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace tolvan {

class TextMeshLinkHandler : public engine::Component, public engine::IPointerClickHandler {
public:
    static void RegisterType();

    void OnPointerClick(engine::PointerEventData& data) override;
};

}  // namespace tolvan
