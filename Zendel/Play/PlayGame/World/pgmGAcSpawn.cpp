/*
 * Decides when a spawn point's actor is wanted and tells showActor or hideActor when that changes.
 * Three inputs feed the decision: the initiator masks, the last result of the spawn conditions and
 * a manual switch, all gated by isApplied(). Events, loaded state and property edits change an
 * input and then call refresh(), which alone compares the outcome with m_spawned. The hooks
 * showActor, hideActor and placeActor are empty at this level. The code also runs a radius
 * trigger, a named move limiter and the property table "Spawn".
 */
#include "Play/PlayGame/World/pgmGAcSpawn.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/World/pgmGAcTriggerStaticSpawn.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/World/pliLibESpawnInitiator.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcSpawn::s_classDefinition;

const char* pgmGAcSpawn::getRegisteredName() { return "Spawn"; }

[[maybe_unused]] static const bool s_gAcSpawnRegistered = pgmGAcSpawn::s_classDefinition.initAbstract(
    &pgmWaypoint::s_classDefinition, sizeof(pgmGAcSpawn), &pgmGAcSpawn::getRegisteredName);

// The entry with the null name closes the list; its 0 is no second NONE.
const CommonCore::zdEnumDictionaryEntry pgmGAcSpawn::kInitiatorBitNames[] = {
    {"NONE", 0}, {"PLA1", 1}, {"PLA2", 2}, {"PLA3", 3}, {"PLA4", 4},
    {"PLA5", 5}, {"PLA6", 6}, {"PLA7", 7}, {"PLA8", 8}, {nullptr, 0}};

namespace
{
constexpr int32_t kGAcSpawnEngineStateOn = 1;
// The sub-object kind of an engine object's own trigger volume.
constexpr int32_t kGAcSpawnTriggerSubObject = 12;
// Level data before this version kept the spawn's values without a section.
constexpr uint32_t kGAcSpawnFirstSectionDataVersion = 6;
// Save data before this version kept no "Spawn" state section.
constexpr uint32_t kFirstStateDataVersion = 21;

// A library file reloaded (kind LIBRARY, code 1, parameter 1 zero).
bool isLibraryReload(const gcoGameEvent& event)
{
    return event.kind == gcoGameEventKind::LIBRARY && event.code == 1 && event.param1 == 0;
}
} // namespace

pgmGAcSpawn::pgmGAcSpawn(const char* label) : pgmWaypoint(label)
{
    setColor(200.0f, 0.0f, 0.0f);
    m_conditionsToSpawn.setOwner(this);
}

bool pgmGAcSpawn::copyInto(gcoGameObject* target) const
{
    if (!gcoGameActor::copyInto(target))
        return false;
    // A target that is no spawn still counts as a success once the actor part is copied; only the
    // spawn's own values are left out.
    pgmGAcSpawn* other = gcoInstanceAs<pgmGAcSpawn>(target);
    if (!other)
        return true;
    other->m_color = m_color;
    other->m_reactOnEvent = m_reactOnEvent;
    other->m_disabledAtStart = m_disabledAtStart;
    return m_conditionsToSpawn.copyInto(&other->m_conditionsToSpawn);
}

