#include "world/desc/DescAmount.h"

#include <string>

#include "core/loca/StringPair.h"
#include "world/views/FrontEnd.h"
#include "world/design/RecordExtensionMethods.h"

namespace tolvan {

void DescAmount::AddResolverData(std::vector<StringPair>& dynamicData, std::string_view suffix) const {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return;
    const auto desc = frontEnd->DesignDB().GetById(descId);
    if (!desc) return;
    dynamicData.emplace_back("rewardname" + std::string(suffix), desc->locaName, true);
    dynamicData.emplace_back("rewardcount" + std::string(suffix), std::to_string(amount), false);
}

engine::SpriteRef DescAmount::GetDescIcon(const DescAmount& descAmount) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr) return nullptr;
    bool isDynamicallyGenerated = false;
    return RecordExtensionMethods::GetIcon(frontEnd->DesignDB().GetById(descAmount.descId).get(),
                                           isDynamicallyGenerated, 128, 128);
}

}  // namespace tolvan
