#pragma once
// pgmQuestWay: one way of a quest in the player's quest log, with its steps
// in the order of the way's definition; the steps exist while the way is not
// INACTIVE.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Quests/pgmQuestElement.h"

namespace ZendelGame
{
class pgmGCoQuestController;
class pgmQuestStep;
struct pliLibraryQuestWay;
struct pliLibraryQuestStep;

class pgmQuestWay : public pgmQuestElement
{
    GCO_DECLARE_CLASS()

public:
    pgmQuestWay(pgmGCoQuestController* log, pgmQuestElement* quest, const pliLibraryQuestWay* definition);
    ~pgmQuestWay() override;

    int32_t getKind() const override { return WAY; }
    int32_t getState() const override { return m_state; }
    const char* getName() const override;
    // Leaving INACTIVE creates the steps (INACTIVE, zero counters); going back
    // to INACTIVE frees them; FAIL fails the ACTIVE steps.
    bool setState(int32_t state) override;
    bool isVisible() const override;
    bool hasQuickInfoOnSuccess() const override;
    bool copyInto(gcoGameObject* target) const override;

    const pliLibraryQuestWay* getDefinition() const { return m_definition; }
    pgmGCoQuestController* getLog() const { return m_log; }
    const CommonCore::zdVector<pgmQuestStep*>& getSteps() const { return m_steps; }
    // The definition of the step at that index of the way's definition.
    const pliLibraryQuestStep* getStepDefinition(int32_t index) const;
    void relink();

    // Saved-game section "QuestWay" with its steps.
    void writeState(Zendel::zdiArchive& archive);
    // DROPPED when the way's definition left the library; DAMAGED for a
    // missing field, a state outside NONE to FAIL or fewer nodes below it
    // than its count says (nothing of it is then kept in the log's map).
    ReadResult readState(Zendel::zdiArchive& archive);

private:
    void freeSteps();
    void createSteps();

    pgmGCoQuestController* m_log;
    int32_t m_state;
    const pliLibraryQuestWay* m_definition;
    CommonCore::zdVector<pgmQuestStep*> m_steps;
};
} // namespace ZendelGame
