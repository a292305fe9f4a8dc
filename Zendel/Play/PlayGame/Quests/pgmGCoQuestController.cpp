/*
 * Holds the quest log, a tree of quests, ways and steps whose nodes are found by name through one
 * map. A state request enters through setQuestState, which applies it at once or queues it;
 * applying may add or remove a quest, run a step's actions and post an event. Counter moves go
 * through moveCounters, which collects the transitions they meet and feeds them back into
 * setQuestState once the walk is over. update repeats that examination when the change stamp has
 * moved. Nodes and their lists draw on blocks and rooms that makePlayRoom prepares, so dropElement
 * must take them back. Editor properties close the code.
 */
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Common/CommonCore/zdVectorRoom.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Quests/pgmQuest.h"
#include "Play/PlayGame/Quests/pgmQuestStep.h"
#include "Play/PlayGame/Quests/pgmQuestWay.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/GameState/pgmQuickInfo.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Counter.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"
#include "Play/PlayLibrary/Items/pliLoot.h"
#include "Play/PlayLibrary/Items/pliLootLibrary.h"
#include "Play/PlayLibrary/Quests/pliLibraryQuestStep.h"
#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"

#include <cstring>
#include <utility>

namespace ZendelGame
{
// Keep this definition above the registration and the property table: statics of one source file
// that are initialised at run time are initialised from top to bottom, and both of those use this
// object.
gcoGameObjectDefinition pgmGCoQuestController::s_classDefinition;

const char* pgmGCoQuestController::getRegisteredName() { return "QuestController"; }

gcoGameObject* pgmGCoQuestController::createWithArg(uintptr_t id)
{
    // The factory interface passes a plain integer, which is turned back into the engine id the
    // constructor takes.
    return CommonCore::create<pgmGCoQuestController>("PlayGame\\pgmGCoQuestController.h", __LINE__,
                                                     static_cast<Zendel::zdiEngineId>(id));
}

// The variable exists for its initialiser, which registers the class before play. Nothing reads
// it, hence maybe_unused.
[[maybe_unused]] static const bool s_gCoQuestControllerRegistered =
    pgmGCoQuestController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoQuestController), &pgmGCoQuestController::getRegisteredName,
        &pgmGCoQuestController::createWithArg);

namespace
{
// Null answers false, so forEachCounter reaches its static_cast only with a condition whose
// metadata has been checked.
bool isCounter(const pliCommandCondition* condition)
{
    return condition && condition->isKindOf(pliCommandCondition_Counter::getStaticMetadata());
}

bool isActive(const pgmQuestElement* element) { return element->getState() == pliLibEQuestState_ACTIVE; }

// For node sizes of 100, 120 and 200 bytes, the block size below becomes (200 + 15) & ~15 = 208.
constexpr size_t largest(size_t a, size_t b) { return a > b ? a : b; }
// One block size serves every node class, so any dropped node's block serves
// the next one; rounded up to 16 bytes to keep each class's alignment.
constexpr uint32_t kElementBlockSize =
    uint32_t((largest(sizeof(pgmQuest), largest(sizeof(pgmQuestWay), sizeof(pgmQuestStep))) + 15u) & ~size_t(15u));
constexpr uint32_t kElementLine = 64;

// Lends the last kept room to a list without room.
template <typename List> void lendFrom(CommonCore::zdVector<List>& rooms, List& list)
{
    // A list that already has room is left alone. Swapping it would put its own buffer and
    // contents into the rooms, where popBack would throw them away.
    if (list.getCapacity() != 0 || rooms.isEmpty())
        return;
    // The swap hands over the buffer without copying. The slot at the back then holds the roomless
    // list, which popBack discards.
    std::swap(rooms.back(), list);
    rooms.popBack();
}

// Keeps an emptied list's room while the rooms have space for it (making
// space would ask the host).
template <typename List> void keepInto(CommonCore::zdVector<List>& rooms, List& list)
{
    // Cleared before it is kept, because the next borrower expects an empty list. The capacity
    // survives the clear and is what the next test looks at.
    list.clear();
    // When the rooms are full the list simply stays with its owner, empty but with its buffer. The
    // count is compared with the capacity before the push, so the push has no reason to grow the
    // rooms.
    if (list.getCapacity() == 0 || rooms.getCount() >= rooms.getCapacity() || !rooms.pushBack(List()))
        return;
    std::swap(rooms.back(), list);
}

// Tops the rooms up to count lists of `room` elements, with space to keep
// `most`; false when the host refuses.
template <typename List> bool makeRooms(CommonCore::zdVector<List>& rooms, int32_t count, int32_t room, int32_t most)
{
    // A room of zero means that no list of this kind needs elements, so there is nothing to
    // prepare and that counts as success.
    if (room <= 0)
        return true;
    // Space for keeping and lists made now are separate amounts. With count 2 and most 10 there is
    // space for 10 kept lists, but the loop below makes lists only until 2 are there.
    if (!rooms.reserve(most > count ? most : count))
        return false;
    while (rooms.getCount() < count)
    {
        if (!rooms.pushBack(List()) || !rooms.back().reserve(room))
            return false;
    }
    return true;
}

bool gCoQuestControllerSameText(const char* a, const char* b)
{
    // A null on either side is a mismatch, so a condition without an event text does not react to
    // events.
    return a && b && CommonCore::zdStringUtil::isEqual(a, b);
}

// Calls visit(step, entry index, counter index, condition) for every Counter
// condition of the step's definition that has a counter, in numbering order.
template <typename Visit> void forEachCounter(pgmQuestStep& step, Visit&& visit)
{
    // The step itself is not handed to visit, which gets the entry index, the counter index and
    // the condition. Callers capture the step if they need it.
    const pliLibraryQuestStep* definition = step.getDefinition();
    if (!definition)
        return;
    int32_t number = 0;
    for (uint32_t e = 0; e < definition->states.getCount(); ++e)
    {
        const pliLibraryQuestState& entry = definition->states[e];
        for (uint32_t c = 0; c < entry.conditions.getCount(); ++c)
        {
            const pliCommandCondition* condition = entry.conditions[c];
            if (!isCounter(condition))
                continue;
            // The number runs on across entries and skips other kinds of condition. With two
            // counters in entry 0 and one in entry 1, the indices are 0, 1 and 2. It rises before
            // the bounds test, so a step with too few counters skips the surplus conditions
            // instead of shifting the numbering.
            const int32_t index = number++;
            if (index < step.getCounters().getCount())
                visit(e, index, *static_cast<const pliCommandCondition_Counter*>(condition));
        }
    }
}
} // namespace

