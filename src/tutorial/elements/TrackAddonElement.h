#pragma once

// A tutorial step that reports reaching it to analytics as a first-time-experience step.

#include <string>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class TrackAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    // Rewound over, the step reports again when it is reached again.
    void Reset() override { ResetInternal(); }

    std::string trackingName;
    bool useQuestNameAsPrefix = true;
};

}  // namespace tolvan