bool pgmGAcSpawn::serialize(Zendel::zdiArchive& archive)
{
    // The old layout has no section around the spawn's values. The radius and ground values go
    // through locals and are dropped, so m_useRadius keeps the value it had.
    if (archive.getDataVersion() < kGAcSpawnFirstSectionDataVersion)
    {
        float radiusMax = 0.0f;
        bool onGround = false;
        archive.serializeFloat("radius_max", radiusMax);
        archive.serializeBool("spawnOnGround", onGround);
        m_conditionsToSpawn.serialize(archive);
        return pgmWaypoint::serialize(archive);
    }
    {
        gcoArchiveVersion version(archive, kVersion, "Spawn");
        const bool reading = archive.isReading();
        // When writing, stored is the current version, so the same chain of tests serves both
        // directions and must keep the field order of each version.
        const uint32_t stored = reading ? version.getStoredVersion() : kVersion;
        // The conditions moved: versions 1 to 3 hold them first, later ones after the two flags.
        // The two tests exclude each other, so the conditions pass once. A version 2 section reads
        // conditions, then reactOnEvent; a version 5 section reads reactOnEvent, disabledAtStart,
        // conditions, then moveLimiterToActivate.
        if (stored >= 1 && stored <= 3)
            m_conditionsToSpawn.serialize(archive);
        if (stored >= 2)
            archive.serializeBool("reactOnEvent", m_reactOnEvent);
        if (stored >= 3)
            archive.serializeBool("disabledAtStart", m_disabledAtStart);
        if (stored >= 4)
            m_conditionsToSpawn.serialize(archive);
        if (stored >= 5)
            archive.serializeString("moveLimiterToActivate", m_moveLimiterToActivate);
        if (stored >= 6)
        {
            // The key stays in the format but has no member behind it: reading drops the value and
            // writing stores true.
            bool checkDistance = true;
            archive.serializeBool("checkDistance", checkDistance);
        }
        // Sections before version 7 have no such key, and reading them turns the radius on
        // whatever the member held before.
        if (stored >= 7)
            archive.serializeBool("useRadius", m_useRadius);
        else if (reading)
            m_useRadius = true;
    }
    return pgmWaypoint::serialize(archive);
}

bool pgmGAcSpawn::serializeState(Zendel::zdiArchive& archive)
{
    if (archive.getDataVersion() >= kFirstStateDataVersion)
    {
        gcoArchiveVersion version(archive, 1, "Spawn");
        // Of the initiator masks only the trigger's is kept in the state. After reading, the
        // conditions are evaluated anew so that the restored mask takes effect through refresh().
        archive.serializeUInt("TriggerIniatiatorState", m_initiators[pliLibESpawnInitiator_TRIGGER]);
        if (archive.isReading())
            evaluateConditions();
    }
    return pgmWaypoint::serializeState(archive);
}

void pgmGAcSpawn::setEnabled(bool enabled)
{
    // The base goes first because switchRadiusTrigger() reads isApplied(), which must already
    // reflect the new flag.
    pgmWaypoint::setEnabled(enabled);
    switchRadiusTrigger();
}

void pgmGAcSpawn::applyEnabled(bool enabled)
{
    pgmWaypoint::applyEnabled(enabled);
    // isApplied() is part of the decision in refresh(), so disabling hides a spawned actor and
    // enabling shows it again if its inputs still hold.
    refresh();
    switchRadiusTrigger();
}

void pgmGAcSpawn::setUseRadius(bool use)
{
    m_useRadius = use;
    switchRadiusTrigger();
}

void pgmGAcSpawn::createRadiusTrigger()
{
    // Repeated calls keep the trigger already held.
    if (m_radiusTrigger)
        return;
    bool created = false;
    m_radiusTrigger = findOrMakeTriggerVolume(kGAcSpawnTriggerSubObject, &created);
    // Flags and options are set only on a volume made just now; one found on the engine object
    // keeps its own settings.
    if (m_radiusTrigger && created)
    {
        m_radiusTrigger->setFlags(kRadiusTriggerFlags);
        m_radiusTrigger->setOptions(0);
    }
    // Settings changed before the trigger existed had nothing to act on, so they are brought to it
    // here.
    switchRadiusTrigger();
}

void pgmGAcSpawn::switchRadiusTrigger()
{
    // Both must hold: a disabled spawn switches its trigger off even when the radius is in use,
    // and m_useRadius keeps its value for the next enabling.
    if (m_radiusTrigger)
        m_radiusTrigger->setEnabled(isApplied() && m_useRadius);
}