pgmGCoQuestController::pgmGCoQuestController(Zendel::zdiEngineId engineComponent)
    : gcoGameComponent(engineComponent), m_spareBlocks(kElementBlockSize, pgmQuestElement::kSource, kElementLine)
{
    // Events move counters from the first frames of play.
    m_found.reserveForPush();
}

// Lends the member list, whose buffer is reused from walk to walk. Applying transitions can run
// actions that start another walk while the list is still out; that inner walk gets the caller's
// local list, so it cannot clear the one being read. Pair each call with giveFoundList.
pgmGCoQuestController::TransitionList& pgmGCoQuestController::takeFoundList(TransitionList& local)
{
    if (m_foundTaken)
        return local;
    m_foundTaken = true;
    m_found.clear();
    return m_found;
}

void pgmGCoQuestController::giveFoundList(TransitionList& found)
{
    // The address tells whether the member list was lent. A nested walk that used its local list
    // must not release the outer walk's claim.
    if (&found != &m_found)
        return;
    m_found.clear();
    m_foundTaken = false;
}

// The map refers to entries inside the nodes, so it is emptied before the nodes go. The rooms and
// spare blocks are members and outlive this body, which lets freeQuests still hand things back to
// them.
pgmGCoQuestController::~pgmGCoQuestController()
{
    m_elementMap.clear();
    freeQuests();
}

// Does not touch the map. Callers clear m_elementMap first, since its entries belong to the nodes
// dropped here.
void pgmGCoQuestController::freeQuests()
{
    for (pgmQuest* quest : m_quests)
        dropElement(this, quest);
    m_quests.clear();
}

// --- nodes and rooms made ahead for play ---------------------------------------------

template <typename T, typename... Args> T* pgmGCoQuestController::makeElement(pgmGCoQuestController* log, Args... args)
{
    static_assert(sizeof(T) <= kElementBlockSize && alignof(T) <= 16, "every node class fits a node block");
    // Without a log there are no blocks to draw on, so the node gets its own allocation. Its
    // m_inLogBlock is not set here, and dropElement uses that flag to choose how to release it.
    if (!log)
        return CommonCore::create<T>(pgmQuestElement::kSource, kElementLine, args...);
    // The node is built in place inside a block of the log. It must go back to the same log
    // through dropElement, as that is where the block belongs.
    void* block = log->m_spareBlocks.take();
    if (!block)
        return nullptr;
    T* element = ::new (block) T(args...);
    element->m_inLogBlock = true;
    // Lent after construction, because the tag has to exist before a buffer can be swapped into
    // it.
    log->lendTagRoom(element->rewardTag);
    return element;
}

pgmQuest* pgmGCoQuestController::makeQuest(pgmGCoQuestController* log, const pliLibraryQuestItem* definition)
{
    return makeElement<pgmQuest>(log, log, definition);
}

pgmQuestWay* pgmGCoQuestController::makeWay(pgmGCoQuestController* log, pgmQuest* quest,
                                            const pliLibraryQuestWay* definition)
{
    return makeElement<pgmQuestWay>(log, log, static_cast<pgmQuestElement*>(quest), definition);
}

// Unlike a quest or a way, a step is constructed without the log; dropElement itself gives back
// the room of its counters.
pgmQuestStep* pgmGCoQuestController::makeStep(pgmGCoQuestController* log, pgmQuestWay* way)
{
    return makeElement<pgmQuestStep>(log, static_cast<pgmQuestElement*>(way));
}

// The counterpart of makeElement; null is ignored. The caller must already have taken the node out
// of the quest list and the map, as the pointer is dead afterwards. Pass the log that made the
// node, or its block would land among another log's blocks.
void pgmGCoQuestController::dropElement(pgmGCoQuestController* log, pgmQuestElement* element)
{
    if (!element)
        return;
    if (!log || !element->m_inLogBlock)
    {
        element->destroy(kDestroyFree);
        return;
    }
    // Rooms are taken back while the node is still alive. After destroy the counters and the tag
    // can no longer be reached.
    if (element->getKind() == pgmQuestElement::STEP)
        log->keepRoom(static_cast<pgmQuestStep*>(element)->getCounters());
    log->keepTagRoom(element->rewardTag);
    // The argument 0 leaves the memory alone, in contrast to kDestroyFree above, because the block
    // is given back for the next node of whatever class.
    element->destroy(0);
    log->m_spareBlocks.give(element);
}

// The overloads pick the rooms by element type, so lists of ways, steps and counters do not mix.
// Lending does nothing if the list has room already or none is kept.
void pgmGCoQuestController::lendRoom(CommonCore::zdVector<pgmQuestWay*>& ways) { lendFrom(m_wayRooms, ways); }
void pgmGCoQuestController::lendRoom(CommonCore::zdVector<pgmQuestStep*>& steps) { lendFrom(m_stepRooms, steps); }
void pgmGCoQuestController::lendRoom(CommonCore::zdVector<int32_t>& counters) { lendFrom(m_counterRooms, counters); }
void pgmGCoQuestController::keepRoom(CommonCore::zdVector<pgmQuestWay*>& ways) { keepInto(m_wayRooms, ways); }
void pgmGCoQuestController::keepRoom(CommonCore::zdVector<pgmQuestStep*>& steps) { keepInto(m_stepRooms, steps); }
void pgmGCoQuestController::keepRoom(CommonCore::zdVector<int32_t>& counters) { keepInto(m_counterRooms, counters); }

void pgmGCoQuestController::lendRewardRoom(CommonCore::zdVector<pgmInventoryEntry>& given)
{
    CommonCore::lendVectorRoom(m_rewardRooms, given);
}

void pgmGCoQuestController::keepRewardRoom(CommonCore::zdVector<pgmInventoryEntry>& given)
{
    // Emptied first, so that the next reward does not begin with entries of the last one.
    given.clear();
    CommonCore::keepVectorRoom(m_rewardRooms, given);
}

