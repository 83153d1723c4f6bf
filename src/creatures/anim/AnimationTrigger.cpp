/*
 * Splits the text it is given at a semicolon to find which animator gets which trigger. Without a
 * semicolon the search starts at this object, otherwise at the child named by the path. A text
 * with too many parts or an unknown child logs a warning and sets nothing, whereas a missing
 * animator is passed over silently.
 */
#include "creatures/anim/AnimationTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void AnimationTrigger::SetTrigger(const std::string& objectTriggerName) {
    const std::size_t split = objectTriggerName.find(';');
    if (split == std::string::npos) {
        if (auto* animator = gameObject()->GetComponentInChildren<engine::Animator>()) animator->SetTrigger(objectTriggerName);
        return;
    }
    // "body/head;Nod" splits into the path "body/head" and the trigger "Nod", with the semicolon
    // in neither.
    const std::string path = objectTriggerName.substr(0, split);
    const std::string trigger = objectTriggerName.substr(split + 1);
    // A third part would name nothing an animator has; the event is refused rather than guessed.
    if (trigger.find(';') != std::string::npos) {
        engine::Debug::LogWarning("AnimationTrigger: \"" + objectTriggerName + "\" has more than a path and a trigger");
        return;
    }
    engine::Transform* child = transform()->Find(path);
    if (child == nullptr) {
        engine::Debug::LogWarning("AnimationTrigger: no child \"" + path + "\" under " + gameObject()->name());
        return;
    }
    if (auto* animator = child->gameObject()->GetComponentInChildren<engine::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace tolvan
