// Templates, copies of live objects, component lookups and handles.

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/ScopedTypeRegistration.h"

namespace tolvan::engine::testing {
namespace {

using ::testing::ElementsAre;

// Neither derived from Component nor registered, so lookups and handles for it have to work from
// the C++ type alone.
class IInteractive {
public:
    virtual ~IInteractive() = default;
    virtual int Priority() const = 0;
};

// With two bases, the IInteractive part need not sit at the same address as the Component part, so
// going from one to the other needs a real cast. The fields cover the kinds of value a description
// can set: numbers, text, structures, lists and references.
class Spinner : public Component, public IInteractive {
public:
    float speed = 1.0f;
    int count = 0;
    std::string label;
    // Not zero by default, which lets a test tell a partly given axis from one that was reset
    // first.
    Vector3 axis{0, 1, 0};
    Color tint = Color::white;
    std::vector<int> steps;
    Handle<Transform> pivot;
    Handle<Spinner> partner;
    Handle<GameObject> outside;
    std::vector<Handle<GameObject>> marks;
    // Returns a field, so a call through the interface shows that it reached the right object.
    int Priority() const override { return count; }
};

// Gives lookups a derived type to tell from Spinner, and records its calls in `events` so that
// methods invoked by name can be checked.
class FastSpinner : public Spinner {
public:
    bool turbo = false;
    std::vector<std::string> events;
    void Footstep() { events.push_back("Footstep"); }
    void Shout(std::string text) { events.push_back("Shout " + text); }
};

// A plain record, not a component. The virtual destructor allows deletion through a base pointer
// and makes the dynamic_cast checks possible.
struct Payload {
    virtual ~Payload() = default;
    int amount = 0;
};
struct BigPayload : Payload {
    std::string extra;
};
// Holds the same record in two ways: through a pointer, where "$type" in the data may choose a
// derived type, and by value, where the type is fixed.
class Carrier : public Component {
public:
    std::shared_ptr<Payload> payload;
    Payload inlined;
};

class TemplateTest : public EngineTest {
protected:
    // Each type is registered after its base. Late is left out, because its test needs a name that
    // is still unknown at first.
    void SetUp() override {
        EngineTest::SetUp();
        TypeRegistry::Register<Spinner>("Test.Spinner")
            .Base<Component>()
            .Field("speed", &Spinner::speed)
            .Field("count", &Spinner::count)
            .Field("label", &Spinner::label)
            .Field("axis", &Spinner::axis)
            .Field("tint", &Spinner::tint)
            .Field("steps", &Spinner::steps)
            .Field("pivot", &Spinner::pivot)
            .Field("partner", &Spinner::partner)
            .Field("outside", &Spinner::outside)
            .Field("marks", &Spinner::marks);
        TypeRegistry::Register<FastSpinner>("Test.FastSpinner")
            .Base<Spinner>()
            .Field("turbo", &FastSpinner::turbo)
            .Method("Footstep", &FastSpinner::Footstep)
            .Method("Shout", &FastSpinner::Shout);
        TypeRegistry::Register<Payload>("Test.Payload").Field("amount", &Payload::amount);
        TypeRegistry::Register<BigPayload>("Test.BigPayload").Base<Payload>().Field("extra", &BigPayload::extra);
        TypeRegistry::Register<Carrier>("Test.Carrier")
            .Base<Component>()
            .Field("payload", &Carrier::payload)
            .Field("inlined", &Carrier::inlined);
    }

