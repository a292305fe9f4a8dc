/*
 * Ties a loot component to an interactive object: initComponents fetches or creates it, and
 * serializeState passes it the archive ahead of the inherited state.
 */
#include "Play/PlayGame/World/pgmGAcChest.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Items/pgmGCoLoot.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcChest::s_classDefinition;

const char* pgmGAcChest::getRegisteredName() { return "Chest"; }

[[maybe_unused]] static const bool s_gAcChestRegistered =
    pgmGAcChest::s_classDefinition.initWithArgFactory(&pgmGAcInteractiveObject::s_classDefinition, sizeof(pgmGAcChest),
                                                      &pgmGAcChest::getRegisteredName, &pgmGAcChest::createWithArg);

gcoGameObject* pgmGAcChest::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcChest>(handle, "PlayGame\\pgmGAcChest.h", __LINE__);
}

void pgmGAcChest::initComponents()
{
    pgmGAcInteractiveObject::initComponents();
    // The cast may give null, which is why serializeState tests m_loot before using it.
    m_loot = gcoInstanceAs<pgmGCoLoot>(getOrCreateComponent("Loot", true, false));
}

bool pgmGAcChest::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "Chest");
    return pgmGAcInteractiveObject::serialize(archive);
}

bool pgmGAcChest::serializeState(Zendel::zdiArchive& archive)
{
    // An archive of format 23 skips this block and goes straight to the inherited state; reading a
    // chest section there would misplace everything that follows.
    if (archive.getFormatVersion() >= kLootStateFormat)
    {
        gcoArchiveVersion version(archive, 1, "Chest");
        if (m_loot)
            m_loot->serializeState(archive);
    }
    return pgmGAcInteractiveObject::serializeState(archive);
}
} // namespace ZendelGame
