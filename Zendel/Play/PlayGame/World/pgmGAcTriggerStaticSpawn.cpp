/*
 * Runs a trigger that, besides the base trigger's own work, switches named spawns on or off as
 * actors enter and leave. The spawn type and the name list decide everything: buildSpawnActions
 * turns them into two command lists, which onTargetEnter and onTargetLeave run after the base
 * handlers. A change of type or names therefore needs a new build, and a change of names also
 * needs reregisterResources, because the preloaded streaming items are found through the names.
 * Reading an archive ends with a build too. The property table at the end reaches the same state
 * through the setters, which make these calls themselves.
 */
#include "Play/PlayGame/World/pgmGAcTriggerStaticSpawn.h"

#include "Game/GameCore/gcoArchiveNameList.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/World/pgmGAcSpawn.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayLibrary/Commands/pliComAction_SpawnActor.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"

#include <cstdio>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcTriggerStaticSpawn::s_classDefinition;

const char* pgmGAcTriggerStaticSpawn::getRegisteredName() { return "TriggerStaticSpawn"; }

gcoGameObject* pgmGAcTriggerStaticSpawn::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcTriggerStaticSpawn>(handle, "PlayGame\\pgmGAcTriggerStaticSpawn.h", __LINE__);
}

// Only the side effect of the initialiser matters: it registers the class with its parent, size,
// name and factory during static initialisation. The class definition above stands earlier in this
// file, so it is already constructed here.
[[maybe_unused]] static const bool s_gAcTriggerStaticSpawnRegistered =
    pgmGAcTriggerStaticSpawn::s_classDefinition.initWithArgFactory(
        &pgmTriggerStatic::s_classDefinition, sizeof(pgmGAcTriggerStaticSpawn),
        &pgmGAcTriggerStaticSpawn::getRegisteredName, &pgmGAcTriggerStaticSpawn::createWithArg);

// The entry with the null name ends the table, so new types go before it.
const CommonCore::zdEnumDictionaryEntry pgmGAcTriggerStaticSpawn::kSpawnTypeNames[] = {
    {"UNKNOWN", UNKNOWN}, {"ZONE", ZONE}, {"SPAWN", SPAWN}, {"DESPAWN", DESPAWN}, {nullptr, UNKNOWN}};

namespace
{
// Compares by content and case. Two null pointers count as equal, but null never equals a text,
// not even an empty one.
bool gAcTriggerStaticSpawnSameText(const char* a, const char* b)
{
    return a == b || (a && b && std::strcmp(a, b) == 0);
}

// The SpawnActor command of a list slot, or null.
pliComAction_SpawnActor* spawnActionOf(pliCommandActionLibItem* item)
{
    return item && item->isKindOf(pliComAction_SpawnActor::getStaticMetadata())
               ? static_cast<pliComAction_SpawnActor*>(item)
               : nullptr;
}

// Sets the next slot of the list to a SpawnActor command.
bool appendSpawnAction(pgmActionList& list, int32_t& next, bool spawn, int32_t initiator, const char* name)
{
    // The list makes the command from its metadata and takes a non-const pointer, hence the casts.
    // The slot counter moves on even when no SpawnActor command comes back.
    auto* action = spawnActionOf(list.setAction(
        next++, const_cast<CommonCore::zdLibElementMetadata*>(static_cast<const CommonCore::zdLibElementMetadata*>(
                    pliComAction_SpawnActor::getStaticMetadata()))));
    if (!action)
        return false;
    action->spawn = spawn;
    action->initiator.m_value = static_cast<pliLibESpawnInitiator>(initiator);
    action->actorName.assign(name);
    return true;
}

// Whether the list holds a SpawnActor of that name with that spawn flag.
bool holdsSpawnAction(const pgmActionList& list, const char* name, bool spawn)
{
    // Slots that hold another kind of command are passed over, so a mixed list can be searched as
    // well.
    for (int32_t i = 0; i < list.getOwnCount(); ++i)
        if (const pliComAction_SpawnActor* action = spawnActionOf(list.getOwnAction(i)))
            if (static_cast<bool>(action->spawn) == spawn &&
                gAcTriggerStaticSpawnSameText(action->actorName.get(), name))
                return true;
    return false;
}
} // namespace