    // The shared sample tree. An empty "$path" means the root itself. "Test.Nope" is not
    // registered, so building this tree logs an error each time and yields two listed components
    // instead of three.
    Template Windmill() {
        return Template(nlohmann::json::parse(R"({
            "name": "Windmill", "layer": 5, "tag": "Building",
            "transform": {"position": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2]},
            "components": [
                {"$type": "Test.Spinner", "speed": 2.5, "count": 3, "label": "main", "axis": {"x": 1},
                 "tint": "#FF0000", "steps": [1, 2, 3],
                 "pivot": {"$path": "Blades/Hub"}, "partner": {"$path": "Blades", "$type": "Test.FastSpinner"},
                 "marks": [{"$path": ""}, {"$path": "Blades/Hub"}]},
                {"$type": "Test.Nope"},
                {"$type": "Test.Recorder", "enabled": false, "recordUpdates": false}
            ],
            "children": [
                {"name": "Blades", "components": [{"$type": "Test.FastSpinner", "turbo": true, "speed": 9}],
                 "children": [{"name": "Hub", "active": false}]},
                {"name": "Door"}
            ]})"));
    }
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeWithFieldsAndInternalReferences) {
    ::tolvan::testing::LogCapture log;
    // The template is a temporary and is gone after this line, while the objects it built live on.
    GameObject* root = Windmill().Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Windmill(Clone)");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(root->tag(), "Building");
    EXPECT_NEAR(root->transform()->position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(root->transform()->eulerAngles().y, 90.0f, 1e-3f);
    ASSERT_EQ(root->transform()->childCount(), 2);
    EXPECT_EQ(root->transform()->GetChild(0)->name(), "Blades") << "children keep their names";
    EXPECT_EQ(root->transform()->GetChild(1)->name(), "Door");
    // Find also reaches inactive objects; "Hub" is built switched off.
    GameObject* hub = root->transform()->Find("Blades/Hub")->gameObject();
    EXPECT_FALSE(hub->activeSelf());

    Spinner* spinner = root->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    // GetComponent<Spinner> would accept a FastSpinner too, so the exact type is checked
    // separately.
    EXPECT_TRUE(spinner->IsExactly<Spinner>());
    EXPECT_FLOAT_EQ(spinner->speed, 2.5f);
    EXPECT_EQ(spinner->count, 3);
    EXPECT_EQ(spinner->label, "main");
    EXPECT_EQ(spinner->axis, Vector3(1, 1, 0)) << "members left out keep their values";
    EXPECT_EQ(spinner->tint, Color::red);
    EXPECT_THAT(spinner->steps, ElementsAre(1, 2, 3));
    EXPECT_EQ(spinner->pivot.Get(), hub->transform());
    auto* blades = root->transform()->Find("Blades")->gameObject()->GetComponent<FastSpinner>();
    ASSERT_NE(blades, nullptr);
    EXPECT_TRUE(blades->turbo);
    EXPECT_FLOAT_EQ(blades->speed, 9.0f) << "base fields read for the derived type";
    // The field is a handle to Spinner, but its data asks for a FastSpinner, which fits because it
    // derives from Spinner.
    EXPECT_EQ(spinner->partner.Get(), blades);
    ASSERT_EQ(spinner->marks.size(), 2u);
    EXPECT_EQ(spinner->marks[0].Get(), root);
    EXPECT_EQ(spinner->marks[1].Get(), hub);

    // The unknown type was reported and skipped; the rest was still built.
    EXPECT_TRUE(log.Contains(LogType::Error, "Test.Nope"));
    Recorder* recorder = root->GetComponent<Recorder>();
    ASSERT_NE(recorder, nullptr);
    EXPECT_FALSE(recorder->enabled());
    // The transform counts as a component: Transform, Spinner and Recorder make three.
    EXPECT_EQ(root->components().size(), 3u);
}

TEST_F(TemplateTest, InstantiateWithPoseAndParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    // The pose passed in replaces the template's own: z goes from 3 to 5 and the turn from 90 to
    // 45 degrees.
    GameObject* copy = Windmill().Instantiate(Vector3(0, 0, 5), Quaternion::Euler(0, 45, 0), parent->transform());
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_NEAR(copy->transform()->position().z, 5.0f, 1e-5f);
    EXPECT_NEAR(copy->transform()->eulerAngles().y, 45.0f, 1e-3f);
    // With only a parent given, the template's position is kept relative to it: local x stays 1
    // although the parent stands at x = 10.
    GameObject* local = Windmill().Instantiate(parent->transform());
    EXPECT_NEAR(local->transform()->localPosition().x, 1.0f, 1e-5f) << "template values are local";
}

// A menu pinned to the lower-left corner (pivot there): an element the data gives no place
// sits on its anchors, so a stretched container fills the menu and a corner badge sits on
// its corner, instead of both sitting at the menu's pivot. A place in the data still holds.
TEST_F(TemplateTest, AnElementWithoutAPlaceSitsOnItsAnchorsWhateverItsParentsPivot) {
    GameObject* root = Template(nlohmann::json::parse(R"({
        "name": "Menu",
        "transform": {"$type": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                      "anchoredPosition": [24, 24], "sizeDelta": [600, 96]},
        "children": [
            {"name": "Container", "transform": {"$type": "Engine.RectTransform", "anchorMin": [0, 0],
                                                "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"name": "Badge", "transform": {"$type": "Engine.RectTransform", "anchorMin": [1, 1],
                                            "anchorMax": [1, 1], "sizeDelta": [20, 20]}},
            {"name": "Placed", "transform": {"$type": "Engine.RectTransform", "anchoredPosition": [5, 6]}}
        ]})")).Instantiate();
    ASSERT_NE(root, nullptr);
    // Gives null both when the child is missing and when it has a plain transform, hence the check
    // before first use.
    const auto rect = [root](const char* name) {
        return dynamic_cast<RectTransform*>(root->transform()->Find(name));
    };
    ASSERT_NE(rect("Container"), nullptr);
    EXPECT_EQ(rect("Container")->anchoredPosition(), Vector2(0, 0));
    // The menu is 600 x 96 with its origin in the lower-left corner. The stretched container has
    // its pivot in the middle, so it lands at (600 / 2, 96 / 2) = (300, 48). The badge is anchored
    // to the far corner and lands at (600, 96).
    EXPECT_EQ(rect("Container")->localPosition(), Vector3(300, 48, 0)) << "the menu's middle, seen from its corner";
    EXPECT_EQ(rect("Badge")->localPosition(), Vector3(600, 96, 0));
    EXPECT_EQ(rect("Placed")->anchoredPosition(), Vector2(5, 6));
}

TEST_F(TemplateTest, CopyOfALiveObjectTakesCurrentValuesAndRemapsInsideReferences) {
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    GameObject* original = Windmill().Instantiate();
    Spinner* spinner = original->GetComponent<Spinner>();
    // This value, the outside reference and the inactive door are set after the build, so a copy
    // made from the template's data would miss them.
    spinner->speed = 7.0f;
    spinner->outside = elsewhere;
    original->transform()->Find("Door")->gameObject()->SetActive(false);

    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // The original already carries one "(Clone)" from its own creation, and copying adds another.
    // Children keep their names here as well.
    EXPECT_EQ(copy->name(), "Windmill(Clone)(Clone)");
    EXPECT_EQ(copy->transform()->GetChild(0)->name(), "Blades");
    EXPECT_FALSE(copy->transform()->Find("Door")->gameObject()->activeSelf());
    Spinner* copied = copy->GetComponent<Spinner>();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, spinner);
    EXPECT_FLOAT_EQ(copied->speed, 7.0f);
    // References to objects inside the copied tree must lead to their counterparts in the copy;
    // otherwise the copy would go on steering the original's parts.
    EXPECT_EQ(copied->pivot.Get(), copy->transform()->Find("Blades/Hub"));
    EXPECT_EQ(copied->partner.Get(), copy->transform()->Find("Blades")->gameObject()->GetComponent<FastSpinner>());
    EXPECT_EQ(copied->marks[0].Get(), copy);
    EXPECT_EQ(copied->outside.Get(), elsewhere) << "references out of the tree stay";
    // The enabled state of a component is copied along with its fields.
    EXPECT_FALSE(copy->GetComponent<Recorder>()->enabled());
    EXPECT_EQ(copy->transform()->position(), original->transform()->position());
}

TEST_F(TemplateTest, PolymorphicAndNestedRecords) {
    GameObject* root = Template(nlohmann::json::parse(R"({"name": "C", "components": [
        {"$type": "Test.Carrier", "payload": {"$type": "Test.BigPayload", "amount": 4, "extra": "x"},
         "inlined": {"amount": 2}}]})"))
                           .Instantiate();
    Carrier* carrier = root->GetComponent<Carrier>();
    ASSERT_NE(carrier, nullptr);
    // Succeeds only if the object was really created as a BigPayload and not cut down to the
    // field's declared type.
    auto* big = dynamic_cast<BigPayload*>(carrier->payload.get());
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->amount, 4);
    EXPECT_EQ(big->extra, "x");
    EXPECT_EQ(carrier->inlined.amount, 2);
    const TypeInfo* info = TypeRegistry::Find("Test.BigPayload");
    ASSERT_NE(info, nullptr);
    std::vector<std::string> names;
    for (const FieldInfo* f : info->AllFields()) names.push_back(f->name);
    EXPECT_THAT(names, ElementsAre("amount", "extra")) << "base fields first, declaration order";
    // Creates the registered type and hands it back as its base, so code that knows only Payload
    // can make a BigPayload by name.
    std::unique_ptr<Payload> made = info->Create<Payload>();
    EXPECT_NE(dynamic_cast<BigPayload*>(made.get()), nullptr);
}

