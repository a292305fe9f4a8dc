#pragma once
// pgmCharacterTagProperty: the editor property of an actor that stands for a
// game-actor definition: its character tag (the definition's name) as text.
// Reading gives the tag; a kind that lets the editor change the tag names
// the operation that does it, the others are read only. The tag is read
// through the actor's getCharacterTag.

#include "Game/GameCore/gcoGameObject.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"

namespace ZendelGame
{
template <typename Actor, bool (Actor::*Write)(const char*) = nullptr> struct pgmCharacterTagProperty
{
    static bool get(const char** out, gcoGameObject** object, int32_t)
    {
        Actor* actor = gcoInstanceAs<Actor>(object);
        if (!actor || !out)
            return false;
        *out = actor->getCharacterTag().c_str();
        return true;
    }
    static bool set(gcoGameObject** object, const char* value, int32_t)
    {
        Actor* actor = gcoInstanceAs<Actor>(object);
        return actor && value && (actor->*Write)(value);
    }
    static gcoPropertyDescriptor make(const char* name)
    {
        gcoPropertyDescriptor descriptor(name, nullptr, gcoPropertyType::TEXT, false);
        if constexpr (Write != nullptr)
            descriptor.value.init(&get, &set, 0, 0, 0, nullptr);
        else
            descriptor.value.init(&get, nullptr, 0, 0, 0, nullptr);
        return descriptor;
    }
};
} // namespace ZendelGame
