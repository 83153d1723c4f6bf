#include "core/loca/LocalizableString.h"

#include "core/loca/GlobalResolverData.h"
#include "core/util/ExtensionMethods.h"
#include "engine/app/Log.h"

namespace tolvan {

LocalizableString::LocalizableString(std::string textKey) : text(std::string(), std::move(textKey)) {}

LocalizableString::LocalizableString(std::string textKey, std::vector<StringPair> pairs)
    : LocalizableString(std::move(textKey)) {
    if (!pairs.empty()) {
        data = std::make_shared<ResolverData>(std::move(pairs));
    }
}

void LocalizableString::BuildFromArguments(std::vector<ArgText> texts, bool shouldLocalize) {
    if (texts.size() % 2 != 0) {
        std::vector<std::string> shown;
        shown.reserve(texts.size());
        for (const ArgText& arg : texts) shown.push_back(arg.text);
        engine::Debug::LogError("Arguments always need a multiple of 2 entries. Key: '" + text.Value +
                                "', Args: " + ExtensionMethods::AsString(shown));
    }
    std::vector<StringPair> pairs;
    for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
        if (texts[i + 1].outside) {
            pairs.push_back(StringPair::Outside(std::move(texts[i].text), std::move(texts[i + 1].text)));
        } else {
            pairs.emplace_back(std::move(texts[i].text), std::move(texts[i + 1].text), shouldLocalize);
        }
    }
    data = std::make_shared<ResolverData>(std::move(pairs));
}

std::string LocalizableString::ToString() const { return text.Resolve(data.get()); }

std::string LocalizableString::Get(std::string_view textKey) {
    const ResolvableString resolvable{std::string(), std::string(textKey)};
    return resolvable.Resolve(&GlobalResolverData::GlobalData());
}

std::string LocalizableString::Get(std::string_view textKey, std::optional<engine::Color> color) {
    ResolvableString resolvable{std::string(), std::string(textKey)};
    resolvable.SetDynamicDataColoring(color);
    return resolvable.Resolve(&GlobalResolverData::GlobalData());
}

std::string LocalizableString::Get(std::string_view textKey, const ResolverData& extra) {
    ResolverData& global = GlobalResolverData::GlobalData();
    global.Attach(extra);
    std::string result;
    try {
        result = Get(textKey);
    } catch (...) {
        global.ClearAttachments();
        throw;
    }
    global.ClearAttachments();
    return result;
}

}  // namespace tolvan
