#pragma once
// pgmQuestElement: one element of the player's quest log (a quest, a way or
// a step): its library definition, its state (pliLibEQuestState) and the
// reward text recorded for it.

#include "Common/CommonCore/zdString.h"

namespace ZendelGame
{
struct pliLibraryQuestElement;

class pgmQuestElement
{
public:
    enum Kind : int32_t
    {
        QUEST = 0,
        WAY = 1,
        STEP = 2,
    };

    pgmQuestElement() = default;
    pgmQuestElement(const pliLibraryQuestElement* definition, int32_t kind, int32_t state)
        : m_definition(definition), m_kind(kind), m_state(state)
    {
    }

    int32_t getKind() const { return m_kind; }
    const pliLibraryQuestElement* getDefinition() const { return m_definition; }
    // The definition's name (null without definition).
    const char* getName() const;
    int32_t getState() const { return m_state; }
    void setState(int32_t state) { m_state = state; }

    // The loot tag given when the quest's reward is handed out.
    CommonCore::zdString rewardLootTag;

private:
    const pliLibraryQuestElement* m_definition = nullptr;
    int32_t m_kind = QUEST;
    int32_t m_state = 1;
};
} // namespace ZendelGame
