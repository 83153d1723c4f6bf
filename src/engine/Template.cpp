/*
 * Builds live object trees, either from JSON held by a Template or by copying objects that already
 * exist. A Template shares its parsed tree as constant data, so copying one does not copy the
 * JSON. Instantiate passes the tree to World::BuildTree, which creates objects and reads their
 * fields recursively; the deferred work of the ReadContext runs next, and FinishBuild comes last.
 * CopyTree creates and copies everything first, then redirects references between the copies and
 * ends in FinishBuild too.
 */
#include "engine/Template.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"

namespace tolvan::engine {

namespace {
const nlohmann::json& EmptyTree() {
    // A static object lets tree() return a reference that stays valid even for a template without
    // a tree.
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
}  // namespace

Template::Template(nlohmann::json tree) {
    if (!tree.is_object()) {
        // The template stays empty after this, and Instantiate then logs an error and returns
        // null.
        Debug::LogError("A template must be a JSON object");
        return;
    }
    // The name has to be read before the next line moves the tree away. A name that is missing or
    // not a string leaves name_ as it was.
    if (auto it = tree.find("name"); it != tree.end() && it->is_string()) name_ = it->get<std::string>();
    tree_ = std::make_shared<const nlohmann::json>(std::move(tree));
}

Template Template::Parse(std::string_view text) {
    // The last argument turns exceptions off, so bad text gives a discarded value that is tested
    // below.
    nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded()) {
        Debug::LogError("A template is not valid JSON");
        return Template();
    }
    // Valid JSON that is not an object, such as [1, 2], passes the test above and is refused by
    // the constructor.
    return Template(std::move(tree));
}

const nlohmann::json& Template::tree() const { return tree_ ? *tree_ : EmptyTree(); }

GameObject* Template::Instantiate(Transform* parent) const {
    if (empty()) {
        Debug::LogError("Instantiate: the template is empty");
        return nullptr;
    }
    World& world = World::Get();
    // One context serves the whole tree. It collects work that can only run once all the objects
    // exist.
    ReadContext context;
    GameObject* root = world.BuildTree(*tree_, parent, 0, context);
    if (root == nullptr) return nullptr;
    root->SetName(root->name() + "(Clone)");
    // The id is taken while the root surely exists. If the steps below destroy the root, the
    // lookup by id gives null instead of a dangling pointer.
    const ObjectId id = root->objectId();
    context.RunDeferred();
    world.FinishBuild(root);
    return static_cast<GameObject*>(detail::LookupObject(id));
}

GameObject* Template::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
    if (empty()) {
        Debug::LogError("Instantiate: the template is empty");
        return nullptr;
    }
    World& world = World::Get();
    ReadContext context;
    GameObject* root = world.BuildTree(*tree_, parent, 0, context);
    if (root == nullptr) return nullptr;
    root->SetName(root->name() + "(Clone)");
    // Position and rotation replace what the tree's transform set. They are applied before the
    // deferred work and FinishBuild, so whatever runs there finds the object in its final place.
    root->transform()->SetPosition(position);
    root->transform()->SetRotation(rotation);
    const ObjectId id = root->objectId();
    context.RunDeferred();
    world.FinishBuild(root);
    return static_cast<GameObject*>(detail::LookupObject(id));
}

// --- building from data ---------------------------------------------------------------------

