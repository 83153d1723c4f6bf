/*
 * Makes the private-offer record and its trigger classes known to the type registry, each under a
 * full type name with its data fields bound to members. One helper covers the trigger kinds, since
 * each has a single value, and the record itself is registered after them.
 */
#include "economy/records/PrivateOfferDesc.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/TemplateAsset.h"

namespace tolvan {

namespace {

// `Kind` is deduced from the member pointer, so the value must be declared in the trigger class
// itself. Moved to a shared base, `&Derived::level` would have the base's type and the base would
// be registered under the kind's name.
template <typename Kind, typename Value>
void RegisterTrigger(const char* fullName, const char* field, Value Kind::*member) {
    // `Register<Kind>` depends on a template parameter, so `.template` is needed for `Base<...>`
    // to parse as a template call.
    engine::TypeRegistry::Register<Kind>(fullName).template Base<PrivateOfferTrigger>().Field(field, member);
}

}  // namespace

void PrivateOfferDesc::RegisterType() {
    // The initializer of a function-local static runs once, so repeated calls register nothing
    // twice.
    static const bool registered = [] {
        engine::TypeRegistry::Register<PrivateOfferTrigger>("Tolvan.PrivateOfferTrigger");
        RegisterTrigger("Tolvan.PrivateOfferTriggerMinPlayerLevel", "level", &PrivateOfferTriggerMinPlayerLevel::level);
        RegisterTrigger("Tolvan.PrivateOfferTriggerMaxPlayerLevel", "level", &PrivateOfferTriggerMaxPlayerLevel::level);
        RegisterTrigger("Tolvan.PrivateOfferTriggerMinSessions", "sessions", &PrivateOfferTriggerMinSessions::sessions);
        RegisterTrigger("Tolvan.PrivateOfferTriggerMaxSessions", "sessions", &PrivateOfferTriggerMaxSessions::sessions);
        // The data key is "level" here too, although the value counts days.
        RegisterTrigger("Tolvan.PrivateOfferTriggerDaysSinceRegistration", "level",
                        &PrivateOfferTriggerDaysSinceRegistration::level);
        RegisterTrigger("Tolvan.PrivateOfferTriggerBuy", "descId", &PrivateOfferTriggerBuy::descId);
        RegisterTrigger("Tolvan.PrivateOfferTriggerNotBuy", "descId", &PrivateOfferTriggerNotBuy::descId);
        RegisterTrigger("Tolvan.PrivateOfferTriggerExpired", "descId", &PrivateOfferTriggerExpired::descId);
        RegisterTrigger("Tolvan.PrivateOfferTriggerQuestCompleted", "questDescId",
                        &PrivateOfferTriggerQuestCompleted::questDescId);
        engine::TypeRegistry::Register<PrivateOfferDesc>("Tolvan.PrivateOfferDesc")
            .Base<ObjDesc>()
            .Field("used", &PrivateOfferDesc::used)
            .Field("productDescId", &PrivateOfferDesc::productDescId)
            .Field("timeLimit", &PrivateOfferDesc::timeLimit)
            .Field("triggers", &PrivateOfferDesc::triggers)
            .FieldWith("popup", [](PrivateOfferDesc& desc, const nlohmann::json& json, engine::ReadContext& context) {
                // The window template is read by `TemplateAsset` instead of being bound as a plain
                // member.
                TemplateAsset::ReadField(desc.popup, json, context);
            });
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
