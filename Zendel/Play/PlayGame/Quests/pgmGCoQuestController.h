#pragma once
// pgmGCoQuestController: the player's quest log, a component of the GameState
// actor. It holds one tree per quest the player has met (pgmQuest, its ways
// and their steps), answers questions about the state of a quest, way or step
// by the name of its quest-library definition, applies state requests and
// tells the game (QUEST_STATE events, quick infos), moves step counters on
// requests and GENERIC events, moves steps along the transition entries of
// their definitions, and writes itself into saved games (reading older ones).
//
// Transitions: an entry of a step's definition is only examined for one of
// its Counter conditions, with that condition's counter as the context's
// integer parameter; steps whose entries have no Counter condition change
// state only by name. Transitions found during a walk over the log are
// applied after the walk, because applying one runs commands that may
// remove, add or reorder quests.
//
// Nodes for play: when the log gets its owner, after a save is read and
// after the default quests are activated (all while a level loads), it
// makes ahead, from the quest library, the blocks and list rooms that
// activating what it lacks will take: for every quest of the library not in
// the log, the quest, its ways and their steps with their lists; for every
// way in the log without steps, its steps and their list; room for every
// node's reward tag and in the log's lists. Nodes are made in the kept
// blocks, and what the log drops goes back to them with its rooms.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoSpareBlocks.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Quests/pgmQuestElement.h"

namespace ZendelGame
{
struct gcoFrameData;
class pgmQuest;
class pgmQuestStep;
struct pgmQuickInfo;
class pgmQuestWay;
struct pliLibraryQuestElement;
struct pliLibraryQuestItem;
struct pliLibraryQuestStep;
struct pliLibraryQuestWay;

class pgmGCoQuestController : public gcoGameComponent
{
    GCO_DECLARE_CLASS()

public:
    struct PendingState
    {
        const pliLibraryQuestElement* definition;
        int32_t state;
    };

    explicit pgmGCoQuestController(Zendel::zdiEngineId engineComponent = 0);
    // Clears the map and frees every quest with its ways and steps.
    ~pgmGCoQuestController() override;
    static gcoGameObject* createWithArg(uintptr_t id);

    // --- questions
    // 0 for a null name; the state of the log's element; 1 (INACTIVE) when
    // the log holds no element of that name.
    int32_t getQuestState(const char* name) const;
    // 5 to 8 test that the state is not INACTIVE, ACTIVE, SUCCESS, FAIL; any
    // other value tests equality.
    bool checkQuestState(const char* name, uint32_t value) const;
    // The log's quest, way or step of that name, or null.
    pgmQuestElement* findQuest(const char* name) const;
    bool isScriptQuestsActive() const;

    // --- changes
    // False for a null name or a state above 9; true, and nothing done, for 5
    // to 9; false for an empty name or one the quest library does not know.
    // Otherwise applied at once (processChangeState on, or a definition with
    // instantExecute) or kept in pending, and true.
    bool setQuestState(const char* name, uint32_t state, bool notify = true);
    void applyQuestState(const pliLibraryQuestElement* definition, int32_t state, bool notify);
    bool queueQuestState(const pliLibraryQuestElement* definition, int32_t state);
    // ACTIVE, without notification, for every quest of the library that is
    // active by default.
    void activateDefaultQuests();
    void setScriptQuestsActive(bool on);

    // --- counters and transitions
    // Counts one for every Counter condition of that name in the ACTIVE steps
    // of ACTIVE ways of ACTIVE quests (while its counter is not above the
    // condition's count), shows the counter and examines its entry.
    void incrementCounter(const char* name);
    // The same with an amount (the counter never falls below 0), without
    // raising the change stamp.
    void addToCounter(const char* name, int32_t amount);
    // A GENERIC event's tag: counts one up for the Counter conditions that
    // count up on it, else one down for those that count down on it.
    void applyEventToCounters(const char* tag);

    // --- messages
    // A record to write a quest message into before it is posted, reset to
    // the id: the kept one of the game state that holds the log (a usual
    // message then asks the host for nothing), else local.
    static pgmQuickInfo& draftQuickInfo(const pgmGCoQuestController* log, const char* id, pgmQuickInfo& local);
    // Examines every Counter-bearing entry of every ACTIVE step, once per
    // change of the log.
    void recheckStepTransitions();
    // The per-frame quest update: the step transitions re-examined (once per
    // change of the log, so a second call in a frame does nothing).
    void update(const gcoFrameData* frameData);
    // Runs the actions of the first entry of the step's definition that leads
    // to the step's state, after marking the reward they give. Nothing for a
    // step whose actions are running already (steps that set each other).
    void runStepStateActions(pgmQuestStep& step);

