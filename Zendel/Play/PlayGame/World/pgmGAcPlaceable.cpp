/*
 * Registers the abstract class "Placeable" and passes copying, serializing and enabling on to
 * gcoGameActor, adding only a class check and a section of its own.
 */
#include "Play/PlayGame/World/pgmGAcPlaceable.h"

#include "Game/GameCore/gcoArchiveVersion.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcPlaceable::s_classDefinition;

const char* pgmGAcPlaceable::getRegisteredName() { return "Placeable"; }

[[maybe_unused]] static const bool s_gAcPlaceableRegistered = pgmGAcPlaceable::s_classDefinition.initAbstract(
    &gcoGameActor::s_classDefinition, sizeof(pgmGAcPlaceable), &pgmGAcPlaceable::getRegisteredName);

bool pgmGAcPlaceable::copyInto(gcoGameObject* target) const
{
    // The class test comes first, so a target of another kind is refused before the actor part
    // copies anything.
    return gcoInstanceAs<pgmGAcPlaceable>(target) && gcoGameActor::copyInto(target);
}

bool pgmGAcPlaceable::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "Placeable");
    return gcoGameActor::serialize(archive);
}

void pgmGAcPlaceable::applyEnabled(bool enabled) { gcoGameActor::applyEnabled(enabled); }
} // namespace ZendelGame
