/*
 * Builds game objects from JSON trees and by copying live ones. JSON is first compiled into a
 * TemplatePlan, with names interned, types looked up and fields paired with their values, and the
 * build walks that plan. The plan points into the tree and at type records, so it keeps hold of
 * the tree and is compiled anew when the TypeRegistry's generation changes. Template::Build and
 * World::CopyTree both create the whole tree, settle references and place the root before
 * FinishBuild wakes it.
 */
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/scene/Template.h"

#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCast.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/internal/TemplatePlan.h"
#include "engine/scene/internal/World.h"
#include "engine/ui/RectTransform.h"

namespace tolvan::engine {

bool Template::empty() const { return !tree_ || !tree_->is_object(); }

namespace {
// Looks names up by view, so a name already kept costs no copy to find.
struct TextHash {
    using is_transparent = void;
    // A string and a view of the same text hash alike, which is what lets Intern search its set of
    // strings with a view.
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// Lets tree() return a reference even for a template without data.
const nlohmann::json& EmptyTree() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
}  // namespace

Template::Template(nlohmann::json tree) {
    if (!tree.is_object()) {
        Debug::LogError("A template must be a JSON object");
        // With tree_ left null the template counts as empty, so a later Instantiate logs an error
        // and returns null.
        return;
    }
    // Must come before the move below, which takes the contents out of the local tree. A missing
    // or non-string name is not an error.
    if (auto it = tree.find("name"); it != tree.end() && it->is_string()) name_ = it->get<std::string>();
    tree_ = std::make_shared<const nlohmann::json>(std::move(tree));
}

Template Template::Share(std::shared_ptr<const nlohmann::json> tree) {
    if (!tree || !tree->is_object()) {
        Debug::LogError("A template must be a JSON object");
        return Template();
    }
    Template shared;
    if (auto it = tree->find("name"); it != tree->end() && it->is_string()) shared.name_ = it->get<std::string>();
    // Takes over the pointer and copies no JSON, so templates made from one tree share it.
    shared.tree_ = std::move(tree);
    return shared;
}

Template Template::Parse(std::string_view text) {
    // The last argument turns exceptions off, so malformed text gives a discarded value instead of
    // a throw. Valid text that is not an object, such as [1], passes the test below and is refused
    // by the constructor, which also ends in an empty template.
    nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded()) {
        Debug::LogError("A template is not valid JSON");
        return Template();
    }
    return Template(std::move(tree));
}

const nlohmann::json& Template::tree() const { return tree_ ? *tree_ : EmptyTree(); }

const TemplatePlan& Template::Plan() const {
    // The plan holds TypeInfo and FieldInfo pointers, so one made under an older generation must
    // not be used. While the generation stays the same, further calls reuse the cached plan.
    if (!plan_ || plan_->generation != TypeRegistry::Generation()) plan_ = TemplatePlan::Compile(tree_);
    return *plan_;
}

GameObject* Template::Instantiate(Transform* parent) const { return Build(parent, nullptr, nullptr); }

GameObject* Template::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
    return Build(parent, &position, &rotation);
}

GameObject* Template::Build(Transform* parent, const Vector3* position, const Quaternion* rotation) const {
    if (empty()) {
        Debug::LogError("Instantiate: the template is empty");
        return nullptr;
    }
    World& world = World::Get();
    ReadContext context;
    const TemplatePlan& plan = Plan();
    context.sharedTree = plan.tree;
    GameObject* root = world.BuildFromPlan(plan.root, parent, 0, context);
    // Interned names can be compared by pointer. If the root still has the plan's name, the
    // ready-made clone name is assigned without building a string; if the name changed during the
    // build, the suffix goes on the current one. A root named Crate becomes Crate(Clone) either
    // way.
    if (plan.cloneName != nullptr && root->sharedName_ == plan.root.sharedName) {
        root->sharedName_ = plan.cloneName;
    } else {
        root->SetName(root->name() + "(Clone)");
    }
    // Placed before it wakes, so Awake already sees the final pose.
    if (position != nullptr) root->transform()->SetPosition(*position);
    if (rotation != nullptr) root->transform()->SetRotation(*rotation);
    // Waking runs component code that may destroy the root. Looking the id up afterwards gives
    // null in that case, where the old pointer would dangle.
    const ObjectId id = root->objectId();
    // Work that the field reads put off runs here, when the whole tree exists but nothing in it
    // has been woken by FinishBuild.
    context.RunDeferred();
    world.FinishBuild(root);
    return static_cast<GameObject*>(detail::LookupObject(id));
}