// The same exchange as lendFrom, with the buffer size in place of a vector's capacity. A tag that
// has a buffer keeps it.
void pgmGCoQuestController::lendTagRoom(CommonCore::zdString& tag)
{
    if (tag.getBufsize() != 0 || m_tagRooms.isEmpty())
        return;
    std::swap(m_tagRooms.back(), tag);
    m_tagRooms.popBack();
}

// The text is dropped and only the buffer is kept. If there is no space for another kept tag, the
// buffer stays with the string and goes when the string does.
void pgmGCoQuestController::keepTagRoom(CommonCore::zdString& tag)
{
    tag.clear();
    if (tag.getBufsize() == 0 || m_tagRooms.getCount() >= m_tagRooms.getCapacity() ||
        !m_tagRooms.pushBack(CommonCore::zdString()))
        return;
    std::swap(m_tagRooms.back(), tag);
}

// Prepares memory for the case that play activates everything the log still lacks, so that adding
// quests need not allocate in the middle of play. It can be called repeatedly, since it tops up
// what is there. False means the host refused memory part way; what was made until then stays
// usable.
bool pgmGCoQuestController::makePlayRoom()
{
    // A reward tag names a loot: room for the longest loot name; a reward's
    // list, room for the most lines a loot gives (its items, then gold).
    uint32_t tagRoom = 0;
    int32_t rewardLines = 0;
    if (const pliLootLibrary* loots = pliLootLibrary::getCurrentLibrary())
        for (const pliLoot& loot : loots->loots.getArray())
        {
            // The length leaves out the terminator, which is added where the tag buffers are
            // reserved. A loot without an id counts as 0.
            const uint32_t length = loot.getId() ? uint32_t(std::strlen(loot.getId())) : 0;
            tagRoom = length > tagRoom ? length : tagRoom;
            // A loot with 3 items needs 3 + 1 = 4 lines, the last one for gold.
            const int32_t lines = int32_t(loot.lootItemSet.getCount()) + 1;
            rewardLines = lines > rewardLines ? lines : rewardLines;
        }
    if (!m_rewardRooms[0].reserve(rewardLines))
        return false;
    const pliQuestLibrary* library = pliQuestLibrary::getLoaded();
    if (!library)
        return true;
    // What the library holds, and what activating what the log lacks takes.
    int32_t quests = 0;
    int32_t ways = 0;
    int32_t steps = 0;
    int32_t blocks = 0;
    int32_t wayRooms = 0;
    int32_t stepRooms = 0;
    int32_t counterRooms = 0;
    int32_t mostWays = 0;
    int32_t mostSteps = 0;
    int32_t mostCounters = 0;
    for (const pliLibraryQuestItem& quest : library->quests.getArray())
    {
        const pgmQuestElement* held = findQuest(quest.getName());
        // If the name is held by a way or a step, the quest itself still counts as lacking.
        const bool lacking = !held || held->getKind() != pgmQuestElement::QUEST;
        const int32_t questWays = int32_t(quest.questWays.getArray().getCount());
        ++quests;
        ways += questWays;
        mostWays = questWays > mostWays ? questWays : mostWays;
        // A lacking quest with 2 ways of 3 steps each takes 1 + 2 blocks here and 3 more for each
        // way below, 9 in all, along with 1 list of ways and 2 lists of steps.
        blocks += lacking ? 1 + questWays : 0;
        wayRooms += lacking ? 1 : 0;
        for (const pliLibraryQuestWay& way : quest.questWays.getArray())
        {
            const int32_t waySteps = int32_t(way.questSteps.getArray().getCount());
            const pgmQuestElement* heldWay = lacking ? nullptr : findQuest(way.getName());
            // Steps are still to be made either when the whole quest is lacking or when its way is
            // in the log without steps yet. A way that has steps needs no further blocks.
            const bool stepless = lacking || (heldWay && heldWay->getKind() == pgmQuestElement::WAY &&
                                              static_cast<const pgmQuestWay*>(heldWay)->getSteps().isEmpty());
            steps += waySteps;
            mostSteps = waySteps > mostSteps ? waySteps : mostSteps;
            blocks += stepless ? waySteps : 0;
            stepRooms += stepless ? 1 : 0;
            for (const pliLibraryQuestStep& step : way.questSteps.getArray())
            {
                const int32_t counters = int32_t(pliLibraryQuestStep::countCounterConditions(&step));
                mostCounters = counters > mostCounters ? counters : mostCounters;
                // A step without counters takes no list, so it is left out of the count.
                counterRooms += stepless && counters > 0 ? 1 : 0;
            }
        }
    }
    // The sizes grow from call to call and do not shrink, so a library with smaller quests does
    // not lower what was promised before.
    m_wayRoom = mostWays > m_wayRoom ? mostWays : m_wayRoom;
    m_stepRoom = mostSteps > m_stepRoom ? mostSteps : m_stepRoom;
    m_counterRoom = mostCounters > m_counterRoom ? mostCounters : m_counterRoom;
    m_tagRoom = tagRoom > m_tagRoom ? tagRoom : m_tagRoom;

    // Blocks already kept are counted in and only the shortfall is reserved: with 9 needed and 4
    // kept, 5 more.
    const int32_t kept = int32_t(m_spareBlocks.getKeptCount());
    if (blocks > kept && !m_spareBlocks.reserve(uint32_t(blocks - kept)))
        return false;
    // Each kind of room gets space for as many lists as the library could hand back: one list of
    // ways per quest, one of steps per way, one of counters per step. Running steps get a place
    // for each library step, so the guard in runStepStateActions has no need to grow its list.
    if (!m_quests.reserve(quests) || !m_runningSteps.reserve(steps) ||
        !makeRooms(m_wayRooms, wayRooms, m_wayRoom, quests) || !makeRooms(m_stepRooms, stepRooms, m_stepRoom, ways) ||
        !makeRooms(m_counterRooms, counterRooms, m_counterRoom, steps))
        return false;
    // Without a loot name there is no text to make room for.
    if (m_tagRoom == 0)
        return true;
    // Every node of the log has its tag room; the nodes to come take theirs
    // from the kept ones.
    auto tagReady = [&](pgmQuestElement& element)
    { return element.rewardTag.getBufsize() > m_tagRoom || element.rewardTag.reserve(m_tagRoom + 1); };
    // Nodes already in the log are served directly. With a longest name of 20 characters a buffer
    // passes if it holds at least 21, terminator included.
    for (pgmQuest* quest : m_quests)
    {
        if (!tagReady(*quest))
            return false;
        for (pgmQuestWay* way : quest->getWays())
        {
            if (!tagReady(*way))
                return false;
            for (pgmQuestStep* step : way->getSteps())
                if (!tagReady(*step))
                    return false;
        }
    }
    // Space to keep a tag from each node the library can produce. The buffers made below number at
    // most blocks, which is never more than nodes.
    const int32_t nodes = quests + ways + steps;
    if (!m_tagRooms.reserve(nodes))
        return false;
    while (m_tagRooms.getCount() < blocks)
    {
        if (!m_tagRooms.pushBack(CommonCore::zdString()) || !m_tagRooms.back().reserve(m_tagRoom + 1))
            return false;
    }
    return true;
}

