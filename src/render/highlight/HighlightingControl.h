#pragma once

// The glow of one world object: raises "_Highlighting" on the object's own materials, eased
// in and out. While the value is at or below the threshold the renderers draw their shared
// materials again, so an idle object never keeps copies. The renderers that can glow (those
// with a material that has the property) and their shared materials are fixed when the
// component wakes; every material it finds is marked highlightable, which is the shader's
// switch for the effect and so also reaches other objects sharing that material.

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class IInteractive;

class HighlightingControl : public engine::Component {
public:
    static void RegisterType();

    static constexpr const char* HighlightableKeyword = "TV_HIGHLIGHTABLE";
    static constexpr float HighlightedValue = 0.15f;
    // At or below this a value counts as off.
    static constexpr float Threshold = 0.01f;
    static constexpr float TweenDuration = 0.1f;

    static int highlightProperty();
    // The components whose last target was at least the threshold, in order of entry.
    static const std::vector<engine::Handle<HighlightingControl>>& highlightedObjects();

    void FadeInHighlighting() { SetHighlightingTweened(HighlightedValue); }
    void Dehighlight(bool tweened);
    void SetHighlightingTweened(float targetValue);
    void SetHighlightingImmediately(float targetValue);
    void SetHighlighting(float highlighting);
    float currentHighlighting() const { return currentHighlighting_; }
    // From the last entered to the first.
    static void DehighlightAll(bool tweened);

    std::size_t highlightingRendererCount() const { return highlightingRenderers.size(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void Track(float targetValue);

    std::vector<engine::Handle<engine::Renderer>> highlightingRenderers;
    std::vector<std::vector<std::shared_ptr<engine::Material>>> originalMaterials;
    engine::Handle<IInteractive> objView;
    float currentHighlighting_ = 0.0f;
    int tweenId = 0;
};

}  // namespace tolvan
