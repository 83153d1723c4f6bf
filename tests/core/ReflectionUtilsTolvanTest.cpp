// Field paths of the authoring tool's notation walked over the type registry.

#include "core/util/ReflectionUtilsTolvan.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/util/RuntimeUtils.h"

namespace tolvan {
namespace {

struct Leaf {
    std::string name;
};
// The virtual destructor makes the type polymorphic, so typeid on a Bag& that refers to a NamedBag
// gives NamedBag. The runtime type check below depends on it.
struct Bag {
    virtual ~Bag() = default;
    std::vector<Leaf> items;
    int count = 0;
};
struct NamedBag : Bag {
    std::string label;
};

void RegisterTestTypes() {
    // A function-local static is initialised once, so the types are registered a single time
    // although SetUp calls this before each test.
    static const bool once = [] {
        // "Ping" is registered by name alone; Leaf has no such member function. The method tests
        // therefore check only the lookup and its target, not a call.
        ReflectionUtilsTolvan::Expose<Leaf>().Field("name", &Leaf::name).Method("Ping");
        ReflectionUtilsTolvan::Expose<Bag>().Field("items", &Bag::items).Field("count", &Bag::count);
        // The link to Bag is what lets GetFieldValue find "count" on a NamedBag.
        ReflectionUtilsTolvan::Expose<NamedBag>().Base<Bag>().Field("label", &NamedBag::label);
        return true;
    }();
    (void)once;
}

class ReflectionUtilsTolvanTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        bag.label = "spring";
        bag.count = 3;
        bag.items = {{"a"}, {"b"}, {"c"}};
    }
    NamedBag bag;
};

TEST_F(ReflectionUtilsTolvanTest, ArrayItemsSplitAtTheBracket) {
    std::string element;
    int index = 0;
    EXPECT_TRUE(ReflectionUtilsTolvan::GetArrayInfo("items[12]", element, index));
    EXPECT_EQ(element, "items");
    EXPECT_EQ(index, 12);
    // A name without a bracket still writes both outputs: the whole text as the element and -1 as
    // the index, replacing the 12 left from the call before.
    EXPECT_FALSE(ReflectionUtilsTolvan::GetArrayInfo("count", element, index));
    EXPECT_EQ(element, "count");
    EXPECT_EQ(index, -1);
    EXPECT_THROW(ReflectionUtilsTolvan::GetArrayInfo("items[x]", element, index), std::invalid_argument);
}

TEST_F(ReflectionUtilsTolvanTest, APathReachesTheFieldOfAListElement) {
    // The cast makes the static type Bag while the object stays a NamedBag, so the next check
    // shows which of the two is recorded.
    const ReflectedValue source = ReflectedValue::Of(static_cast<Bag&>(bag));
    EXPECT_EQ(source.type, std::type_index(typeid(NamedBag))) << "the runtime type";
    // The path's own fields are looked up on the runtime type only.
    EXPECT_FALSE(ReflectionUtilsTolvan::GetFieldValueFromPath(source, "items.Array.data[2].name").has_value());
    const ReflectedValue plain = ReflectedValue::Of(bag.items.front());
    ASSERT_TRUE(ReflectionUtilsTolvan::GetFieldValueFromPath(plain, "name"));

    Bag base;
    base.items = {{"x"}, {"y"}, {"z"}};
    // The path goes from "items" to the list, "Array.data[2]" picks its third element, and "name"
    // reads that element's field, giving "z". It works here because base is a plain Bag, the type
    // that declares "items" itself.
    const auto name = ReflectionUtilsTolvan::GetFieldValueFromPath(ReflectedValue::Of(base), "items.Array.data[2].name");
    ASSERT_TRUE(name.has_value());
    ASSERT_NE(name->As<std::string>(), nullptr);
    EXPECT_EQ(*name->As<std::string>(), "z");
    EXPECT_FALSE(ReflectionUtilsTolvan::GetFieldValueFromPath(ReflectedValue::Of(base), "items.Array.data[0].missing"));

    const ReflectedField* field = ReflectionUtilsTolvan::GetFieldInfoFromPath(ReflectedValue::Of(base), "items.Array.data[1].name");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->name, "name");
    // The lookup above leaves an entry in a shared table, keyed by the object's address together
    // with the full path.
    EXPECT_EQ(ReflectionUtilsTolvan::s_FieldInfoFromPaths().count({&base, "items.Array.data[1].name"}), 1u);
}

// A single field searches the bases too; an index on a field that is no list is an error.
TEST_F(ReflectionUtilsTolvanTest, AFieldIsFoundOnABaseAndAnIndexNeedsAList) {
    const ReflectedValue source = ReflectedValue::Of(bag);
    // An index of -1 asks for the field itself; 0 or more asks for an element of it, so "items"
    // with 1 gives the Leaf named "b".
    const auto count = ReflectionUtilsTolvan::GetFieldValue(source, "count", -1);
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(*count->As<int>(), 3);
    const auto second = ReflectionUtilsTolvan::GetFieldValue(source, "items", 1);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->As<Leaf>()->name, "b");
    EXPECT_THROW(ReflectionUtilsTolvan::GetFieldValue(source, "count", 0), std::logic_error);
    EXPECT_FALSE(ReflectionUtilsTolvan::GetFieldValue(source, "nothing", -1).has_value());

    const std::type_index named = typeid(NamedBag);
    EXPECT_EQ(*RuntimeUtils::GetInstanceField(named, &bag, "label")->As<std::string>(), "spring");
    // GetInstanceField looks only at the fields the given type declares, unlike GetFieldValue
    // above, which finds the same field through the base.
    EXPECT_FALSE(RuntimeUtils::GetInstanceField(named, &bag, "count").has_value()) << "declared by the base";
}

TEST_F(ReflectionUtilsTolvanTest, AMethodPathEndsOnTheObjectItsFieldsReach) {
    Bag base;
    base.items = {{"x"}, {"y"}};
    ReflectedValue methodTarget;
    const auto method = ReflectionUtilsTolvan::GetMethodFromPath(ReflectedValue::Of(base), methodTarget, "items.Array.data[1].Ping");
    ASSERT_TRUE(method.has_value());
    EXPECT_EQ(method->name, "Ping");
    // The target is the element inside base.items, not a copy of it, so the addresses are equal.
    EXPECT_EQ(methodTarget.As<Leaf>(), &base.items[1]);
    EXPECT_FALSE(ReflectionUtilsTolvan::GetMethodFromPath(ReflectedValue::Of(base), methodTarget, "items.Array.data[1].Pong"));
    // Here the path fails at its first field, whereas "Pong" fails only at the method name at the
    // end.
    EXPECT_FALSE(ReflectionUtilsTolvan::GetMethodFromPath(ReflectedValue::Of(base), methodTarget, "bags.Ping"));
}

}  // namespace
}  // namespace tolvan
