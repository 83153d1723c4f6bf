// Objects come from block storage: a freed object's block goes back to its own size, also
// when it is deleted through a base that does not start it.

#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace tolvan::engine::testing {
namespace {

class Scent {
public:
    virtual ~Scent() = default;
    char trail[40] = {};
};

// Its Scent part does not start it; its size is one no other object of the engine has, so
// the freed blocks of its size are its own.
class Skunk : public Component, public Scent {
public:
    char pouch[2999] = {};
};

class ObjectStorageTest : public EngineTest {};

TEST_F(ObjectStorageTest, AFreedObjectsBlockGoesBackToItsOwnSize) {
    GameObject* holder = GameObject::Create("Holder");
    Skunk* first = holder->AddComponent<Skunk>();
    void* const block = first;
    Object::DestroyImmediate(first);
    Skunk* second = holder->AddComponent<Skunk>();
    EXPECT_EQ(static_cast<void*>(second), block) << "the next of its size takes the freed block";

    // Deleted through its second base, as a holder of the interface would.
    Scent* scent = new Skunk();
    void* const scentBlock = static_cast<Skunk*>(scent);
    delete scent;
    auto* third = new Skunk();
    EXPECT_EQ(static_cast<void*>(third), scentBlock);
    delete third;
    Object::DestroyImmediate(holder);
}

}  // namespace
}  // namespace tolvan::engine::testing