void pgmGCoQuestController::onAttach()
{
    gcoGameComponent::onAttach();
    // Room is made only for a log that has an owner. A refusal is not reported, as the rooms serve
    // to spare allocations later on.
    if (getOwner())
        makePlayRoom();
}

// False for a null or unnamed element, or when the map refuses the entry. The map gets the entry's
// address inside the node, so the node must stay in place until it is erased from the map.
bool pgmGCoQuestController::insertElement(pgmQuestElement* element)
{
    return element && element->getMapEntry().getName() && m_elementMap.insert(&element->getMapEntry());
}

void pgmGCoQuestController::eraseElement(pgmQuestElement* element)
{
    if (element)
        m_elementMap.erase(&element->getMapEntry());
}

// --- questions ---------------------------------------------------------------------

pgmQuestElement* pgmGCoQuestController::findQuest(const char* name) const
{
    // One lookup serves quests, ways and steps alike, so callers check getKind before they cast
    // the result. Null and unknown names both give null.
    const pgmQuestMapEntry* entry = name ? m_elementMap.find(name) : nullptr;
    return entry ? entry->getElement() : nullptr;
}

// An element that is not in the log counts as INACTIVE, whereas a null name gives NONE. Callers
// can thus ask about a quest that was never taken.
int32_t pgmGCoQuestController::getQuestState(const char* name) const
{
    if (!name)
        return pliLibEQuestState_NONE;
    const pgmQuestElement* element = findQuest(name);
    return element ? element->getState() : pliLibEQuestState_INACTIVE;
}

// The NOT_ values are tests, not states. A quest missing from the log reads as INACTIVE, so
// NOT_SUCCESS holds for it while SUCCESS does not.
bool pgmGCoQuestController::checkQuestState(const char* name, uint32_t value) const
{
    const int32_t current = getQuestState(name);
    switch (value)
    {
    case pliLibEQuestState_NOT_INACTIVE:
        return current != pliLibEQuestState_INACTIVE;
    case pliLibEQuestState_NOT_ACTIVE:
        return current != pliLibEQuestState_ACTIVE;
    case pliLibEQuestState_NOT_SUCCESS:
        return current != pliLibEQuestState_SUCCESS;
    case pliLibEQuestState_NOT_FAIL:
        return current != pliLibEQuestState_FAIL;
    default:
        return static_cast<uint32_t>(current) == value;
    }
}

bool pgmGCoQuestController::isScriptQuestsActive() const
{
    return getQuestState("QUESTS_SCRIPTS") == pliLibEQuestState_ACTIVE;
}

// --- changes -----------------------------------------------------------------------

bool pgmGCoQuestController::setQuestState(const char* name, uint32_t state, bool notify)
{
    // False means the request was refused: null name, number out of range, empty name or no
    // library definition. True means it was accepted, which includes the test-only values and
    // requests that end up changing nothing.
    if (!name || state > 9)
        return false;
    // The test-only values name no state to be in.
    if (state >= pliLibEQuestState_NOT_INACTIVE)
        return true;
    if (!name[0])
        return false;
    const pliLibraryQuestElement* definition = pliQuestLibrary::findQuestElement(name);
    if (!definition)
        return false;
    // The request takes effect during this call if the controller processes changes or the
    // definition asks for it; otherwise it joins the queue. A queued request holds the definition
    // and the state but not the notify flag.
    if (m_processChangeState || definition->instantExecute)
        applyQuestState(definition, static_cast<int32_t>(state), notify);
    else
        queueQuestState(definition, static_cast<int32_t>(state));
    return true;
}

bool pgmGCoQuestController::queueQuestState(const pliLibraryQuestElement* definition, int32_t state)
{
    return m_pending.pushBack(PendingState{definition, state});
}

void pgmGCoQuestController::applyQuestState(const pliLibraryQuestElement* definition, int32_t state, bool notify)
{
    if (!definition)
        return;
    // Raised before the outcome is known, so even a request that changes nothing makes the next
    // update examine the steps again. That costs one extra walk but misses no change.
    ++m_changeStamp;
    // Taken from the library definition, not from the node, so it can still be used for the event
    // after removeQuest has dropped the node.
    const char* name = definition->getName();
    pgmQuestElement* element = findQuest(name);
    // A name starting with '#' may change an element that is in the log, but it adds none.
    if (!element && name && name[0] == '#')
        return;
    if (element)
    {
        if (state == pliLibEQuestState_NONE)
            return;
        if (element->getKind() == pgmQuestElement::STEP)
        {
            // setState returning false ends the call, so neither the step's actions nor the event
            // follow.
            if (!element->setState(state))
                return;
            // The actions may change the log, even remove this step's quest. Nothing below this
            // point reads the element again.
            runStepStateActions(*static_cast<pgmQuestStep*>(element));
        }
        else if (element->getKind() == pgmQuestElement::WAY || state != pliLibEQuestState_INACTIVE)
        {
            if (!element->setState(state))
                return;
            if (element->getKind() == pgmQuestElement::QUEST)
            {
                // The most recently changed quest comes last.
                auto* quest = static_cast<pgmQuest*>(element);
                // The quest leaves the list and the map before it is put back into both. The place
                // freed by removeValue is what pushBack fills, so the list keeps its size. Loops
                // over m_quests must not apply states directly, as this reorders the list under
                // them.
                eraseElement(quest);
                m_quests.removeValue(quest);
                m_quests.pushBack(quest);
                insertElement(quest);
            }
        }
        else
            removeQuest(static_cast<pgmQuest*>(element));
    }
    else
    {
        // Only quests enter the log by name: their ways and steps come with them.
        if (state == pliLibEQuestState_INACTIVE || !definition->isKindOf(pliLibraryQuestItem::getStaticMetadata()))
            return;
        // Setting a quest to INACTIVE removes it from the log instead of storing that state,
        // whereas ways and steps stay and keep it.
        pgmQuest* quest = makeQuest(this, static_cast<const pliLibraryQuestItem*>(definition));
        if (!quest)
            return;
        // The key has to be set before insertElement, which refuses an element without a name.
        quest->setKey(name);
        quest->setState(state);
        if (!m_quests.pushBack(quest))
        {
            // Not yet in the map, so giving the node back is enough.
            dropElement(this, quest);
            return;
        }
        insertElement(quest);
    }
    if (notify)
    {
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        {
            gcoGameEvent event;
            event.kind = gcoGameEventKind::GAMEPLAY;
            event.code = gcoGameplayEventCode::QUEST_STATE;
            // The event carries the address of the library's text, not a copy, so the receiver
            // reads it as a C string.
            event.param0 = reinterpret_cast<intptr_t>(name);
            event.param1 = state;
            host->postEvent(&event);
        }
    }
}

