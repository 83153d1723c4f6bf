/*
 * Fills a recipe book with one item per dish it can show, sorted by localised name. Setup turns
 * desc ids into dishes through KnownDishes, which looks them up in the design database and logs
 * and drops those it cannot find, then replaces the items of the previous rebuild. The items list
 * holds handles to what the last rebuild made, so the next one can destroy it. The fixed texts and
 * the close button are set up in OnCreate.
 */
#include "minigames/ui/ComboBook.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/DescListDesc.h"
#include "services/audio/AudioEvent.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ComboDesc.h"

namespace tolvan {

namespace {

// Pairs a dish with its localised name, so the sort does not look the text up again at each
// comparison.
struct Entry {
    std::shared_ptr<const ComboDesc> dish;
    std::string name;
};

// Names in reading order: letters alike whatever their case, then the exact bytes.
bool ReadsBefore(const std::string& a, const std::string& b) {
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the casts to unsigned char.
    const auto folded = [](unsigned char c) { return std::tolower(c); };
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return folded(static_cast<unsigned char>(x)) < folded(static_cast<unsigned char>(y));
    });
    const bool more = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) {
        return folded(static_cast<unsigned char>(x)) < folded(static_cast<unsigned char>(y));
    });
    // The byte order decides only when neither name comes first with case ignored. "apple" and
    // "Apple" tie that way, and "Apple" then goes first because 'A' is 65 and 'a' is 97.
    return less || (!more && a < b);
}

std::vector<Entry> KnownDishes(std::span<const int32_t> knownComboDescIds) {
    std::vector<Entry> entries;
    // Without a front end this stays null, and each positive id is then logged and skipped like an
    // unknown one.
    DesignDB* designs = FrontEnd::IsInstantiated() ? &FrontEnd::Instance()->DesignDB() : nullptr;
    for (const int32_t id : knownComboDescIds) {
        if (id <= 0) {
            engine::Debug::LogError("ComboBook: Could not display recipe because it is not a valid desc id: " +
                                    std::to_string(id));
            continue;
        }
        const auto dish = designs != nullptr ? designs->GetById<ComboDesc>(id) : nullptr;
        if (dish == nullptr) {
            engine::Debug::LogError("ComboBook: Could not display recipe because the desc is null. Id: " +
                                    std::to_string(id));
            continue;
        }
        entries.push_back({dish, LocalizableString::Get(dish->locaName)});
    }
    // Being stable, the sort leaves dishes with identical names in the order their ids came in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return ReadsBefore(a.name, b.name); });
    return entries;
}

}  // namespace

void ComboBook::RegisterType() {
    static const bool registered = [] {
        BaseUiElement::RegisterType();
        ComboBookItem::RegisterType();
        engine::TypeRegistry::Register<ComboBook>("Tolvan.ComboBook")
            .Base<BaseUiElement>()
            .Field("popupHeader", &ComboBook::popupHeader)
            .Field("discoveredCombos", &ComboBook::discoveredCombos)
            .FieldWith("comboItemPrefab",
                       [](ComboBook& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           // The field holds a whole template tree and not a handle, so it needs
                           // its own reader. Setup creates the items from it.
                           ReadTemplateTree(owner.comboItemPrefab, json, context);
                       })
            .Field("itemsParent", &ComboBook::itemsParent)
            .Field("bookEmptyText", &ComboBook::bookEmptyText);
        return true;
    }();
    (void)registered;
}

void ComboBook::OnCreate() {
    BaseUiElement::OnCreate();
    if (TolvanText* empty = bookEmptyText.Get()) empty->SetLocalizedText(LocaEmptyKey);
    PopupHeader* header = popupHeader.Get();
    if (header == nullptr) return;
    if (header->HeaderText) header->HeaderText->SetLocalizedText(LocaHeaderKey);
    if (header->CloseButton)
        header->CloseButton->AddListener([self = engine::Handle<ComboBook>(this)] {
            if (ComboBook* book = self.Get()) book->Close();
        });
}

void ComboBook::Setup(std::span<const int32_t> knownComboDescIds, int32_t validComboDescListDescId) {
    const int known = static_cast<int>(knownComboDescIds.size());
    // The count alone decides whether the book is rebuilt: going from 5 ids to 6 rebuilds it,
    // while a further call with 6 returns here and leaves texts and items as they are.
    if (known == currentKnownCombosAmount) {
        engine::Debug::LogWarning(
            "ComboMinigames ComboBook - Setup was ignored because the size of the known combos array did not change");
        return;
    }
    currentKnownCombosAmount = known;
    if (TolvanText* empty = bookEmptyText.Get()) empty->gameObject()->SetActive(known == 0);
    const auto list = FrontEnd::IsInstantiated()
                          ? FrontEnd::Instance()->DesignDB().GetById<DescListDesc>(validComboDescListDescId)
                          : nullptr;
    const int total = list != nullptr ? static_cast<int>(list->descIds.size()) : 0;
    if (TolvanText* shown = discoveredCombos.Get())
        shown->SetText(LocalizableString(LocaDiscoveriesKey, false, LocaDiscoveriesAmountKey, known,
                                         LocaDiscoveriesTotalAmountKey, total)
                           .ToString());
    // Destroying goes before the clear, because the handles are the book's way to find its old
    // items. One whose item is already gone is passed over.
    for (const auto& made : items)
        if (ComboBookItem* item = made.Get()) engine::Object::Destroy(item->gameObject());
    items.clear();
    // Without an itemsParent the items go directly under the book itself.
    engine::Transform* parent = itemsParent ? itemsParent.Get() : transform();
    UiManager* ui = Game::UI().Get();
    for (const Entry& entry : KnownDishes(knownComboDescIds)) {
        ComboBookItem* item = ui != nullptr && !comboItemPrefab.empty() ? ui->CreateChild<ComboBookItem>(comboItemPrefab, parent)
                                                                         : nullptr;
        // Without the entry's template a bare entry keeps the dish.
        if (item == nullptr)
            item = engine::GameObject::Create("ComboBookItem", parent)->AddComponent<ComboBookItem>();
        item->Setup(*entry.dish);
        items.emplace_back(item);
    }
}

}  // namespace tolvan