template <typename Visit> void pgmGAcSpawn::forEachNamingTrigger(Visit&& visit) const
{
    // The link is stored on the trigger's side, by name. The spawn therefore walks the static
    // spawn triggers of its world and visits those that list its name, so the cost grows with
    // their number.
    for (gcoGameActorClassIterator it(getWorld(), &pgmGAcTriggerStaticSpawn::s_classDefinition); it.get(); it.next())
    {
        auto* trigger = gcoInstanceAs<pgmGAcTriggerStaticSpawn>(it.get());
        if (trigger && trigger->listsActor(getName()))
            visit(*trigger);
    }
}

void pgmGAcSpawn::setRegisteredByTriggers(bool registered)
{
    // The flag is stored first, so it is already current while the triggers register again.
    m_registeredByTriggers = registered;
    reregisterNamingTriggers();
}

void pgmGAcSpawn::reregisterNamingTriggers()
{
    forEachNamingTrigger([](pgmGAcTriggerStaticSpawn& trigger) { trigger.reregisterResources(); });
}

void pgmGAcSpawn::drawNamingTriggerLinks() const
{
    forEachNamingTrigger([this](const pgmGAcTriggerStaticSpawn& trigger) { trigger.drawLinkTo(this); });
}

void pgmGAcSpawn::onGameEvent(const gcoGameEvent* event)
{
    if (event && event->kind == gcoGameEventKind::GAMEPLAY)
    {
        switch (event->code)
        {
        case gcoGameplayEventCode::QUEST_STATE:
        case gcoGameplayEventCode::REFRESH_CONDITIONS:
            evaluateConditions();
            break;
        case gcoGameplayEventCode::PROPAGATE_SPAWN:
        case gcoGameplayEventCode::PROPAGATE_DESPAWN:
            // The conditions are evaluated before the mask changes, so the refresh inside
            // setInitiator() decides with a fresh result. Here param0 carries the actor's pointer
            // and param1 the initiator index; an index out of range is ignored by setInitiator().
            evaluateConditions();
            setInitiator(static_cast<int32_t>(event->param1),
                         initiatorBitOf(reinterpret_cast<const gcoGameActor*>(event->param0)),
                         event->code == gcoGameplayEventCode::PROPAGATE_SPAWN);
            break;
        default:
            break;
        }
    }
    else if (event && isLibraryReload(*event))
    {
        // The flag makes refresh() call showActor or hideActor even when the decision is
        // unchanged, so the actor is brought up to date after the reload. It is cleared right
        // after, or each later refresh would repeat the call.
        m_forceRefresh = true;
        evaluateConditions();
        m_forceRefresh = false;
    }
    pgmWaypoint::onGameEvent(event);
}

void pgmGAcSpawn::activate()
{
    pgmWaypoint::activate();
    setEngineState(kGAcSpawnEngineStateOn);
}

void pgmGAcSpawn::registerStreamingResources()
{
    // The actor is created and placed before the start flag is looked at, so a spawn disabled at
    // start has been placed too.
    spawnActor();
    if (m_disabledAtStart)
        setEnabled(false);
}

bool pgmGAcSpawn::hasInitiator() const
{
    for (uint32_t mask : m_initiators)
        if (mask != 0)
            return true;
    return false;
}

void pgmGAcSpawn::setInitiator(int32_t index, uint32_t bits, bool on)
{
    if (index < 0 || index >= kInitiatorCount)
        return;
    // Only the given bits change, so several players can hold the same initiator. With mask 3,
    // clearing bit 1 leaves 2 and the initiator still counts as set.
    if (on)
        m_initiators[index] |= bits;
    else
        m_initiators[index] &= ~bits;
    // This runs even when bits is 0, which leaves the mask as it is but still decides again.
    refresh();
}