// The map entry lies inside the node, so it is erased before the node is dropped. After this call
// the pointer must not be used.
void pgmGCoQuestController::removeQuest(pgmQuest* quest)
{
    m_quests.removeValue(quest);
    eraseElement(quest);
    dropElement(this, quest);
}

// Puts the quests marked as active by default into the log, at once or through the queue by the
// same rule as setQuestState, but without posting events. Entries with no name are skipped, as are
// those that cannot be found again by name.
void pgmGCoQuestController::activateDefaultQuests()
{
    const pliQuestLibrary* library = pliQuestLibrary::getLoaded();
    if (!library)
        return;
    for (const pliLibraryQuestItem& quest : library->quests.getArray())
    {
        const char* name = quest.getName();
        if (!quest.isActiveByDefault || !name || !name[0])
            continue;
        const pliLibraryQuestElement* definition = pliQuestLibrary::findQuestElement(name);
        if (!definition)
            continue;
        if (m_processChangeState || definition->instantExecute)
            applyQuestState(definition, pliLibEQuestState_ACTIVE, false);
        else
            queueQuestState(definition, pliLibEQuestState_ACTIVE);
    }
    // The quests made now took some of what play would take from the log
    // of a game state.
    if (getOwner())
        makePlayRoom();
}

void pgmGCoQuestController::setScriptQuestsActive(bool on)
{
    const uint32_t state = on ? pliLibEQuestState_ACTIVE : pliLibEQuestState_INACTIVE;
    // The quest goes first. Its way can only be changed once it is in the log, since
    // applyQuestState adds nothing but quests by name.
    setQuestState("QUESTS_SCRIPTS", state, true);
    setQuestState("QUESTS_SCRIPTS_W", state, true);
}

// --- counters and transitions ------------------------------------------------------

void pgmGCoQuestController::examineEntry(const pgmQuestStep& step, uint32_t entryIndex, int32_t counter,
                                         TransitionList& found)
{
    // Only records a transition and changes no state, so it can be called while the quests are
    // being walked. It tests the entry's whole condition list with the one counter value as
    // parameter. An entry with two Counter conditions is therefore examined once for each and may
    // be recorded twice.
    const pliLibraryQuestStep* definition = step.getDefinition();
    if (!definition || entryIndex >= definition->states.getCount())
        return;
    const pliLibraryQuestState& entry = definition->states[entryIndex];
    pliConditionContext context(getWorld(), nullptr, nullptr);
    context.addIntParam(counter);
    pliCommandCondition::Range range = pliCommandCondition::Range::of(entry.conditions);
    if (pliCommandCondition::checkList(range, context, 0, nullptr))
        found.pushBack(Transition{step.getName(), entry.to.m_value});
}

// Runs after the walk is over, because each change may reorder or remove quests. States outside
// NONE to FAIL are left out.
void pgmGCoQuestController::applyTransitions(const TransitionList& found)
{
    for (const Transition& each : found)
    {
        if (each.state >= pliLibEQuestState_NONE && each.state <= pliLibEQuestState_FAIL)
            setQuestState(each.stepName, static_cast<uint32_t>(each.state), true);
    }
}

