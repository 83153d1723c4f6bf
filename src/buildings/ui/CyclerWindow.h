/*
 * Keeps two lists: the elements as they were added, and the filtered, sorted copy that the index
 * and the arrows work on. OnElementsUpdate rebuilds the copy through FilterAndSort and Setup finds
 * the index in it, while each step of the arrows ends in the subclass's DisplayWindow. The arrows
 * react only after the subclass has called ConnectCycleButtons.
 */
#pragma once

// A window that shows one element at a time and cycles through a filtered, sorted list of
// them with next and previous buttons (which show only when there is more than one).

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

template <class T>
class CyclerWindow : public BaseWindow {
public:
    std::vector<T> cycleElements;
    std::vector<T> FilteredAndSortedElements;
    engine::Handle<TolvanButton> nextBuildingButton;
    engine::Handle<TolvanButton> previousBuildingButton;
    int currentViewIndex = -1;

    const std::vector<T>& CycleElements() const { return cycleElements; }

    // Duplicates are kept, so an element added twice takes two places. A hidden window skips the
    // rebuild, since Setup does it anyway.
    void AddElement(const T& element) {
        cycleElements.push_back(element);
        if (IsShown) OnElementsUpdate();
    }
    void RemoveElement(const T& element) {
        std::erase(cycleElements, element);
        if (IsShown) OnElementsUpdate();
    }

    void Setup(const T& element) {
        OnElementsUpdate();
        const auto found = std::find(FilteredAndSortedElements.begin(), FilteredAndSortedElements.end(), element);
        currentViewIndex = found == FilteredAndSortedElements.end()
                               ? -1
                               : static_cast<int>(found - FilteredAndSortedElements.begin());
        // The element is displayed even when the filter left it out; the index is then -1 and the
        // next button goes to the first entry.
        DisplayWindow(element);
    }

    void OnElementsUpdate() {
        FilterAndSort();
        const bool several = FilteredAndSortedElements.size() > 1;
        if (nextBuildingButton) nextBuildingButton->gameObject()->SetActive(several);
        if (previousBuildingButton) previousBuildingButton->gameObject()->SetActive(several);
    }

    void NextBuilding() {
        if (FilteredAndSortedElements.empty()) return;
        const int last = static_cast<int>(FilteredAndSortedElements.size()) - 1;
        currentViewIndex = currentViewIndex >= last ? 0 : currentViewIndex + 1;
        DisplayWindow(FilteredAndSortedElements[static_cast<std::size_t>(currentViewIndex)]);
    }
    void PreviousBuilding() {
        if (FilteredAndSortedElements.empty()) return;
        const int last = static_cast<int>(FilteredAndSortedElements.size()) - 1;
        // The minimum pulls in an index left from a longer list: with index 5 and three elements,
        // last is 2 and min(4, 2) shows the third.
        currentViewIndex = currentViewIndex <= 0 ? last : std::min(currentViewIndex - 1, last);
        DisplayWindow(FilteredAndSortedElements[static_cast<std::size_t>(currentViewIndex)]);
    }

protected:
    virtual void DisplayWindow(const T& element) = 0;
    // Without an override, everything is shown in the order it was added.
    virtual void FilterAndSort() { FilteredAndSortedElements = cycleElements; }

    // The buttons cycle; the subclass calls this from its creation step.
    void ConnectCycleButtons() {
        // The listeners hold a handle instead of this, so a click after the window is destroyed
        // does nothing.
        const engine::Handle<CyclerWindow> self(this);
        if (nextBuildingButton)
            nextBuildingButton->AddListener([self] {
                if (CyclerWindow* window = self.Get()) window->NextBuilding();
            });
        if (previousBuildingButton)
            previousBuildingButton->AddListener([self] {
                if (CyclerWindow* window = self.Get()) window->PreviousBuilding();
            });
    }
};

}  // namespace tolvan
