/*
 * Drives one glow value per object and swaps its renderers between shared materials and their own
 * copies to show it. Awake fixes the renderers and remembers their shared materials. The tweened
 * and the immediate setters both record their target through Track and end in SetHighlighting,
 * which writes the value; an ease calls it for its steps. tweenId holds the running ease, 0 for
 * none, so that a newer request can cancel it. All controls share one static list, which
 * DehighlightAll walks.
 */
#include "render/highlight/HighlightingControl.h"

#include <algorithm>

#include "engine/animation/TweenManager.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "render/IInteractive.h"

namespace tolvan {

namespace {

// Created at first use and shared by all controls, so it does not depend on the order in which
// static objects are set up.
std::vector<engine::Handle<HighlightingControl>>& Tracked() {
    static std::vector<engine::Handle<HighlightingControl>> tracked;
    return tracked;
}

}  // namespace

void HighlightingControl::RegisterType() {
    engine::TypeRegistry::Register<HighlightingControl>("Tolvan.HighlightingControl").Base<engine::Component>();
}

int HighlightingControl::highlightProperty() {
    static const int id = engine::Shader::PropertyToID("_Highlighting");
    return id;
}

const std::vector<engine::Handle<HighlightingControl>>& HighlightingControl::highlightedObjects() {
    return Tracked();
}

// Fills highlightingRenderers and originalMaterials side by side: entry i of one belongs to entry
// i of the other, and SetHighlighting relies on that.
void HighlightingControl::Awake() {
    objView = GetComponent<IInteractive>();
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>()) {
        bool registered = false;
        for (const std::shared_ptr<engine::Material>& material : renderer->sharedMaterials()) {
            if (!material) continue;
            material->EnableKeyword(HighlightableKeyword);
            // A renderer is entered once even if several of its materials have the property. The
            // loop still goes on, because the remaining materials need the keyword too.
            if (!registered && material->HasProperty(highlightProperty())) {
                registered = true;
                highlightingRenderers.emplace_back(renderer);
                originalMaterials.push_back(renderer->sharedMaterials());
            }
        }
    }
}

// The static list outlives the component, so the entry has to be taken out here.
void HighlightingControl::OnDestroy() {
    auto& tracked = Tracked();
    const engine::Handle<HighlightingControl> self(this);
    tracked.erase(std::remove(tracked.begin(), tracked.end(), self), tracked.end());
}

// Goes by the target, not by the value shown: a control that is fading out has already left the
// list. One that is already listed keeps its place.
void HighlightingControl::Track(float targetValue) {
    auto& tracked = Tracked();
    const engine::Handle<HighlightingControl> self(this);
    const auto at = std::find(tracked.begin(), tracked.end(), self);
    if (targetValue < Threshold) {
        if (at != tracked.end()) tracked.erase(at);
    } else if (at == tracked.end()) {
        tracked.push_back(self);
    }
}

void HighlightingControl::SetHighlighting(float highlighting) {
    if (IInteractive* view = objView.Get()) view->OnHighlightingChanged(highlighting);
    currentHighlighting_ = highlighting;
    for (std::size_t i = 0; i < highlightingRenderers.size(); ++i) {
        engine::Renderer* renderer = highlightingRenderers[i].Get();
        // A renderer destroyed since Awake is passed over; its slot stays, so the indices still
        // match.
        if (renderer == nullptr) continue;
        if (highlighting > Threshold) {
            for (const std::shared_ptr<engine::Material>& copy : renderer->materials()) {
                if (copy) copy->SetFloat(highlightProperty(), highlighting);
            }
        } else {
            renderer->SetSharedMaterials(originalMaterials[i]);
        }
    }
}

// An ease starts from the value reached so far. If a fade-in is cut off at 0.08, the fade-out runs
// from 0.08 to 0, again over the full TweenDuration.
void HighlightingControl::SetHighlightingTweened(float targetValue) {
    Track(targetValue);
    // A component on its way out starts no ease that would outlive it.
    if (IsDestroyRequested()) return;
    // A newer target replaces a running ease, which would otherwise fight it to its end.
    if (tweenId != 0) engine::TweenManager::Cancel(tweenId);
    const engine::Ease ease = targetValue > Threshold ? engine::Ease::OutSine : engine::Ease::InSine;
    tweenId = engine::TweenManager::Value(this, currentHighlighting_, targetValue, TweenDuration,
                                          [this](float value) { SetHighlighting(value); })
                  .SetEase(ease)
                  .SetOnComplete([this] { tweenId = 0; })
                  .id();
}

// The running ease is cancelled first, as its next step would overwrite the value set here.
void HighlightingControl::SetHighlightingImmediately(float targetValue) {
    if (tweenId != 0) engine::TweenManager::Cancel(tweenId);
    tweenId = 0;
    Track(targetValue);
    SetHighlighting(targetValue);
}

void HighlightingControl::Dehighlight(bool tweened) {
    if (tweened) SetHighlightingTweened(0.0f);
    else SetHighlightingImmediately(0.0f);
}

void HighlightingControl::DehighlightAll(bool tweened) {
    // Works on a copy, because Dehighlight removes entries from the shared list through Track
    // while the loop runs.
    const std::vector<engine::Handle<HighlightingControl>> tracked = Tracked();
    for (auto it = tracked.rbegin(); it != tracked.rend(); ++it) {
        if (HighlightingControl* control = it->Get()) control->Dehighlight(tweened);
    }
}

}  // namespace tolvan
