#pragma once
// gcoActionParam: one tagged parameter of an action context (gcoActionContext):
// a kind, an id telling what the value is, and the value (an integer, a text
// or an object). Parameters hold pointers but own nothing.

#include "Common/CommonCore/zdTypes.h"

namespace ZendelGame
{
class gcoGameObject;

class gcoActionParam
{
public:
    enum Kind : int32_t
    {
        NONE = 0,
        INT = 1,
        TEXT = 2,
        // A game object; the id is its class record.
        OBJECT = 3,
        // An object of the second reference kind; the id is what the object's
        // first virtual operation answers.
        REFERENCE = 4,
    };

    gcoActionParam() = default;
    gcoActionParam(int32_t kind, const void* id, uintptr_t value) : m_kind(kind), m_id(id), m_value(value) {}

    static gcoActionParam fromInt(int32_t value);
    static gcoActionParam fromText(const char* text);
    // Kind OBJECT with the object's class record; NONE for a null object or
    // one without a class record.
    static gcoActionParam fromObject(gcoGameObject* object);
    // Kind REFERENCE with the given id; NONE for a null object or a null id.
    static gcoActionParam fromReference(void* object, const void* id);

    int32_t getKind() const { return m_kind; }
    const void* getId() const { return m_id; }
    uintptr_t getValue() const { return m_value; }
    bool isKind(int32_t kind) const { return m_kind == kind; }
    bool is(int32_t kind, const void* value) const
    {
        return m_kind == kind && m_value == reinterpret_cast<uintptr_t>(value);
    }

    // The integer of any parameter's value word (meaningful for INT).
    int32_t getInt() const { return static_cast<int32_t>(static_cast<intptr_t>(m_value)); }
    // The text of a TEXT parameter, null otherwise.
    const char* getText() const;
    // The object of an OBJECT parameter, null otherwise.
    gcoGameObject* getObject() const;

    bool operator==(const gcoActionParam& other) const
    {
        return m_kind == other.m_kind && m_id == other.m_id && m_value == other.m_value;
    }

private:
    int32_t m_kind = NONE;
    const void* m_id = nullptr;
    uintptr_t m_value = 0;
};
} // namespace ZendelGame
