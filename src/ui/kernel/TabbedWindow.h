#pragma once

// A window with tabs of type T (a TolvanTabUi), each with a toggle in one toggle group. The
// tabs are set up on the first open; exactly one tab stays selected, a tab without content
// is skipped, and each later open re-selects the current tab one frame after opening.

#include <type_traits>
#include <vector>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanTabUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

template <typename T>
class TabbedWindow : public BaseWindow {
    static_assert(std::is_base_of_v<TolvanTabUi, T>, "the tabs of a tabbed window are TolvanTabUi");

public:
    engine::Handle<PopupHeader> header;
    engine::Handle<engine::ToggleGroup> toggleGroup;
    // In display order (set on the template).
    std::vector<engine::Handle<T>> tabs;

    // The first tab whose toggle is on, or null.
    T* ActiveTab() const {
        for (const engine::Handle<T>& entry : tabs) {
            T* tab = entry.Get();
            if (tab != nullptr && tab->Toggle && tab->Toggle->isOn()) return tab;
        }
        return nullptr;
    }

    void Open() override {
        const engine::Handle<TabbedWindow> self(this);
        BaseWindow::Open();
        if (!self) return;
        if (!isSetup) {
            Setup();
            return;
        }
        UpdateTabs();
        if (UiManager* ui = Game::UI().Get()) {
            ui->AddFrameDelayedAction(
                [self] {
                    if (TabbedWindow* window = self.Get()) window->PreselectTab(window->GetCurrentTabToggle());
                },
                1, true);
        }
    }

    // The tab to show on reopening; the one selected now unless a subclass chooses.
    virtual engine::Toggle* GetCurrentTabToggle() {
        T* active = ActiveTab();
        return active != nullptr ? active->Toggle.Get() : nullptr;
    }
    // The template marks the preselected tab by its toggle being on.
    virtual bool ShouldPreselectTab(T& tab) { return tab.Toggle && tab.Toggle->isOn(); }
    virtual void InitializeTab(T& tab) {
        if (engine::Toggle* toggle = tab.Toggle.Get()) {
            toggle->SetGroup(toggleGroup.Get());
            if (ShouldPreselectTab(tab)) toggle->SetIsOnWithoutNotify(true);
        }
        tab.Setup();
    }

    void PreselectTab(engine::Toggle* tabToSelect) {
        if (tabToSelect == nullptr) return;
        SetAllowSwitchOff(true);
        for (const engine::Handle<T>& entry : tabs) {
            if (T* tab = entry.Get(); tab != nullptr && tab->Toggle) tab->Toggle->SetIsOn(false);
        }
        tabToSelect->SetIsOn(true);
        SetAllowSwitchOff(false);
    }

    void UpdateTabs() {
        for (const engine::Handle<T>& entry : tabs) {
            if (T* tab = entry.Get()) tab->UpdateTabState();
        }
        if (T* active = ActiveTab(); active != nullptr && active->HasContent()) return;
        for (const engine::Handle<T>& entry : tabs) {
            T* tab = entry.Get();
            if (tab != nullptr && tab->HasContent()) {
                PreselectTab(tab->Toggle.Get());
                return;
            }
        }
        engine::Debug::LogError("TabbedWindow: Could not preselect any tab because they do not have any content");
    }

    bool IsSetup() const { return isSetup; }

protected:
    void OnCreate() override {
        BaseWindow::OnCreate();
        if (PopupHeader* own = header.Get(); own != nullptr && own->CloseButton) {
            own->CloseButton->AddListener([self = engine::Handle<TabbedWindow>(this)] {
                if (TabbedWindow* window = self.Get()) window->Close();
            });
        }
    }

private:
    void Setup() {
        SetAllowSwitchOff(true);
        for (const engine::Handle<T>& entry : tabs) {
            if (T* tab = entry.Get()) InitializeTab(*tab);
        }
        SetAllowSwitchOff(false);
        UpdateTabs();
        // The selected tab was turned on without notification; this shows its content.
        if (T* active = ActiveTab()) active->Toggle->onValueChanged.Invoke(true);
        isSetup = true;
    }

    void SetAllowSwitchOff(bool allow) {
        if (engine::ToggleGroup* group = toggleGroup.Get()) group->allowSwitchOff = allow;
    }

    bool isSetup = false;
};

}  // namespace tolvan
