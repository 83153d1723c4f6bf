/*
 * Wires the collect button of two gift windows to one shared handler in their common base, while
 * each window registers its own type and icon.
 */
#include "tutorial/ui/TutorialGiftingUi.h"

#include "engine/scene/TypeBuilder.h"

namespace tolvan {

void TutorialGiftingUi::OnCreate() {
    BaseWindow::OnCreate();
    if (TolvanButton* button = collectButton.Get()) button->AddListener(Delegate<>(this, &TutorialGiftingUi::OnCollect));
}

void TutorialWorldMapGiftingUi::RegisterType() {
    engine::TypeRegistry::Register<TutorialWorldMapGiftingUi>("Tolvan.TutorialWorldMapGiftingUi")
        .Base<BaseWindow>()
        .Field("collectButton",
               static_cast<engine::Handle<TolvanButton> TutorialWorldMapGiftingUi::*>(&TutorialGiftingUi::collectButton))
        .FieldWith("worldMapIcon", engine::SpriteFieldReader(&TutorialWorldMapGiftingUi::worldMapIcon));
}

void TutorialQuestLogGiftingUi::RegisterType() {
    engine::TypeRegistry::Register<TutorialQuestLogGiftingUi>("Tolvan.TutorialQuestLogGiftingUi")
        .Base<BaseWindow>()
        .Field("collectButton",
               static_cast<engine::Handle<TolvanButton> TutorialQuestLogGiftingUi::*>(&TutorialGiftingUi::collectButton))
        .FieldWith("questLogIcon", engine::SpriteFieldReader(&TutorialQuestLogGiftingUi::questLogIcon));
}

}  // namespace tolvan
