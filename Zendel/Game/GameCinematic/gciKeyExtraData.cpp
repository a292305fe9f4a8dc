/*
 * Registers the abstract base of extra key data and stores its section, which has a version but no
 * fields of its own.
 */
#include "Game/GameCinematic/gciKeyExtraData.h"

#include "Game/GameCore/gcoArchiveVersion.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyExtraData::s_classDefinition;

const char* gciKeyExtraData::getRegisteredName() { return "gciKeyExtraData"; }

[[maybe_unused]] static const bool s_keyExtraDataRegistered = gciKeyExtraData::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(gciKeyExtraData), &gciKeyExtraData::getRegisteredName);

bool gciKeyExtraData::serialize(Zendel::zdiArchive& archive)
{
    // Declared before the parent call so this section precedes the parent's data.
    gcoArchiveVersion version(archive, 1, "gciKeyExtraData");
    return gcoGameObject::serialize(archive);
}
} // namespace ZendelGame