// --- building from data ---------------------------------------------------------------------

namespace {

TemplatePlan::ComponentPlan PlanComponent(const TypeInfo& type, const nlohmann::json& json) {
    TemplatePlan::ComponentPlan plan;
    plan.type = &type;
    if (auto e = json.find("enabled"); e != json.end() && e->is_boolean()) plan.enabled = e->get<bool>();
    // Runs from the type itself up through its bases, since each TypeInfo lists its own fields.
    // For C derived from B derived from A, the levels are C, B, A.
    for (const TypeInfo* t = &type; t != nullptr; t = t->base()) {
        TemplatePlan::Level level;
        level.type = t;
        for (const FieldInfo& field : t->fields()) {
            auto value = json.find(field.name);
            // A field the JSON does not mention gets no read and keeps the value the component was
            // created with. The value is kept as a pointer into the JSON, not as a copy.
            if (value != json.end() && field.read) level.reads.push_back({&field, &*value});
        }
        // Kept even without reads, because ApplyFields needs each level to step its pointer to the
        // next base.
        plan.levels.push_back(std::move(level));
    }
    return plan;
}

// Fills the plan for one node and, recursively, its children. Problems are stored in the plan
// instead of being logged here, so every build from it reports them again. The faulty part is left
// out and the rest of the node is still planned.
void PlanNode(const nlohmann::json& node, TemplatePlan::Node& plan) {
    if (auto it = node.find("name"); it != node.end() && it->is_string()) plan.name = it->get<std::string>();
    plan.sharedName = TemplatePlan::Intern(plan.name);
    if (auto it = node.find("active"); it != node.end() && it->is_boolean()) plan.active = it->get<bool>();
    if (auto it = node.find("layer"); it != node.end()) {
        // Accepts the whole numbers 0 to 31. A value of 32, -1, 2.0 or "3" is recorded as an error
        // and leaves the layer at its default.
        if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= 31) {
            plan.layer = it->get<int>();
        } else {
            plan.errors.push_back("layer out of range");
        }
    }
    if (auto it = node.find("static"); it != node.end() && it->is_boolean()) plan.isStatic = it->get<bool>();
    if (auto it = node.find("tag"); it != node.end() && it->is_string())
        plan.tag = TemplatePlan::Intern(it->get_ref<const std::string&>());

    const TypeInfo& plain = TypeRegistry::Of<Transform>();
    const nlohmann::json* transformJson = nullptr;
    if (auto it = node.find("transform"); it != node.end()) {
        if (!it->is_object()) {
            plan.errors.push_back("\"transform\" must be an object");
        } else {
            transformJson = &*it;
            if (auto t = it->find("$type"); t != it->end() && t->is_string()) {
                const TypeInfo* type = TypeRegistry::Find(t->get<std::string>());
                // An unusable type leaves transformType null, and the fields are then read as
                // those of a plain Transform.
                if (type == nullptr || !type->IsSubclassOf(plain) || !type->canCreate()) {
                    plan.errors.push_back("unknown transform type " + t->get<std::string>());
                } else {
                    plan.transformType = type;
                }
            }
        }
    }
    // Only a transform given in the data has fields to read (pointers into the tree, so no
    // temporary may stand in for it).
    if (transformJson != nullptr) {
        plan.transform = PlanComponent(plan.transformType ? *plan.transformType : plain, *transformJson);
    }

    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            plan.errors.push_back("\"components\" must be an array");
        } else {
            for (const auto& entry : *it) {
                auto typeIt = entry.is_object() ? entry.find("$type") : entry.end();
                if (!entry.is_object() || typeIt == entry.end() || !typeIt->is_string()) {
                    plan.errors.push_back("a component needs a \"$type\"");
                    continue;
                }
                const std::string& typeName = typeIt->get_ref<const std::string&>();
                const TypeInfo* type = TypeRegistry::Find(typeName);
                // The object's transform is chosen by the "transform" key, so a type derived from
                // Transform is refused here just like an unknown one. Only this entry is dropped;
                // the ones after it are still planned.
                if (type == nullptr || !type->isComponent() || type->IsSubclassOf(plain) || !type->canCreate()) {
                    plan.errors.push_back("unknown component type " + typeName);
                    continue;
                }
                plan.components.push_back(PlanComponent(*type, entry));
            }
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            plan.errors.push_back("\"children\" must be an array");
        } else {
            for (const auto& child : *it) {
                if (!child.is_object()) {
                    plan.errors.push_back("an object tree must be a JSON object");
                    continue;
                }
                plan.children.emplace_back();
                // Fills the child in place. The reference stays good during the recursion, because
                // that call adds to the child's own list and not to this one.
                PlanNode(child, plan.children.back());
            }
        }
    }
}