void pgmGAcSpawn::evaluateConditions()
{
    pliConditionContext context(getWorld(), nullptr, nullptr);
    // refresh() only reads the last result, so a change in the world reaches the decision through
    // this evaluation. The context carries the world alone, with null for its other two arguments.
    m_conditionsToSpawn.evaluate(context);
    refresh();
}

void pgmGAcSpawn::spawnActor()
{
    m_actorCreated = true;
    placeActor();
}

// Only the flag is cleared; m_spawned and the inputs of the decision stay as they are.
void pgmGAcSpawn::deleteActor() { m_actorCreated = false; }

void pgmGAcSpawn::showActor() {}

void pgmGAcSpawn::hideActor() {}

void pgmGAcSpawn::placeActor() {}

void pgmGAcSpawn::refresh()
{
    m_spawnedCondition = m_conditionsToSpawn.getLastResult();
    // The manual switch replaces both initiator and conditions, but not isApplied(). With the
    // masks 0, 0, 1, 0 and a failed condition the actor is not wanted; with the manual switch on
    // it is, until the spawn is disabled.
    const bool wanted = ((hasInitiator() && m_spawnedCondition) || m_spawnedManual) && isApplied();
    // This stands before the early return, so the limiter is set at each refresh, even when the
    // actor's state does not change.
    setMoveLimiterEnabled(wanted);
    if (!m_forceRefresh && wanted == m_spawned)
        return;
    // The new state is stored before the hook runs, so a refresh reached from inside the hook with
    // the same outcome returns early unless it is forced.
    m_spawned = wanted;
    if (wanted)
        showActor();
    else
        hideActor();
}

void pgmGAcSpawn::setActive(bool active)
{
    // Switching off does not force the actor away: it stays while an initiator and the conditions
    // still ask for it.
    m_spawnedManual = active;
    refresh();
}

void pgmGAcSpawn::setDisabledAtStart(bool disabled)
{
    // Setting the flag also disables the spawn at once, while clearing it does not enable it
    // again.
    m_disabledAtStart = disabled;
    if (disabled)
        setEnabled(false);
}

void pgmGAcSpawn::setMoveLimiterEnabled(bool enabled)
{
    // A length of 1 or less, as len() counts it, means that no limiter is named.
    if (m_moveLimiterToActivate.len() <= 1)
        return;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiWorld* world = getWorld();
    // The object is looked up by name at each call and no pointer is kept, so a limiter that is
    // absent now is simply skipped and can be found by a later refresh.
    Zendel::zdiEngineObject* object =
        scene && world ? scene->findObjectByName(world, m_moveLimiterToActivate.c_str()) : nullptr;
    gcoGameLevelObject* limiter = object ? gcoInstanceAs<gcoGameLevelObject>(object->getGameObject()) : nullptr;
    if (limiter)
        limiter->setEnabled(enabled);
}

uint32_t pgmGAcSpawn::initiatorBitOf(const gcoGameActor* actor)
{
    // The player's index comes from the game state of the actor's own world. Without actor, world
    // or game state the answer is 0, a mask that changes nothing in setInitiator().
    Zendel::zdiWorld* world = actor ? actor->getWorld() : nullptr;
    const pgmGAcGameState* gameState = world ? pgmGAcGameState::findInWorldHandle(world->getHandle()) : nullptr;
    if (!gameState)
        return 0;
    const uint32_t index = gameState->indexOfPlayerCharacter(actor);
    // Index 2 gives 1 << 2 = 4. The & 31 keeps the shift inside the 32 bits, since a larger shift
    // would be undefined; index 33 would therefore share bit 1.
    return index == pgmGAcGameState::kNoCharacter ? 0u : 1u << (index & 31u);
}

uint32_t pgmGAcSpawn::getInitiator(int32_t index) const
{
    return index >= 0 && index < kInitiatorCount ? m_initiators[index] : 0u;
}

