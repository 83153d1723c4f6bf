/*
 * Registers the interface colours as nested records: small groups of colours first, then the
 * record that holds the groups. Each group has a type name of its own, and its fields are
 * described by key and member pointer.
 */
#include "world/visual/UiColorDefinitions.h"

#include "world/visual/VisualRecordFields.h"

namespace tolvan {

// One call covers the whole tree, so the group structs need no registration method of their own.
void UiColorDefinitions::RegisterType() {
    // Runs once, on the first call; later calls find the static already set.
    static const bool registered = [] {
        VisualRecordFields<GenericColorDefinitions>("Tolvan.GenericColorDefinitions")
            .Value("CurrencyDefault", &GenericColorDefinitions::CurrencyDefault)
            .Value("CurrencySufficient", &GenericColorDefinitions::CurrencySufficient)
            .Value("CurrencyLacking", &GenericColorDefinitions::CurrencyLacking);
        // Shares its key with the tutorial group below, yet the two are separate types and can
        // hold different colours.
        VisualRecordFields<QuestTrackerUiColors>("Tolvan.QuestTrackerUiColors")
            .Value("TextBodyHighlighted", &QuestTrackerUiColors::TextBodyHighlighted);
        VisualRecordFields<ConfirmPurchaseUiColors>("Tolvan.ConfirmPurchaseUiColors")
            .Value("MissingCurrency", &ConfirmPurchaseUiColors::MissingCurrency)
            .Value("AffordableCurrency", &ConfirmPurchaseUiColors::AffordableCurrency);
        VisualRecordFields<ObjectiveUiColors>("Tolvan.ObjectiveUiColors")
            .Value("Completed", &ObjectiveUiColors::Completed)
            .Value("NotYetCompleted", &ObjectiveUiColors::NotYetCompleted);
        VisualRecordFields<TutorialUiColors>("Tolvan.TutorialUiColors")
            .Value("TextBodyHighlighted", &TutorialUiColors::TextBodyHighlighted);
        // The innermost level: three colours that the storage group uses again for each of its
        // elements.
        VisualRecordFields<StorageUiColorStates>("Tolvan.StorageUiColorStates")
            .Value("Default", &StorageUiColorStates::Default)
            .Value("Critical", &StorageUiColorStates::Critical)
            .Value("Full", &StorageUiColorStates::Full);
        // These fields are records, not colours. A critical bubble text, for example, is reached
        // through Storage, HudButtonBubbleText, Critical.
        VisualRecordFields<StorageUiColors>("Tolvan.StorageUiColors")
            .Value("MainUiProgressBarText", &StorageUiColors::MainUiProgressBarText)
            .Value("HudButtonBubbleText", &StorageUiColors::HudButtonBubbleText)
            .Value("HudButtonProgressBar", &StorageUiColors::HudButtonProgressBar);
        // The root ties the six groups together under the keys used in the data.
        VisualRecordFields<UiColorDefinitions>("Tolvan.UiColorDefinitions")
            .Value("Generic", &UiColorDefinitions::Generic)
            .Value("QuestTracker", &UiColorDefinitions::QuestTracker)
            .Value("ConfirmPurchase", &UiColorDefinitions::ConfirmPurchase)
            .Value("Objective", &UiColorDefinitions::Objective)
            .Value("Tutorial", &UiColorDefinitions::Tutorial)
            .Value("Storage", &UiColorDefinitions::Storage);
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
