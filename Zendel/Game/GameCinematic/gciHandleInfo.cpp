/*
 * Describes one handle as a type, an engine resource id, two strings and two flags, and stores it
 * in a versioned archive section. Reading and writing share one serialize method, so both follow
 * the same field order.
 */
#include "Game/GameCinematic/gciHandleInfo.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"

#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition gciHandleInfo::s_classDefinition;

const char* gciHandleInfo::getRegisteredName() { return "HandleInfo"; }

// A dialogue line's cutscene makes its handles during play: a kept block
// serves when there is one.
gcoGameObject* gciHandleInfo::create()
{
    return gciPlayerSpares::makeServed<gciHandleInfo>("GameCinematic\\gciHandleInfo", 1);
}

[[maybe_unused]] static const bool s_handleInfoRegistered =
    gciHandleInfo::s_classDefinition.initWithFactory(&gcoGameObject::s_classDefinition, sizeof(gciHandleInfo),
                                                     &gciHandleInfo::getRegisteredName, &gciHandleInfo::create);

gciHandleInfo::~gciHandleInfo()
{
    gciPlayerSpares::keepActorNameRoom(Str1);
    gciPlayerSpares::keepActorNameRoom(Str2);
}

bool gciHandleInfo::copyInto(gcoGameObject*) const { return true; }

bool gciHandleInfo::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "HandleInfo");
    // Every stored record opens its section: one without it is past the
    // records the archive holds (an old list's count cannot be trusted).
    if (archive.isReading() && version.getStoredVersion() == 0)
        return false;
    archive.serializeInt("HandleType", HandleType);
    // The id travels as unsigned through a copy: -1 is written as 4294967295 and converts back to
    // -1. The member changes only when the call succeeds.
    uint32_t parent = static_cast<uint32_t>(EngineResID);
    if (archive.serializeUInt("EngineResID", parent))
        EngineResID = static_cast<int32_t>(parent);
    archive.serializeString("Str1", Str1);
    archive.serializeString("Str2", Str2);
    archive.serializeBool("CreateInstance", CreateInstance);
    // Records of version 1 lack this field, so reading one leaves ToDestroy as it was; writing
    // always includes it.
    if (!archive.isReading() || version.getStoredVersion() >= 2)
        archive.serializeBool("ToDestroy", ToDestroy);
    return gcoGameObject::serialize(archive);
}

bool gciHandleInfo::isSameHandle(const gciHandleInfo& other) const
{
    return isSameHandle(other.HandleType, other.EngineResID, other.Str1.c_str());
}

bool gciHandleInfo::isSameHandle(int32_t handleType, int32_t engineResId, const char* name) const
{
    // A null name counts as an empty one, which also keeps null away from strcmp. Str2 and the two
    // flags take no part, so handles differing only in those are the same.
    const char* a = Str1.c_str() ? Str1.c_str() : "";
    const char* b = name ? name : "";
    return HandleType == handleType && EngineResID == engineResId && std::strcmp(a, b) == 0;
}
} // namespace ZendelGame
