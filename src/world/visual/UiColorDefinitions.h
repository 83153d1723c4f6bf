/*
 * Plain value structs nested up to three levels deep, from the root through a group to a colour
 * set. Members are held by value, so each struct must be defined before the one that contains it.
 */
#pragma once

// The shared colours of the user interface, grouped by where they are used.

#include "engine/math/Math.h"

namespace tolvan {

struct GenericColorDefinitions {
    engine::Color CurrencyDefault;
    engine::Color CurrencySufficient;
    engine::Color CurrencyLacking;
};

struct QuestTrackerUiColors {
    engine::Color TextBodyHighlighted;
};

struct ConfirmPurchaseUiColors {
    engine::Color MissingCurrency;
    engine::Color AffordableCurrency;
};

struct ObjectiveUiColors {
    engine::Color Completed;
    engine::Color NotYetCompleted;
};

struct TutorialUiColors {
    engine::Color TextBodyHighlighted;
};

// One set of colours for a single storage element, one colour per state.
struct StorageUiColorStates {
    engine::Color Default;
    engine::Color Critical;
    engine::Color Full;
};

// Three independent sets, so the same state can look different on each element.
struct StorageUiColors {
    StorageUiColorStates MainUiProgressBarText;
    StorageUiColorStates HudButtonBubbleText;
    StorageUiColorStates HudButtonProgressBar;
};

// A new group needs a member here and its own record in RegisterType.
class UiColorDefinitions {
public:
    GenericColorDefinitions Generic;
    QuestTrackerUiColors QuestTracker;
    ConfirmPurchaseUiColors ConfirmPurchase;
    ObjectiveUiColors Objective;
    TutorialUiColors Tutorial;
    StorageUiColors Storage;

    static void RegisterType();
};

}  // namespace tolvan
