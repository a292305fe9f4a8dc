/*
 * Reads and writes the separate time range record that gciCutscene::serialize uses for cutscenes
 * of stored version 1 or lower, and converts it to seconds. The cutscene copies both times out and
 * then discards the record.
 */
#include "Game/GameCinematic/gciCutSceneDescription.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciCutSceneDescription::s_classDefinition;

const char* gciCutSceneDescription::getRegisteredName() { return "CutSceneDescription"; }

gcoGameObject* gciCutSceneDescription::create()
{
    return CommonCore::create<gciCutSceneDescription>("GameCinematic\\gciCutSceneDescription", 1);
}

// Registers the class during static initialization. It must stay below s_classDefinition, because
// statics in one source file are initialized in order of definition.
[[maybe_unused]] static const bool s_cutSceneDescriptionRegistered =
    gciCutSceneDescription::s_classDefinition.initWithFactory(
        &gcoGameObject::s_classDefinition, sizeof(gciCutSceneDescription), &gciCutSceneDescription::getRegisteredName,
        &gciCutSceneDescription::create);

bool gciCutSceneDescription::copyInto(gcoGameObject*) const { return true; }

bool gciCutSceneDescription::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "CutSceneDescription");
    archive.serializeFloat("GlobalStartTime", GlobalStartTime);
    archive.serializeFloat("GlobalEndTime", GlobalEndTime);
    // Only values just read can be in milliseconds: a stored 60000 becomes 60 seconds.
    if (archive.isReading() && version.getStoredVersion() < 2)
    {
        GlobalStartTime /= 1000.0f;
        GlobalEndTime /= 1000.0f;
    }
    return gcoGameObject::serialize(archive);
}
} // namespace ZendelGame