// Both spawn lists are bound to this object here. That binding is why copyInto does not copy the
// lists but lets the target build its own from the type and the names.
pgmGAcTriggerStaticSpawn::pgmGAcTriggerStaticSpawn(const char* label) : pgmTriggerStatic(label), m_resources(this)
{
    m_spawnActionsEnter.setOwner(this);
    m_spawnActionsLeave.setOwner(this);
}

pgmGAcTriggerStaticSpawn::~pgmGAcTriggerStaticSpawn() = default;

bool pgmGAcTriggerStaticSpawn::copyInto(gcoGameObject* target) const
{
    if (!pgmTriggerStatic::copyInto(target))
        return false;
    // A target of another class has received the base part by now, and that counts as success.
    pgmGAcTriggerStaticSpawn* other = gcoInstanceAs<pgmGAcTriggerStaticSpawn>(target);
    if (!other)
        return true;
    other->m_spawnType = m_spawnType;
    // The old names go first, so that a target that was in use before does not end up with both
    // sets.
    other->m_spawnActorNames.clear();
    for (const CommonCore::zdString& name : m_spawnActorNames)
        if (!other->m_spawnActorNames.pushBack(CommonCore::zdString(name.c_str())))
            return false;
    // Type and names must be complete before this point: the build reads both, and the
    // registration looks up the spawns by name.
    other->buildSpawnActions();
    other->reregisterResources();
    return true;
}

bool pgmGAcTriggerStaticSpawn::serialize(Zendel::zdiArchive& archive)
{
    // The trigger part comes first.
    if (!pgmTriggerStatic::serialize(archive))
        return false;
    gcoArchiveVersion version(archive, kVersion, "TriggerStaticSpawn");
    const bool reading = archive.isReading();
    // While writing, this is the current version, so the branches for older layouts are taken only
    // when reading.
    const uint32_t stored = reading ? version.getStoredVersion() : kVersion;
    if (stored < 2)
    {
        // Such a section has no type or names of its own. They are worked out from the generic
        // lists, which is why the base part has to be read before this point.
        if (reading)
            deriveFromActions();
    }
    else
    {
        archive.serializeInt("spawnType", m_spawnType);
        gcoSerializeNameList(archive, "spawnActorsCount", "spawnActor%d", m_spawnActorNames);
        // Version 3 carried one more flag. It is read to step over it and then dropped; version 4
        // no longer writes it.
        if (stored == 3)
        {
            bool dropped = false;
            archive.serializeBool("registerSpawnResources", dropped);
        }
    }
    // The two command lists are not stored in this section, so they are made again from what was
    // just read.
    if (reading)
        buildSpawnActions();
    return true;
}

// Sorts every SpawnActor command of the two generic lists into spawn, despawn or zone, and takes
// over a type only when all of them are of one kind. The kinds are separate bits, so a mixture
// gives a sum that matches none of them.
void pgmGAcTriggerStaticSpawn::deriveFromActions()
{
    m_spawnType = UNKNOWN;
    m_spawnActorNames.clear();
    enum Kind
    {
        KIND_SPAWN = 1,
        KIND_DESPAWN = 2,
        KIND_ZONE = 4
    };
    int32_t kinds = 0;
    // Names by kind: 0 holds spawns, 1 despawns, 2 zones.
    CommonCore::zdVector<CommonCore::zdString> names[3];
    const pgmActionList* lists[2] = {&m_actionsEnter, &m_actionsLeave};
    for (int32_t l = 0; l < 2; ++l)
        for (int32_t i = 0; i < lists[l]->getOwnCount(); ++i)
        {
            const pliComAction_SpawnActor* action = spawnActionOf(lists[l]->getOwnAction(i));
            if (!action)
                continue;
            const bool spawn = action->spawn;
            const char* name = action->actorName.get() ? action->actorName.get() : "";
            // A command is half of a zone when the other list holds the opposite command for the
            // same name. Example: enter spawns "Gate" and leave despawns "Gate", so both halves
            // are zones and kinds becomes 4, which gives ZONE. If enter also spawns "Wolf" and
            // leave does not name it, kinds becomes 4 | 1 = 5 and the type is UNKNOWN.
            const int32_t kind = holdsSpawnAction(*lists[1 - l], name, !spawn) ? KIND_ZONE
                                 : spawn                                       ? KIND_SPAWN
                                                                               : KIND_DESPAWN;
            kinds |= kind;
            names[kind == KIND_ZONE ? 2 : (kind == KIND_SPAWN ? 0 : 1)].pushBack(CommonCore::zdString(name));
        }
    const int32_t type = kinds == KIND_SPAWN     ? SPAWN
                         : kinds == KIND_DESPAWN ? DESPAWN
                         : kinds == KIND_ZONE    ? ZONE
                                                 : UNKNOWN;
    if (type != UNKNOWN)
    {
        m_spawnType = type;
        CommonCore::zdVector<CommonCore::zdString>& chosen = names[type == SPAWN ? 0 : (type == DESPAWN ? 1 : 2)];
        for (const CommonCore::zdString& name : chosen)
            m_spawnActorNames.pushBack(CommonCore::zdString(name.c_str()));
    }
    // The generic lists are emptied once their commands have been converted, so the same spawn is
    // not held there and in the spawn lists at once.
    m_actionsEnter.clear();
    m_actionsLeave.clear();
}