// One walk serves three modes. EVENT compares the name with the event texts of a condition, while
// INCREMENT and ADD compare it with the condition's own name. The amount matters to ADD alone.
// Counters count only while their quest, way and step are all active.
void pgmGCoQuestController::moveCounters(CounterMode mode, const char* name, int32_t amount)
{
    if (!name || !name[0])
        return;
    TransitionList local;
    TransitionList& found = takeFoundList(local);
    for (pgmQuest* quest : m_quests)
    {
        if (!isActive(quest))
            continue;
        for (pgmQuestWay* way : quest->getWays())
        {
            if (!isActive(way))
                continue;
            for (pgmQuestStep* step : way->getSteps())
            {
                if (!isActive(step))
                    continue;
                forEachCounter(
                    *step,
                    [&](uint32_t entry, int32_t index, const pliCommandCondition_Counter& condition)
                    {
                        int32_t& counter = step->getCounters()[index];
                        // The comparison includes the limit, so a counter may go one past it: with
                        // a limit of 3, a counter at 3 can still rise to 4 and then stops. Both
                        // sides are widened to 64 bits, so a limit above INT32_MAX does not turn
                        // negative.
                        const bool belowLimit = int64_t(counter) <= int64_t(uint32_t(condition.count));
                        // A library's count may lie past what the counter holds.
                        const bool canRise = belowLimit && counter < INT32_MAX;
                        // Event moves stay silent; the two named modes show their progress.
                        bool show = true;
                        if (mode == CounterMode::EVENT)
                        {
                            show = false;
                            // A decrease stops at zero but is not held back by the limit, so a
                            // counter that has gone past its limit can come down again. The return
                            // ends the work on this one condition, and the walk goes on to the
                            // next.
                            if (gCoQuestControllerSameText(condition.incOnEvent.get(), name) && canRise)
                                ++counter;
                            else if (gCoQuestControllerSameText(condition.decOnEvent.get(), name) && counter > 0)
                                --counter;
                            else
                                return;
                            ++m_changeStamp;
                        }
                        else
                        {
                            // A counter already past its limit ignores both named modes, and this
                            // holds for negative amounts too.
                            if (!gCoQuestControllerSameText(condition.name.get(), name) || !belowLimit)
                                return;
                            if (mode == CounterMode::INCREMENT)
                            {
                                if (!canRise)
                                    return;
                                ++counter;
                                ++m_changeStamp;
                            }
                            else
                            {
                                // Summed in 64 bits and then clamped, so the addition cannot
                                // overflow. A counter of 2 with an amount of -5 gives -3 and
                                // becomes 0. The limit does not cap the sum, so one large amount
                                // may carry the counter well beyond it.
                                const int64_t sum = int64_t(counter) + amount;
                                counter = sum < 0 ? 0 : sum > INT32_MAX ? INT32_MAX : int32_t(sum);
                            }
                        }
                        // Hidden steps count without a message. For a counter of 2 and a limit of
                        // 5 the appended text is " (2/5)".
                        if (show && step->isVisible())
                        {
                            pgmQuickInfo local;
                            pgmQuickInfo& info = draftQuickInfo(this, "infomessage_quests_update_counter", local);
                            pgmQuickInfo::writeTextKey(info.locParam, step->getName());
                            info.textParam.append(u" (");
                            info.textParam.appendInt(counter);
                            info.textParam.append(u"/");
                            info.textParam.appendInt(int32_t(uint32_t(condition.count)));
                            info.textParam.append(u")");
                            pgmQuickInfo::writeTextKey(info.subTitle, quest->getName());
                            info.post();
                        }
                        // Examined after the counter has its new value, and only for the entry
                        // whose condition moved it.
                        examineEntry(*step, entry, counter, found);
                    });
            }
        }
    }
    // The list is given back after it has been applied. Giving it back sooner would let a nested
    // walk clear the list while it is being read.
    applyTransitions(found);
    giveFoundList(found);
}

pgmQuickInfo& pgmGCoQuestController::draftQuickInfo(const pgmGCoQuestController* log, const char* id,
                                                    pgmQuickInfo& local)
{
    // If a game state owns the log, its draft is used again; otherwise the caller's local one is
    // reset and filled. The result may refer to that local, so it must not outlive the caller's
    // variable. A null log is allowed.
    if (pgmGAcGameState* state = log ? gcoInstanceAs<pgmGAcGameState>(log->getOwner()) : nullptr)
        return state->draftQuickInfo(id);
    local.reset(id);
    return local;
}

void pgmGCoQuestController::incrementCounter(const char* name) { moveCounters(CounterMode::INCREMENT, name, 1); }

void pgmGCoQuestController::addToCounter(const char* name, int32_t amount)
{
    moveCounters(CounterMode::ADD, name, amount);
}

void pgmGCoQuestController::applyEventToCounters(const char* tag) { moveCounters(CounterMode::EVENT, tag, 0); }

void pgmGCoQuestController::recheckStepTransitions()
{
    // Equal stamps mean that nothing was requested or counted since the last pass, which keeps the
    // call in each update cheap.
    if (m_changeStamp == m_processedStamp)
        return;
    // Noted before the transitions are applied. If those change states, the stamp moves on again
    // and the next update makes another pass, so chains of transitions advance over several
    // updates instead of looping here.
    m_processedStamp = m_changeStamp;
    TransitionList local;
    TransitionList& found = takeFoundList(local);
    for (pgmQuest* quest : m_quests)
    {
        for (pgmQuestWay* way : quest->getWays())
        {
            for (pgmQuestStep* step : way->getSteps())
            {
                // Here the step's own state decides; the states of its quest and way are not
                // looked at, unlike in moveCounters.
                if (!isActive(step))
                    continue;
                forEachCounter(*step, [&](uint32_t entry, int32_t index, const pliCommandCondition_Counter&)
                               { examineEntry(*step, entry, step->getCounters()[index], found); });
            }
        }
    }
    applyTransitions(found);
    giveFoundList(found);
}

void pgmGCoQuestController::runStepStateActions(pgmQuestStep& step)
{
    // A step without a definition, or a state without a record in it, has no actions to run.
    const pliLibraryQuestStep* definition = step.getDefinition();
    const pliLibraryQuestState* entry = definition ? definition->findStateRecord(step.getState()) : nullptr;
    // Steps whose state actions set each other would run each other's
    // actions without end: a step whose actions are running takes its new
    // state, but does not start its actions again until they are done.
    if (!entry || m_runningSteps.contains(&step) || !m_runningSteps.pushBack(&step))
        return;
    const pliCommandContext context(getWorld(), nullptr, nullptr);
    // The reward is marked from the same action list before the actions are carried out.
    pliCommandActionLibItem::markQuestReward(&step, pliCommandActionLibItem::Range::of(entry->actions), context);
    pliCommandActionLibItem::executeList(entry->actions, context);
    // The step serves only as an address here and is not read, since its actions may have removed
    // the quest it belonged to.
    m_runningSteps.removeValue(&step);
}

// --- overrides ---------------------------------------------------------------------

void pgmGCoQuestController::onGameEvent(const gcoGameEvent* event)
{
    gcoGameComponent::onGameEvent(event);
    // Only GENERIC gameplay events carry a counter tag in param0. The QUEST_STATE events posted
    // above put a name in the same field, but their code keeps them from being counted. A null tag
    // is turned away by moveCounters.
    if (event && event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::GENERIC)
        applyEventToCounters(reinterpret_cast<const char*>(event->param0));
}

