#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/records/ObjectSpawnerData.h"
#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {

// A room of a house interior. The spawners are the server's; the client only carries them.
class RoomDesc : public SpawnableObjectDesc {
public:
    std::vector<ObjectSpawnerGroupData> spawners;
    std::vector<PersistentObjectSpawnerData> persistentSpawners;
    int32_t sourceDescId = 0;

    std::string ViewType() const override { return "Tolvan.RoomView"; }
};

}  // namespace tolvan
