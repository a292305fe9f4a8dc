#pragma once
// gcoPropertyDescriptor: one editor property of a class, found by its path (a
// group, a backslash and a name: "OBJECT\Enabled") in the class's property
// table. Only what the property tables need is here so far; the property
// interface that reads and writes the values grows it.
//
// Callbacks: getter(out value, pointer to the object pointer, index) and
// setter(pointer to the object pointer, pointer to the value, index), each
// answering true on success; with the static flag set the object argument is
// left out and the callbacks act on a global.

#include "Common/CommonCore/zdTypes.h"
#include "Game/GameCore/gcoPropertyEnumInfo.h"

namespace ZendelGame
{
class gcoGameObject;

// Value type codes of a descriptor.
struct gcoPropertyType
{
    enum : int32_t
    {
        TEXT = 0,
        OBJECT = 1,
        INT = 2,
        FLOAT = 3,
        VECTOR3 = 4,
        VECTOR4 = 5,
        COLOR = 6,
        MATRIX = 8,
        BOOL = 9,
        ENUM = 10,
        LIBRARY_ELEMENT = 12,
    };
};

template <typename Value> using gcoPropertyGetter = bool (*)(Value* out, gcoGameObject** object, int32_t index);
template <typename Value> using gcoPropertySetter = bool (*)(gcoGameObject** object, const Value* value, int32_t index);

class gcoPropertyDescriptor
{
public:
    // An editor action of the property (result flag in/out, pointer to the object pointer).
    using ActionCallback = void (*)(bool* result, gcoGameObject** object);

    gcoPropertyDescriptor(const char* name, ActionCallback actionCallback, int32_t type, bool isStatic)
        : actionCallback(actionCallback), name(name), type(type), isStatic(isStatic ? 1 : 0)
    {
    }

    ActionCallback actionCallback = nullptr;
    const char* name = nullptr;
    int32_t type = 0;
    uint8_t isStatic = 0;
    // Getter, setter, range words and enumeration dictionary.
    gcoPropertyEnumInfo value;
};

// A property with a getter and a setter (and, for an enumeration, its
// dictionary), as the classes' property tables declare them.
template <typename Get, typename Set>
gcoPropertyDescriptor gcoDescribeProperty(const char* name, int32_t type, Get get, Set set,
                                          const CommonCore::zdEnumDictionaryEntry* names = nullptr)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, names);
    return descriptor;
}

// A descriptor of a table's linked list of further descriptors.
class gcoLinkedPropertyDescriptor : public gcoPropertyDescriptor
{
public:
    using gcoPropertyDescriptor::gcoPropertyDescriptor;
    gcoLinkedPropertyDescriptor* next = nullptr;
};
} // namespace ZendelGame
