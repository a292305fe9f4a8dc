#pragma once
// pgmQuest: a quest of the player's quest log, with its ways in definition
// order. The log creates it when a state other than INACTIVE is first
// applied to the quest's definition, and removes it when INACTIVE is.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/Quests/pgmQuestElement.h"

namespace ZendelGame
{
class pgmGCoQuestController;
class pgmQuestWay;
struct pliLibraryQuestItem;

class pgmQuest : public pgmQuestElement
{
    GCO_DECLARE_CLASS()

public:
    pgmQuest(pgmGCoQuestController* log, const pliLibraryQuestItem* definition);
    // Erases every way from the log's map and frees it.
    ~pgmQuest() override;

    int32_t getKind() const override { return QUEST; }
    int32_t getState() const override { return m_state; }
    const char* getName() const override;
    // Leaving INACTIVE creates the ways (and, for a quest active by default
    // that becomes ACTIVE, activates every way and step). Success of a visible
    // quest posts its message with the reward text.
    bool setState(int32_t state) override;
    bool isVisible() const override;
    bool hasQuickInfoOnSuccess() const override;
    // State and definition; the target's ways are replaced by copies (owned
    // by the target's log, neither keyed nor in a map: see relink).
    bool copyInto(gcoGameObject* target) const override;

    // Keys the quest, its ways and their steps by their definition names and
    // puts them into the log's map.
    void relink();

    const pliLibraryQuestItem* getDefinition() const { return m_definition; }
    void setDefinition(const pliLibraryQuestItem* definition) { m_definition = definition; }
    pgmGCoQuestController* getLog() const { return m_log; }
    const CommonCore::zdVector<pgmQuestWay*>& getWays() const { return m_ways; }

    // Saved-game section "Quest" with its ways.
    void writeState(Zendel::zdiArchive& archive);
    // DROPPED when the quest's definition left the library; DAMAGED for a
    // missing field, a state outside NONE to FAIL or fewer nodes below it
    // than its count says (nothing of it is then kept in the log's map).
    ReadResult readState(Zendel::zdiArchive& archive);

private:
    void freeWays();
    // A new INACTIVE way of that definition, keyed, appended and in the map.
    pgmQuestWay* addWay(const struct pliLibraryQuestWay* definition);

    pgmGCoQuestController* m_log;
    int32_t m_state;
    const pliLibraryQuestItem* m_definition;
    CommonCore::zdVector<pgmQuestWay*> m_ways;
};
} // namespace ZendelGame