// Makes the commands for the current type and names. It also drops empty names from the list, so
// the index of a name can change with a build.
void pgmGAcTriggerStaticSpawn::buildSpawnActions()
{
    // Runs from the end, so that a removal does not shift entries that still have to be checked.
    for (int32_t i = m_spawnActorNames.getCount() - 1; i >= 0; --i)
        if (m_spawnActorNames[i].isEmpty())
            m_spawnActorNames.removeAt(i);
    if (m_spawnActorNames.getCount() == 0 || m_spawnType == UNKNOWN)
        return;
    m_spawnActionsEnter.clear();
    m_spawnActionsLeave.clear();
    // Each list has its own slot counter because only ZONE fills both. After a build for SPAWN or
    // DESPAWN the leave list is empty.
    int32_t enter = 0;
    int32_t leave = 0;
    for (const CommonCore::zdString& name : m_spawnActorNames)
    {
        switch (m_spawnType)
        {
        case SPAWN:
            appendSpawnAction(m_spawnActionsEnter, enter, true, pliLibESpawnInitiator_TRIGGER, name.c_str());
            break;
        case DESPAWN:
            appendSpawnAction(m_spawnActionsEnter, enter, false, pliLibESpawnInitiator_TRIGGER, name.c_str());
            break;
        case ZONE:
            // The two halves must use the same initiator: the leave command takes back what the
            // enter command set, and does not touch a spawn made through TRIGGER.
            appendSpawnAction(m_spawnActionsEnter, enter, true, pliLibESpawnInitiator_ZONE, name.c_str());
            appendSpawnAction(m_spawnActionsLeave, leave, false, pliLibESpawnInitiator_ZONE, name.c_str());
            break;
        default:
            break;
        }
    }
}

void pgmGAcTriggerStaticSpawn::activate()
{
    // The base part runs first, so that the colour set below is the one that stays.
    pgmTriggerStatic::activate();
    // Red tells spawning triggers apart from the plain ones.
    setDisplayColor(200, 0, 0, 30);
}

void pgmGAcTriggerStaticSpawn::onTargetEnter(gcoGameActor* actor)
{
    pgmTriggerStatic::onTargetEnter(actor);
    runList(m_spawnActionsEnter, actor);
}

void pgmGAcTriggerStaticSpawn::onTargetLeave(gcoGameActor* actor)
{
    // The spawn list runs after the generic handling, as on entering. It has commands after a
    // build for ZONE only.
    pgmTriggerStatic::onTargetLeave(actor);
    runList(m_spawnActionsLeave, actor);
}

bool pgmGAcTriggerStaticSpawn::listsActor(const char* name) const
{
    for (const CommonCore::zdString& entry : m_spawnActorNames)
        if (gAcTriggerStaticSpawnSameText(entry.c_str(), name))
            return true;
    return false;
}

// Negative indexes are ignored, and so is an index the list cannot grow to.
void pgmGAcTriggerStaticSpawn::setActorNameAt(int32_t index, const char* name)
{
    if (index < 0)
        return;
    if (index >= m_spawnActorNames.getCount() && !m_spawnActorNames.resize(index + 1))
        return;
    m_spawnActorNames[index] = CommonCore::zdString(name);
    // The build closes gaps. With an empty list, a name stored at index 5 first makes six entries;
    // the five empty ones are then removed and the name ends up at index 0. Storing an empty text
    // removes the entry in the same way.
    buildSpawnActions();
    reregisterResources();
}