    // --- nodes and rooms made ahead for play
    // A new node in a block the log keeps (a new block when none is kept);
    // without a log, in a new block. Null when the host refuses.
    static pgmQuest* makeQuest(pgmGCoQuestController* log, const pliLibraryQuestItem* definition);
    static pgmQuestWay* makeWay(pgmGCoQuestController* log, pgmQuest* quest, const pliLibraryQuestWay* definition);
    static pgmQuestStep* makeStep(pgmGCoQuestController* log, pgmQuestWay* way);
    // Destroys the node; a node in a block of the log's gives the block and
    // its rooms (reward tag, a step's counters) back to the log.
    static void dropElement(pgmGCoQuestController* log, pgmQuestElement* element);
    // A list (or tag) without room takes a kept room; an emptied list's
    // room is kept while there is space for it. Nothing else changes.
    void lendRoom(CommonCore::zdVector<pgmQuestWay*>& ways);
    void lendRoom(CommonCore::zdVector<pgmQuestStep*>& steps);
    void lendRoom(CommonCore::zdVector<int32_t>& counters);
    void keepRoom(CommonCore::zdVector<pgmQuestWay*>& ways);
    void keepRoom(CommonCore::zdVector<pgmQuestStep*>& steps);
    void keepRoom(CommonCore::zdVector<int32_t>& counters);
    // Makes what activating the library's quests the log lacks will take
    // (see above); false when the host refused a block.
    bool makePlayRoom();
    uint32_t getSpareBlockCount() const { return m_spareBlocks.getKeptCount(); }
    // The list a reward (GiveReward) fills with what it gave: a list without
    // room takes the kept room, made with the rest for the loot library's
    // longest loot (its items and the gold line); an emptied list's room is
    // kept again.
    void lendRewardRoom(CommonCore::zdVector<pgmInventoryEntry>& given);
    void keepRewardRoom(CommonCore::zdVector<pgmInventoryEntry>& given);
    void onAttach() override;

    // --- overrides
    bool copyInto(gcoGameObject* target) const override;
    // Saved-game section "QuestController" (version 3, older ones read).
    // Loading replaces the log; quests and ways whose definitions left the
    // library are dropped. A damaged section (a count past the nodes present,
    // a missing field, a state outside NONE to FAIL) is refused whole: false,
    // and the log as it was.
    bool serializeState(Zendel::zdiArchive& archive) override;
    void onGameEvent(const gcoGameEvent* event) override;

    void debugDrawCounters() const;

    // --- the tree, for the nodes and the journal
    const CommonCore::zdVector<pgmQuest*>& getQuests() const { return m_quests; }
    int32_t getPendingCount() const { return m_pending.getCount(); }
    const PendingState* getPending(int32_t index) const { return m_pending.at(index); }
    bool getProcessChangeState() const { return m_processChangeState; }
    void setProcessChangeState(bool on) { m_processChangeState = on; }
    uint32_t getChangeStamp() const { return m_changeStamp; }
    // Puts the node into the map by its key; false when the name is taken.
    bool insertElement(pgmQuestElement* element);
    void eraseElement(pgmQuestElement* element);

    // --- editor values
    CommonCore::zdString questName;
    CommonCore::zdString eventTag;
    CommonCore::zdString stepNameText;
    int32_t toState = 0;
    int32_t eventId = 1;

private:
    struct Transition
    {
        const char* stepName;
        int32_t state;
    };
    using TransitionList = CommonCore::zdVector<Transition>;
    // The list a walk gathers its transitions in: the kept one, or local
    // while a walk that holds it applies its own (their commands may walk
    // again). giveFoundList empties the kept one for the next walk.
    TransitionList& takeFoundList(TransitionList& local);
    void giveFoundList(TransitionList& found);
    enum class CounterMode
    {
        INCREMENT,
        ADD,
        EVENT,
    };

    void removeQuest(pgmQuest* quest);
    void freeQuests();
    // The counter walk shared by the three counter operations.
    void moveCounters(CounterMode mode, const char* name, int32_t amount);
    // Notes the entry's state when its conditions hold with that counter.
    void examineEntry(const pgmQuestStep& step, uint32_t entryIndex, int32_t counter, TransitionList& found);
    void applyTransitions(const TransitionList& found);

    CommonCore::zdVector<pgmQuest*> m_quests;
    pgmQuestElementMap m_elementMap;
    CommonCore::zdVector<PendingState> m_pending;
    bool m_processChangeState = true;
    uint32_t m_changeStamp = 1;
    uint32_t m_processedStamp = 0;
    // The steps whose state actions are running, outermost first.
    CommonCore::zdVector<const pgmQuestStep*> m_runningSteps;
    // Kept from walk to walk, with its room made with the log.
    TransitionList m_found;
    bool m_foundTaken = false;

    template <typename T, typename... Args> static T* makeElement(pgmGCoQuestController* log, Args... args);
    void lendTagRoom(CommonCore::zdString& tag);
    void keepTagRoom(CommonCore::zdString& tag);

    gcoSpareBlocks m_spareBlocks;
    CommonCore::zdVector<CommonCore::zdVector<pgmQuestWay*>> m_wayRooms;
    CommonCore::zdVector<CommonCore::zdVector<pgmQuestStep*>> m_stepRooms;
    CommonCore::zdVector<CommonCore::zdVector<int32_t>> m_counterRooms;
    CommonCore::zdVector<CommonCore::zdString> m_tagRooms;
    CommonCore::zdVector<pgmInventoryEntry> m_rewardRooms[1];
    // The room each kept list and tag has.
    int32_t m_wayRoom = 0;
    int32_t m_stepRoom = 0;
    int32_t m_counterRoom = 0;
    uint32_t m_tagRoom = 0;
};
} // namespace ZendelGame
