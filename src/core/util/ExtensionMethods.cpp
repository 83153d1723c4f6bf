#include "core/util/ExtensionMethods.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "orders/CargoEntryDesc.h"
#include "world/DesignDB.h"
#include "world/FrontEnd.h"

namespace tolvan {

namespace {

template <typename T>
std::shared_ptr<T> FindDesc(std::int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<T>(descId) : nullptr;
}

std::int32_t SecondsToMilliseconds(std::int32_t seconds) {
    const std::int64_t ms = static_cast<std::int64_t>(seconds) * 1000;
    if (ms > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (ms < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(ms);
}

}  // namespace

std::int32_t ExtensionMethods::GetCooldownMs(const protocol::OrderboardModule& orderboard,
                                             const OrderboardDesc& desc) {
    for (const protocol::OrderboardSlotEntryModule& order : orderboard.orders) {
        if (!order.finished) {
            return SecondsToMilliseconds(desc.resetCooldown);
        }
    }
    return SecondsToMilliseconds(desc.completeCooldown);
}

std::vector<DescAmount> ExtensionMethods::GetInstantRewards(const protocol::CargoEntryModule& cargoEntry) {
    const std::shared_ptr<CargoEntryDesc> desc = FindDesc<CargoEntryDesc>(cargoEntry.cargoEntryDescId);
    if (!desc) {
        engine::Debug::LogError("Invalid cargoEntryDescId '" + std::to_string(cargoEntry.cargoEntryDescId) +
                                "' in CargoEntryModule");
        return {};
    }
    if (cargoEntry.cargoEntryIndex < 0 ||
        static_cast<std::size_t>(cargoEntry.cargoEntryIndex) >= desc->entries.size()) {
        engine::Debug::LogError("Invalid cargoEntryIndex '" + std::to_string(cargoEntry.cargoEntryIndex) +
                                "' in CargoEntryModule");
        return {};
    }
    return desc->entries[static_cast<std::size_t>(cargoEntry.cargoEntryIndex)].rewards;
}

std::int64_t ExtensionMethods::EndTime(const protocol::PrivateOfferModule& offer) {
    const std::shared_ptr<::tolvan::PrivateOfferDesc> desc = PrivateOfferDesc(offer);
    if (!desc) {
        engine::Debug::LogError("Invalid descId '" + std::to_string(offer.descId) + "' in PrivateOfferModule");
        return offer.startTime;
    }
    // The start comes from the server and may lie at either end of the range: the end
    // stops there rather than wrapping.
    const std::int64_t limitMs = static_cast<std::int64_t>(desc->timeLimit) * 60000;
    if (limitMs > 0 && offer.startTime > std::numeric_limits<std::int64_t>::max() - limitMs) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (limitMs < 0 && offer.startTime < std::numeric_limits<std::int64_t>::min() - limitMs) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return offer.startTime + limitMs;
}

std::shared_ptr<::tolvan::PrivateOfferDesc> ExtensionMethods::PrivateOfferDesc(
    const protocol::PrivateOfferModule& offer) {
    return FindDesc<::tolvan::PrivateOfferDesc>(offer.descId);
}

std::shared_ptr<::tolvan::ProductDesc> ExtensionMethods::ProductDesc(const protocol::PrivateOfferModule& offer) {
    const std::shared_ptr<::tolvan::PrivateOfferDesc> desc = PrivateOfferDesc(offer);
    return desc ? FindDesc<::tolvan::ProductDesc>(desc->productDescId) : nullptr;
}

protocol::PathModule ExtensionMethods::ToPathModule(std::span<const engine::Vector3> waypoints) {
    protocol::PathModule path;
    path.points.reserve(waypoints.size());
    for (const engine::Vector3& waypoint : waypoints) {
        path.points.push_back(ToV3Module(waypoint));
    }
    return path;
}

engine::Vector3 ExtensionMethods::RadianToVector3(float radians, float magnitude) {
    return engine::Vector3(std::cos(radians), 0.0f, std::sin(radians)) * magnitude;
}

void ExtensionMethods::SetLayer(engine::GameObject* object, int newLayer, bool includeInactive) {
    if (object == nullptr) {
        return;
    }
    for (engine::GameObject* each : object->SubtreePreOrder(true)) {
        if (includeInactive || each->activeInHierarchy()) {
            each->SetLayer(newLayer);
        }
    }
}

void ExtensionMethods::DestroyChildren(engine::Transform* transform) {
    if (transform == nullptr) {
        return;
    }
    for (int i = transform->childCount() - 1; i >= 0; --i) {
        engine::Object::Destroy(transform->GetChild(i)->gameObject());
    }
}

void ExtensionMethods::DestroyChildrenImmediate(engine::Transform* transform) {
    if (transform == nullptr) {
        return;
    }
    // Immediate destruction detaches the child, so take the last one each time.
    for (int i = transform->childCount() - 1; i >= 0; i = std::min(i - 1, transform->childCount() - 1)) {
        engine::Object::DestroyImmediate(transform->GetChild(i)->gameObject());
    }
}

engine::GameObject* ExtensionMethods::CreateEmptyChild(engine::GameObject* parent, std::string name) {
    const bool parentIsUi = parent != nullptr && parent->GetComponent(kRectTransformType) != nullptr;
    return CreateEmptyChild(parent, std::move(name), parentIsUi);
}

engine::GameObject* ExtensionMethods::CreateEmptyChild(engine::GameObject* parent, std::string name,
                                                       bool isUiObject) {
    engine::GameObject* child = isUiObject ? engine::GameObject::CreateWithRectTransform(std::move(name))
                                           : engine::GameObject::Create(std::move(name));
    engine::Transform* transform = child->transform();
    transform->SetParent(parent != nullptr ? parent->transform() : nullptr, false);
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetLocalRotation(engine::Quaternion::identity);
    transform->SetLocalScale(engine::Vector3::one);
    return child;
}

std::string ExtensionMethods::GetHierarchyPath(const engine::GameObject* object) {
    if (object == nullptr) {
        return {};
    }
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = object->transform(); t != nullptr; t = t->parent()) {
        chain.push_back(t);
    }
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty() || it != chain.rbegin()) {
            path += "|";
        }
        path += (*it)->gameObject()->name();
    }
    return path;
}

std::string ExtensionMethods::AsString(std::span<const std::string> texts) {
    if (texts.empty()) {
        return "{ }";
    }
    std::string result = "{ '" + texts.front() + "'";
    for (std::size_t i = 1; i < texts.size(); ++i) {
        result += ", '" + texts[i] + "'";
    }
    result += " }";
    return result;
}

}  // namespace tolvan
