#pragma once

// A diggable object in a zone: one of its state models shows, the one the server's state
// number names; a number outside the models shows none.

#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

class DiggableObjectView : public SpawnableObjectView {
public:
    using BaseView = SpawnableObjectView;
    static constexpr const char* ViewClassName = "DiggableObjectView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<DiggableObjectView>& registrar);

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnStateSync(const protocol::ObjectSpawnModule& state) override;

    void CreateStateModels();
    void ChangeObjectState(int newState);
    void SetStateActive(int stateIndex, bool active);
    // Handler of `DiggableObjectStateUpdateResponseModule`.
    void OnStateChange(int32_t objId, int8_t state);

    int CurrentStateIndex() const { return currentStateIndex; }
    const std::vector<engine::Handle<engine::GameObject>>& States() const { return states; }

private:
    bool IsValidIndex(int index) const { return index >= 0 && index < static_cast<int>(states.size()); }

    std::vector<engine::Handle<engine::GameObject>> states;
    int currentStateIndex = 0;
};

}  // namespace tolvan
