#pragma once
// gcoGameObject: the root of every game class (managers, behaviours, effects,
// GUI states, everything placed in a world). It gives each class a fixed set
// of virtual operations so that the host and the other subsystems can handle
// any object without knowing its class.
//
// Every registered class:
// - puts GCO_DECLARE_CLASS() at the top of its body, which declares its
//   static class record and the name and record overrides (the kind test
//   answers through the record);
// - defines the record, the name and the registration in its source file:
//     gcoGameObjectDefinition gcoFoo::s_classDefinition;
//     const char* gcoFoo::getRegisteredName() { return "Foo"; }
//     [[maybe_unused]] static const bool s_registered = gcoFoo::s_classDefinition.initWithFactory(
//         &gcoBar::s_classDefinition, sizeof(gcoFoo), &gcoFoo::getRegisteredName, &gcoFoo::create);
// - creates objects only through its record (factory, or createWithArg) and
//   frees them with destroy(1).
//
// The virtual operations are declared in the order in which the class model
// lists them; nothing depends on that order.

#include "Common/CommonCore/zdTypes.h"
#include "Game/GameCore/gcoGameObjectDefinition.h"

namespace Zendel
{
class zdiArchive;
}

// Declares the members through which a class answers for its class record.
#define GCO_DECLARE_CLASS()                                                                                            \
public:                                                                                                                \
    static ::ZendelGame::gcoGameObjectDefinition s_classDefinition;                                                    \
    static const char* getRegisteredName();                                                                            \
    ::ZendelGame::gcoGameObjectDefinition* getClassDefinition() const override { return &s_classDefinition; }          \
    const char* getClassName() const override { return getRegisteredName(); }

namespace ZendelGame
{
class gcoGameObject
{
public:
    // Bit 0 of destroy's flags: free the storage after the destructor chain.
    static constexpr uint32_t kDestroyFree = 1;

    gcoGameObject() = default;
    gcoGameObject(const gcoGameObject& other) : m_owner(other.m_owner) {}
    gcoGameObject& operator=(const gcoGameObject& other) = default;

    // --- virtual operations
    virtual gcoGameObjectDefinition* getClassDefinition() const;
    // The registered short name ("GameObject" for the root).
    virtual const char* getClassName() const;
    // Copies this object's data into target, base class part first; the chain
    // stops at the first part that answers false. The root part answers true.
    virtual bool copyInto(gcoGameObject* target) const;
    // The OR of the per-class debug-display switches along the class chain.
    virtual bool isDebugDisplayEnabled() const;
    // Runs the destructor chain and, with kDestroyFree in flags, frees the
    // storage through the host ("No File specified", line 0). Answers the
    // object's address, which is dangling when freed.
    virtual gcoGameObject* destroy(uint32_t flags);
    // Drops links to other objects before destruction; the root does nothing.
    virtual void release(bool destroying);
    // Reads or writes the object's design data; the end of every serialize chain.
    virtual bool serialize(Zendel::zdiArchive& archive);
    // Editor overlays; transform is a 4x4 row-major matrix (16 floats).
    virtual bool drawDebugDetails(const float* transform, uint32_t* debugFlags);
    virtual bool drawDebug(const float* transform, uint32_t* debugFlags);
    virtual bool drawDebugVolume(const float* transform);
    virtual bool hasDebugVolume() const;
    // The root writes zero corners and answers false.
    virtual bool getBounds(int32_t mode, float minimum[3], float maximum[3]) const;
    virtual void setOwner(gcoGameObject* owner);

    // --- non-virtual
    // True when the object's class is the record's class or derives from it.
    // Not virtual: every class answers through its record, and the test is
    // made inline (one call for the record) on the hot paths that ask an
    // object for its class many times a frame.
    bool isKindOf(const gcoGameObjectDefinition* definition) const
    {
        return gcoGameObjectDefinition::isKindOf(getClassDefinition(), definition);
    }
    gcoGameObject* getOwner() const { return m_owner; }
    // A new object of the source's class with the source's data; null for a
    // null source, a class without factory, a refused allocation or a copy
    // that fails (the half-made object is destroyed).
    static gcoGameObject* clone(const gcoGameObject* source);

    // Class-level allocation goes through the host, like the factories'
    // allocations; deletion is destroy(kDestroyFree).
    static void* operator new(size_t size) noexcept;
    static void* operator new(size_t, void* block) noexcept { return block; }
    static void operator delete(void* block) noexcept;
    static void operator delete(void*, void*) noexcept {}

    static gcoGameObjectDefinition s_classDefinition;
    // The root's per-class debug-display switch (off; nothing sets it).
    static bool s_debugDisplay;

protected:
    virtual ~gcoGameObject() = default;

    gcoGameObject* m_owner = nullptr;
};

// The object as the given class, or null when there is none or it is of
// another class: a game class's getter over its base's instance pointer, a
// property callback over the object slot it is handed.
template <typename T> T* gcoInstanceAs(gcoGameObject* object)
{
    return object && object->isKindOf(&T::s_classDefinition) ? static_cast<T*>(object) : nullptr;
}
template <typename T> T* gcoInstanceAs(gcoGameObject** slot) { return slot ? gcoInstanceAs<T>(*slot) : nullptr; }
} // namespace ZendelGame
