#pragma once
// gciKeyInterpValue: the common part of the typed interpolation keys, each
// holding one value that apply writes to the parameter bound to its track's
// handle: the copy of the value, the key's own archive section (version 1,
// the field "Value", then "KeyInterpolation"), the look-up of the parameter
// before the write, and the editor's value property. Not registered: every
// typed key registers under its own name and keeps its class record.
//
// A key class Self derives from gciKeyInterpValue<Self> and gives:
//   Value                                          its value;
//   static constexpr const char* kSection          its section's name;
//   void serializeValue(zdiArchive&)               the field "Value";
//   bool writeValue(const Target&, player, pair, t) the write of the value
//                                                  at factor t of the pair.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVec3.h"
#include "Game/GameCinematic/gciKeyInterpolation.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiPropertyInterface.h"

#include <cstddef>

namespace ZendelGame
{
// The parameter a typed key writes: the owner object, the parameter and the
// service that holds it.
struct gciKeyValueTarget
{
    Zendel::zdiEngineId object = 0;
    Zendel::zdiParameterService* service = nullptr;
    Zendel::zdiParameterId parameter = 0;
};

// How a key's value and the editor's property of it convert: the same type
// is copied; arrays go element by element; a text goes to and from its
// characters; three and four floats go to and from their vectors.
template <typename T> void gciKeyValueAssign(T& to, const T& from) { to = from; }
template <typename T, size_t N> void gciKeyValueAssign(T (&to)[N], const T (&from)[N])
{
    for (size_t i = 0; i < N; ++i)
        to[i] = from[i];
}
inline void gciKeyValueAssign(const char*& to, const CommonCore::zdString& from)
{
    to = from.c_str() ? from.c_str() : "";
}
inline void gciKeyValueAssign(CommonCore::zdString& to, const char& from) { to = &from; }
inline void gciKeyValueAssign(CommonCore::zdVec3& to, const float (&from)[3]) { to = {from[0], from[1], from[2]}; }
inline void gciKeyValueAssign(float (&to)[3], const CommonCore::zdVec3& from)
{
    to[0] = from.x;
    to[1] = from.y;
    to[2] = from.z;
}
inline void gciKeyValueAssign(Zendel::zdiPropertyVector4& to, const float (&from)[4])
{
    to = {from[0], from[1], from[2], from[3]};
}
inline void gciKeyValueAssign(float (&to)[4], const Zendel::zdiPropertyVector4& from)
{
    to[0] = from.x;
    to[1] = from.y;
    to[2] = from.z;
    to[3] = from.w;
}

template <typename Self> class gciKeyInterpValue : public gciKeyInterpolation
{
public:
    bool copyInto(gcoGameObject* target) const override
    {
        if (!gciKeyInterpolation::copyInto(target))
            return false;
        if (Self* copy = gcoInstanceAs<Self>(target))
            gciKeyValueAssign(copy->Value, static_cast<const Self*>(this)->Value);
        return true;
    }
    bool serialize(Zendel::zdiArchive& archive) override
    {
        gcoArchiveVersion version(archive, 1, Self::kSection);
        if (!archive.isReading() || version.getStoredVersion() >= 1)
            static_cast<Self*>(this)->serializeValue(archive);
        return gciKeyInterpolation::serialize(archive);
    }
    bool apply(gciGAcCutscenePlayer* player, int32_t handleIndex, gciBoundObject, gciKeyPair& pair, const float*,
               const float* to) override
    {
        gciKeyValueTarget target;
        const float t = computeInterpolationFactor(to, pair);
        if (!resolvePropertyTarget(player, handleIndex, target.object, target.service, target.parameter))
            return false;
        return static_cast<Self*>(this)->writeValue(target, player, pair, t);
    }

    // The editor's property of the value, read as P and written from a Q.
    template <typename P, typename Q = P> static gcoPropertyDescriptor describeValue(const char* name, int32_t type)
    {
        return gcoDescribeProperty(name, type, &getValueProperty<P>, &setValueProperty<Q>);
    }

protected:
    // The value of the pair's earlier key, or null when it is of another kind.
    static const Self* earlierKey(const gciKeyPair& pair) { return gcoInstanceAs<Self>(pair.before); }

private:
    template <typename P> static bool getValueProperty(P* out, gcoGameObject** object, int32_t)
    {
        const Self* key = gcoInstanceAs<Self>(object);
        if (!key || !out)
            return false;
        gciKeyValueAssign(*out, key->Value);
        return true;
    }
    template <typename Q> static bool setValueProperty(gcoGameObject** object, const Q* value, int32_t)
    {
        Self* key = gcoInstanceAs<Self>(object);
        if (!key || !value)
            return false;
        gciKeyValueAssign(key->Value, *value);
        return true;
    }
};
} // namespace ZendelGame