GameObject* World::BuildTree(const nlohmann::json& node, Transform* parent, int sceneHandle, ReadContext& context) {
    // For a child, this drops only that branch and its siblings are still built. For the root, it
    // makes Instantiate return null.
    if (!node.is_object()) {
        context.Error("an object tree must be a JSON object");
        return nullptr;
    }
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();

    // The transform is created together with the object, so its type must be known before
    // CreateObject, while its fields can only be read afterwards.
    const TypeInfo* transformType = nullptr;
    const nlohmann::json* transformJson = nullptr;
    if (auto it = node.find("transform"); it != node.end() && it->is_object()) {
        transformJson = &*it;
        if (auto t = it->find("$type"); t != it->end() && t->is_string()) {
            transformType = TypeRegistry::Find(t->get<std::string>());
            if (transformType == nullptr || !transformType->IsSubclassOf(TypeRegistry::Of<Transform>())) {
                context.where = name;
                context.Error("unknown transform type " + t->get<std::string>());
                // An unknown type, or one that is no Transform, falls back to the default. The
                // object is still built and the JSON fields are read into that default transform.
                transformType = nullptr;
            }
        }
    }
    GameObject* object = CreateObject(std::move(name), transformType, parent, true, sceneHandle);
    // Parents are created before their children, so only the outermost call finds this null and
    // sets it.
    if (context.root == nullptr) context.root = object;

    if (auto it = node.find("active"); it != node.end() && it->is_boolean()) object->activeSelf_ = it->get<bool>();
    if (auto it = node.find("layer"); it != node.end() && it->is_number_integer()) {
        const int layer = it->get<int>();
        // Layers run from 0 to 31: 31 is stored, while 32 or -1 is reported and the object keeps
        // the layer it had.
        if (layer >= 0 && layer <= 31) {
            object->layer_ = layer;
        } else {
            context.where = object->name();
            context.Error("layer out of range");
        }
    }
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) object->tag_ = it->get<std::string>();

    if (transformJson != nullptr) {
        Transform* t = object->transform_;
        // The type is taken from the transform that was really made, which differs from the named
        // one after a fallback.
        const TypeInfo& type = *t->type_;
        type.ReadFields(type.FromComponent(t), *transformJson, context);
    }

    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            context.where = object->name();
            context.Error("\"components\" must be an array");
        } else {
            for (const auto& entry : *it) {
                if (!entry.is_object() || !entry.contains("$type") || !entry["$type"].is_string()) {
                    context.where = object->name();
                    context.Error("a component needs a \"$type\"");
                    continue;
                }
                const std::string typeName = entry["$type"].get<std::string>();
                const TypeInfo* type = TypeRegistry::Find(typeName);
                // A Transform is refused here because the object already got its own from
                // CreateObject.
                if (type == nullptr || !type->isComponent() || type->IsSubclassOf(TypeRegistry::Of<Transform>())) {
                    context.where = object->name();
                    context.Error("unknown component type " + typeName);
                    continue;
                }
                Component* component = AttachComponent(object, *type, false);
                // Bad entries and failed attachments skip one component only; the rest of the list
                // is still read.
                if (component == nullptr) continue;
                if (auto e = entry.find("enabled"); e != entry.end() && e->is_boolean())
                    component->enabled_ = e->get<bool>();
                type->ReadFields(type->FromComponent(component), entry, context);
            }
        }
    }

    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            context.where = object->name();
            context.Error("\"children\" must be an array");
        } else {
            // Children are built after this object's components and share the context. A child
            // that fails returns null, which needs no handling here.
            for (const auto& child : *it) BuildTree(child, object->transform_, sceneHandle, context);
        }
    }
    return object;
}

// --- copying live objects -------------------------------------------------------------------

namespace {
struct CopyPair {
    Component* original;
    Component* copy;
};
}  // namespace

GameObject* World::CopyTree(const GameObject* original, Transform* parent, const Vector3* position,
                            const Quaternion* rotation) {
    // Maps the id of each original object and component to its copy, for the reference pass
    // further down.
    ReferenceMap map;
    std::vector<CopyPair> pairs;
    // A lambda cannot name itself, so it receives itself as the first argument in order to
    // recurse.
    auto copyNode = [&](auto&& self, const GameObject* source, Transform* under) -> GameObject* {
        const Transform* sourceTransform = source->transform_;
        GameObject* object = CreateObject(source->name_, sourceTransform->type_, under, true);
        object->activeSelf_ = source->activeSelf_;
        object->layer_ = source->layer_;
        object->tag_ = source->tag_;
        Transform* transform = object->transform_;
        if (!transform->type_->Copy(sourceTransform->type_->FromComponent(const_cast<Transform*>(sourceTransform)),
                                    transform->type_->FromComponent(transform))) {
            *transform = *sourceTransform;
        }
        map.Add(source->objectId(), object);
        map.Add(sourceTransform->objectId(), transform);
        pairs.push_back({const_cast<Transform*>(sourceTransform), transform});
        for (const auto& c : source->components_) {
            // The transform is in the component list too, but CreateObject has already made its
            // copy.
            if (c->isTransform_) continue;
            const TypeInfo& type = *c->type_;
            Component* copy = AttachComponent(object, type, false);
            if (copy == nullptr) continue;
            // A type that cannot be copied still gets a component with default fields. It is
            // entered in the map as well, so references to it lead to the copy.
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
    root->name_ += "(Clone)";
    // References are redirected in a second pass because a field may point to something copied
    // later: when the root's components are copied, its children are not in the map yet.
    for (const CopyPair& pair : pairs) {
        const TypeInfo& type = *pair.copy->type_;
        type.RemapFields(type.FromComponent(pair.copy), map);
    }
    // The copied transform values are relative to a parent. An original at local x = 2 under a
    // parent at x = 10 stands at 12, but its copy without a parent would land at 2.
    if (parent == nullptr && position == nullptr) {
        // A copy without a parent lands where the original is in the world.
        root->transform_->SetPosition(original->transform_->position());
        root->transform_->SetRotation(original->transform_->rotation());
    }
    // Explicit values come last, so a given rotation also wins over the one just taken from the
    // original.
    if (position != nullptr) root->transform_->SetPosition(*position);
    if (rotation != nullptr) root->transform_->SetRotation(*rotation);
    const ObjectId id = root->objectId();
    FinishBuild(root);
    return static_cast<GameObject*>(detail::LookupObject(id));
}

}  // namespace tolvan::engine
