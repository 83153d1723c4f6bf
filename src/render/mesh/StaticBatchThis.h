#pragma once

// The first batching component, still found on older scenery: at creation its plain
// static-able children go to the engine's static batching, and (when asked) its mood-filtered
// children are merged per material and filter into a copy of the first of each kind, through
// the mesh-combining library.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class LevelMoodFilteredObject;

namespace engine {
class Renderer;
}

class StaticBatchThis : public engine::Component {
public:
    // Receives the merged mesh of its secondary objects.
    struct FilterGroup {
        explicit FilterGroup(engine::GameObject* root) : Root(root) {}
        void AddMaskedOrFilteredObject(engine::GameObject* go) { SecondaryObjects.emplace_back(go); }

        engine::Handle<engine::GameObject> Root;
        std::vector<engine::Handle<engine::GameObject>> SecondaryObjects;
    };

    static void RegisterType();

    // Seconds of merging summed over every instance since start-up, logged once.
    static float totalTime;
    static bool printedResult;

    bool optimizeFilters = false;
    // In the order their keys were first met.
    std::vector<std::pair<std::string, FilterGroup>> filterGroups;

    static std::string GetConfigKey(const engine::Renderer* rend, const LevelMoodFilteredObject* lmfo);

    void Awake() override;
    void Start() override;
    // The authoring tools call it when the component is added or reset: nested batchers
    // would merge the same renderers twice, so the newcomer removes itself.
    void Reset();

private:
    FilterGroup& GroupFor(const std::string& key, engine::GameObject* first);
    void MergeGroup(FilterGroup& group);
};

}  // namespace tolvan
