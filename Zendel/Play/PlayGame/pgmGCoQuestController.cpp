/*
 * Keeps the quest log as one flat list and finds, changes and tests its elements by the names of
 * their definitions. addQuest appends a quest, then each way followed directly by that way's
 * steps. setQuestState checks the name against the library and the log, stores the state and hands
 * the element to runStateCommands, which matters only for steps. The state queries share
 * findQuest, a linear search that does not tell quests, ways and steps apart.
 */
#include "Play/PlayGame/pgmGCoQuestController.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Play/PlayLibrary/pliCommandContext.h"
#include "Play/PlayLibrary/pliLibEQuestState.h"
#include "Play/PlayLibrary/pliQuestLibrary.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoQuestController::s_classDefinition;

const char* pgmGCoQuestController::getRegisteredName() { return "QuestController"; }

gcoGameObject* pgmGCoQuestController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoQuestController>("PlayGame\\pgmGCoQuestController.h", __LINE__,
                                                     static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_registered = pgmGCoQuestController::s_classDefinition.initWithArgFactory(
    &gcoGameComponent::s_classDefinition, sizeof(pgmGCoQuestController), &pgmGCoQuestController::getRegisteredName,
    &pgmGCoQuestController::createWithArg);

bool pgmGCoQuestController::addQuest(const char* name)
{
    const pliLibraryQuestItem* quest = pliQuestLibrary::findQuest(name);
    // findQuest also matches ways and steps, so a quest is refused when any element of the log
    // already bears its name.
    if (!quest || findQuest(name))
        return false;
    // All or nothing: the log keeps its size when an element cannot be added.
    const int32_t before = m_elements.getCount();
    bool added = m_elements.pushBack(pgmQuestElement(quest, pgmQuestElement::QUEST, pliLibEQuestState_INACTIVE));
    for (const pliLibraryQuestWay& way : quest->questWays.getArray())
    {
        // Once one push fails, added stays false and the short circuit skips the later pushes
        // while the loops run out. A quest with two ways of three steps each needs 1 + 2 + 6 = 9
        // elements.
        added = added && m_elements.pushBack(pgmQuestElement(&way, pgmQuestElement::WAY, pliLibEQuestState_INACTIVE));
        for (const pliLibraryQuestStep& step : way.questSteps.getArray())
            added =
                added && m_elements.pushBack(pgmQuestElement(&step, pgmQuestElement::STEP, pliLibEQuestState_INACTIVE));
    }
    // Taking from the end removes only what this call added: with 9 elements before and 3 pushed,
    // the count goes from 12 back to 9.
    while (!added && m_elements.getCount() > before)
        m_elements.removeAt(m_elements.getCount() - 1);
    return added;
}

pgmQuestElement* pgmGCoQuestController::findQuest(const char* name) const
{
    if (!name)
        return nullptr;
    for (int32_t i = 0; i < m_elements.getCount(); ++i)
    {
        // The pointer leads into m_elements, not to a copy, so a setState through it changes the
        // log itself.
        if (CommonCore::zdStringUtil::isEqual(m_elements[i].getName(), name))
            return const_cast<pgmQuestElement*>(&m_elements[i]);
    }
    return nullptr;
}

bool pgmGCoQuestController::setQuestState(const char* name, uint32_t state, bool)
{
    if (!name || !name[0] || state > pliLibEQuestState_FAIL)
        return false;
    if (!pliQuestLibrary::findQuestElement(name))
        return false;
    pgmQuestElement* element = findQuest(name);
    if (!element)
        return false;
    // The state must be stored first, because runStateCommands picks the record by the element's
    // current state. The old state is not compared, so setting the same state again runs the
    // commands again.
    element->setState(static_cast<int32_t>(state));
    runStateCommands(*element);
    return true;
}

bool pgmGCoQuestController::runStateCommands(const pgmQuestElement& element)
{
    // Only steps carry state records; the first record that leads to the new
    // state holds its commands.
    if (element.getKind() != pgmQuestElement::STEP)
        return false;
    // The cast holds because addQuest gives the kind STEP only to pliLibraryQuestStep definitions.
    const auto* step = static_cast<const pliLibraryQuestStep*>(element.getDefinition());
    const pliLibraryQuestState* record = step ? step->findStateRecord(element.getState()) : nullptr;
    if (!record)
        return false;
    const pliCommandContext context(getWorld(), nullptr, nullptr);
    // The log owns its elements: the reward is recorded on one of them.
    pliCommandActionLibItem::recordQuestReward(const_cast<pgmQuestElement*>(&element),
                                               pliCommandActionLibItem::Range::of(record->actions), context);
    return pliCommandActionLibItem::executeList(record->actions, context);
}

int32_t pgmGCoQuestController::getQuestState(const char* name) const
{
    if (!name)
        return pliLibEQuestState_NONE;
    const pgmQuestElement* element = findQuest(name);
    return element ? element->getState() : pliLibEQuestState_INACTIVE;
}

bool pgmGCoQuestController::isQuestInState(const char* name, uint32_t state) const
{
    // A null name yields NONE, so the four NOT tests below all hold for it. A name that is not in
    // the log yields INACTIVE, so it fails NOT_INACTIVE and passes the other three.
    const int32_t current = getQuestState(name);
    switch (state)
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
        return static_cast<uint32_t>(current) == state;
    }
}
} // namespace ZendelGame
