#pragma once

// The records' lookups answered by the front end's databases and the client's icon
// resolver; nothing is found while there is no front end.

#include "world/desc/IStaticData.h"

namespace tolvan {

class FrontEndStaticData final : public IStaticData {
public:
    std::shared_ptr<ObjDesc> GetById(int32_t descId) override;
    int32_t GetItemsRecipeUnlockLevel(int32_t itemDescId) override;
    engine::SpriteRef GetIcon(const ObjDesc* desc, bool& isDynamicallyGenerated, int width, int height) override;
    ::tolvan::VisualDB* VisualDB() override;
};

}  // namespace tolvan
