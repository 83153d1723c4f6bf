#pragma once

// The record of the scene the client's travel loaded last.

#include "services/audio/ICurrentSceneRecord.h"

namespace tolvan {

class TravelSceneRecord final : public ICurrentSceneRecord {
public:
    std::shared_ptr<const SceneDesc> CurrentSceneDesc() const override;
};

}  // namespace tolvan
