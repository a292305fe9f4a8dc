/*
 * Ties a condition list and three action lists to the events of a trigger volume. A target is
 * filtered by its place in the party, the conditions are evaluated under the trigger's name, and
 * the enter, stay or leave event runs its own list with the actor in the command context. Entering
 * also records the Once conditions under that name, and the editor's reset takes the record back.
 * The property table at the end exposes the filter and this reset.
 */
#include "Play/PlayGame/World/pgmTriggerStatic.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoStaticTriggerTarget.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmTriggerStatic::s_classDefinition;

const char* pgmTriggerStatic::getRegisteredName() { return "TriggerStatic"; }

gcoGameObject* pgmTriggerStatic::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmTriggerStatic>(handle, "PlayGame\\pgmTriggerStatic.h", __LINE__);
}

// Only the side effect of this initialiser matters: it registers the class, with its factory,
// below the static trigger's definition while the program's statics are set up.
[[maybe_unused]] static const bool s_triggerStaticRegistered = pgmTriggerStatic::s_classDefinition.initWithArgFactory(
    &gcoStaticTrigger::s_classDefinition, sizeof(pgmTriggerStatic), &pgmTriggerStatic::getRegisteredName,
    &pgmTriggerStatic::createWithArg);

// The names count from one and the values from zero, so PLA3 is player index 2. The entry with the
// null name ends the table.
const CommonCore::zdEnumDictionaryEntry pgmTriggerStatic::kPlayerTypeNames[] = {
    {"NONE", kNoPlayerFilter}, {"PLA1", 0}, {"PLA2", 1}, {"PLA3", 2}, {"PLA4", 3}, {nullptr, kNoPlayerFilter}};

namespace
{
// Version 2 stored the filter as a plain int in which 2 meant "no filter".
constexpr int32_t kOldNoFilter = 2;
} // namespace

pgmTriggerStatic::pgmTriggerStatic(const char* label) : gcoStaticTrigger(label)
{
    m_triggerConditions.setOwner(this);
    m_actionsEnter.setOwner(this);
    m_actionsIn.setOwner(this);
    m_actionsLeave.setOwner(this);
    // Each of the three events has its own action list, so all three are asked for.
    setEventMask(kEventEnter | kEventStay | kEventLeave);
    // A player counts as inside once he stands there, not while he brushes the edge.
    setDetectionMode(Zendel::zdiTriggerVolume::kDetectCentre);
}

void pgmTriggerStatic::activate()
{
    gcoStaticTrigger::activate();
    setDisplayColor(kDisplayColor[0], kDisplayColor[1], kDisplayColor[2], kDisplayColor[3]);
}

bool pgmTriggerStatic::copyInto(gcoGameObject* target) const
{
    if (!gcoStaticTrigger::copyInto(target))
        return false;
    pgmTriggerStatic* other = gcoInstanceAs<pgmTriggerStatic>(target);
    // A target of another class has received the static trigger's part by now, and that counts as
    // success.
    if (!other)
        return true;
    other->m_filterPlayerType = m_filterPlayerType;
    // The chain stops at the first list that fails, so after a false result the target may be
    // filled only in part.
    return m_triggerConditions.copyInto(&other->m_triggerConditions) &&
           m_actionsEnter.copyInto(&other->m_actionsEnter) && m_actionsIn.copyInto(&other->m_actionsIn) &&
           m_actionsLeave.copyInto(&other->m_actionsLeave);
}

bool pgmTriggerStatic::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, kVersion, "TriggerStatic");
    const bool reading = archive.isReading();
    // Writing takes the current version, so it goes through the enum branch below and never
    // through the old integer form.
    const uint32_t stored = reading ? version.getStoredVersion() : kVersion;
    // A version 1 section skips this block: the lists and the filter keep what they held and only
    // the static trigger's part is read.
    if (stored >= 2)
    {
        m_triggerConditions.serialize(archive);
        m_actionsEnter.serialize(archive);
        m_actionsIn.serialize(archive);
        m_actionsLeave.serialize(archive);
        if (stored == 2)
        {
            int32_t filter = m_filterPlayerType;
            // A stored 2 becomes kNoPlayerFilter, while 0 and 1 stay player indices. When the read
            // fails the filter keeps its value.
            if (archive.serializeInt("filterPlayerType", filter))
                m_filterPlayerType = filter == kOldNoFilter ? kNoPlayerFilter : filter;
        }
        else
        {
            int32_t filter = m_filterPlayerType;
            if (archive.serializeEnum("filterPlayerType", filter, kPlayerTypeNames))
                m_filterPlayerType = filter;
        }
    }
    // The version object is still alive during this call. Reading and writing share this order, so
    // moving the call would make existing level data unreadable.
    return gcoStaticTrigger::serialize(archive);
}

