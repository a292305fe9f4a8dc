/*
 * Owns the steps of one quest way: creates them from the way's definition when it leaves INACTIVE,
 * frees them when it returns there, and copies, saves and loads them. m_steps follows definition
 * order, and a step finds its own definition by its index there. When a log is set, the steps made
 * by createSteps are also entered in its map by name. Loading creates fresh steps from the current
 * definition and then fills them from the saved ones, by position or by name depending on the
 * stored version.
 */
#include "Play/PlayGame/Quests/pgmQuestWay.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmQuestStep.h"
#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"
#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmQuestWay::s_classDefinition;

const char* pgmQuestWay::getRegisteredName() { return "QuestWay"; }

[[maybe_unused]] static const bool s_questWayRegistered = pgmQuestWay::s_classDefinition.initAbstract(
    &pgmQuestElement::s_classDefinition, sizeof(pgmQuestWay), &pgmQuestWay::getRegisteredName);

pgmQuestWay::pgmQuestWay(pgmGCoQuestController* log, pgmQuestElement* quest, const pliLibraryQuestWay* definition)
    : pgmQuestElement(quest), m_log(log), m_state(pliLibEQuestState_INACTIVE), m_definition(definition)
{
}

// A way that was read into the log's map and then dropped (a damaged save)
// must not leave its node behind in the map.
pgmQuestWay::~pgmQuestWay()
{
    freeSteps();
    if (m_log)
        m_log->eraseElement(this);
}

void pgmQuestWay::freeSteps()
{
    for (pgmQuestStep* step : m_steps)
    {
        // The map entry is a member of the step, so it has to leave the map before the step goes
        // away.
        if (m_log)
            m_log->eraseElement(step);
        pgmGCoQuestController::dropElement(m_log, step);
    }
    m_steps.clear();
    if (m_log)
        m_log->keepRoom(m_steps);
}

const char* pgmQuestWay::getName() const { return m_definition ? m_definition->getName() : nullptr; }

bool pgmQuestWay::isVisible() const { return m_definition && m_definition->isVisible; }

bool pgmQuestWay::hasQuickInfoOnSuccess() const { return m_definition && m_definition->quickInfoOnSuccess; }

const pliLibraryQuestStep* pgmQuestWay::getStepDefinition(int32_t index) const
{
    if (!m_definition || index < 0 || static_cast<uint32_t>(index) >= m_definition->questSteps.getArray().getCount())
        return nullptr;
    return m_definition->questSteps.elementAt(static_cast<uint32_t>(index));
}

void pgmQuestWay::createSteps()
{
    if (!m_definition || !m_steps.isEmpty())
        return;
    if (m_log)
        m_log->lendRoom(m_steps);
    for (const pliLibraryQuestStep& definition : m_definition->questSteps.getArray())
    {
        pgmQuestStep* step = pgmGCoQuestController::makeStep(m_log, this);
        if (!step)
            return;
        if (m_log && pliLibraryQuestStep::countCounterConditions(&definition) != 0)
            m_log->lendRoom(step->getCounters());
        // The step is not in the map yet, so dropping it needs no erase. Stopping here leaves the
        // steps made so far, which still line up with the definition by index.
        if (!step->resetCounters(&definition) || !m_steps.pushBack(step))
        {
            pgmGCoQuestController::dropElement(m_log, step);
            return;
        }
        // The key is set before the insertion because the map files the step under it.
        step->setKey(definition.getName());
        if (m_log)
            m_log->insertElement(step);
    }
}

bool pgmQuestWay::setState(int32_t state)
{
    // A move out of INACTIVE creates the steps even when it goes straight to SUCCESS or FAIL, and
    // those steps start INACTIVE. Setting INACTIVE on an INACTIVE way still runs freeSteps but
    // returns false below.
    if (m_state == pliLibEQuestState_INACTIVE || state == pliLibEQuestState_INACTIVE)
    {
        if (state == pliLibEQuestState_INACTIVE)
            freeSteps();
        else
            createSteps();
    }
    else if (state == pliLibEQuestState_FAIL)
    {
        // INACTIVE and SUCCESS steps keep their state; the ACTIVE ones go through setState, so a
        // visible step posts its message and the counters go to zero.
        for (pgmQuestStep* step : m_steps)
        {
            if (step->getState() == pliLibEQuestState_ACTIVE)
                step->setState(pliLibEQuestState_FAIL);
        }
    }
    if (state == m_state)
        return false;
    m_state = state;
    return true;
}

bool pgmQuestWay::copyInto(gcoGameObject* target) const
{
    pgmQuestWay* way = gcoInstanceAs<pgmQuestWay>(target);
    if (!way || !gcoGameObject::copyInto(target))
        return false;
    way->m_state = m_state;
    way->m_definition = m_definition;
    way->rewardTag = rewardTag;
    // Uses the target's log, so the old steps leave that log's map; the copies are neither keyed
    // nor inserted until relink.
    way->freeSteps();
    for (const pgmQuestStep* step : m_steps)
    {
        pgmQuestStep* copy = pgmGCoQuestController::makeStep(way->m_log, way);
        if (!copy)
            return false;
        if (!way->m_steps.pushBack(copy) || !step->copyInto(copy))
        {
            // Covers the case where the copy was added but copying into it failed: the way must
            // not keep a pointer to a dropped step. Copies made earlier stay in the target.
            way->m_steps.removeValue(copy);
            pgmGCoQuestController::dropElement(way->m_log, copy);
            return false;
        }
    }
    return true;
}

