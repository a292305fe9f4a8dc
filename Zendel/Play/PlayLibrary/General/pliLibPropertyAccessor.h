#pragma once
// pliLibPropertyAccessor: the getters and setters through which the host's
// editor reads and writes the fields of a library element, one pair per
// field kind, instantiated for a field by its member pointer:
//
//     descriptor.value.init(&pliLibPropertyAccessor::getText<&Kind::groupName>,
//                           &pliLibPropertyAccessor::setText<&Kind::groupName>, 0, 0, 0, nullptr);
//
// The property interface hands the element as its object pointer; the
// callbacks answer true. A text setter stores an owned copy (the old text is
// freed), a flag getter gives true or false and a flag setter stores the
// byte it is given, widened to 32 bits.

#include "Common/CommonCore/zdLibTypes.h"

namespace ZendelGame
{
class gcoGameObject;

struct pliLibPropertyAccessor
{
    template <typename T> struct MemberOf;
    template <typename C, typename F> struct MemberOf<F C::*>
    {
        using Record = C;
    };
    template <auto Member> static typename MemberOf<decltype(Member)>::Record& recordOf(gcoGameObject** holder)
    {
        return *reinterpret_cast<typename MemberOf<decltype(Member)>::Record*>(*holder);
    }

    template <auto Member> static bool getText(const char** out, gcoGameObject** holder, int32_t)
    {
        *out = (recordOf<Member>(holder).*Member).get();
        return true;
    }
    template <auto Member> static bool setText(gcoGameObject** holder, const char* const* value, int32_t)
    {
        (recordOf<Member>(holder).*Member).assign(*value);
        return true;
    }
    template <auto Member> static bool getFlag(bool* out, gcoGameObject** holder, int32_t)
    {
        *out = (recordOf<Member>(holder).*Member).m_value != 0;
        return true;
    }
    template <auto Member> static bool setFlag(gcoGameObject** holder, const bool* value, int32_t)
    {
        (recordOf<Member>(holder).*Member).m_value = *reinterpret_cast<const uint8_t*>(value);
        return true;
    }
    // Integers and enumerations: the 32-bit word as signed.
    template <auto Member> static bool getInt(int32_t* out, gcoGameObject** holder, int32_t)
    {
        *out = static_cast<int32_t>((recordOf<Member>(holder).*Member).m_value);
        return true;
    }
    template <auto Member> static bool setInt(gcoGameObject** holder, const int32_t* value, int32_t)
    {
        (recordOf<Member>(holder).*Member).m_value = *value;
        return true;
    }
    template <auto Member> static bool getFloat(float* out, gcoGameObject** holder, int32_t)
    {
        *out = (recordOf<Member>(holder).*Member).m_value;
        return true;
    }
    template <auto Member> static bool setFloat(gcoGameObject** holder, const float* value, int32_t)
    {
        (recordOf<Member>(holder).*Member).m_value = *value;
        return true;
    }
};
} // namespace ZendelGame
