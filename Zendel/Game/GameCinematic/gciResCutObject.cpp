/*
 * Keeps the handle index of a cutscene object through saving and loading, and clears it in copies.
 * The base class does its own copying and archiving from the same two methods.
 */
#include "Game/GameCinematic/gciResCutObject.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciResCutObject::s_classDefinition;

const char* gciResCutObject::getRegisteredName() { return "ResCutObject"; }

[[maybe_unused]] static const bool s_resCutObjectRegistered = gciResCutObject::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(gciResCutObject), &gciResCutObject::getRegisteredName);

bool gciResCutObject::copyInto(gcoGameObject* target) const
{
    if (!gcoGameObject::copyInto(target))
        return false;
    if (gciResCutObject* copy = gcoInstanceAs<gciResCutObject>(target))
        copy->ResCutObjID = -1;
    return true;
}

bool gciResCutObject::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "ResCutObject");
    // The archive takes an unsigned value, so -1 travels as 4294967295 and casts back to -1; when
    // serializeUInt returns false the index stays as it was.
    uint32_t id = static_cast<uint32_t>(ResCutObjID);
    if (archive.serializeUInt("ResCutObjID", id))
        ResCutObjID = static_cast<int32_t>(id);
    return gcoGameObject::serialize(archive);
}
} // namespace ZendelGame
