#pragma once
// pgmGCoQuestController: the player's quest log, a component of the
// GameState actor: the quests the player received, with their ways and
// steps, each in a state of pliLibEQuestState. Elements are addressed by the
// names of their library definitions (pliQuestLibrary).

#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Play/PlayGame/pgmQuestElement.h"

namespace ZendelGame
{
class pgmGCoQuestController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    using gcoGameComponent::gcoGameComponent;
    static gcoGameObject* createWithArg(uintptr_t id);

    // Puts the library's quest of that name in the log with its ways and
    // steps, all INACTIVE. False when the library has no such quest, the log
    // holds it already, or the host refuses the memory.
    bool addQuest(const char* name);
    // The element of that name in the log (the quest first, then the ways,
    // then the steps, in the order they were added), or null.
    pgmQuestElement* findQuest(const char* name) const;

    // Applies a state (NONE to FAIL) to an element of the log that the
    // quest library knows; a step then runs the commands of its first state
    // record that leads to that state (runStateCommands). False for a null or empty name, a state above 4
    // (the test-only states change nothing), a name the library does not
    // know or one the log does not hold.
    bool setQuestState(const char* name, uint32_t state, bool flag = true);
    // 0 (NONE) for a null name, the element's state, 1 (INACTIVE) for a name
    // the log does not hold.
    int32_t getQuestState(const char* name) const;
    // States 5 to 8 test that the current state is not 1 to 4; any other
    // state tests equality.
    bool isQuestInState(const char* name, uint32_t state) const;

    int32_t getElementCount() const { return m_elements.getCount(); }

    // Runs, against a context {the controller's world, no subject, no
    // target}, the commands of the element's first state record whose `to`
    // is the element's state. False when there is none (quests and ways
    // have no records).
    bool runStateCommands(const pgmQuestElement& element);

private:
    CommonCore::zdVector<pgmQuestElement> m_elements;
};
} // namespace ZendelGame
