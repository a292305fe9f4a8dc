/*
 * Builds tagged parameters and gives their pointers back only under the matching tag. Integers and
 * pointers share one pointer-sized word, so the kind alone tells how to read it.
 */
#include "Game/GameCore/gcoActionParam.h"

#include "Game/GameCore/gcoGameObject.h"

namespace ZendelGame
{
gcoActionParam gcoActionParam::fromInt(int32_t value)
{
    // Widening through intptr_t keeps the sign: -1 sets every bit of the word, and getInt narrows
    // it back to -1.
    return gcoActionParam(INT, nullptr, static_cast<uintptr_t>(static_cast<intptr_t>(value)));
}

gcoActionParam gcoActionParam::fromText(const char* text)
{
    // Only the address is kept, so equal texts at different addresses compare unequal.
    return gcoActionParam(TEXT, nullptr, reinterpret_cast<uintptr_t>(text));
}

gcoActionParam gcoActionParam::fromObject(gcoGameObject* object)
{
    const void* id = object ? object->getClassDefinition() : nullptr;
    if (!id)
        return gcoActionParam();
    return gcoActionParam(OBJECT, id, reinterpret_cast<uintptr_t>(object));
}

gcoActionParam gcoActionParam::fromReference(void* object, const void* id)
{
    if (!object || !id)
        return gcoActionParam();
    return gcoActionParam(REFERENCE, id, reinterpret_cast<uintptr_t>(object));
}

const char* gcoActionParam::getText() const
{
    return m_kind == TEXT ? reinterpret_cast<const char*>(m_value) : nullptr;
}

gcoGameObject* gcoActionParam::getObject() const
{
    return m_kind == OBJECT ? reinterpret_cast<gcoGameObject*>(m_value) : nullptr;
}
} // namespace ZendelGame
