#pragma once

// The second batching component: at creation, copies of the mood-filtered children are
// merged per material and filter into new roots under "FilteredObjects", each root keeping
// its filter, and the originals' renderers are switched off.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class LevelMoodFilteredObject;

namespace engine {
class MeshRenderer;
class Renderer;
}  // namespace engine

class StaticBatchThisV2 : public engine::Component {
public:
    struct FilterGroup {
        explicit FilterGroup(engine::GameObject* root) : Root(root) {}
        void AddRenderer(engine::MeshRenderer* r) { MeshRenderers.emplace_back(r); }

        engine::Handle<engine::GameObject> Root;
        std::vector<engine::Handle<engine::MeshRenderer>> MeshRenderers;
    };

    static void RegisterType();

    bool MergeFilterGroups = true;

    static std::string GetConfigKey(const engine::Renderer* rend, const LevelMoodFilteredObject* lmfo);
    // The filter's object alone: only its transform and filter stay, its children too.
    static engine::GameObject* CreateRootFromFilteredObject(const LevelMoodFilteredObject& lmfo);

    void Awake() override;

private:
    void WarnAboutAnimators() const;
    static void Merge(FilterGroup& group);
};

}  // namespace tolvan
