/*
 * Looks up the description text anew on each call, so the record keeps only the key and no
 * translated text.
 */
#include "production/records/FarmBuffDesc.h"

#include "core/loca/LocalizableString.h"
#include "core/loca/StringPair.h"

namespace tolvan {

std::string FarmBuffDesc::Description() const {
    return LocalizableString::Get(locaDescription,
                                  ResolverData({StringPair("amount", std::to_string(magnitude) + "%", false)}));
}

}  // namespace tolvan
