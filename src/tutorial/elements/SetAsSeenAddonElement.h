#pragma once

// A tutorial step that marks design records as seen (or sets their progression value), and
// can give them their old values back when the tutorial ends.

#include <cstdint>
#include <vector>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class SetAsSeenAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    std::vector<int32_t> descIds;
    bool restoreOnDeactivate = false;
    // -1: mark as seen, which raises only an unseen record.
    int32_t overrideSetValue = -1;

private:
    std::vector<int32_t> originalDescIdStates;
};

}  // namespace tolvan