bool pgmTriggerStatic::acceptsTarget(gcoStaticTriggerTarget* target)
{
    if (m_filterPlayerType == kNoPlayerFilter)
        return true;
    // A negative filter matches nobody; it must not reach the unsigned cast below, where -1 would
    // become 4294967295.
    if (!target || m_filterPlayerType < 0)
        return false;
    Zendel::zdiWorld* world = getWorld();
    const pgmGAcGameState* gameState = world ? pgmGAcGameState::findInWorldHandle(world->getHandle()) : nullptr;
    const gcoGameActor* owner = gcoInstanceAs<gcoGameActor>(target->getOwner());
    // Identity decides, not the kind of actor: with filter 1 only the very actor the game state
    // holds as character 1 passes. Without a world or a game state a filtered trigger accepts
    // nothing.
    return gameState && owner && gameState->getPlayerCharacter(static_cast<uint32_t>(m_filterPlayerType)) == owner;
}

bool pgmTriggerStatic::checkConditions()
{
    pliConditionContext context(getWorld(), nullptr, nullptr);
    // The Once records are made and reset under this same name, so the three places have to agree.
    context.addStringParam(getName());
    m_triggerConditions.evaluate(context);
    return m_triggerConditions.getLastResult();
}

void pgmTriggerStatic::runList(const pgmActionList& list, gcoGameActor* actor) const
{
    pliCommandContext context(getWorld(), actor, nullptr);
    list.execute(context);
}

void pgmTriggerStatic::onTargetEnter(gcoGameActor* actor)
{
    // The record is made before the enter list runs, so the commands of that list already find it
    // in place.
    m_triggerConditions.recordOnceConditions(true, getWorld(), getName(), 1);
    runList(m_actionsEnter, actor);
}

void pgmTriggerStatic::onTargetStay(gcoGameActor* actor) { runList(m_actionsIn, actor); }

void pgmTriggerStatic::onTargetLeave(gcoGameActor* actor) { runList(m_actionsLeave, actor); }

void pgmTriggerStatic::registerStreamingResources()
{
    m_actionsEnter.loadResources();
    m_actionsIn.loadResources();
    m_actionsLeave.loadResources();
}

// Only the first array is filled; the second is left as it came.
void pgmTriggerStatic::collectStreamingItems(StreamingItemArray& list, StreamingItemArray&)
{
    m_actionsEnter.collectStreamingItems(list);
    m_actionsIn.collectStreamingItems(list);
    m_actionsLeave.collectStreamingItems(list);
}

void pgmTriggerStatic::resetOnceConditions()
{
    m_triggerConditions.recordOnceConditions(false, getWorld(), getName(), 1);
}

// --- the property table "TriggerStatic"
namespace
{
// Gives null for an object of another class, which is why the accessors below test the result
// before using it.
pgmTriggerStatic* triggerOf(gcoGameObject** object) { return gcoInstanceAs<pgmTriggerStatic>(object); }

bool getPlayerType(int32_t* out, gcoGameObject** object, int32_t)
{
    const pgmTriggerStatic* trigger = triggerOf(object);
    if (!trigger || !out)
        return false;
    *out = trigger->getFilterPlayerType();
    return true;
}

bool setPlayerType(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmTriggerStatic* trigger = triggerOf(object);
    if (!trigger || !value)
        return false;
    trigger->setFilterPlayerType(*value);
    return true;
}

// The reset keeps no value of its own: it reads as false for any trigger, so in the editor it
// behaves like a push button.
bool triggerStaticGetOff(bool* out, gcoGameObject** object, int32_t)
{
    if (!out || !triggerOf(object))
        return false;
    *out = false;
    return true;
}

bool triggerStaticSetResetOnce(gcoGameObject** object, const bool* value, int32_t)
{
    pgmTriggerStatic* trigger = triggerOf(object);
    if (!trigger || !value)
        return false;
    // Writing false is accepted and changes nothing.
    if (*value)
        trigger->resetOnceConditions();
    return true;
}

gcoPropertyDescriptor s_playerType = gcoDescribeProperty("TRIGGER\\PlayerType", gcoPropertyType::ENUM, &getPlayerType,
                                                         &setPlayerType, pgmTriggerStatic::kPlayerTypeNames);
gcoPropertyDescriptor s_triggerStaticResetOnce = gcoDescribeProperty("TRIGGER\\ResetOnceCond", gcoPropertyType::BOOL,
                                                                     &triggerStaticGetOff, &triggerStaticSetResetOnce);
gcoPropertyDescriptor* const s_triggerStaticProperties[] = {&s_playerType, &s_triggerStaticResetOnce};
// The 2 is the number of descriptors in the array above and has to change with it.
gcoPropertyTable s_triggerStaticPropertyTable("TriggerStatic", &pgmTriggerStatic::s_classDefinition,
                                              s_triggerStaticProperties, 2);
} // namespace
} // namespace ZendelGame
