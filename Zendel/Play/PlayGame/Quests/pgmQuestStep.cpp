/*
 * Keeps one quest step's state and counters, announces changes of visible steps to the player, and
 * saves and loads both. The step stores no definition: name, visibility and quick info flag are
 * looked up through its place in the way's step vector, so a step outside that vector has no name,
 * counts as invisible and posts nothing. Loading fills a scratch step through readState, and
 * receive then hands its values to the step in the log.
 */
#include "Play/PlayGame/Quests/pgmQuestStep.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmQuest.h"
#include "Play/PlayGame/Quests/pgmQuestWay.h"
#include "Play/PlayGame/GameState/pgmQuickInfo.h"
#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"
#include "Play/PlayLibrary/Quests/pliLibraryQuestStep.h"
#include "Play/PlayLibrary/Items/pliLootLibrary.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmQuestStep::s_classDefinition;

const char* pgmQuestStep::getRegisteredName() { return "QuestStep"; }

[[maybe_unused]] static const bool s_questStepRegistered = pgmQuestStep::s_classDefinition.initAbstract(
    &pgmQuestElement::s_classDefinition, sizeof(pgmQuestStep), &pgmQuestStep::getRegisteredName);

namespace
{
// The quest messages of a step, by the kind the step's change chooses.
constexpr const char* kStepMessages[] = {
    "infomessage_quests_new_quest", "infomessage_quests_new_step",      "infomessage_quests_success_step",
    "infomessage_quests_fail_step", "infomessage_quests_success_quest",
};
// Equals the number of entries in kStepMessages, so the range test in postStepQuickInfo also keeps
// the index inside the table.
constexpr int32_t kNoMessage = 5;

void postStepQuickInfo(int32_t kind, const pgmQuestStep& step, const pgmQuestElement* quest)
{
    if (kind < 0 || kind >= kNoMessage)
        return;
    const pgmQuestWay* way = step.getWay();
    pgmQuickInfo local;
    pgmQuickInfo& info =
        pgmGCoQuestController::draftQuickInfo(way ? way->getLog() : nullptr, kStepMessages[kind], local);
    pgmQuickInfo::writeTextKey(info.locParam, step.getName());
    pliLootLibrary::buildLootText(step.rewardTag.c_str(), info.textParam);
    if (quest)
        pgmQuickInfo::writeTextKey(info.subTitle, quest->getName());
    info.post();
}
} // namespace

pgmQuestStep::pgmQuestStep(pgmQuestElement* way) : pgmQuestElement(way), m_state(pliLibEQuestState_INACTIVE) {}

pgmQuestWay* pgmQuestStep::getWay() const { return gcoInstanceAs<pgmQuestWay>(m_parent); }

const pliLibraryQuestStep* pgmQuestStep::getDefinition() const
{
    const pgmQuestWay* way = getWay();
    if (!way)
        return nullptr;
    // The position in the way's vector is also the position in the way's definition, so steps must
    // stay in definition order; a step that is not in the vector gives a negative index.
    const int32_t index = way->getSteps().findIndex(const_cast<pgmQuestStep*>(this));
    return index < 0 ? nullptr : way->getStepDefinition(index);
}

const char* pgmQuestStep::getName() const
{
    const pliLibraryQuestStep* definition = getDefinition();
    return definition ? definition->getName() : nullptr;
}

bool pgmQuestStep::isVisible() const
{
    const pliLibraryQuestStep* definition = getDefinition();
    return definition && definition->isVisible;
}

bool pgmQuestStep::hasQuickInfoOnSuccess() const
{
    const pliLibraryQuestStep* definition = getDefinition();
    return definition && definition->quickInfoOnSuccess;
}

bool pgmQuestStep::resetCounters(const pliLibraryQuestStep* definition)
{
    // Three Counter conditions give the counters 0, 0, 0. If the room cannot be reserved, the
    // result is false and the step is left without counters.
    const int32_t count = static_cast<int32_t>(pliLibraryQuestStep::countCounterConditions(definition));
    m_counters.clear();
    if (!m_counters.reserve(count))
        return false;
    for (int32_t i = 0; i < count; ++i)
        m_counters.pushBack(0);
    return true;
}

