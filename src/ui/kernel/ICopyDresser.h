#pragma once

// Puts an appearance on a copied character before its portrait is taken, so a portrait
// cached under an appearance shows that appearance. The avatars feature dresses; without
// one installed (tests of the icon family alone) copies are photographed as they are.

#include "core/Port.h"

namespace tolvan {

namespace engine {
class GameObject;
}
namespace protocol {
class CharacterPartSelectionModule;
}

class ICopyDresser : public Port<ICopyDresser> {
public:
    static constexpr const char* PortName = "ICopyDresser";
    virtual ~ICopyDresser() = default;
    virtual void Dress(engine::GameObject& copy, const protocol::CharacterPartSelectionModule& selection) = 0;
};

}  // namespace tolvan
