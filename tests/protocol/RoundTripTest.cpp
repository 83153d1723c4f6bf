// Every class of the catalogue: generated values survive the wire, and every
// truncation of an encoding fails cleanly with an error naming what was being read.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModuleSamples.h"
#include "protocol/Catalogue.h"
#include "protocol/DecodeError.h"
#include "protocol/ModuleCodec.h"

namespace tolvan::protocol {
namespace {

class EveryClassTest : public ::testing::TestWithParam<const ClassInfo*> {};

// One test per class (each runs in a process of its own) with three checks.
TEST_P(EveryClassTest, SurvivesTheWireAndFailsCleanlyWhenCut) {
    const ClassInfo& cls = *GetParam();
    {
        SCOPED_TRACE("the empty module");
        auto m = cls.create();
        auto bytes = encodeModule(*m);
        // The empty module holds new empty nested modules; the minimum counts them as id 0.
        bool nests = false;
        for (const FieldInfo* f : allFields(cls)) nests = nests || f->kind == FieldKind::Module;
        if (nests) {
            EXPECT_GT(bytes.size(), cls.minWireSize);
        } else {
            EXPECT_EQ(bytes.size(), cls.minWireSize);
        }
        auto back = decodeModule(bytes);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->equals(*m));
    }
    for (uint32_t seed = 0; seed < 8; ++seed) {
        SCOPED_TRACE("generated values, seed " + std::to_string(seed));
        testing::ModuleSampler sampler(static_cast<uint32_t>(cls.unsignedId()) * 131u + seed);
        auto m = sampler.make(cls);
        auto bytes = encodeModule(*m);
        auto back = decodeModule(bytes);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->equals(*m));
        EXPECT_EQ(encodeModule(*back), bytes);
        EXPECT_TRUE(m->clone()->equals(*m));
    }
    {
        SCOPED_TRACE("every truncation");
        testing::ModuleSampler sampler(static_cast<uint32_t>(cls.unsignedId()));
        auto m = sampler.make(cls);
        auto bytes = encodeModule(*m);
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            try {
                decodeModule(cut);
                ADD_FAILURE() << "decoded " << n << " of " << bytes.size() << " bytes";
            } catch (const DecodeError& e) {
                EXPECT_LE(e.offset(), n);
                if (n >= 2) {
                    EXPECT_FALSE(e.className().empty()) << e.what();
                }
            }
        }
    }
}

// A decoded module is made without zeroing its plain fields, for its read sets each one:
// an empty module decoded into memory a full one of its class has just left (a recycled
// block, or one the sanitizer fills) reads back empty, so no field is left unset.
TEST_P(EveryClassTest, DecodingSetsEveryFieldOfTheNewModule) {
    const ClassInfo& cls = *GetParam();
    const auto empty = cls.create();
    const auto emptyBytes = encodeModule(*empty);
    for (uint32_t seed = 0; seed < 4; ++seed) {
        SCOPED_TRACE("after a module of generated values, seed " + std::to_string(seed));
        testing::ModuleSampler sampler(static_cast<uint32_t>(cls.unsignedId()) * 977u + seed);
        const auto full = encodeModule(*sampler.make(cls));
        decodeModule(full).reset();  // its memory is the next module's
        auto back = decodeModule(emptyBytes);
        ASSERT_NE(back, nullptr);
        EXPECT_TRUE(back->equals(*empty));
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryClassTest, ::testing::ValuesIn(allClasses().begin(), allClasses().end()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
}  // namespace tolvan::protocol