bool pgmQuestStep::setState(int32_t state)
{
    // An unchanged state posts nothing and leaves the counters alone.
    if (state == m_state)
        return false;
    if (isVisible())
    {
        pgmQuestElement* quest = findQuestNode();
        int32_t kind = kNoMessage;
        if (state == pliLibEQuestState_ACTIVE)
        {
            // The quest's very first step announces the quest itself.
            const pgmQuest* owner = gcoInstanceAs<pgmQuest>(quest);
            // True only for step 0 of way 0: that step going ACTIVE gives kind 0, while step 1 of
            // the same way gives kind 1. The emptiness tests must come before the indexing.
            const bool first = owner && !owner->getWays().isEmpty() && owner->getWays()[0] == m_parent &&
                               !getWay()->getSteps().isEmpty() && getWay()->getSteps()[0] == this;
            kind = first ? 0 : 1;
        }
        else if (state == pliLibEQuestState_SUCCESS)
            kind = hasQuickInfoOnSuccess() ? 2 : kNoMessage;
        else if (state == pliLibEQuestState_FAIL)
            kind = 3;
        postStepQuickInfo(kind, *this, quest);
    }
    m_state = state;
    // The values go to zero but the number of counters stays, so each counter keeps its index;
    // ACTIVE and SUCCESS leave the counts as they are.
    if (state == pliLibEQuestState_INACTIVE || state == pliLibEQuestState_FAIL)
    {
        for (int32_t& counter : m_counters)
            counter = 0;
    }
    return true;
}

bool pgmQuestStep::copyInto(gcoGameObject* target) const
{
    pgmQuestStep* step = gcoInstanceAs<pgmQuestStep>(target);
    if (!step || !gcoGameObject::copyInto(target))
        return false;
    // The base call above goes to gcoGameObject, past pgmQuestElement, so the reward tag has to be
    // copied here; the target keeps its own key and parent.
    step->receive(*this);
    step->rewardTag = rewardTag;
    return true;
}

void pgmQuestStep::receive(const pgmQuestStep& stored)
{
    m_state = stored.m_state;
    m_counters.assign(stored.m_counters);
}

void pgmQuestStep::writeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "QuestStep");
    archive.serializeInt("stepState", m_state);
    uint32_t count = static_cast<uint32_t>(m_counters.getCount());
    archive.serializeUInt("counters", count);
    // Each counter gets a section of its own, which lets readState notice a missing one by a
    // stored version of 0.
    for (int32_t& counter : m_counters)
    {
        gcoArchiveVersion counterVersion(archive, 1, "pgmQuestCounter");
        archive.serializeInt("count", counter);
    }
}

pgmQuestElement::ReadResult pgmQuestStep::readState(Zendel::zdiArchive& archive)
{
    m_state = pliLibEQuestState_INACTIVE;
    m_counters.clear();
    gcoArchiveVersion version(archive, 2, "QuestStep");
    if (version.getStoredVersion() == 0)
        return MISSING;
    // A stored state of 5, for example, is refused here, as only 0 to 4 can be held.
    if (!archive.serializeInt("stepState", m_state) || !isStoredState(m_state))
        return DAMAGED;
    // The counters were once saved as the step's "conditions".
    const char* key = version.getStoredVersion() > 1 || archive.getFormatVersion() > 1029 ? "counters" : "conditions";
    uint32_t count = 0;
    if (!archive.serializeUInt(key, count))
        return DAMAGED;
    // Each counter is read before the next one is looked for, so a count
    // past the counters present ends at the first one missing.
    for (uint32_t i = 0; i < count; ++i)
    {
        gcoArchiveVersion counterVersion(archive, 1, "pgmQuestCounter");
        int32_t counter = 0;
        if (counterVersion.getStoredVersion() == 0 || !archive.serializeInt("count", counter) ||
            !m_counters.pushBack(counter))
            return DAMAGED;
    }
    return READ;
}
} // namespace ZendelGame