void pgmQuestWay::relink()
{
    if (!m_log)
        return;
    setKey(getName());
    m_log->insertElement(this);
    for (pgmQuestStep* step : m_steps)
    {
        // getName finds the name by the step's index in m_steps, so the way's definition must be
        // set first.
        step->setKey(step->getName());
        m_log->insertElement(step);
    }
}

void pgmQuestWay::writeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "QuestWay");
    archive.serializeInt("wayState", m_state);
    archive.writeString("libraryLink", getName());
    uint32_t count = static_cast<uint32_t>(m_steps.getCount());
    archive.serializeUInt("steps", count);
    for (int32_t i = 0; i < m_steps.getCount(); ++i)
    {
        const pliLibraryQuestStep* definition = getStepDefinition(i);
        archive.writeString("stepName", definition ? definition->getName() : nullptr);
        m_steps[i]->writeState(archive);
    }
}

pgmQuestElement::ReadResult pgmQuestWay::readState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "QuestWay");
    const uint32_t stored = version.getStoredVersion();
    if (stored == 0)
        return MISSING;
    freeSteps();
    CommonCore::zdString link;
    uint32_t count = 0;
    if (!archive.serializeInt("wayState", m_state) || !isStoredState(m_state) ||
        !archive.serializeString("libraryLink", link) || !archive.serializeUInt("steps", count))
        return DAMAGED;

    // Reads one stored step (with its name from version 2 on) into scratch.
    // Each step is read before the next one is looked for, so a count past
    // the steps present ends at the first one missing, which damages the
    // way. A step that does not read damages a way of version 2; in one of
    // version 1 it only stops the matching (older saves kept their counters
    // under the key of their time).
    CommonCore::zdString stepName;
    auto readStep = [&](pgmQuestStep& scratch)
    {
        stepName = static_cast<const char*>(nullptr);
        if (stored > 1 && !archive.serializeString("stepName", stepName))
            return MISSING;
        return scratch.readState(archive);
    };
    auto damages = [&](ReadResult result) { return result == MISSING || (stored > 1 && result != READ); };

    const pliLibraryQuestWay* definition = pliQuestLibrary::findQuestWay(link.c_str());
    // The scratch step has this way as parent but is not in m_steps, so it has no definition and
    // never enters the map.
    pgmQuestStep scratch(this);
    if (!definition)
    {
        // The saved steps are read through even though the way is dropped, since a missing step
        // still makes the save damaged.
        for (uint32_t i = 0; i < count; ++i)
        {
            if (damages(readStep(scratch)))
                return DAMAGED;
        }
        return DROPPED;
    }
    m_definition = definition;
    setKey(definition->getName());
    if (m_log)
        m_log->insertElement(this);
    if (m_state == pliLibEQuestState_INACTIVE)
        return READ;
    createSteps();

    if (stored == 1)
    {
        // Without names the steps match by position, and only while the way
        // has as many steps as were saved.
        bool matching = count == definition->questSteps.getArray().getCount();
        // With three steps saved and three defined, each one is received by index; with three
        // saved and four defined they are read but none is received, and the new steps stay
        // INACTIVE. The first step that does not read also ends the matching for those after it.
        for (uint32_t i = 0; i < count; ++i)
        {
            const ReadResult result = readStep(scratch);
            if (damages(result))
                return DAMAGED;
            matching = matching && result == READ;
            if (!matching || static_cast<int32_t>(i) >= m_steps.getCount())
                continue;
            // Counters saved for another set of Counter conditions would count
            // the wrong ones: the step keeps its state and starts them again.
            pgmQuestStep* step = m_steps[static_cast<int32_t>(i)];
            if (step->getCounters().getCount() != scratch.getCounters().getCount())
                scratch.resetCounters(getStepDefinition(static_cast<int32_t>(i)));
            step->receive(scratch);
        }
        return READ;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        if (damages(readStep(scratch)))
            return DAMAGED;
        // The lookup goes by name, so a step whose place in the definition has changed still gets
        // its state; a quest or way of that name is passed over before the cast.
        pgmQuestElement* element = m_log ? m_log->findQuest(stepName.c_str()) : nullptr;
        if (!element || element->getKind() != STEP)
            continue;
        auto* step = static_cast<pgmQuestStep*>(element);
        // With a different number of counters the saved state is not taken either, unlike in
        // version 1.
        if (step->getCounters().getCount() == scratch.getCounters().getCount())
            step->receive(scratch);
    }
    return READ;
}
} // namespace ZendelGame
