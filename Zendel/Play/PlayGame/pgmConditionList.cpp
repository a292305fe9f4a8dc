/*
 * Decides whether a set of conditions holds and keeps the answer in m_lastResult. Conditions sit
 * in two lists: m_own, filled by index and stored with the level data, and m_external, filled with
 * clones of elements handed in. A gameplay event leads through evaluateDefault to evaluate, which
 * checks the own list first and the external one only while the answer is still open. The list's
 * owner supplies the world and the actor it speaks for, and is passed along when conditions are
 * made or destroyed.
 */
#include "Play/PlayGame/pgmConditionList.h"

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdLibElementMetadata.h"
#include "Common/CommonCore/zdShortText.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayGame/pgmGAcCharacter.h"
#include "Play/PlayGame/pgmGAcGameState.h"
#include "Play/PlayGame/pgmQuestManager.h"
#include "Play/PlayGame/pgmScriptListSlots.h"
#include "Play/PlayLibrary/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/pliConditionContext.h"

#include <cstring>

namespace ZendelGame
{
// Has to stand above s_registered: globals of one source file are initialised from top to bottom,
// and initAbstract works on this object.
gcoGameObjectDefinition pgmConditionList::s_classDefinition;

const char* pgmConditionList::getRegisteredName() { return "ConditionList"; }

// Not created by name: owners embed it.
[[maybe_unused]] static const bool s_registered = pgmConditionList::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmConditionList), &pgmConditionList::getRegisteredName);

namespace
{
constexpr const char* kTypePrefix = "pliCommandCondition_";
constexpr const char* kConditionsKey = "LibConditions";

// The actor a list speaks for: its owner, or the actor owning its owner
// component.
gcoGameActor* ownerActor(gcoGameObject* owner)
{
    if (gcoGameActor* actor = gcoInstanceAs<gcoGameActor>(owner))
        return actor;
    return owner ? gcoInstanceAs<gcoGameActor>(owner->getOwner()) : nullptr;
}
} // namespace

pgmConditionList::pgmConditionList() : m_cache(true) { m_own.resize(kInitialSlots); }

// The base part is still alive while this body runs, so clear can still ask for the level owner.
pgmConditionList::~pgmConditionList() { clear(); }

gcoGameLevelObject* pgmConditionList::getLevelOwner() const { return gcoInstanceAs<gcoGameLevelObject>(getOwner()); }

bool pgmConditionList::isDebugDisplayEnabled() const { return gcoGameObject::isDebugDisplayEnabled(); }

bool pgmConditionList::copyInto(gcoGameObject* target) const
{
    pgmConditionList* list = gcoInstanceAs<pgmConditionList>(target);
    return list && copyTo(*list);
}

// Both lists without slots give true, whatever the validation type. Slots count here, not
// conditions, so a list of empty slots still goes to checkList.
void pgmConditionList::evaluate(const pliConditionContext& context)
{
    // Works on a copy because the caller's context is const; a subject or target the caller has
    // set is kept, and only missing ones are filled in.
    pliConditionContext run(context);
    if (!run.getSubject())
        run.setSubject(ownerActor(getOwner()));
    if (!run.getTarget())
    {
        pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(run.getWorld());
        run.setTarget(gameState ? gameState->getControlledCharacter() : nullptr);
    }

    // Rewound once for both lists: the external check shares the cache and must not start over on
    // the entries of the own check.
    m_cache.setCursor(0);
    if (m_own.getCount() != 0)
    {
        const bool own = pliCommandCondition::checkList(m_own, run, m_validationType, &m_cache);
        m_lastResult = own;
        // The external list is read only if it can still change the answer. With ALL, an own
        // result of false is final; with AT_LEAST_ONE, an own result of true is. For any other
        // validation type the own result stands.
        const bool undecided = (m_validationType == ALL && own) || (m_validationType == AT_LEAST_ONE && !own);
        if (!m_external.isEmpty() && undecided)
            m_lastResult = pliCommandCondition::checkList(m_external, run, m_validationType, &m_cache);
    }
    else if (!m_external.isEmpty())
        m_lastResult = pliCommandCondition::checkList(m_external, run, m_validationType, &m_cache);
    else
        m_lastResult = true;
}

void pgmConditionList::evaluateDefault()
{
    gcoGameLevelObject* owner = getLevelOwner();
    evaluate(pliConditionContext(owner ? owner->getWorld() : nullptr, ownerActor(getOwner()), nullptr));
}

void pgmConditionList::onGameEvent(const gcoGameEvent* event)
{
    if (event && event->kind == gcoGameEventKind::GAMEPLAY)
        evaluateDefault();
}

void pgmConditionList::recordOnceConditions(bool isGameActor, Zendel::zdiWorld* world, const char* name, int32_t value)
{
    const int32_t flag = isGameActor ? 1 : 0;
    pliCommandCondition::recordOnceConditions(value != 0, world, m_own, name, flag);
    pliCommandCondition::recordOnceConditions(value != 0, world, m_external, name, flag);
}

