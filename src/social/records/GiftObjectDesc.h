#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "world/desc/StaticObjDesc.h"

namespace tolvan {

// The gift a friend leaves on a farm.
class GiftObjectDesc : public StaticObjDesc {
public:
    // The looks a gift can take; the gift's id picks one, so every client shows a gift alike.
    std::vector<engine::Template> modelVariations;

    std::string ViewType() const override { return "Tolvan.GiftObjectView"; }
    // A copy of the variation at the gift's id modulo their number; none without variations
    // (or for a spawn that is no gift's), which leaves the record's own model.
    engine::GameObject* GetOverrideModel(const protocol::ObjectSpawnModule& spawn) const override;
};

}  // namespace tolvan