TEST_F(TemplateTest, BadFieldValuesAreLoggedAndSkipped) {
    ::tolvan::testing::LogCapture log;
    // Each field is read on its own: a bad "speed" does not keep "count" from being set.
    GameObject* root = Template(nlohmann::json::parse(R"({"name": "B", "components": [
        {"$type": "Test.Spinner", "speed": "fast", "count": 2, "axis": [1, 2], "pivot": {"$path": "Missing"}}]})"))
                           .Instantiate();
    Spinner* spinner = root->GetComponent<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_FLOAT_EQ(spinner->speed, 1.0f);
    EXPECT_EQ(spinner->count, 2);
    // Two numbers are not enough for an array-style vector, and nothing is taken from them: x
    // stays 0. The object style differs, as {"x": 1} may leave members out.
    EXPECT_EQ(spinner->axis, Vector3(0, 1, 0));
    EXPECT_TRUE(spinner->pivot.IsReallyNull());
    // The message names type and field, which is what leads an author to the bad entry.
    EXPECT_TRUE(log.Contains(LogType::Error, "Test.Spinner.speed"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Missing"));
}

class Late : public Component {
public:
    int value = 0;
};

TEST_F(TemplateTest, ATemplateSeesTypesRegisteredAfterItsFirstUse) {
    ::tolvan::testing::LogCapture log;
    const Template late(nlohmann::json::parse(R"({"name": "L", "components": [{"$type": "Test.Late", "value": 4}]})"));
    // The object is still built; only the component of unknown type is left out.
    EXPECT_EQ(late.Instantiate()->GetComponent<Late>(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Test.Late"));
    const ::tolvan::testing::ScopedTypeRegistration registered("Test.Late");
    TypeRegistry::Register<Late>("Test.Late").Base<Component>().Field("value", &Late::value);
    // The same template as before now finds the type, so a failed lookup must not be remembered in
    // the template.
    Late* made = late.Instantiate()->GetComponent<Late>();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->value, 4);
}

TEST_F(TemplateTest, LookupsInHierarchyOrderAndByInterface) {
    GameObject* root = Windmill().Instantiate();
    auto all = root->GetComponentsInChildren<Spinner>();
    // The search includes the root and accepts derived types: the root's Spinner comes first, then
    // the FastSpinner on "Blades".
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0]->IsExactly<Spinner>());
    EXPECT_TRUE(all[1]->IsExactly<FastSpinner>());
    EXPECT_EQ(root->GetComponentInChildren<FastSpinner>(), all[1]);
    // Both components implement the interface; the first in hierarchy order is returned.
    EXPECT_EQ(root->GetComponentInChildren<IInteractive>(), all[0]);
    GameObject* hub = root->transform()->Find("Blades/Hub")->gameObject();
    hub->AddComponent<Recorder>();
    // "Hub" is inactive, so its new Recorder is found only when inactive objects are asked for.
    EXPECT_EQ(root->transform()->Find("Blades")->gameObject()->GetComponentInChildren<Recorder>(false), nullptr);
    EXPECT_NE(root->transform()->Find("Blades")->gameObject()->GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(hub->GetComponentInParent<FastSpinner>(false), all[1]) << "inactive objects are skipped, not the walk";
    // Now the starting object and the owner of the component are both inactive, so the upward
    // search succeeds only with true.
    all[1]->gameObject()->SetActive(false);
    EXPECT_EQ(hub->GetComponentInParent<FastSpinner>(false), nullptr);
    EXPECT_EQ(hub->GetComponentInParent<FastSpinner>(true), all[1]);
    all[1]->gameObject()->SetActive(true);
    // The root's Recorder is disabled and still counts: the flag concerns inactive objects, not
    // disabled components. The second one, on "Hub", appears with true.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(false).size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);

    Component* byName = root->transform()->Find("Door")->gameObject()->AddComponent("Test.FastSpinner");
    ASSERT_NE(byName, nullptr);
    EXPECT_TRUE(byName->IsExactly<FastSpinner>());
    EXPECT_EQ(byName->GetType().fullName(), "Test.FastSpinner");
    // The name is registered, but its type does not derive from Component, so nothing is added and
    // null comes back.
    EXPECT_EQ(root->AddComponent("Test.Payload"), nullptr) << "not a component";
    EXPECT_EQ(root->GetComponent("Test.Spinner"), all[0]);
    GameObject* door = root->transform()->Find("Door")->gameObject();
    // The existing component is returned, not a second one; the next line shows the other case,
    // where one is created.
    EXPECT_EQ(door->GetOrAddComponent<FastSpinner>(), byName);
    EXPECT_NE(door->GetOrAddComponent<Carrier>(), nullptr);
    // Every component matches the base type: Transform, FastSpinner and Carrier.
    EXPECT_EQ(door->GetComponents<Component>().size(), 3u);
}

TEST_F(TemplateTest, NamedMethodsAndSceneWideFinds) {
    GameObject* root = Windmill().Instantiate();
    auto* blades = root->GetComponentInChildren<FastSpinner>();
    const TypeInfo& type = blades->GetType();
    // InvokeMethod takes an untyped pointer, which cannot be adjusted later. The type info
    // therefore converts the component to the address its registered methods expect.
    void* self = type.FromComponent(blades);
    EXPECT_TRUE(type.InvokeMethod(self, "Footstep"));
    // The JSON value is converted to the method's string parameter.
    EXPECT_TRUE(type.InvokeMethod(self, "Shout", nlohmann::json("hey")));
    // An unknown method name is reported by the return value, not by an exception.
    EXPECT_FALSE(type.InvokeMethod(self, "Missing"));
    EXPECT_THAT(blades->events, ElementsAre("Footstep", "Shout hey"));

    Windmill().Instantiate()->SetActive(false);
    // Each windmill has one Spinner and one FastSpinner, and the derived one counts as both. The
    // inactive second windmill is left out here, giving 2; with it the total is 4.
    EXPECT_EQ(GameObject::FindObjectsOfType<Spinner>(false).size(), 2u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Spinner>(true).size(), 4u);
    EXPECT_EQ(GameObject::FindObjectsOfType<FastSpinner>(true).size(), 2u);
}

TEST_F(TemplateTest, HandlesReadEmptyAliveAndDestroyed) {
    Handle<GameObject> empty;
    EXPECT_TRUE(empty.IsReallyNull());
    EXPECT_FALSE(empty);
    // Access through an empty handle throws an exception that can be caught, where a raw null
    // pointer would give undefined behaviour.
    EXPECT_THROW((void)empty->name(), MissingReferenceError);

    GameObject* object = GameObject::Create("H");
    Handle<GameObject> handle = object;
    Handle<Spinner> spinner = object->AddComponent<Spinner>();
    Handle<IInteractive> interactive = object->GetComponent<IInteractive>();
    // A handle converts to one of a base type and can be narrowed again with As, which gives an
    // empty handle if the object is not of the type asked for.
    Handle<Component> base = spinner;
    EXPECT_TRUE(handle && spinner && interactive && base);
    EXPECT_EQ(interactive->Priority(), 0);
    EXPECT_EQ(base.As<Spinner>().Get(), spinner.Get());
    EXPECT_TRUE(base.As<Carrier>().IsReallyNull());

    // Destroying the object ends its components as well, so the handles to them die in the same
    // call.
    Object::DestroyImmediate(object);
    for (bool alive : {handle.Exists(), spinner.Exists(), interactive.Exists(), base.Exists()}) EXPECT_FALSE(alive);
    // A handle to something destroyed is not the same as one never set, though both compare equal
    // to null and throw on access. Code that must tell them apart uses IsReallyNull and
    // IsDestroyed.
    EXPECT_FALSE(handle.IsReallyNull());
    EXPECT_TRUE(handle.IsDestroyed());
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_THROW((void)handle->name(), MissingReferenceError);

    // New objects reuse the freed slots; the old handles stay dead.
    std::vector<GameObject*> fresh;
    for (int i = 0; i < 8; ++i) fresh.push_back(GameObject::Create("new"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(spinner);
    // The new object has the same index as the destroyed one, yet the old handle stays empty. An
    // index alone therefore does not identify an object, and comparing only indices would bring
    // dead handles back to life.
    EXPECT_EQ(Handle<GameObject>(fresh[0]).id().index, handle.id().index) << "a freed slot is reused";
}

}  // namespace
}  // namespace tolvan::engine::testing