void ApplyFields(const TemplatePlan::ComponentPlan& plan, Component* component, ReadContext& context) {
    // The field readers work on untyped pointers, so p must point at the type of the level being
    // read. It starts at the component's own type and moves in step with the levels.
    void* p = plan.type->FromComponent(component);
    for (const TemplatePlan::Level& level : plan.levels) {
        if (p == nullptr) break;
        for (const TemplatePlan::FieldRead& read : level.reads) {
            // Errors name the component's own type, even when the field is declared in a base.
            context.fieldType = &plan.type->fullName();
            context.fieldName = &read.field->name;
            context.sharedValue = read.value;
            // Caught for each field separately, so one bad value is reported and the remaining
            // fields are still read.
            try {
                read.field->read(p, *read.value, context);
            } catch (const std::exception& error) {
                context.Error(error.what());
            }
        }
        // A base part may lie at a different address than the whole object, so the pointer has to
        // be converted and not just reused.
        p = level.type->ToBase(p);
    }
    // The context lives on after this component; without the reset a later error would be put down
    // to the last field read here.
    context.fieldType = nullptr;
    context.fieldName = nullptr;
    context.sharedValue = nullptr;
}

}  // namespace

std::shared_ptr<TemplatePlan> TemplatePlan::Compile(std::shared_ptr<const nlohmann::json> tree) {
    auto plan = std::make_shared<TemplatePlan>();
    plan->generation = TypeRegistry::Generation();
    plan->tree = std::move(tree);
    // A missing or non-object tree still gives a plan, with valid left unset and an empty root, so
    // callers can use the result without a null test.
    if (plan->tree && plan->tree->is_object()) {
        PlanNode(*plan->tree, plan->root);
        plan->cloneName = Intern(plan->root.name + "(Clone)");
        plan->valid = true;
    }
    return plan;
}

const std::string* TemplatePlan::Intern(std::string_view name) {
    // Never freed: objects kept in statics may ask their names after every static is gone.
    static auto* names = new std::unordered_set<std::string, TextHash, std::equal_to<>>();
    auto found = names->find(name);
    if (found == names->end()) found = names->emplace(name).first;
    // Elements of an unordered_set keep their address when it grows, so the pointer stays good,
    // and equal texts give the same pointer.
    return &*found;
}

GameObject* World::BuildTree(const nlohmann::json& node, Transform* parent, int sceneHandle, ReadContext& context) {
    if (!node.is_object()) {
        context.Error("an object tree must be a JSON object");
        return nullptr;
    }
    // A plan that points into `node`, used once.
    auto plan = TemplatePlan::Compile(std::shared_ptr<const nlohmann::json>(&node, [](const nlohmann::json*) {}));
    // The plan borrows the caller's JSON through a pointer with an empty deleter, so that JSON
    // must last through the build. The object comes back without FinishBuild having been called;
    // that is left to the caller.
    return BuildFromPlan(plan->root, parent, sceneHandle, context);
}

GameObject* World::BuildFromPlan(const TemplatePlan::Node& node, Transform* parent, int sceneHandle,
                                 ReadContext& context) {
    GameObject* object = CreateObject(std::string(), node.transformType, parent, true, sceneHandle);
    // Objects built from the same node share one interned string; name_ is filled only when there
    // is none.
    object->sharedName_ = node.sharedName;
    if (node.sharedName == nullptr) object->name_ = node.name;
    // Parents are built before their children, so the first object to get here is the root of the
    // tree. A root already set by the caller is kept.
    if (context.root == nullptr) context.root = object;
    // An element the data places nowhere sits on its anchors, as a stored layout means it:
    // not at its parent's pivot, which for a menu pinned to a corner lies off its middle and
    // would push the element that far out of the menu (and off the screen).
    if (auto* rect = ObjectCast<RectTransform>(object->transform_)) rect->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    for (const std::string& error : node.errors) {
        context.where = node.name;
        context.Error(error);
    }
    object->activeSelf_ = node.active;
    object->layer_ = node.layer;
    object->isStatic_ = node.isStatic;
    if (node.tag != nullptr) object->tag_ = node.tag;
    // Comes after the anchored position was zeroed, so a position given in the data wins. Without
    // a transform in the data there are no levels and nothing is read.
    if (!node.transform.levels.empty()) ApplyFields(node.transform, object->transform_, context);
    // The extra one is for the transform, which is in this list too.
    object->components_.reserve(1 + node.components.size());
    for (const TemplatePlan::ComponentPlan& plan : node.components) {
        Component* component = AttachComponent(object, *plan.type, false);
        if (component == nullptr) continue;
        // Unset means the data did not say, and the component then keeps its own default.
        if (plan.enabled) component->enabled_ = *plan.enabled;
        ApplyFields(plan, component, context);
    }
    object->transform_->children_.reserve(node.children.size());
    // Data order, depth first: for A with children B and C, where B has a child D, the objects are
    // built as A, B, D, C.
    for (const TemplatePlan::Node& child : node.children)
        BuildFromPlan(child, object->transform_, sceneHandle, context);
    return object;
}