const char* pgmGAcTriggerStaticSpawn::getActorNameAt(int32_t index) const
{
    return m_spawnActorNames.isIndexValid(index) ? m_spawnActorNames[index].c_str() : nullptr;
}

void pgmGAcTriggerStaticSpawn::setSpawnType(int32_t type)
{
    m_spawnType = type;
    // The resources are not registered again here, because they depend on the names and not on the
    // type.
    buildSpawnActions();
}

void pgmGAcTriggerStaticSpawn::registerStreamingResources()
{
    Zendel::zdiWorld* world = getWorld();
    // Collects the items of all named spawns first and hands them to the resource object in one
    // go.
    StreamingItemArray scratch;
    for (const CommonCore::zdString& name : m_spawnActorNames)
    {
        gcoGameObject* found = pliCommandActionLibItem::findGameObject(world, name.c_str());
        // A spawn game actor or a companion spawn.
        if (auto* spawn = gcoInstanceAs<pgmGAcSpawn>(found))
        {
            // Both output lists of the spawn are gathered in the same array. A spawn that is not
            // registered by triggers adds nothing here.
            if (spawn->isRegisteredByTriggers())
                spawn->collectStreamingItems(scratch, scratch);
        }
        else if (auto* squad = gcoInstanceAs<pgmGAcSquad>(found))
            squad->collectMemberStreamingItems(scratch);
    }
    m_resources.addSubItems(scratch);
}

void pgmGAcTriggerStaticSpawn::collectStreamingItems(StreamingItemArray&, StreamingItemArray& items)
{
    // Only the resource object itself is handed out; the items of the named spawns are its sub
    // items.
    items.pushBack(&m_resources);
}

void pgmGAcTriggerStaticSpawn::reregisterResources()
{
    m_resources.getLoadState();
    // The old items are released before the new ones are collected, otherwise those of a removed
    // name would stay. The load request comes last, when the new set is complete.
    m_resources.releaseAll();
    registerStreamingResources();
    m_resources.requestLoad();
}

void pgmGAcTriggerStaticSpawn::drawLinkTo(const gcoGameActor* actor) const
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw || !actor)
        return;
    const CommonCore::zdVec3 own = getPosition();
    const CommonCore::zdVec3 other = actor->getPosition();
    const float from[3] = {own.x, own.y, own.z};
    const float to[3] = {other.x, other.y, other.z};
    // The arrow call takes a start and a vector, not an end point. With the trigger at x = 100 and
    // the actor at x = 400, forward is 300 from the trigger and backward is -300 from the actor.
    const float forward[3] = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
    const float backward[3] = {-forward[0], -forward[1], -forward[2]};
    constexpr float kHead = 50.0f;
    // Yellow arrows run both ways for ZONE, a green one runs to the actor for SPAWN, a red one
    // comes from the actor for DESPAWN, and any other type gives magenta.
    switch (m_spawnType)
    {
    case ZONE:
        draw->drawArrow(from, forward, kHead, 255, 255, 0, 255, 0);
        draw->drawArrow(to, backward, kHead, 255, 255, 0, 255, 0);
        break;
    case SPAWN:
        draw->drawArrow(from, forward, kHead, 0, 255, 0, 255, 0);
        break;
    case DESPAWN:
        draw->drawArrow(to, backward, kHead, 255, 0, 0, 255, 0);
        break;
    default:
        draw->drawArrow(from, forward, kHead, 255, 0, 255, 255, 0);
        break;
    }
}

bool pgmGAcTriggerStaticSpawn::drawDebug(const float* transform, uint32_t* debugFlags)
{
    const bool drawn = pgmTriggerStatic::drawDebug(transform, debugFlags);
    // The actors are looked up by name on every draw, so the arrows follow a rename at once.
    // drawLinkTo ignores a null actor.
    for (const CommonCore::zdString& name : m_spawnActorNames)
        drawLinkTo(gcoInstanceAs<gcoGameActor>(pliCommandActionLibItem::findGameObject(getWorld(), name.c_str())));
    return drawn;
}

