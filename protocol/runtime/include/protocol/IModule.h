#pragma once

#include <cstdint>
#include <memory>

#include "protocol/ClassInfo.h"
#include "protocol/ModuleMemory.h"

namespace tolvan::protocol {

class BigEndianBinaryReader;
class BigEndianBinaryWriter;

// A wire message. Every generated module class implements it.
class IModule {
public:
    virtual ~IModule() = default;

    // The class's 16-bit id, the first two bytes of its wire form.
    virtual int16_t getLibcomModuleId() const = 0;
    // A fixed size hint of the class; nothing depends on its exactness.
    virtual int16_t getLibcomModuleEstimatedLength() const = 0;
    // Fills the module from a reader standing just after the module's own id.
    // Throws DecodeError when the bytes do not hold a complete module.
    virtual void read(BigEndianBinaryReader& reader) = 0;
    // Appends the complete wire form, own id first. Throws EncodeError when a value
    // exceeds what the format carries; use encodeModule to get all or nothing.
    virtual void write(BigEndianBinaryWriter& writer) const = 0;

    virtual const ClassInfo& getClassInfo() const = 0;
    virtual std::unique_ptr<IModule> clone() const = 0;
    // Same class and equal fields, nested modules and collections compared deeply.
    virtual bool equals(const IModule& other) const = 0;

    const char* getClassName() const { return getClassInfo().name; }

    // Modules on the heap share recycled blocks (ModuleMemory); the virtual destructor
    // hands the size of the module's own class back.
    static void* operator new(std::size_t size) { return ModuleMemory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { ModuleMemory::Release(block, size); }

protected:
    IModule() = default;
    IModule(const IModule&) = default;
    IModule(IModule&&) = default;
    IModule& operator=(const IModule&) = default;
    IModule& operator=(IModule&&) = default;
};

// The module as T when its class is T or derives from T, else nullptr.
template <class T>
T* moduleCast(IModule* m) noexcept {
    return m && m->getClassInfo().isA(T::kInfo) ? static_cast<T*>(m) : nullptr;
}

template <class T>
const T* moduleCast(const IModule* m) noexcept {
    return m && m->getClassInfo().isA(T::kInfo) ? static_cast<const T*>(m) : nullptr;
}

}  // namespace tolvan::protocol
