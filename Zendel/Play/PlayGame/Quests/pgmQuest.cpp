/*
 * Keeps one quest of the quest log: its state, its success message and the ways below it. Ways are
 * made from the library definition when the quest leaves INACTIVE without any, and also by copying
 * or loading. Making and dropping them goes through pgmGCoQuestController, with the log passed
 * along; the log may be null, and then nothing is entered for lookup by name. Copying leaves the
 * new ways out of the log until relink() enters them, while loading enters the quest itself.
 */
#include "Play/PlayGame/Quests/pgmQuest.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLocalizedText.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayGame/Quests/pgmQuestStep.h"
#include "Play/PlayGame/Quests/pgmQuestWay.h"
#include "Play/PlayGame/GameState/pgmQuickInfo.h"
#include "Play/PlayLibrary/Quests/pliLibEQuestState.h"
#include "Play/PlayLibrary/Items/pliLootLibrary.h"
#include "Play/PlayLibrary/Quests/pliQuestLibrary.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmQuest::s_classDefinition;

const char* pgmQuest::getRegisteredName() { return "Quest"; }

// The variable exists for its initialiser, which registers the class during static initialisation;
// s_classDefinition stands above it so that it is constructed first.
[[maybe_unused]] static const bool s_questRegistered = pgmQuest::s_classDefinition.initAbstract(
    &pgmQuestElement::s_classDefinition, sizeof(pgmQuest), &pgmQuest::getRegisteredName);

pgmQuest::pgmQuest(pgmGCoQuestController* log, const pliLibraryQuestItem* definition)
    : pgmQuestElement(nullptr), m_log(log), m_state(pliLibEQuestState_INACTIVE), m_definition(definition)
{
}

pgmQuest::~pgmQuest()
{
    // Ways go while m_log is still at hand, as each has to leave the log too.
    freeWays();
    if (m_log)
        m_log->eraseElement(this);
}

void pgmQuest::freeWays()
{
    for (pgmQuestWay* way : m_ways)
    {
        // The log forgets the way before it is dropped, or its lookup would keep a dangling
        // pointer.
        if (m_log)
            m_log->eraseElement(way);
        pgmGCoQuestController::dropElement(m_log, way);
    }
    // Emptied before keepRoom() receives the list, which would otherwise still point at dropped
    // ways.
    m_ways.clear();
    if (m_log)
        m_log->keepRoom(m_ways);
}

const char* pgmQuest::getName() const { return m_definition ? m_definition->getName() : nullptr; }

bool pgmQuest::isVisible() const { return m_definition && m_definition->isVisible; }

bool pgmQuest::hasQuickInfoOnSuccess() const { return m_definition && m_definition->quickInfoOnSuccess; }

// Needs a non-null definition, whose name becomes the key. The way enters the log last, so when
// the list refuses it, dropping it is enough and null is returned.
pgmQuestWay* pgmQuest::addWay(const pliLibraryQuestWay* definition)
{
    pgmQuestWay* way = pgmGCoQuestController::makeWay(m_log, this, definition);
    if (!way)
        return nullptr;
    if (m_log)
        m_log->lendRoom(m_ways);
    if (!m_ways.pushBack(way))
    {
        pgmGCoQuestController::dropElement(m_log, way);
        return nullptr;
    }
    way->setKey(definition->getName());
    if (m_log)
        m_log->insertElement(way);
    return way;
}

bool pgmQuest::setState(int32_t state)
{
    // A quest keeps the ways it made: they are only made once.
    if (m_state == pliLibEQuestState_INACTIVE && state != pliLibEQuestState_INACTIVE && m_definition &&
        m_ways.isEmpty())
    {
        for (const pliLibraryQuestWay& wayDefinition : m_definition->questWays.getArray())
            addWay(&wayDefinition);
        // Only a start into ACTIVE takes ways and steps along; going from INACTIVE straight to
        // SUCCESS makes the ways but does not start them.
        if (m_definition->isActiveByDefault && state == pliLibEQuestState_ACTIVE)
        {
            for (pgmQuestWay* way : m_ways)
            {
                way->setState(pliLibEQuestState_ACTIVE);
                for (pgmQuestStep* step : way->getSteps())
                    step->setState(pliLibEQuestState_ACTIVE);
            }
        }
    }
    // Setting the present state again stops here, so a quest already in SUCCESS posts no second
    // message.
    if (state == m_state)
        return false;
    if (isVisible() && state == pliLibEQuestState_SUCCESS)
    {
        pgmQuickInfo local;
        // The returned reference may be to local, so local has to stay in scope until post().
        pgmQuickInfo& info = pgmGCoQuestController::draftQuickInfo(m_log, "infomessage_quests_success_quest", local);
        pliLootLibrary::buildLootText(rewardTag.c_str(), info.textParam);
        pgmQuickInfo::writeTextKey(info.subTitle, getName());
        gcoGetLocalizedText("#GUI_QUICK_INFO_QUESTS_SUCCESS_QUEST", info.subTitleText);
        if (!rewardTag.isEmpty())
            info.subTitleText.append(u" :");
        info.post();
    }
    m_state = state;
    return true;
}

