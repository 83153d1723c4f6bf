#pragma once

// Dresses a copied character for its portrait: the swapper among its parts puts the
// appearance on, and the animator leaves the bind pose.

#include "ui/kernel/ICopyDresser.h"

namespace tolvan {

class SwapperCopyDresser : public ICopyDresser {
public:
    void Dress(engine::GameObject& copy, const protocol::CharacterPartSelectionModule& selection) override;
};

}  // namespace tolvan
