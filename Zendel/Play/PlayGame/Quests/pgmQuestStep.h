#pragma once
// pgmQuestStep: a step of a quest way in the player's quest log, with one
// counter per Counter condition of its definition's transition entries
// (numbered in entry order, then condition order). The step's definition is
// the one at the step's own index in its way's definition.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Quests/pgmQuestElement.h"

namespace ZendelGame
{
class pgmQuestWay;
struct pliLibraryQuestStep;

class pgmQuestStep : public pgmQuestElement
{
    GCO_DECLARE_CLASS()

public:
    explicit pgmQuestStep(pgmQuestElement* way);

    int32_t getKind() const override { return STEP; }
    int32_t getState() const override { return m_state; }
    const char* getName() const override;
    // Posts the step's quick info when it is visible; INACTIVE and FAIL reset
    // the counters.
    bool setState(int32_t state) override;
    bool isVisible() const override;
    bool hasQuickInfoOnSuccess() const override;
    // State and counters.
    bool copyInto(gcoGameObject* target) const override;

    // Null when the step is not in its way's step vector.
    const pliLibraryQuestStep* getDefinition() const;
    pgmQuestWay* getWay() const;
    CommonCore::zdVector<int32_t>& getCounters() { return m_counters; }
    const CommonCore::zdVector<int32_t>& getCounters() const { return m_counters; }
    // As many zero counters as the definition has Counter conditions.
    bool resetCounters(const pliLibraryQuestStep* definition);

    // Saved-game section "QuestStep": the state and the counters.
    void writeState(Zendel::zdiArchive& archive);
    // Starts from INACTIVE without counters; READ when the state (NONE to
    // FAIL) and every counter were read, DAMAGED otherwise.
    ReadResult readState(Zendel::zdiArchive& archive);
    // Takes the state and counters of a step read from a save.
    void receive(const pgmQuestStep& stored);

private:
    int32_t m_state;
    CommonCore::zdVector<int32_t> m_counters;
};
} // namespace ZendelGame
