#include "Game/GameCinematic/gciKeyActSwitch.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"

namespace ZendelGame
{
bool gciKeyActSwitch::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    // The target is of this key's own class, so a switch key too.
    if (target && target->isKindOf(getClassDefinition()))
        static_cast<gciKeyActSwitch*>(target)->Enable = Enable;
    return true;
}

bool gciKeyActSwitch::serializeSwitch(Zendel::zdiArchive& archive, const char* section)
{
    gcoArchiveVersion version(archive, 1, section);
    if (!archive.isReading() || version.getStoredVersion() >= 1)
        archive.serializeBool("Enable", Enable);
    return gciKeyAction::serialize(archive);
}
} // namespace ZendelGame
