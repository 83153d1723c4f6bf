/*
 * Shows a list of rewards in a popup and closes the login window along with itself. Setup empties
 * the list, clones the prototype entry for each reward whose desc is found, and hides the
 * prototype. The claim button leads to Claim, which only closes the two windows, and the popup
 * object is destroyed once its closing animation is over.
 */
#include "economy/ui/DailyLoginRewardPopupUi.h"

#include <memory>
#include <string>

#include "core/loca/LocalizableString.h"
#include "economy/ui/DailyLoginUi.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/desc/ExchangeableDesc.h"

namespace tolvan {

void DailyLoginRewardPopupUi::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        IconTextUi::RegisterType();
        engine::TypeRegistry::Register<DailyLoginRewardPopupUi>("Tolvan.DailyLoginRewardPopupUi")
            .Base<BasePopup>()
            .Field("claimButton", &DailyLoginRewardPopupUi::claimButton)
            .Field("list", &DailyLoginRewardPopupUi::list)
            .Field("rewardProtoype", &DailyLoginRewardPopupUi::rewardProtoype);
        return true;
    }();
    (void)registered;
}

void DailyLoginRewardPopupUi::OnCreate() {
    BasePopup::OnCreate();
    if (claimButton)
        claimButton->AddListener([self = engine::Handle<DailyLoginRewardPopupUi>(this)] {
            if (DailyLoginRewardPopupUi* popup = self.Get()) popup->Claim();
        });
}

void DailyLoginRewardPopupUi::Setup(const std::vector<DescAmount>& rewards, DailyLoginUi* window_) {
    window = engine::Handle<DailyLoginUi>(window_);
    engine::GameObject* prototype = rewardProtoype ? rewardProtoype->gameObject() : nullptr;
    if (list) {
        // Runs backwards because detaching a child shifts the ones after it. The prototype may
        // itself sit in the list and has to survive, as the new entries are cloned from it.
        for (int i = list->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = list->GetChild(i)->gameObject();
            if (child == prototype) continue;
            // Detached first, so the old entry is out of the list at once, whenever the
            // destruction itself takes place.
            child->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(child);
        }
    }
    if (prototype == nullptr || !list) {
        engine::Debug::LogError("DailyLoginRewardPopupUi: no entry template to show the rewards with");
        return;
    }
    DesignDB* designDb = GetDesignDb();
    for (const DescAmount& reward : rewards) {
        const std::shared_ptr<ObjDesc> desc = designDb != nullptr ? designDb->GetById(reward.descId) : nullptr;
        if (desc == nullptr) {
            engine::Debug::LogError("Tried to display reward with descId '" + std::to_string(reward.descId) +
                                    "', but this desc is NULL");
            continue;
        }
        engine::GameObject* made = engine::Object::Instantiate(prototype, list.Get());
        // The prototype may be inactive from an earlier Setup, so the clone is switched on
        // explicitly.
        made->SetActive(true);
        auto* entry = made->GetComponent<IconTextUi>();
        bool generated = false;
        entry->SetIcon(RecordExtensionMethods::GetIcon(desc.get(), generated, IconWidth, IconHeight));
        const bool exchangeable = dynamic_cast<const ExchangeableDesc*>(desc.get()) != nullptr;
        // An amount of 50 reads as "50" for an exchangeable reward; any other shows its localized
        // name instead, and its amount is not displayed.
        entry->SetText(exchangeable ? std::to_string(reward.amount) : LocalizableString::Get(desc->locaName));
    }
    prototype->SetActive(false);
}

void DailyLoginRewardPopupUi::Claim() {
    Close();
    // The window may have gone before the popup; the handle then gives null.
    if (DailyLoginUi* login = window.Get()) login->Close();
}

void DailyLoginRewardPopupUi::OnCloseAnimationFinished() {
    BasePopup::OnCloseAnimationFinished();
    engine::Object::Destroy(gameObject());
}

}  // namespace tolvan
