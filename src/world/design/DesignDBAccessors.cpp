// The typed accessors of the well-known descs: each is GetById<T> of its id.

#include "avatars/records/FarmerDesc.h"
#include "economy/records/DailyLoginDesc.h"
#include "economy/records/EnergyDesc.h"
#include "economy/records/ExperienceDesc.h"
#include "npc/records/CompanionDesc.h"
#include "social/records/GiftObjectDesc.h"
#include "world/records/CharacterCreationDesc.h"
#include "world/design/DesignDB.h"
#include "world/records/FakeFriendConfigDesc.h"
#include "world/records/FeatureUnlockDesc.h"
#include "world/records/GiftingConfigDesc.h"
#include "world/records/SkipTimersDesc.h"
#include "world/records/SocialConfigDescs.h"
#include "world/records/UnlockDesc.h"

namespace tolvan {

// Writes one DesignDB member per use: GetById<Class> fetches the record under the constant's id
// and casts it, so the result is null when the id is not found or its record is not a Class. Where
// accessor and class share a name, Class has to be spelled ::tolvan::Name, because inside a member
// function the bare name finds the accessor instead of the class. The cast also needs the complete
// class, hence the record headers above.
#define TOLVAN_WELL_KNOWN_DESC(Accessor, Class, Field) \
    std::shared_ptr<Class> DesignDB::Accessor() { return GetById<Class>(constants.Field); }

// PlayerExpDesc() asks for id 90001 and casts the record to ExperienceDesc. The friend and
// reputation accessors use the same class, as the nine skip timer accessors share SkipTimersDesc,
// so the cast cannot catch a mixed-up Field there: the code would compile and return the wrong
// record. An accessor declared in the header needs its line here, or its callers fail to link.
TOLVAN_WELL_KNOWN_DESC(PlayerExpDesc, ExperienceDesc, experiencePlayerDescId)
TOLVAN_WELL_KNOWN_DESC(FriendExpDesc, ExperienceDesc, experienceFriendDescId)
TOLVAN_WELL_KNOWN_DESC(ReputationExpDesc, ExperienceDesc, experienceReputationDescId)
TOLVAN_WELL_KNOWN_DESC(UnlockDesc, ::tolvan::UnlockDesc, unlocksDescId)
TOLVAN_WELL_KNOWN_DESC(FeatureUnlockDesc, ::tolvan::FeatureUnlockDesc, featureUnlockDescId)
TOLVAN_WELL_KNOWN_DESC(InitialCompanionDesc, CompanionDesc, initialCompanionDescId)
TOLVAN_WELL_KNOWN_DESC(FarmerDesc, ::tolvan::FarmerDesc, playerDescId)
TOLVAN_WELL_KNOWN_DESC(FriendlistDesc, ::tolvan::FriendlistDesc, friendlistDescId)
TOLVAN_WELL_KNOWN_DESC(FriendReferralDesc, ::tolvan::FriendReferralDesc, friendReferralDescId)
TOLVAN_WELL_KNOWN_DESC(SkipTimersGenericDesc, SkipTimersDesc, skipTimersGenericDescId)
TOLVAN_WELL_KNOWN_DESC(SkipTimersCropsDesc, SkipTimersDesc, skipTimersCropsDescId)
TOLVAN_WELL_KNOWN_DESC(SkipTimersProductionDesc, SkipTimersDesc, skipTimersProductionDescId)
TOLVAN_WELL_KNOWN_DESC(SkipTimersBuildingDesc, SkipTimersDesc, skipTimersBuildingDescId)
TOLVAN_WELL_KNOWN_DESC(SkipTimersCraftingDesc, SkipTimersDesc, skipTimersCraftingDescId)
TOLVAN_WELL_KNOWN_DESC(SkipTimersCargoboardDesc, SkipTimersDesc, skipTimersCargoboardDescId)
TOLVAN_WELL_KNOWN_DESC(SkipTimersEventGenericDesc, SkipTimersDesc, skipTimersEventGenericDescId)
TOLVAN_WELL_KNOWN_DESC(SkipTimersEventCropsDesc, SkipTimersDesc, skipTimersEventCropsDescId)
TOLVAN_WELL_KNOWN_DESC(SkipTimersEventProductionDesc, SkipTimersDesc, skipTimersEventProductionDescId)
TOLVAN_WELL_KNOWN_DESC(EnergyDesc, ::tolvan::EnergyDesc, energyDescId)
TOLVAN_WELL_KNOWN_DESC(DailyLoginDesc, ::tolvan::DailyLoginDesc, dailyLoginDescId)
TOLVAN_WELL_KNOWN_DESC(CharacterCreationDesc, ::tolvan::CharacterCreationDesc, characterCustomizationDescId)
TOLVAN_WELL_KNOWN_DESC(FakeFriendDesc, FakeFriendConfigDesc, fakeFriendConfigDescId)
TOLVAN_WELL_KNOWN_DESC(GiftObjectDesc, ::tolvan::GiftObjectDesc, giftingObjectDescId)
TOLVAN_WELL_KNOWN_DESC(GiftingConfigDesc, ::tolvan::GiftingConfigDesc, giftingConfigDescId)

#undef TOLVAN_WELL_KNOWN_DESC

}  // namespace tolvan
