// The swapper's developer panel: a dropdown per slot key, its options the parts of that key
// and a last one that takes the worn part off. Only development templates set it up.

#include "avatars/SkinSwapper.h"

#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tolvan {

// With UI set, the dropdowns go straight into it and onFinish is not used. Otherwise a panel is
// made from uiPrefab the first time; while that panel lives, later calls only switch it on again
// and keep the first call's dropdowns and callback.
void SkinSwapper::CreateUI(std::function<void(const CharacterPartSelection&)> onFinish) {
    engine::Transform* parent = UI.Get();
    if (parent == nullptr) {
        if (engine::GameObject* panel = myUIObj.Get()) {
            panel->SetActive(true);
            return;
        }
        if (uiPrefab.empty()) return;
        engine::GameObject* panel = uiPrefab.Instantiate(transform());
        if (panel == nullptr) return;
        myUIObj = panel;
        if (engine::Button* done = panel->GetComponentInChildren<engine::Button>(); done != nullptr && onFinish) {
            // Holds a handle and not `this`, so a press after the swapper is gone does nothing.
            // The customization is read at the press, not when the panel is built.
            done->onClick.AddListener([self = engine::Handle<SkinSwapper>(this), onFinish = std::move(onFinish)] {
                if (const SkinSwapper* swapper = self.Get()) onFinish(swapper->GetCurrentCustomization());
            });
        }
        parent = panel->transform();
    }
    for (const auto& [key, parts] : partConfigs) AddDropdown(parent, key);
}

void SkinSwapper::AddDropdown(engine::Transform* parent, const std::string& key) {
    if (dropdownPrefab.empty()) return;
    engine::GameObject* copy = dropdownPrefab.Instantiate(parent);
    engine::Dropdown* dropdown = copy != nullptr ? copy->GetComponentInChildren<engine::Dropdown>(true) : nullptr;
    if (dropdown == nullptr) return;
    // The first text that is not the dropdown's caption becomes the label with the slot key; the
    // caption shows the chosen option and must stay free for it.
    for (engine::Text* text : copy->GetComponentsInChildren<engine::Text>(true)) {
        if (text == dropdown->captionText.Get()) continue;
        text->SetText(key);
        break;
    }
    // CreateUI calls this while it walks partConfigs, with a key taken from there, so the lookup
    // finds an entry and adds none during the walk.
    const std::vector<const PartConfig*>& parts = partConfigs[key];
    std::vector<std::string> options;
    // Starts at the index of the remove option, which is appended after the parts. With three
    // parts the indexes 0 to 2 are parts and 3 is the removal, shown when nothing of this key is
    // worn.
    int shown = static_cast<int>(parts.size());
    const auto worn = currentSelection.find(key);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        options.push_back(parts[i]->prefabName);
        if (worn != currentSelection.end() && worn->second.config == parts[i]) shown = static_cast<int>(i);
    }
    options.emplace_back(RemoveOption);
    dropdown->ClearOptions();
    dropdown->AddOptions(options);
    dropdown->SetValueWithoutNotify(shown);
    // Looks the parts up again by key at each change, so it needs no reference into this call. An
    // index past the parts means removal, and with nothing worn it does nothing.
    std::function<void(int)> chosen = [self = engine::Handle<SkinSwapper>(this), key](int index) {
        SkinSwapper* swapper = self.Get();
        if (swapper == nullptr) return;
        const std::vector<const PartConfig*>& choices = swapper->partConfigs[key];
        if (index >= 0 && index < static_cast<int>(choices.size())) return swapper->PickPart(*choices[index]);
        // Off, and nothing in its place: the panel shows the slot as it is.
        if (const auto on = swapper->currentSelection.find(key); on != swapper->currentSelection.end())
            swapper->RemovePart(*on->second.config);
    };
    dropdown->onValueChanged.AddListener(chosen);
    dropMap[key] = dropdown;
    // Moved only after AddListener has had it, since a moved-from function can no longer be relied
    // on.
    dropListeners[key] = std::move(chosen);
}

// A part can fill several slots, so the dropdown of each of its keys is brought in line. The value
// is set without notifying, because the listener would answer by picking the part once more.
void SkinSwapper::ShowInDropdowns(const PartConfig& config) {
    for (const std::string& key : config.parts) {
        const auto found = dropMap.find(key);
        engine::Dropdown* dropdown = found != dropMap.end() ? found->second.Get() : nullptr;
        if (dropdown == nullptr) continue;
        const std::vector<const PartConfig*>& parts = partConfigs[key];
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i] == &config) dropdown->SetValueWithoutNotify(static_cast<int>(i));
    }
}

}  // namespace tolvan
