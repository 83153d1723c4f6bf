#pragma once

// A labelled icon of a design record (the level-up screen's unlocked entries derive from it).

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ObjDesc;

class ObjDescIconText : public engine::Component {
public:
    engine::Handle<TolvanText> iconLabel;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Animator> itemAnimator;

    // Registers "Tolvan.ObjDescIconText" (once).
    static void RegisterType();

    void Awake() override { OnCreate(); }
    // Label and the record's icon at the icon's preferred size in whole pixels.
    virtual void Setup(const ObjDesc* desc, const std::string& text);
    void SetIconSize(const ObjDesc* desc, int width, int height);
    void Dismiss();

protected:
    virtual void OnCreate();
};

}  // namespace tolvan
