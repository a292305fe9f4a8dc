/*
 * Copies a definition's tree id into the item as its name, and raises a locked item to level 1
 * while telling the host, so setDefinition belongs before unlock for the event to carry a name.
 */
#include "Play/PlayGame/Skills/pgmSkillTreeItem.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeItem.h"

namespace ZendelGame
{
bool pgmSkillTreeItem::setDefinition(const pliSkillTreeItem* definition)
{
    m_definition = definition;
    const char* name = definition ? definition->idSkillTree.get() : nullptr;
    CommonCore::zdString copy(name);
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(name)))
        return false;
    m_name = static_cast<CommonCore::zdString&&>(copy);
    return true;
}

void pgmSkillTreeItem::unlock()
{
    if (m_level != 0)
        return;
    m_level = 1;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::SKILL_UNLOCKED;
        // Points at m_name's own characters, so it holds only while the name is unchanged.
        event.param0 = reinterpret_cast<intptr_t>(m_name.c_str());
        host->postEvent(&event);
    }
}
} // namespace ZendelGame
