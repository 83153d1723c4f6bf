/*
 * Looks up the description behind an id and amount to supply text values and an icon.
 */
#include "world/desc/DescAmount.h"

#include <string>

#include "core/loca/StringPair.h"
#include "world/desc/IStaticData.h"

namespace tolvan {

void DescAmount::AddResolverData(std::vector<StringPair>& dynamicData, std::string_view suffix) const {
    IStaticData* data = IStaticData::Reach("DescAmount");
    if (data == nullptr) return;
    const auto desc = data->GetById(descId);
    // Checked before anything is added, so the name and the count appear together or not at all.
    if (!desc) return;
    // The suffix keeps several rewards apart in one list: "2" gives "rewardname2" and
    // "rewardcount2".
    dynamicData.emplace_back("rewardname" + std::string(suffix), desc->locaName, true);
    dynamicData.emplace_back("rewardcount" + std::string(suffix), std::to_string(amount), false);
}

engine::SpriteRef DescAmount::GetDescIcon(const DescAmount& descAmount) {
    IStaticData* data = IStaticData::Reach("DescAmount");
    if (data == nullptr) return nullptr;
    bool isDynamicallyGenerated = false;
    // The object returned by GetById lives until the end of the full expression, so the raw
    // pointer stays valid throughout GetIcon.
    return data->GetIcon(data->GetById(descAmount.descId).get(), isDynamicallyGenerated, 128, 128);
}

}  // namespace tolvan
