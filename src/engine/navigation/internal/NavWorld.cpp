/*
 * Keeps the surfaces and the cuts in step: a cut is remembered here and queued on each surface,
 * and a later surface gets the remembered ones on arrival. Queued cuts reach the meshes through
 * Apply, and the version rises when some mesh changed.
 */
#include "engine/navigation/internal/NavWorld.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"

namespace tolvan::engine {

NavWorld& NavWorld::Get() {
    static NavWorld world;
    return world;
}

int NavWorld::AddData(std::unique_ptr<NavMeshData> data) {
    const int id = nextDataId_++;
    for (const auto& [carveId, shape] : carves_) data->SetCarve(carveId, shape);
    // The result can be ignored, since adding the surface raises the version anyway.
    data->Apply();
    datas_[id] = std::move(data);
    Changed();
    return id;
}

void NavWorld::RemoveData(int id) {
    if (datas_.erase(id) > 0) Changed();
}

NavMeshData* NavWorld::FindData(int id) const {
    auto it = datas_.find(id);
    return it == datas_.end() ? nullptr : it->second.get();
}

std::vector<NavMeshData*> NavWorld::datas() const {
    std::vector<NavMeshData*> result;
    result.reserve(datas_.size());
    for (const auto& [id, data] : datas_) result.push_back(data.get());
    return result;
}

void NavWorld::SetCarve(int id, const CarveShape& shape) {
    carves_[id] = shape;
    for (const auto& [dataId, data] : datas_) data->SetCarve(id, shape);
}

void NavWorld::RemoveCarve(int id) {
    if (carves_.erase(id) == 0) return;
    for (const auto& [dataId, data] : datas_) data->RemoveCarve(id);
}

const CarveShape* NavWorld::FindCarve(int id) const {
    auto it = carves_.find(id);
    return it == carves_.end() ? nullptr : &it->second;
}

void NavWorld::ApplyCarves() {
    bool changed = false;
    // Apply stands left of the || so that it runs for each surface, even after one has already
    // changed.
    for (const auto& [id, data] : datas_) changed = data->Apply() || changed;
    if (changed) Changed();
}

void NavWorld::Step(float deltaTime) {
    // Obstacles go first so that agents move over meshes that already hold this frame's cuts.
    NavMeshObstacle::UpdateAll(deltaTime);
    ApplyCarves();
    NavMeshAgent::UpdateAll(deltaTime);
}

}  // namespace tolvan::engine
