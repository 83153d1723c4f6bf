/*
 * Shows a design record's icon with a label. Setup writes the label and hands the icon's preferred
 * size to SetIconSize, which fetches a sprite for that size; Dismiss fires the End trigger on the
 * animator that OnCreate found.
 */
#include "ui/widgets/ObjDescIconText.h"

#include "core/anim/AnimHashes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

void ObjDescIconText::RegisterType() {
    static const bool registered = [] {
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<ObjDescIconText>("Tolvan.ObjDescIconText")
            .Base<engine::Component>()
            .Field("iconLabel", &ObjDescIconText::iconLabel)
            .Field("icon", &ObjDescIconText::icon);
        return true;
    }();
    (void)registered;
}

// The animator is looked up on the component's own object; an override that neither calls this nor
// sets itemAnimator leaves Dismiss without effect.
void ObjDescIconText::OnCreate() { itemAnimator = GetComponent<engine::Animator>(); }

void ObjDescIconText::Setup(const ObjDesc* desc, const std::string& text) {
    if (iconLabel) iconLabel->SetText(text);
    if (!icon) return;
    // The casts cut fractions off: a preferred width of 64.9 asks for an icon 64 wide.
    SetIconSize(desc, static_cast<int>(icon->preferredWidth()), static_cast<int>(icon->preferredHeight()));
}

void ObjDescIconText::SetIconSize(const ObjDesc* desc, int width, int height) {
    if (!icon) return;
    bool isDynamicallyGenerated = false;
    icon->SetSprite(RecordExtensionMethods::GetIcon(desc, isDynamicallyGenerated, width, height));
}

void ObjDescIconText::Dismiss() {
    if (itemAnimator) itemAnimator->SetTrigger(AnimHashes::End);
}

}  // namespace tolvan