const char* pgmGAcSpawn::getInitiatorText(int32_t index)
{
    if (index < 0 || index >= kInitiatorCount)
        return nullptr;
    // Each initiator has its own text member, so the texts of different initiators can be held
    // together. The returned pointer lasts only until the same index is asked for again or the
    // spawn goes away.
    m_initiatorTexts[index] = CommonCore::zdString("");
    pgmEnumToString(m_initiatorTexts[index], kInitiatorBitNames, static_cast<int32_t>(m_initiators[index]), true);
    return m_initiatorTexts[index].c_str();
}

// --- the property table "Spawn"
namespace
{
pgmGAcSpawn* gAcSpawnSpawnOf(gcoGameObject** object) { return gcoInstanceAs<pgmGAcSpawn>(object); }

// The member function is a template argument, so this one body yields a separate plain getter for
// each flag of the table.
template <bool (pgmGAcSpawn::*Read)() const> bool gAcSpawnGetFlag(bool* out, gcoGameObject** object, int32_t)
{
    const pgmGAcSpawn* spawn = gAcSpawnSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = (spawn->*Read)();
    return true;
}

bool setManual(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcSpawn* spawn = gAcSpawnSpawnOf(object);
    if (!spawn || !value)
        return false;
    // This goes through setActive(), so an edit decides at once whether the actor is shown.
    spawn->setActive(*value);
    return true;
}

bool setReact(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcSpawn* spawn = gAcSpawnSpawnOf(object);
    if (!spawn || !value)
        return false;
    spawn->setReactOnEvent(*value);
    return true;
}

bool setDisabled(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcSpawn* spawn = gAcSpawnSpawnOf(object);
    if (!spawn || !value)
        return false;
    spawn->setDisabledAtStart(*value);
    return true;
}

bool setRadius(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcSpawn* spawn = gAcSpawnSpawnOf(object);
    if (!spawn || !value)
        return false;
    // The setter also switches the radius trigger, so the edit takes effect without a reload.
    spawn->setUseRadius(*value);
    return true;
}

// The text is fixed and explains the TotalInitiator row; the object is only checked for being a
// spawn.
bool getInitiatorsRule(const char** out, gcoGameObject** object, int32_t)
{
    if (!out || !gAcSpawnSpawnOf(object))
        return false;
    *out = " = { at least one Initiator <> 0 }";
    return true;
}

// The spawn is not const here because getInitiatorText() rebuilds the text it stores on each read.
template <int32_t Index> bool getMask(const char** out, gcoGameObject** object, int32_t)
{
    pgmGAcSpawn* spawn = gAcSpawnSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = spawn->getInitiatorText(Index);
    return true;
}

bool gAcSpawnGetConditions(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    pgmGAcSpawn* spawn = gAcSpawnSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = &spawn->getConditionsToSpawn();
    return true;
}

bool getLimiter(const char** out, gcoGameObject** object, int32_t)
{
    const pgmGAcSpawn* spawn = gAcSpawnSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = spawn->getMoveLimiterToActivate().c_str();
    return true;
}

bool setLimiter(gcoGameObject** object, const char* const* value, int32_t)
{
    pgmGAcSpawn* spawn = gAcSpawnSpawnOf(object);
    if (!spawn || !value)
        return false;
    spawn->setMoveLimiterToActivate(*value);
    return true;
}

using GAcSpawnBoolSetter = gcoPropertySetter<bool>;
using GAcSpawnTextSetter = gcoPropertySetter<const char*>;
// Rows with a null setter show values that refresh() or the initiators produce, or the fixed rule
// text; the conditions are handed out as an object. The position of a row is its index in the
// pointer list below.
gcoPropertyDescriptor s_gAcSpawnDescriptors[] = {
    gcoDescribeProperty("SPAWN\\Spawned", gcoPropertyType::BOOL, &gAcSpawnGetFlag<&pgmGAcSpawn::isSpawned>,
                        GAcSpawnBoolSetter(nullptr)),
    gcoDescribeProperty("SPAWN\\SpawnedCondition", gcoPropertyType::BOOL,
                        &gAcSpawnGetFlag<&pgmGAcSpawn::getSpawnedCondition>, GAcSpawnBoolSetter(nullptr)),
    gcoDescribeProperty("SPAWN\\SpawnedManual", gcoPropertyType::BOOL, &gAcSpawnGetFlag<&pgmGAcSpawn::isSpawnedManual>,
                        &setManual),
    gcoDescribeProperty("SPAWN\\ReactOnEvent", gcoPropertyType::BOOL, &gAcSpawnGetFlag<&pgmGAcSpawn::getReactOnEvent>,
                        &setReact),
    gcoDescribeProperty("SPAWN\\Initiators", gcoPropertyType::TEXT, &getInitiatorsRule, GAcSpawnTextSetter(nullptr)),
    gcoDescribeProperty("SPAWN\\TotalInitiator", gcoPropertyType::BOOL, &gAcSpawnGetFlag<&pgmGAcSpawn::hasInitiator>,
                        GAcSpawnBoolSetter(nullptr)),
    gcoDescribeProperty("SPAWN\\InitiatorDistance", gcoPropertyType::TEXT, &getMask<pliLibESpawnInitiator_DISTANCE>,
                        GAcSpawnTextSetter(nullptr)),
    gcoDescribeProperty("SPAWN\\InitiatorZone", gcoPropertyType::TEXT, &getMask<pliLibESpawnInitiator_ZONE>,
                        GAcSpawnTextSetter(nullptr)),
    gcoDescribeProperty("SPAWN\\InitiatorTrigger", gcoPropertyType::TEXT, &getMask<pliLibESpawnInitiator_TRIGGER>,
                        GAcSpawnTextSetter(nullptr)),
    gcoDescribeProperty("SPAWN\\InitiatorSquad", gcoPropertyType::TEXT, &getMask<pliLibESpawnInitiator_SQUAD>,
                        GAcSpawnTextSetter(nullptr)),
    gcoDescribeProperty("SPAWN\\DisabledByDefault", gcoPropertyType::BOOL,
                        &gAcSpawnGetFlag<&pgmGAcSpawn::isDisabledAtStart>, &setDisabled),
    gcoDescribeProperty("SPAWN\\ConditionsToSpawn", gcoPropertyType::OBJECT, &gAcSpawnGetConditions,
                        gcoPropertySetter<gcoGameObject*>(nullptr)),
    gcoDescribeProperty("SPAWN\\UseRadiusToSpawn", gcoPropertyType::BOOL, &gAcSpawnGetFlag<&pgmGAcSpawn::getUseRadius>,
                        &setRadius),
    gcoDescribeProperty("SPAWN\\MoveLimiterToActivate", gcoPropertyType::TEXT, &getLimiter, &setLimiter),
};
gcoPropertyDescriptor* const s_gAcSpawnProperties[] = {
    &s_gAcSpawnDescriptors[0],  &s_gAcSpawnDescriptors[1], &s_gAcSpawnDescriptors[2],  &s_gAcSpawnDescriptors[3],
    &s_gAcSpawnDescriptors[4],  &s_gAcSpawnDescriptors[5], &s_gAcSpawnDescriptors[6],  &s_gAcSpawnDescriptors[7],
    &s_gAcSpawnDescriptors[8],  &s_gAcSpawnDescriptors[9], &s_gAcSpawnDescriptors[10], &s_gAcSpawnDescriptors[11],
    &s_gAcSpawnDescriptors[12], &s_gAcSpawnDescriptors[13]};
// The count must match the pointer list: a new property needs a descriptor, an entry in the list
// and a higher number here.
gcoPropertyTable s_gAcSpawnPropertyTable("Spawn", &pgmGAcSpawn::s_classDefinition, s_gAcSpawnProperties, 14);
} // namespace
} // namespace ZendelGame
