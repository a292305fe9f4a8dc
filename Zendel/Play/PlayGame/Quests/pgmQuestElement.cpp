/*
 * Registers the abstract base type of the quest log's nodes, climbs from a node to its quest, and
 * builds the list of states a setter may offer.
 */
#include "Play/PlayGame/Quests/pgmQuestElement.h"

#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmQuestElement::s_classDefinition;

const char* pgmQuestElement::getRegisteredName() { return "QuestElement"; }

[[maybe_unused]] static const bool s_questElementRegistered = pgmQuestElement::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmQuestElement), &pgmQuestElement::getRegisteredName);

pgmQuestElement* pgmQuestElement::findQuestNode()
{
    // Starts at the node itself, so a quest returns itself; a step passes its way first.
    pgmQuestElement* node = this;
    while (node && node->getKind() != QUEST)
        node = node->getParent();
    return node;
}

const CommonCore::zdEnumDictionaryEntry* pgmBuildQuestStateSetterNames()
{
    // Built once from the full list: the test-only states are left out.
    static CommonCore::zdEnumDictionaryEntry names[pliLibEQuestState_FAIL + 2] = {};
    static bool built = false;
    if (!built)
    {
        int32_t n = 0;
        for (const CommonCore::zdEnumDictionaryEntry* each = pliLibEQuestStateEnumDict; each->name; ++each)
        {
            if (each->value >= pliLibEQuestState_NOT_INACTIVE && each->value <= pliLibEQuestState_NOT_FAIL + 1)
                continue;
            // The table has FAIL + 2 slots: at most FAIL + 1 names go in, which leaves the last
            // slot for the closing null entry.
            if (n <= pliLibEQuestState_FAIL)
                names[n++] = *each;
        }
        names[n] = {nullptr, 0};
        built = true;
    }
    return names;
}
} // namespace ZendelGame
