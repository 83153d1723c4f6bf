// A remembered cast lands where dynamic_cast does: for classes whose interfaces sit at other
// offsets, for more classes than it remembers at once, and for an object part way through its
// destruction, which is its base class until it is gone.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/ObjectCast.h"

namespace tolvan::engine::testing {
namespace {

class IMarked {
public:
    virtual ~IMarked() = default;
    virtual int Mark() const = 0;
};
class ICounted {
public:
    virtual ~ICounted() = default;
    int count = 0;
};

class Named : public Object {
public:
    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }

private:
    std::string name_;
};

// Each N a class of its own: the interfaces behind a padding of N words, and IMarked shared
// virtually by whatever derives from it twice.
template <int N>
class Numbered : public Named, public ICounted, public virtual IMarked {
public:
    int Mark() const override { return N; }
    long padding[N + 1] = {};
};

class NotMarked : public Named {};

template <int... N>
std::vector<std::unique_ptr<Object>> OneOfEach(std::integer_sequence<int, N...>) {
    std::vector<std::unique_ptr<Object>> objects;
    (objects.push_back(std::make_unique<Numbered<N>>()), ...);
    objects.push_back(std::make_unique<NotMarked>());
    return objects;
}

TEST(ObjectCastTest, LandsWhereDynamicCastDoesForEveryClassAndAgainOnceRemembered) {
    // More classes than the cast keeps at once: some share its places and push each other out.
    auto objects = OneOfEach(std::make_integer_sequence<int, 40>{});
    for (int round = 0; round < 3; ++round) {
        for (const auto& object : objects) {
            Object* o = object.get();
            SCOPED_TRACE(typeid(*o).name());
            EXPECT_EQ(ObjectCast<IMarked>(o), dynamic_cast<IMarked*>(o));
            EXPECT_EQ(ObjectCast<ICounted>(o), dynamic_cast<ICounted*>(o));
            EXPECT_EQ(ObjectCast<Numbered<7>>(o), dynamic_cast<Numbered<7>*>(o));
            EXPECT_EQ(ObjectCast<const NotMarked>(o), dynamic_cast<const NotMarked*>(o));
            EXPECT_EQ(ObjectCast<Object>(o), o);
        }
    }
    EXPECT_EQ(ObjectCast<IMarked>(objects[12].get())->Mark(), 12);
    EXPECT_EQ(ObjectCast<IMarked>(static_cast<Object*>(nullptr)), nullptr);
}

// Notes, from its own destructor, what it casts to while its derived part is already gone.
class Inner : public Named, public virtual IMarked {
public:
    ~Inner() override {
        seen = {ObjectCast<IMarked>(this) == dynamic_cast<IMarked*>(this), ObjectCast<IMarked>(this) != nullptr,
                ObjectCast<ICounted>(this) == nullptr};
    }
    int Mark() const override { return 1; }
    static inline std::vector<bool> seen;
};
// Its own words put the shared IMarked further from the Inner part than in a whole Inner, so
// a cast remembered by class alone would land wrong while an Outer is destroyed.
class Outer : public ICounted, public Inner {
public:
    int Mark() const override { return 2; }
    long words[4] = {};
};

TEST(ObjectCastTest, AnObjectBeingDestroyedCastsAsTheBaseItIsByThen) {
    auto whole = std::make_unique<Outer>();
    Object* o = whole.get();
    ASSERT_EQ(ObjectCast<ICounted>(o), dynamic_cast<ICounted*>(o));
    ASSERT_NE(ObjectCast<ICounted>(o), nullptr);
    ASSERT_EQ(ObjectCast<IMarked>(o)->Mark(), 2);
    // A whole Inner first, so its own table is known too.
    auto alone = std::make_unique<Inner>();
    ASSERT_EQ(ObjectCast<IMarked>(static_cast<Object*>(alone.get())), dynamic_cast<IMarked*>(alone.get()));
    alone.reset();
    EXPECT_EQ(Inner::seen, (std::vector<bool>{true, true, true}));
    Inner::seen.clear();
    whole.reset();
    EXPECT_EQ(Inner::seen, (std::vector<bool>{true, true, true}));
    Inner::seen.clear();
}

}  // namespace
}  // namespace tolvan::engine::testing
