#pragma once

// The conditions under which the server grants a private offer. The client carries them with
// the offer's record and never evaluates them: which offers are active is the server's call.

#include <cstdint>

namespace tolvan {

enum class PrivateOfferTriggerTypes : int32_t {
    MinPlayerLevel = 0,
    MaxPlayerLevel = 1,
    MinSessions = 2,
    MaxSessions = 3,
    DaysSinceRegistration = 4,
    BuyPrivateOffer = 5,
    NotBuyPrivateOffer = 6,
    PrivateOfferIsExpired = 7,
    QuestCompleted = 8,
};

class PrivateOfferTrigger {
public:
    explicit PrivateOfferTrigger(PrivateOfferTriggerTypes type = PrivateOfferTriggerTypes::MinPlayerLevel)
        : triggerType(type) {}
    virtual ~PrivateOfferTrigger() = default;
    PrivateOfferTriggerTypes triggerType;
};

// Each kind names its type and its one value.
template <PrivateOfferTriggerTypes Type>
class PrivateOfferTriggerOf : public PrivateOfferTrigger {
public:
    PrivateOfferTriggerOf() : PrivateOfferTrigger(Type) {}
};

class PrivateOfferTriggerMinPlayerLevel : public PrivateOfferTriggerOf<PrivateOfferTriggerTypes::MinPlayerLevel> {
public:
    int32_t level = 0;
};
class PrivateOfferTriggerMaxPlayerLevel : public PrivateOfferTriggerOf<PrivateOfferTriggerTypes::MaxPlayerLevel> {
public:
    int32_t level = 0;
};
class PrivateOfferTriggerMinSessions : public PrivateOfferTriggerOf<PrivateOfferTriggerTypes::MinSessions> {
public:
    int32_t sessions = 0;
};
class PrivateOfferTriggerMaxSessions : public PrivateOfferTriggerOf<PrivateOfferTriggerTypes::MaxSessions> {
public:
    int32_t sessions = 0;
};
class PrivateOfferTriggerDaysSinceRegistration
    : public PrivateOfferTriggerOf<PrivateOfferTriggerTypes::DaysSinceRegistration> {
public:
    int32_t level = 0;  // a number of days
};
class PrivateOfferTriggerBuy : public PrivateOfferTriggerOf<PrivateOfferTriggerTypes::BuyPrivateOffer> {
public:
    int32_t descId = 0;
};
class PrivateOfferTriggerNotBuy : public PrivateOfferTriggerOf<PrivateOfferTriggerTypes::NotBuyPrivateOffer> {
public:
    int32_t descId = 0;
};
class PrivateOfferTriggerExpired : public PrivateOfferTriggerOf<PrivateOfferTriggerTypes::PrivateOfferIsExpired> {
public:
    int32_t descId = 0;
};
class PrivateOfferTriggerQuestCompleted : public PrivateOfferTriggerOf<PrivateOfferTriggerTypes::QuestCompleted> {
public:
    int32_t questDescId = 0;
};

}  // namespace tolvan
