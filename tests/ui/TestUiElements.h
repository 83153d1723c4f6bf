#pragma once

// UI element types for the window-manager and lazy-holder tests. Each records its steps as
// "<label>.<step>" into one journal, so a test can read the order in which the one-shot
// hook, the enable and disable steps and a holder's setup reached an element.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan::testing {

inline std::vector<std::string>& UiJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// What the journal holds, emptying it.
inline std::vector<std::string> TakeUiJournal() {
    std::vector<std::string> taken;
    taken.swap(UiJournal());
    return taken;
}

class RecordingUi : public BaseUi {
public:
    std::string label;
    void Note(const std::string& what) { UiJournal().push_back(label + "." + what); }

protected:
    void OnSubscribe() override { Note("OnSubscribe"); }
    void OnEnableUi() override { Note("OnEnableUi"); }
    void OnDisableUi() override { Note("OnDisableUi"); }
    void OnUnsubscribe() override { Note("OnUnsubscribe"); }
};

// A window and a menu: two unrelated element types.
class WindowUi : public RecordingUi {};
class MenuUi : public RecordingUi {};

// A component that is not a UI element.
class PlainWidget : public engine::Component {};

inline void RegisterTestUiTypes() {
    BaseUi::RegisterType();
    UiManager::RegisterType();
    engine::TypeRegistry::Register<RecordingUi>("Test.RecordingUi").Base<BaseUi>().Field("label", &RecordingUi::label);
    engine::TypeRegistry::Register<WindowUi>("Test.WindowUi").Base<RecordingUi>();
    engine::TypeRegistry::Register<MenuUi>("Test.MenuUi").Base<RecordingUi>();
    engine::TypeRegistry::Register<PlainWidget>("Test.PlainWidget").Base<engine::Component>();
}

}  // namespace tolvan::testing