void pgmConditionList::resetOnceConditions(bool value)
{
    gcoGameLevelObject* owner = getLevelOwner();
    gcoGameActor* actor = ownerActor(getOwner());
    // The world comes from the level owner and the name from the actor, so the reset needs both.
    if (!value || !owner || !actor)
        return;
    recordOnceConditions(false, owner->getWorld(), actor->getName(), 1);
}

pliCommandCondition* pgmConditionList::setCondition(int32_t index, CommonCore::zdLibElementMetadata* metadata)
{
    if (!metadata || !metadata->isKindOf(pliCommandCondition::getStaticMetadata()) || index < 0)
        return nullptr;
    // Grows the list to reach the index: with 3 slots, index 5 asks for 6. A failed resize leaves
    // before anything is created.
    if (index >= m_own.getCount() && !m_own.resize(index + 1))
        return nullptr;
    gliLibInstanciableElt* element = gliLibInstanciableElt::create(metadata);
    pliCommandCondition* condition = pgmScriptListSlots::cast<pliCommandCondition>(element);
    // An element that is no condition is destroyed here, since nobody else holds it; the slot then
    // gets null.
    if (element && !condition)
        gliLibInstanciableElt::destroy(element, getLevelOwner());
    m_own[index] = condition;
    return condition;
}

pliCommandCondition* pgmConditionList::setConditionType(int32_t index, int32_t value)
{
    if (!pgmScriptListSlots::prepare(m_own, index, getLevelOwner()))
        return nullptr;
    const char* name = pliCommandConditionDefinition::getList().getTypeName(value);
    // Comes after prepare, so choosing "None" still has prepare's effect on the slot and then
    // creates nothing.
    if (std::strcmp(name, "None") == 0)
        return nullptr;
    char typeName[CommonCore::kShortTextSize];
    // The text before %s has to stay equal to kTypePrefix, which getConditionType uses to turn the
    // type back into its value.
    CommonCore::formatShortText(typeName, sizeof typeName, "pliCommandCondition_%s", name);
    CommonCore::zdLibElementMetadata* metadata =
        typeName[0] ? CommonCore::zdLibElementMetadata::findByName(typeName) : nullptr;
    return metadata ? setCondition(index, metadata) : nullptr;
}

int32_t pgmConditionList::getConditionType(int32_t index) const
{
    return pgmScriptListSlots::typeValue(getOwnCondition(index), kTypePrefix,
                                         pliCommandConditionDefinition::getList().getEntries());
}

pliCommandCondition* pgmConditionList::getOwnCondition(int32_t index) const
{
    return m_own.isIndexValid(index) ? m_own[index] : nullptr;
}

pliCommandCondition* pgmConditionList::getExternalCondition(int32_t index) const
{
    return m_external.isIndexValid(index) ? m_external[index] : nullptr;
}

bool pgmConditionList::addExternalCondition(const gliLibInstanciableElt* element)
{
    return pgmScriptListSlots::appendClone(m_external, element, getLevelOwner());
}

void pgmConditionList::clear() { pgmScriptListSlots::clear(m_own, m_external, getLevelOwner()); }

bool pgmConditionList::copyTo(pgmConditionList& target) const
{
    target.m_validationType = m_validationType;
    // Stops at the first failure: if the own list cannot be cloned, the external one is not tried,
    // though the target already has the new validation type.
    return pgmScriptListSlots::cloneInto(m_own, target.m_own) &&
           pgmScriptListSlots::cloneInto(m_external, target.m_external);
}

void pgmConditionList::editValidationType(int32_t type)
{
    m_validationType = type;
    // copyTo and serialize set the type without this request; only an edit asks for it.
    pgmQuestManager::requestQuestUpdate();
}

// --- level data

bool pgmConditionList::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, kVersion, getRegisteredName());
    // Writing uses the current version, so the branches for older data matter only when reading.
    // The external list is not written here.
    const uint32_t stored = archive.isReading() ? version.getStoredVersion() : kVersion;
    if (stored >= 4)
    {
        pgmScriptListSlots::serializeOwn(archive, kConditionsKey, m_own, pliCommandCondition::getStaticMetadata(),
                                         getLevelOwner());
        archive.serializeInt("validationType", m_validationType);
    }
    else if (stored >= 1)
    {
        // Level data from before condition kinds held up to three quest
        // tests; only the validation type survives.
        CommonCore::zdString questName;
        int32_t questState = 0;
        const char* const names[] = {"questName_1", "questName_2", "questName_3"};
        const char* const states[] = {"questState_1", "questState_2", "questState_3"};
        for (int i = 0; i < 3; ++i)
        {
            archive.serializeString(names[i], questName);
            archive.serializeInt(states[i], questState);
        }
        // Each old version added fields: 1 has the six quest fields, 2 adds the validation type, 3
        // the two below. Data of version 1 therefore leaves m_validationType as it was.
        if (stored >= 2)
            archive.serializeInt("validationType", m_validationType);
        if (stored >= 3)
        {
            int32_t playerType = 2147483647;
            uint32_t onFight = 0xFFFFFFFFu;
            archive.serializeInt("playerType", playerType);
            archive.serializeUInt("onFight", onFight);
        }
    }
    return gcoGameObject::serialize(archive);
}
} // namespace ZendelGame
