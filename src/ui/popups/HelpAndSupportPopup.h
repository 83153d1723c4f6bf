#pragma once

// Builds a pre-filled support e-mail (category, language, device and player data) and hands
// it to the phone's mail app.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Dropdown.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/PopupHeader.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class HelpAndSupportPopup : public BasePopup {
public:
    engine::Handle<engine::Dropdown> languageDropdown;
    engine::Handle<engine::Dropdown> categoryDropdown;
    engine::Handle<TolvanButton> submitButton;
    engine::Handle<PopupHeader> header;

    // Language name and the support desk's address for it.
    std::vector<std::pair<std::string, std::string>> supportLanguageOptions{{"English", "support@quinor.example"}};
    std::vector<std::string> categoryOptions{"popup.support.category.feedback", "popup.support.category.issue",
                                             "popup.support.category.payment"};
    std::vector<std::string> languageList;
    std::vector<std::string> categoryList;

    // Registers "Tolvan.HelpAndSupportPopup" (once).
    static void RegisterType();

    void Open() override;
    void SubmitForm();
    // Escaped for an address, spaces as "%20".
    static std::string EscapeUrl(const std::string& url);
    // The address SubmitForm opens.
    std::string SupportMailAddress() const;

protected:
    void OnCreate() override;
};

}  // namespace tolvan
