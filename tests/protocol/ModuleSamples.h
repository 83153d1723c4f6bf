#pragma once

// Fills modules of any catalogue class with varied, deterministic field values,
// reaching every field through the generated metadata.

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "protocol/Catalogue.h"
#include "protocol/FieldInfo.h"
#include "protocol/IModule.h"
#include "protocol/List.h"

namespace tolvan::protocol::testing {

class ModuleSampler {
public:
    explicit ModuleSampler(uint32_t seed) : rng_(seed) {}

    std::unique_ptr<IModule> make(const ClassInfo& cls, int depth = 0) {
        auto m = cls.create();
        fill(*m, depth);
        return m;
    }

    void fill(IModule& m, int depth = 0) {
        for (const FieldInfo* f : allFields(m.getClassInfo())) fillField(m, *f, depth);
    }

private:
    int64_t pick(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng_); }

    void fillField(IModule& m, const FieldInfo& f, int depth) {
        void* p = f.access(m);
        switch (f.kind) {
            case FieldKind::Bool: *static_cast<bool*>(p) = pick(0, 1) == 1; break;
            case FieldKind::Byte: *static_cast<uint8_t*>(p) = static_cast<uint8_t>(pick(0, 255)); break;
            case FieldKind::SByte: *static_cast<int8_t*>(p) = static_cast<int8_t>(pick(-128, 127)); break;
            case FieldKind::Short: *static_cast<int16_t*>(p) = static_cast<int16_t>(pick(-32768, 32767)); break;
            case FieldKind::Int: *static_cast<int32_t*>(p) = static_cast<int32_t>(pick(INT32_MIN, INT32_MAX)); break;
            // Longs are exact on the wire within 2^53.
            case FieldKind::Long: *static_cast<int64_t*>(p) = pick(-(int64_t{1} << 53), int64_t{1} << 53); break;
            case FieldKind::Float: *static_cast<float*>(p) = static_cast<float>(pick(-1000000, 1000000)) / 64.0f; break;
            case FieldKind::Double:
                *static_cast<double*>(p) = static_cast<double>(pick(-1000000000, 1000000000)) / 1024.0;
                break;
            case FieldKind::String: *static_cast<std::string*>(p) = text(); break;
            case FieldKind::Enum: {
                auto members = f.enumInfo->getMembers();
                int16_t v = members[static_cast<std::size_t>(pick(0, static_cast<int64_t>(members.size()) - 1))].value;
                std::memcpy(p, &v, sizeof v);
                break;
            }
            case FieldKind::Module:
                if (depth > 3 || pick(0, 4) == 0) f.nested->reset(p);
                else fill(f.nested->emplace(p), depth + 1);
                break;
            case FieldKind::IntList: {
                auto& v = *static_cast<List<int32_t>*>(p);
                v.resize(static_cast<std::size_t>(pick(0, 4)));
                for (auto& x : v) x = static_cast<int32_t>(pick(INT32_MIN, INT32_MAX));
                break;
            }
            case FieldKind::LongList: {
                auto& v = *static_cast<List<int64_t>*>(p);
                v.resize(static_cast<std::size_t>(pick(0, 4)));
                for (auto& x : v) x = pick(-(int64_t{1} << 53), int64_t{1} << 53);
                break;
            }
            case FieldKind::ModuleList: {
                f.list->clear(p);
                int n = depth > 3 ? 0 : static_cast<int>(pick(0, 3));
                for (int i = 0; i < n; ++i) fill(f.list->append(p), depth + 1);
                break;
            }
        }
    }

    std::string text() {
        static const char* const kWords[] = {
            "", "a", "Tolvan", "farm \xC3\xA4\xC3\xB6\xC3\xBC", "\xE2\x9C\xBF bloom", "x y z 0123456789"};
        return kWords[pick(0, 5)];
    }

    std::mt19937 rng_;
};

}  // namespace tolvan::protocol::testing
