#pragma once

// A running tutorial: the root component of a tutorial template. Its steps are the
// TutorialAddonElement components on the same object, in component order; the add-on
// activates them one after another, each as soon as the one before reports finished, and
// deactivates all of them at once when it ends. A server quest's add-on ends only when the
// server drops the quest; a context tutorial's add-on ends after its last step has finished.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class QuestDesc;
class TutorialAddonElement;

class TutorialAddon : public engine::Component {
public:
    static void RegisterType();

    void Awake() override;
    // The advance step: every frame, and directly by whoever makes a step finished so that
    // the next one starts in the same frame.
    void Update() override;
    void OnDestroy() override;

    bool ShouldActivateNextAddonElement() const;
    // Rewinds to an earlier activated step: that step, the current one and those between are
    // reset, newest first, and the target is activated again once the step before it is done.
    void ResetToPreviousAddonElement(TutorialAddonElement& resetToAddonElement);
    void DestroyTutorialAddon() { DestroyTutorialAddon(true); }
    // Ends the add-on once: deactivates every step; with the flag also unregisters it and
    // destroys its object.
    void DestroyTutorialAddon(bool destroyObject);
    void HandleTutorialQuestRemoved(const int32_t& questDescId);

    const std::shared_ptr<const QuestDesc>& GetQuestDesc() const { return questDesc; }
    void SetQuestDesc(std::shared_ptr<const QuestDesc> desc) { questDesc = std::move(desc); }
    bool WasActiveBeforeSceneSync() const { return wasActiveBeforeSceneSync; }

    const std::vector<engine::Handle<TutorialAddonElement>>& Elements() const { return tutorialAddonElements; }
    int LastActivatedAddonElementIndex() const { return lastActivatedAddonElementIndex; }

private:
    // A step without its own reset is logged and left as it is.
    void ResetOne(TutorialAddonElement& element);
    void DeactivateAll();
    void Unsubscribe();

    std::vector<engine::Handle<TutorialAddonElement>> tutorialAddonElements;
    int lastActivatedAddonElementIndex = -1;
    bool isDestroyed = false;
    bool subscribed = false;
    bool registered = false;
    // A step that finishes while being activated calls Update again: the running pass goes on.
    bool advancing = false;
    std::shared_ptr<const QuestDesc> questDesc;
    bool wasActiveBeforeSceneSync = false;
};

}  // namespace tolvan