bool pgmGCoQuestController::copyInto(gcoGameObject* target) const
{
    pgmGCoQuestController* log = gcoInstanceAs<pgmGCoQuestController>(target);
    // The target is checked and the base part copied before anything is cleared, so an object of
    // another class keeps its contents.
    if (!log || !gcoGameComponent::copyInto(target))
        return false;
    log->m_elementMap.clear();
    log->freeQuests();
    for (const pgmQuest* quest : m_quests)
    {
        // Nodes are made with the target's log, so their blocks come from the log that will later
        // take them back.
        pgmQuest* copy = makeQuest(log, nullptr);
        if (!copy)
            return false;
        if (!log->m_quests.pushBack(copy))
        {
            dropElement(log, copy);
            return false;
        }
        // The copy is in the target's list before it is filled. If filling fails, the list owns it
        // and it is released with the others; the target then holds just the quests copied so far.
        if (!quest->copyInto(copy))
            return false;
        copy->relink();
    }
    return true;
}

bool pgmGCoQuestController::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 3, "QuestController");
    if (archive.isReading())
    {
        if (version.getStoredVersion() == 2)
        {
            // Version 2 stores one more number ahead of the quests. It is read and thrown away.
            uint32_t unlocked = 0;
            archive.serializeUInt("unlockedQuests", unlocked);
        }
        // The present quests wait aside while the saved ones are read: a
        // damaged section gives them back as they were.
        CommonCore::zdVector<pgmQuest*> previous(static_cast<CommonCore::zdVector<pgmQuest*>&&>(m_quests));
        // The map is emptied along with the list, so the saved quests can take the same names
        // while the present ones still exist.
        m_quests.clear();
        m_elementMap.clear();
        uint32_t count = 0;
        // A stored version of 0 counts as damaged, which leads to the restore below without
        // reading a quest.
        bool whole = version.getStoredVersion() != 0 && archive.serializeUInt("quests", count);
        // Each quest is read before the next one is looked for, so a count
        // past the quests present ends at the first one missing.
        for (uint32_t i = 0; whole && i < count; ++i)
        {
            pgmQuest* quest = makeQuest(this, nullptr);
            if (!quest)
            {
                whole = false;
                break;
            }
            const pgmQuestElement::ReadResult result = quest->readState(archive);
            // A quest that was read but finds no place in the list falls through: it is given
            // back, and since the result is not DROPPED the section counts as damaged.
            if (result == pgmQuestElement::READ && m_quests.pushBack(quest))
                continue;
            dropElement(this, quest);
            // DROPPED gives up this quest alone and reading continues. Other results end the loop
            // and bring the earlier quests back.
            whole = result == pgmQuestElement::DROPPED;
        }
        if (!whole)
        {
            // The quests read so far are discarded before the earlier ones return to the list. The
            // map was emptied for the load, so each restored quest is linked again.
            m_elementMap.clear();
            freeQuests();
            m_quests = static_cast<CommonCore::zdVector<pgmQuest*>&&>(previous);
            for (pgmQuest* quest : m_quests)
                quest->relink();
            return false;
        }
        // The quests replaced are out of the map already.
        for (pgmQuest* quest : previous)
            dropElement(this, quest);
        // A loaded log is examined again on its next update.
        ++m_changeStamp;
        // Loading replaced the nodes, so what the log lacks has to be counted anew.
        makePlayRoom();
    }
    else
    {
        // The count comes first because reading uses it to bound its loop.
        uint32_t count = static_cast<uint32_t>(m_quests.getCount());
        archive.serializeUInt("quests", count);
        for (pgmQuest* quest : m_quests)
            quest->writeState(archive);
    }
    // The base part follows the quests in both directions, and it is not reached when the quests
    // could not be restored.
    return gcoGameLevelObject::serializeState(archive);
}

void pgmGCoQuestController::debugDrawCounters() const
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return;
    draw->drawScreenText(20.0f, 20.0f, 1.0f, 1.0f, 1.0f, 1.0f, "DEBUG DRAW Achievements counters");
    const pgmQuestElement* element = findQuest("Q_ACHIEVEMENT_COMPLETIONIST");
    if (element && element->getKind() == pgmQuestElement::STEP)
    {
        const auto* step = static_cast<const pgmQuestStep*>(element);
        // The value is drawn only if the step has exactly one counter, so index 0 exists.
        if (step->getCounters().getCount() == 1)
            draw->drawScreenText(20.0f, 40.0f, 1.0f, 1.0f, 1.0f, 1.0f, "Completionist : %d", step->getCounters()[0]);
    }
}
} // namespace ZendelGame

// --- editor properties -------------------------------------------------------------
namespace ZendelGame
{
namespace
{
pgmGCoQuestController* logOf(gcoGameObject** object) { return gcoInstanceAs<pgmGCoQuestController>(object); }

// The log's step named by the editor's quest name, or null.
pgmQuestStep* editedStep(const pgmGCoQuestController& log)
{
    // The lookup runs anew for each access and no pointer is stored, so a quest that has been
    // removed meanwhile is not touched.
    pgmQuestElement* element = log.findQuest(log.questName.c_str());
    return element && element->getKind() == pgmQuestElement::STEP ? static_cast<pgmQuestStep*>(element) : nullptr;
}

bool getProcess(bool* out, gcoGameObject** object, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !out)
        return false;
    *out = log->getProcessChangeState();
    return true;
}
bool setProcess(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !value)
        return false;
    log->setProcessChangeState(*value);
    return true;
}
bool getActiveQuests(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !out)
        return false;
    *out = log->getQuests().getCount();
    return true;
}
bool getWaiting(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !out)
        return false;
    *out = log->getPendingCount();
    return true;
}
template <CommonCore::zdString pgmGCoQuestController::*Text>
bool gCoQuestControllerGetText(const char** out, gcoGameObject** object, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    // The editor gets a pointer into the log's own string, so it is valid only until that text
    // changes or the log goes.
    if (!log || !out)
        return false;
    *out = (log->*Text).c_str();
    return true;
}
template <CommonCore::zdString pgmGCoQuestController::*Text>
bool gCoQuestControllerSetText(gcoGameObject** object, const char* const* value, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !value)
        return false;
    log->*Text = *value;
    return true;
}
template <int32_t pgmGCoQuestController::*Value>
bool gCoQuestControllerGetValue(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !out)
        return false;
    *out = log->*Value;
    return true;
}
template <int32_t pgmGCoQuestController::*Value>
bool gCoQuestControllerSetValue(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !value)
        return false;
    log->*Value = *value;
    return true;
}
bool gCoQuestControllerGetState(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !out)
        return false;
    *out = log->getQuestState(log->questName.c_str());
    return true;
}
bool gCoQuestControllerSetState(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !value)
        return false;
    // Writing back the state that is already there does nothing, which spares a request and its
    // event. A refused request still returns true, as the result only tells that the property
    // could be accessed.
    if (*value != log->getQuestState(log->questName.c_str()))
        log->setQuestState(log->questName.c_str(), static_cast<uint32_t>(*value), true);
    return true;
}
bool getStepName(const char** out, gcoGameObject** object, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !out)
        return false;
    // Reading has a side effect: if the quest name leads to a step, it is remembered as the step
    // name. Otherwise the last step name found stays on show.
    if (editedStep(*log))
        log->stepNameText = log->questName;
    *out = log->stepNameText.c_str();
    return true;
}
bool getCounter(int32_t* out, gcoGameObject** object, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !out)
        return false;
    // Shows the first counter only; -1 stands for no step or a step without counters.
    pgmQuestStep* step = editedStep(*log);
    *out = step && !step->getCounters().isEmpty() ? step->getCounters()[0] : -1;
    return true;
}
bool setCounter(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log || !value)
        return false;
    pgmQuestStep* step = editedStep(*log);
    // Writes the first counter as given, without clamping. With no step or no counter the value is
    // ignored and the call still succeeds.
    if (step && !step->getCounters().isEmpty())
        step->getCounters()[0] = *value;
    return true;
}
bool gCoQuestControllerGetOff(bool* out, gcoGameObject** object, int32_t)
{
    // The property reads as false even after it was set, so in the editor it behaves like a
    // button.
    if (!logOf(object) || !out)
        return false;
    *out = false;
    return true;
}
bool launchEvent(gcoGameObject** object, const bool*, int32_t)
{
    pgmGCoQuestController* log = logOf(object);
    if (!log)
        return false;
    // Writing true or false launches the event alike, as the value is not looked at. With the
    // GENERIC code the tag can come back through onGameEvent and move counters, which lets the
    // editor try out events.
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = log->eventId;
        event.param0 = reinterpret_cast<intptr_t>(log->eventTag.c_str());
        host->postEvent(&event);
    }
    return true;
}