// Replaces the target's state, definition, reward and ways. False for a target of another class or
// when a way cannot be made or copied; ways copied before the failure stay in the target.
bool pgmQuest::copyInto(gcoGameObject* target) const
{
    pgmQuest* quest = gcoInstanceAs<pgmQuest>(target);
    if (!quest || !gcoGameObject::copyInto(target))
        return false;
    quest->m_state = m_state;
    quest->m_definition = m_definition;
    quest->rewardTag = rewardTag;
    quest->freeWays();
    for (const pgmQuestWay* way : m_ways)
    {
        pgmQuestWay* copy = pgmGCoQuestController::makeWay(quest->m_log, quest, way->getDefinition());
        if (!copy)
            return false;
        if (!quest->m_ways.pushBack(copy) || !way->copyInto(copy))
        {
            // Either half of the test may have failed, so the copy is taken out of the list, if it
            // got there, before it is dropped.
            quest->m_ways.removeValue(copy);
            pgmGCoQuestController::dropElement(quest->m_log, copy);
            return false;
        }
    }
    return true;
}

void pgmQuest::relink()
{
    if (!m_log)
        return;
    // The key is set before the insert because the log finds elements by it.
    setKey(getName());
    m_log->insertElement(this);
    for (pgmQuestWay* way : m_ways)
        way->relink();
}

// readState() takes the fields in this same order, so a change here needs its match there and a
// new version number.
void pgmQuest::writeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 3, "Quest");
    archive.serializeInt("questState", m_state);
    archive.writeString("libraryLink", getName());
    uint32_t count = static_cast<uint32_t>(m_ways.getCount());
    archive.serializeUInt("ways", count);
    for (pgmQuestWay* way : m_ways)
        way->writeState(archive);
}

// MISSING means no stored version, DAMAGED an unreadable field or way, DROPPED a quest the library
// no longer knows. State and ways may already have changed when DAMAGED or DROPPED is returned.
pgmQuestElement::ReadResult pgmQuest::readState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 3, "Quest");
    if (version.getStoredVersion() == 0)
        return MISSING;
    if (!archive.serializeInt("questState", m_state) || !isStoredState(m_state))
        return DAMAGED;
    // Version 2 holds one more number at this point; it is read to get past it and then discarded.
    if (version.getStoredVersion() == 2)
    {
        uint32_t unlockId = 0;
        archive.serializeUInt("unlockId", unlockId);
    }
    CommonCore::zdString link;
    uint32_t count = 0;
    if (!archive.serializeString("libraryLink", link) || !archive.serializeUInt("ways", count))
        return DAMAGED;

    freeWays();
    if (m_state != pliLibEQuestState_INACTIVE)
    {
        // Each way is read before the next one is looked for, so a count past
        // the ways present ends at the first one missing.
        for (uint32_t i = 0; i < count; ++i)
        {
            pgmQuestWay* way = pgmGCoQuestController::makeWay(m_log, this, nullptr);
            if (!way)
                return DAMAGED;
            const pgmQuestWay::ReadResult result = way->readState(archive);
            // A way that was read but refused by the list falls through and counts as DAMAGED. A
            // DROPPED way is only left out: with 3 saved and the second DROPPED, the third is
            // still read and 2 remain.
            if (result == pgmQuestWay::READ && m_ways.pushBack(way))
                continue;
            pgmGCoQuestController::dropElement(m_log, way);
            if (result != pgmQuestWay::DROPPED)
                return DAMAGED;
        }
    }
    // Looked up after the ways are read, so a DROPPED quest has already taken its ways from the
    // archive.
    const pliLibraryQuestItem* definition = pliQuestLibrary::findQuest(link.c_str());
    if (!definition)
        return DROPPED;
    m_definition = definition;
    setKey(definition->getName());
    if (m_log)
        m_log->insertElement(this);
    // Ways the library gained since the save start INACTIVE, also when it
    // lost as many others: a way missing from the log could never be started.
    for (const pliLibraryQuestWay& wayDefinition : definition->questWays.getArray())
    {
        // With library ways A, B and C, of which the log finds A and C, only B is added.
        if (!m_log || !m_log->findQuest(wayDefinition.getName()))
            addWay(&wayDefinition);
    }
    return READ;
}
} // namespace ZendelGame
