#pragma once

// Everything navigation keeps between frames: the built data of each surface, the cuts of
// carving obstacles (applied to every surface, present and future) and the mesh version.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/navigation/internal/NavMeshData.h"

namespace tolvan::engine {

class NavWorld {
public:
    static NavWorld& Get();

    // Takes the data (with every current cut) and returns its id (never 0).
    int AddData(std::unique_ptr<NavMeshData> data);
    void RemoveData(int id);
    NavMeshData* FindData(int id) const;
    // In the order they were added.
    std::vector<NavMeshData*> datas() const;
    const std::map<int, std::unique_ptr<NavMeshData>>& dataMap() const { return datas_; }

    int NewCarveId() { return nextCarveId_++; }
    void SetCarve(int id, const CarveShape& shape);
    void RemoveCarve(int id);
    const CarveShape* FindCarve(int id) const;

    std::uint64_t version() const { return version_; }
    void Changed() { ++version_; }

    // The navigation step of the frame: obstacles update their cuts, the cuts are applied,
    // agents move.
    void Step(float deltaTime);
    // Applies queued cuts now.
    void ApplyCarves();

private:
    std::map<int, std::unique_ptr<NavMeshData>> datas_;
    std::map<int, CarveShape> carves_;
    int nextDataId_ = 1;
    int nextCarveId_ = 1;
    std::uint64_t version_ = 1;
};

}  // namespace tolvan::engine