// --- copying live objects -------------------------------------------------------------------

namespace {
// Remembers which copy came from which original, for the pass that remaps references.
struct CopyPair {
    Component* original;
    Component* copy;
};
}  // namespace

GameObject* World::CopyTree(const GameObject* original, Transform* parent, const Vector3* position,
                            const Quaternion* rotation) {
    // Copying takes two passes. The first creates each object and records its original's id
    // against the copy; the second redirects references. They cannot be merged, since a component
    // may refer to an object that is copied after it.
    ReferenceMap map;
    std::vector<CopyPair> pairs;
    // A lambda cannot name itself, so it is handed itself as self in order to recurse.
    auto copyNode = [&](auto&& self, const GameObject* source, Transform* under) -> GameObject* {
        const Transform* sourceTransform = source->transform_;
        GameObject* object =
            CreateObject(source->sharedName_ ? std::string() : source->name_, sourceTransform->type_, under, true);
        object->sharedName_ = source->sharedName_;
        object->activeSelf_ = source->activeSelf_;
        object->layer_ = source->layer_;
        object->isStatic_ = source->isStatic_;
        object->tag_ = source->tag_;
        Transform* transform = object->transform_;
        // If the type cannot copy its own fields, Transform's assignment is used instead.
        if (!transform->type_->Copy(sourceTransform->type_->FromComponent(const_cast<Transform*>(sourceTransform)),
                                    transform->type_->FromComponent(transform))) {
            *transform = *sourceTransform;
        }
        // The object and its transform have separate ids, and a field may refer to either, so both
        // are recorded.
        map.Add(source->objectId(), object);
        map.Add(sourceTransform->objectId(), transform);
        pairs.push_back({const_cast<Transform*>(sourceTransform), transform});
        for (const auto& c : source->components_) {
            // The transform was copied above; attaching it again would give the object a second
            // one.
            if (c->isTransform_) continue;
            const TypeInfo& type = *c->type_;
            Component* copy = AttachComponent(object, type, false);
            if (copy == nullptr) continue;
            if (!type.Copy(type.FromComponent(c.get()), type.FromComponent(copy))) {
                Debug::LogWarningFormat("Instantiate: '{}' cannot be copied; the copy keeps its defaults",
                                        type.fullName());
            }
            copy->enabled_ = c->enabled_;
            map.Add(c->objectId(), copy);
            pairs.push_back({c.get(), copy});
        }
        for (const Transform* child : sourceTransform->children_) self(self, child->gameObject(), transform);
        return object;
    };
    GameObject* root = copyNode(copyNode, original, parent);
    // Only the root gets the suffix, and it is added each time: copying Crate(Clone) gives
    // Crate(Clone)(Clone).
    root->SetName(root->name() + "(Clone)");
    for (const CopyPair& pair : pairs) {
        const TypeInfo& type = *pair.copy->type_;
        type.RemapFields(type.FromComponent(pair.copy), map);
    }
    // An original at local x 1 under an unrotated, unscaled parent at x 5 stands at world x 6, and
    // its copy without a parent is placed at 6. With a parent given, the pose copied above is left
    // as it is.
    if (parent == nullptr && position == nullptr) {
        // A copy without a parent lands where the original is in the world.
        root->transform_->SetPosition(original->transform_->position());
        root->transform_->SetRotation(original->transform_->rotation());
    }
    if (position != nullptr) root->transform_->SetPosition(*position);
    if (rotation != nullptr) root->transform_->SetRotation(*rotation);
    // Kept for the same reason as in Build: the copy may be destroyed while it wakes, and the
    // result is then null.
    const ObjectId id = root->objectId();
    FinishBuild(root);
    return static_cast<GameObject*>(detail::LookupObject(id));
}

}  // namespace tolvan::engine