template <typename Value>
gcoPropertyDescriptor gCoQuestControllerProperty(const char* name, int32_t type, gcoPropertyGetter<Value> getter,
                                                 gcoPropertySetter<Value> setter,
                                                 const CommonCore::zdEnumDictionaryEntry* names = nullptr)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    // A null setter, as for the active quests, the waiting count and the step name, leaves the
    // property readable only. The names list is passed for ENUM properties.
    descriptor.value.init(getter, setter, 0, 0, 0, names);
    return descriptor;
}

gcoPropertyDescriptor s_process =
    gCoQuestControllerProperty<bool>("CONTROLLER\\ProcessChangeState", gcoPropertyType::BOOL, &getProcess, &setProcess);
gcoPropertyDescriptor s_active =
    gCoQuestControllerProperty<int32_t>("QUESTS\\ActiveQuests", gcoPropertyType::INT, &getActiveQuests, nullptr);
gcoPropertyDescriptor s_waiting =
    gCoQuestControllerProperty<int32_t>("QUESTS\\WaitingProcess", gcoPropertyType::INT, &getWaiting, nullptr);
gcoPropertyDescriptor s_questName = gCoQuestControllerProperty<const char*>(
    "QUESTS\\QuestName", gcoPropertyType::TEXT, &gCoQuestControllerGetText<&pgmGCoQuestController::questName>,
    &gCoQuestControllerSetText<&pgmGCoQuestController::questName>);
gcoPropertyDescriptor s_questState =
    gCoQuestControllerProperty<int32_t>("QUESTS\\QuestState", gcoPropertyType::ENUM, &gCoQuestControllerGetState,
                                        &gCoQuestControllerSetState, pgmBuildQuestStateSetterNames());
gcoPropertyDescriptor s_stepName =
    gCoQuestControllerProperty<const char*>("STEP\\StepName", gcoPropertyType::TEXT, &getStepName, nullptr);
gcoPropertyDescriptor s_toState = gCoQuestControllerProperty<int32_t>(
    "STEP\\ToState", gcoPropertyType::ENUM, &gCoQuestControllerGetValue<&pgmGCoQuestController::toState>,
    &gCoQuestControllerSetValue<&pgmGCoQuestController::toState>, pgmBuildQuestStateSetterNames());
gcoPropertyDescriptor s_counter =
    gCoQuestControllerProperty<int32_t>("STEP\\Counter", gcoPropertyType::INT, &getCounter, &setCounter);
gcoPropertyDescriptor s_eventId = gCoQuestControllerProperty<int32_t>(
    "EVENT\\EventID", gcoPropertyType::ENUM, &gCoQuestControllerGetValue<&pgmGCoQuestController::eventId>,
    &gCoQuestControllerSetValue<&pgmGCoQuestController::eventId>, gcoGameplayEventCodeDict);
gcoPropertyDescriptor s_eventTag = gCoQuestControllerProperty<const char*>(
    "EVENT\\EventTag", gcoPropertyType::TEXT, &gCoQuestControllerGetText<&pgmGCoQuestController::eventTag>,
    &gCoQuestControllerSetText<&pgmGCoQuestController::eventTag>);
gcoPropertyDescriptor s_launch = gCoQuestControllerProperty<bool>("EVENT\\LaunchEvent", gcoPropertyType::BOOL,
                                                                  &gCoQuestControllerGetOff, &launchEvent);
// The descriptors above must be defined before this list, and a new one must be entered here to
// appear in the table.
gcoPropertyDescriptor* const s_gCoQuestControllerProperties[] = {&s_process,    &s_active,   &s_waiting, &s_questName,
                                                                 &s_questState, &s_stepName, &s_toState, &s_counter,
                                                                 &s_eventId,    &s_eventTag, &s_launch};
// The number is the length of the list above and has to change with it.
gcoPropertyTable s_gCoQuestControllerPropertyTable("QuestController", &pgmGCoQuestController::s_classDefinition,
                                                   s_gCoQuestControllerProperties, 11);
} // namespace
// The frame data is not needed: the stamp comparison, not the time passed, decides whether there
// is work.
void pgmGCoQuestController::update(const gcoFrameData*) { recheckStepTransitions(); }
} // namespace ZendelGame