// --- the property table "TriggerStaticSpawn"
namespace
{
// The property functions receive the address of an object pointer. They report failure when this
// gives no trigger of this class.
pgmGAcTriggerStaticSpawn* spawnTriggerOf(gcoGameObject** object)
{
    return gcoInstanceAs<pgmGAcTriggerStaticSpawn>(object);
}

bool gAcTriggerStaticSpawnGetType(int32_t* out, gcoGameObject** object, int32_t)
{
    const pgmGAcTriggerStaticSpawn* trigger = spawnTriggerOf(object);
    if (!trigger || !out)
        return false;
    *out = trigger->getSpawnType();
    return true;
}

bool gAcTriggerStaticSpawnSetType(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGAcTriggerStaticSpawn* trigger = spawnTriggerOf(object);
    if (!trigger || !value)
        return false;
    trigger->setSpawnType(*value);
    return true;
}

// The slot is a template argument, so each slot gets a plain function of its own that fits the
// descriptor. A slot beyond the names still succeeds and yields null.
template <int32_t Index> bool gAcTriggerStaticSpawnGetName(const char** out, gcoGameObject** object, int32_t)
{
    const pgmGAcTriggerStaticSpawn* trigger = spawnTriggerOf(object);
    if (!trigger || !out)
        return false;
    *out = trigger->getActorNameAt(Index);
    return true;
}

template <int32_t Index> bool gAcTriggerStaticSpawnSetName(gcoGameObject** object, const char* const* value, int32_t)
{
    pgmGAcTriggerStaticSpawn* trigger = spawnTriggerOf(object);
    if (!trigger || !value)
        return false;
    trigger->setActorNameAt(Index, *value);
    return true;
}

template <int32_t Index> gcoPropertyDescriptor gAcTriggerStaticSpawnNameProperty(const char* name)
{
    return gcoDescribeProperty(name, gcoPropertyType::TEXT, &gAcTriggerStaticSpawnGetName<Index>,
                               &gAcTriggerStaticSpawnSetName<Index>);
}

// The labels count from 1 and the template indexes from 0, so "Actor1" is index 0.
gcoPropertyDescriptor s_gAcTriggerStaticSpawnDescriptors[] = {
    gcoDescribeProperty("TRIGGERSPAWN\\SpawnType", gcoPropertyType::ENUM, &gAcTriggerStaticSpawnGetType,
                        &gAcTriggerStaticSpawnSetType, pgmGAcTriggerStaticSpawn::kSpawnTypeNames),
    gAcTriggerStaticSpawnNameProperty<0>("TRIGGERSPAWN\\Actor1"),
    gAcTriggerStaticSpawnNameProperty<1>("TRIGGERSPAWN\\Actor2"),
    gAcTriggerStaticSpawnNameProperty<2>("TRIGGERSPAWN\\Actor3"),
    gAcTriggerStaticSpawnNameProperty<3>("TRIGGERSPAWN\\Actor4"),
    gAcTriggerStaticSpawnNameProperty<4>("TRIGGERSPAWN\\Actor5"),
    gAcTriggerStaticSpawnNameProperty<5>("TRIGGERSPAWN\\Actor6"),
    gAcTriggerStaticSpawnNameProperty<6>("TRIGGERSPAWN\\Actor7"),
    gAcTriggerStaticSpawnNameProperty<7>("TRIGGERSPAWN\\Actor8"),
};
// One type and eight names make nine entries. A new descriptor needs a pointer here and a higher
// count in the table below.
gcoPropertyDescriptor* const s_gAcTriggerStaticSpawnProperties[] = {
    &s_gAcTriggerStaticSpawnDescriptors[0], &s_gAcTriggerStaticSpawnDescriptors[1],
    &s_gAcTriggerStaticSpawnDescriptors[2], &s_gAcTriggerStaticSpawnDescriptors[3],
    &s_gAcTriggerStaticSpawnDescriptors[4], &s_gAcTriggerStaticSpawnDescriptors[5],
    &s_gAcTriggerStaticSpawnDescriptors[6], &s_gAcTriggerStaticSpawnDescriptors[7],
    &s_gAcTriggerStaticSpawnDescriptors[8]};
gcoPropertyTable s_gAcTriggerStaticSpawnPropertyTable("TriggerStaticSpawn",
                                                      &pgmGAcTriggerStaticSpawn::s_classDefinition,
                                                      s_gAcTriggerStaticSpawnProperties, 9);
} // namespace
} // namespace ZendelGame
