/*
 * Groups character spawns by name and treats them as one: revival, reset, activation and most
 * events are passed on to the members. The names in m_spawnNames are the lasting data; spawns are
 * looked up from them in the scene, and m_members is a reused list that refillMembers rebuilds.
 * Each spawn stores the squad's name in turn, so linking and unlinking have to keep both sides in
 * step. In play onGameEvent is the centre: it notices when the enemy side is wiped out, starts the
 * respawn timer, and resets the members once updateTimer has brought that timer below zero. The
 * property table at the end opens these operations to the editor.
 */
#include "Play/PlayGame/World/pgmGAcSquad.h"

#include "Common/CommonCore/zdMatrix44.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoArchiveNameList.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmActionList.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcTriggerStaticSpawn.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"

#include <cstdio>
#include <cstring>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcSquad::s_classDefinition;

const char* pgmGAcSquad::getRegisteredName() { return "PlaySquad"; }

gcoGameObject* pgmGAcSquad::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcSquad>(handle, "PlayGame\\pgmGAcSquad.h", __LINE__);
}

[[maybe_unused]] static const bool s_gAcSquadRegistered = pgmGAcSquad::s_classDefinition.initWithArgFactory(
    &pgmGAcDummy::s_classDefinition, sizeof(pgmGAcSquad), &pgmGAcSquad::getRegisteredName, &pgmGAcSquad::createWithArg);

namespace
{
// The interaction type of a fight offer.
constexpr int32_t kFightInteraction = 1;

// Two nulls are the same text, but a null and an empty text are not.
bool gAcSquadSameText(const char* a, const char* b) { return a == b || (a && b && std::strcmp(a, b) == 0); }

// Without a host interface the answer is false, so spawns are then not observed.
bool inEditor()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    return host && !host->isRunningAsGame();
}

// These events tell of a single character. The squad reacts to them but does not send them on, or
// every member would take one member's death, revival or damage for its own.
bool isMemberOwnEvent(const gcoGameEvent& event)
{
    return event.kind == gcoGameEventKind::GAMEPLAY && (event.code == gcoGameplayEventCode::CHARACTER_DEAD ||
                                                        event.code == gcoGameplayEventCode::CHARACTER_REVIVED ||
                                                        event.code == gcoGameplayEventCode::CHARACTER_TOOK_DAMAGE);
}
} // namespace

// The launcher gets its owner here, before an event can reach it.
pgmGAcSquad::pgmGAcSquad(const char* label) : pgmGAcDummy(label) { m_eventActionsLauncher.setOwner(this); }

// Beyond the base part only the launcher is copied: the spawn names stay with this squad, whose
// name the spawns carry. A target that is not a squad still counts as success once the base part
// has been copied.
bool pgmGAcSquad::copyInto(gcoGameObject* target) const
{
    if (!pgmGAcDummy::copyInto(target))
        return false;
    pgmGAcSquad* other = gcoInstanceAs<pgmGAcSquad>(target);
    return !other || m_eventActionsLauncher.copyTo(other->m_eventActionsLauncher);
}

pgmGAcSquad::~pgmGAcSquad() = default;

// A squad still waiting for patchInteractions stands out in the level: red instead of orange, and
// with a size of 500 instead of 100.
void pgmGAcSquad::getColor(CommonCore::zdVec3& out) const
{
    out = m_patchNeeded ? CommonCore::zdVec3{255.0f, 0.0f, 0.0f} : CommonCore::zdVec3{200.0f, 150.0f, 0.0f};
}

float pgmGAcSquad::getSize() const { return m_patchNeeded ? 500.0f : 100.0f; }

void pgmGAcSquad::getRadiusColor(CommonCore::zdVec3& out) const { out = {200.0f, 150.0f, 0.0f}; }

float pgmGAcSquad::getRadius() const { return -1.0f; }

// --- membership

int32_t pgmGAcSquad::indexOfSpawnName(const char* name) const
{
    for (int32_t i = 0; i < m_spawnNames.getCount(); ++i)
        if (gAcSquadSameText(m_spawnNames[i].c_str(), name))
            return i;
    // No match. Callers test for a negative index before they touch the list.
    return -1;
}

// Looks the name up in the squad's world on each call, so no pointer has to be kept valid in
// between. Null when there is no scene service, world or name, or when the object found is not a
// character spawn.
pgmGAcSpawnCharacter* pgmGAcSquad::findMember(const char* name) const
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiWorld* world = getWorld();
    gcoGameObject* found = scene && world && name ? scene->getGameObject(world->getHandle(), name) : nullptr;
    return gcoInstanceAs<pgmGAcSpawnCharacter>(found);
}

void pgmGAcSquad::linkSpawn(pgmGAcSpawnCharacter* spawn)
{
    if (!spawn)
        return;
    // Observed only in the editor; a spawn that goes away there takes its name out of the list
    // through onActorDestroyed.
    if (inEditor())
        spawn->addObserver(this);
    // Straight to the name: setSquadName would add the spawn to this list again.
    if (!gAcSquadSameText(spawn->getSquadName().c_str(), getName()))
        spawn->renameSquad(spawn->getSquadName().c_str(), getName());
}

// Clears the spawn's side only. The name in m_spawnNames is left to the caller, which is why
// unlinkAll and applyEnabled can walk the list while calling this.
void pgmGAcSquad::unlinkSpawn(pgmGAcSpawnCharacter* spawn)
{
    if (!spawn)
        return;
    if (inEditor())
        spawn->removeObserver(this);
    spawn->renameSquad(spawn->getSquadName().c_str(), "");
}

bool pgmGAcSquad::addSpawnName(const char* name)
{
    // Duplicates are refused, so a spawn linked twice does not get events or resets twice.
    if (!name || indexOfSpawnName(name) >= 0)
        return false;
    pgmGAcSpawnCharacter* spawn = findMember(name);
    if (!spawn)
        return false;
    CommonCore::zdString copy(name);
    // The name is stored before the spawn is linked: if the copy or the list fails, neither side
    // has changed.
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(name)) || !m_spawnNames.pushBack(std::move(copy)))
        return false;
    linkSpawn(spawn);
    return true;
}

// Takes the name off the list and ends the editor's observation. Unlike unlinkSpawn it leaves the
// squad name stored in the spawn as it is.
void pgmGAcSquad::removeSpawnName(const char* name)
{
    const int32_t index = indexOfSpawnName(name);
    if (index < 0)
        return;
    if (inEditor())
        if (pgmGAcSpawnCharacter* spawn = findMember(name))
            spawn->removeObserver(this);
    m_spawnNames.removeAt(index);
}

void pgmGAcSquad::setSpawnName(int32_t index, const char* name)
{
    if (index < 0)
        return;
    // The spawn that holds the slot now is released first, so that it does not keep naming a squad
    // that no longer lists it.
    if (m_spawnNames.isIndexValid(index))
        unlinkSpawn(findMember(m_spawnNames[index].c_str()));
    if (name && *name)
    {
        pgmGAcSpawnCharacter* spawn = findMember(name);
        if (!spawn)
            return;
        linkSpawn(spawn);
        // An index past the end appends instead of leaving a gap: with 3 names, writing slot 7
        // fills slot 3.
        if (m_spawnNames.isIndexValid(index))
            m_spawnNames[index] = CommonCore::zdString(name);
        else
            m_spawnNames.pushBack(CommonCore::zdString(name));
    }
    else if (m_spawnNames.isIndexValid(index))
        m_spawnNames.removeAt(index);
}

// An unused slot reads as empty text, so the editor can show all its slots whatever the length of
// the list.
const char* pgmGAcSquad::getSpawnName(int32_t index) const
{
    return m_spawnNames.isIndexValid(index) ? m_spawnNames[index].c_str() : "";
}

void pgmGAcSquad::unlinkAll()
{
    // The spawns are found through the names, so they have to be unlinked before the list is
    // cleared.
    for (const CommonCore::zdString& name : m_spawnNames)
        unlinkSpawn(findMember(name.c_str()));
    m_spawnNames.clear();
}

// Replaces the membership: the old links go first, and then every spawn within the cylinder around
// the squad is offered to addSpawnName.
void pgmGAcSquad::linkSpawnsInRadius(float radius)
{
    unlinkAll();
    // Zero and negative values stand for the default radius, including the -1 that the editor
    // property shows.
    const float reach = radius <= 0.0f ? kLinkRadius : radius;
    const CommonCore::zdVec3 centre = getPosition();
    // The walk covers all kinds of spawn; addSpawnName sorts out those that findMember does not
    // know as character spawns.
    for (gcoGameActorClassIterator it(getWorld(), &pgmGAcSpawn::s_classDefinition); it.get(); it.next())
        if (auto* spawn = gcoInstanceAs<pgmGAcSpawn>(it.get()))
            if (pgmIsWithinCylinder(centre, spawn->getPosition(), reach, kLinkHeight))
                addSpawnName(spawn->getName());
}

// Keeps the list valid when a member takes a new name. The entry keeps its place, so the editor
// slots do not shift; an unknown old name changes nothing.
void pgmGAcSquad::renameSpawn(const char* oldName, const char* newName)
{
    const int32_t index = indexOfSpawnName(oldName);
    if (index >= 0)
        m_spawnNames[index] = CommonCore::zdString(newName);
}

void pgmGAcSquad::onActorDestroyed(gcoGameActor* actor)
{
    // The name alone is removed. The spawn is going away, so neither its squad name nor its
    // observer list needs tidying.
    const int32_t index = actor ? indexOfSpawnName(actor->getName()) : -1;
    if (index >= 0)
        m_spawnNames.removeAt(index);
}

// Triggers list the squad by name, so those naming it register their resources again to pick up
// changed members.
void pgmGAcSquad::reregisterTriggers()
{
    for (gcoGameActorClassIterator it(getWorld(), &pgmGAcTriggerStaticSpawn::s_classDefinition); it.get(); it.next())
    {
        auto* trigger = gcoInstanceAs<pgmGAcTriggerStaticSpawn>(it.get());
        if (trigger && trigger->listsActor(getName()))
            trigger->reregisterResources();
    }
}

// --- the members

void pgmGAcSquad::collectMemberSpawns(CommonCore::zdVector<pgmGAcSpawnCharacter*>& out) const
{
    // Names that lead to no character spawn are skipped, so the result can be shorter than the
    // name list. Entries are appended; out is not cleared.
    for (const CommonCore::zdString& name : m_spawnNames)
        if (pgmGAcSpawnCharacter* spawn = findMember(name.c_str()))
            out.pushBack(spawn);
}

void pgmGAcSquad::collectMemberActors(CommonCore::zdVector<gcoGameActor*>& out) const
{
    CommonCore::zdVector<pgmGAcSpawnCharacter*> spawns;
    collectMemberSpawns(spawns);
    for (pgmGAcSpawnCharacter* spawn : spawns)
        if (gcoGameActor* actor = spawn->getActor())
            out.pushBack(actor);
}

// Returns the number of names, not of characters found: with 5 names and 3 characters spawned, 3
// are appended and 5 is returned.
int32_t pgmGAcSquad::collectMembers(CommonCore::zdVector<pgmGAcCharacter*>& out) const
{
    CommonCore::zdVector<pgmGAcSpawnCharacter*> spawns;
    collectMemberSpawns(spawns);
    for (pgmGAcSpawnCharacter* spawn : spawns)
        if (pgmGAcCharacter* character = spawn->getSpawnedCharacter())
            out.pushBack(character);
    return m_spawnNames.getCount();
}

void pgmGAcSquad::collectMemberStreamingItems(StreamingItemArray& items) const
{
    CommonCore::zdVector<pgmGAcSpawnCharacter*> spawns;
    collectMemberSpawns(spawns);
    // One array is passed for both parameters, so the items of either kind end up together in it.
    // Spawns not registered by triggers are left out.
    for (pgmGAcSpawnCharacter* spawn : spawns)
        if (spawn->isRegisteredByTriggers())
            spawn->collectStreamingItems(items, items);
}

// The list holds plain pointers that nothing clears when a spawn goes away, so it has to be
// rebuilt before members are acted on.
void pgmGAcSquad::refillMembers()
{
    m_members.clear();
    collectMemberSpawns(m_members);
}

// False only when at least one member counts as a fighter of the side and none of those is alive.
// Three dead fighters give false; no members at all, or only peaceful ones, give true, so such a
// squad does not count as defeated.
bool pgmGAcSquad::isNotWipedOut(int32_t side)
{
    refillMembers();
    if (m_members.getCount() == 0)
        return true;
    bool anyFighter = false;
    for (pgmGAcSpawnCharacter* member : m_members)
    {
        gcoGameActor* actor = member->getActor();
        // A member that is not applied, not spawned or without actor counts neither as alive nor
        // as dead.
        if (!member->isApplied() || !member->isSpawned() || !actor ||
            !pgmFightManager::isFightInteractionSide(actor, side))
            continue;
        anyFighter = true;
        if (pgmFightManager::isActorAlive(actor))
            return true;
    }
    // Reached without a living fighter: either there was none to judge, or all of them are dead.
    return !anyFighter;
}

void pgmGAcSquad::countMembers(int32_t& alive, int32_t& members) const
{
    alive = 0;
    members = 0;
    // A local list, because a const method cannot refill m_members.
    CommonCore::zdVector<pgmGAcSpawnCharacter*> spawns;
    collectMemberSpawns(spawns);
    // A member counts while its character is in the world (a hidden or
    // disabled spawn has switched it off).
    for (pgmGAcSpawnCharacter* spawn : spawns)
    {
        const gcoGameActor* actor = spawn->getActor();
        if (!actor || !actor->isEnabled())
            continue;
        // The dead count here too: four enabled actors with one dead among them give members 4 and
        // alive 3.
        ++members;
        if (pgmFightManager::isActorAlive(actor))
            ++alive;
    }
}

void pgmGAcSquad::reloadMembers()
{
    refillMembers();
    for (pgmGAcSpawnCharacter* member : m_members)
        member->reloadActor();
}

void pgmGAcSquad::setMembersActive(bool active)
{
    refillMembers();
    for (pgmGAcSpawnCharacter* member : m_members)
        member->setActive(active);
}

void pgmGAcSquad::reviveMembers()
{
    refillMembers();
    // Only members that offer a fight are revived; peaceful ones are left as they are.
    for (pgmGAcSpawnCharacter* member : m_members)
        if (member->getActor() && pgmFightManager::hasFightInteraction(member->getActor()))
            member->reviveActor();
    // With both marks cleared, collectSquadActorsOnceA and collectSquadActorsOnceB answer once
    // more for the revived squad.
    m_alertMarkA = nullptr;
    m_alertMarkB = nullptr;
}

void pgmGAcSquad::resetMembers()
{
    refillMembers();
    for (pgmGAcSpawnCharacter* member : m_members)
        member->resetActor();
    // Zero means that no respawn is due. Left negative, the timer would allow a further reset on a
    // later PROPAGATE_SPAWN without a new wait.
    m_currentRespawnTimer = 0.0f;
}

// Counts down only while positive. The step that crosses zero leaves a negative value, for example
// 0.010 - 0.016 = -0.006, and it stays there: onGameEvent reads below zero as elapsed and exactly
// zero as not started.
void pgmGAcSquad::updateTimer(const gcoFrameData* frame)
{
    if (frame && m_currentRespawnTimer > 0.0f)
        m_currentRespawnTimer -= frame->durations[0];
}

// Asks the squad itself first, then the members as last gathered; being const, it does not refill
// the list.
bool pgmGAcSquad::hasFightInteractions() const
{
    const auto offersFight = [](const gcoGameActor* actor)
    {
        auto* controller = actor ? gcoInstanceAs<pgmGCoInteractionController>(
                                       actor->findComponent(&pgmGCoInteractionController::s_classDefinition))
                                 : nullptr;
        // A missing controller ends the loop before it starts, and the actor then offers no fight.
        for (int32_t i = 0; controller && i < controller->getInteractionCount(); ++i)
            if (const pgmInteraction* interaction = controller->getInteraction(i))
                if (interaction->getInteractionType() == kFightInteraction)
                    return true;
        return false;
    };
    if (offersFight(this))
        return true;
    for (const pgmGAcSpawnCharacter* member : m_members)
        if (offersFight(member))
            return true;
    return false;
}

// Settles whether the squad or its members keep the fight offer. When the first interaction of
// every member is a fight, those are removed and the squad keeps its own; otherwise the squad's
// first interaction goes. With three members of which one offers no fight first, the members stay
// untouched and the squad loses its own.
void pgmGAcSquad::patchInteractions()
{
    if (!m_patchNeeded)
        return;
    refillMembers();
    const auto controllerOf = [](gcoGameActor* actor)
    {
        return gcoInstanceAs<pgmGCoInteractionController>(
            actor->findComponent(&pgmGCoInteractionController::s_classDefinition));
    };
    // An empty squad starts with false, so it takes the second way instead of passing a test that
    // no member took.
    bool everyMemberFights = m_members.getCount() > 0;
    for (pgmGAcSpawnCharacter* member : m_members)
    {
        pgmGCoInteractionController* controller = controllerOf(member);
        const pgmInteraction* first = controller ? controller->getInteraction(0) : nullptr;
        // Only index 0 is tested, because index 0 is what gets removed.
        everyMemberFights = everyMemberFights && first && first->getInteractionType() == kFightInteraction;
    }
    if (everyMemberFights)
    {
        // The controller needs no null test here: each member has just been found to have one.
        for (pgmGAcSpawnCharacter* member : m_members)
            controllerOf(member)->removeInteraction(0);
    }
    else if (pgmGCoInteractionController* own = controllerOf(this))
        own->removeInteraction(0);
    // The flag is saved with the level data, so the removal is not repeated on interactions that
    // have already been patched.
    m_patchNeeded = false;
}

// --- events and life

void pgmGAcSquad::applyEnabled(bool enabled)
{
    // Disabling clears the squad name in the spawns but keeps m_spawnNames, and that is how
    // enabling finds the same spawns and links them again.
    pgmGAcDummy::applyEnabled(enabled);
    for (const CommonCore::zdString& name : m_spawnNames)
    {
        if (enabled)
            linkSpawn(findMember(name.c_str()));
        else
            unlinkSpawn(findMember(name.c_str()));
    }
}

void pgmGAcSquad::onGameEvent(const gcoGameEvent* event)
{
    // While one event is handled, any other that comes back to the squad, such as from a member's
    // own handler, is dropped; this stops squad and members from calling each other without end.
    if (m_inEvent || !event)
        return;
    m_inEvent = true;
    // Both the forwarding and the checks on the members below need the spawns as they are now.
    refillMembers();
    if (!isMemberOwnEvent(*event))
        for (pgmGAcSpawnCharacter* member : m_members)
            member->onGameEvent(event);
    if (event->kind == gcoGameEventKind::GAMEPLAY)
    {
        // The launcher sees every gameplay event, including those held back from the members.
        m_eventActionsLauncher.onGameEvent(event);
        switch (event->code)
        {
        case gcoGameplayEventCode::PROPAGATE_SPAWN:
            // Respawns only when the wait has run out and the enemy side is still down; a fighter
            // alive again in the meantime prevents the reset.
            if (m_currentRespawnTimer < 0.0f && !isNotWipedOut(kEnemySide))
                resetMembers();
            break;
        case gcoGameplayEventCode::CHARACTER_DEAD:
            if (!isNotWipedOut(kEnemySide))
            {
                // A countdown under way is not started afresh by a further death. With a respawn
                // time of 0 the timer stays at 0 and never turns negative, so the squad does not
                // come back this way.
                if (m_currentRespawnTimer <= 0.0f)
                    m_currentRespawnTimer = m_respawnTime;
                // Goes to the launcher alone. Sent through onGameEvent it would be dropped, as
                // m_inEvent is set.
                gcoGameEvent squadDead;
                squadDead.kind = gcoGameEventKind::GAMEPLAY;
                squadDead.code = gcoGameplayEventCode::SQUAD_DEAD;
                m_eventActionsLauncher.onGameEvent(&squadDead);
            }
            break;
        case gcoGameplayEventCode::CHARACTER_REVIVED:
            // One revived member is enough to call the respawn off; the next wipe-out starts the
            // full wait again.
            m_currentRespawnTimer = 0.0f;
            break;
        default:
            break;
        }
    }
    pgmGAcDummy::onGameEvent(event);
    // Every path after the flag is set has to reach this line. A return in between would leave the
    // squad ignoring all later events.
    m_inEvent = false;
}

void pgmGAcSquad::initComponents()
{
    pgmGAcDummy::initComponents();
    // Made at the start so that the squad can hold interactions of its own, which
    // hasFightInteractions and patchInteractions look for.
    getOrCreateComponent("InteractionController", true, false);
}

// Loads what the squad itself uses, its interactions and the launcher's actions.
// collectStreamingItems has to cover the same parts, or something loaded here would be missing
// from the items.
void pgmGAcSquad::registerStreamingResources()
{
    pgmGAcDummy::registerStreamingResources();
    if (pgmGCoInteractionController* interactions = pgmGCoInteractionController::fromActor(this))
        interactions->loadResources();
    m_eventActionsLauncher.loadResources();
}

// The members' items are not among these; collectMemberStreamingItems gathers them separately.
void pgmGAcSquad::collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items)
{
    pgmGAcDummy::collectStreamingItems(list, items);
    if (pgmGCoInteractionController* interactions = pgmGCoInteractionController::fromActor(this))
        interactions->collectStreamingItems(list, items);
    m_eventActionsLauncher.collectStreamingItems(list, items);
}

bool pgmGAcSquad::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    const bool drawn = pgmGAcDummy::drawDebugDetails(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return drawn;
    const float size = getSize();
    const CommonCore::zdVec3 position = getPosition();
    // A blue box marks actions for a won fight, the dark red one below a fight offer. They differ
    // in height and size so that both can be seen: at size 100 the centres are 100 and 150 above
    // the squad, with extents of 50 and about 33.
    if (hasFightWonActions())
    {
        const float centre[3] = {position.x, position.y, position.z + size};
        const float box[3] = {size / 2.0f, size / 2.0f, size / 2.0f};
        draw->drawBox(centre, box, 0, 0, 255, 255, 0);
    }
    if (hasFightInteractions())
    {
        const float centre[3] = {position.x, position.y, position.z + size * 1.5f};
        const float box[3] = {size / 3.0f, size / 3.0f, size / 3.0f};
        draw->drawBox(centre, box, 128, 0, 0, 255, 0);
    }
    return drawn;
}

bool pgmGAcSquad::drawDebug(const float* transform, uint32_t* debugFlags)
{
    const bool drawn = pgmGAcDummy::drawDebug(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (draw)
    {
        CommonCore::zdVec3 color;
        getRadiusColor(color);
        const CommonCore::zdVec3 own = getPosition();
        const float from[3] = {own.x, own.y, own.z};
        CommonCore::zdVector<pgmGAcSpawnCharacter*> spawns;
        collectMemberSpawns(spawns);
        // One line to each member shows the links in the level; the colour is held as floats and
        // has to be brought into byte range for the draw service.
        for (const pgmGAcSpawnCharacter* spawn : spawns)
        {
            const CommonCore::zdVec3 other = spawn->getPosition();
            const float to[3] = {other.x, other.y, other.z};
            draw->drawLine(from, to, CommonCore::clampToByte(color.x), CommonCore::clampToByte(color.y),
                           CommonCore::clampToByte(color.z), 255, 0);
        }
    }
    // Runs without a draw service too, as the triggers draw these links themselves.
    for (gcoGameActorClassIterator it(getWorld(), &pgmGAcTriggerStaticSpawn::s_classDefinition); it.get(); it.next())
    {
        auto* trigger = gcoInstanceAs<pgmGAcTriggerStaticSpawn>(it.get());
        if (trigger && trigger->listsActor(getName()))
            trigger->drawLinkTo(this);
    }
    return drawn;
}

// --- data

bool pgmGAcSquad::serialize(Zendel::zdiArchive& archive)
{
    {
        // The fields follow the order in which each version wrote them, so no step may be moved.
        // Data of version 3, for instance, gives the names, a dropped action list and PatchNeeded;
        // version 5 gives the names, PatchNeeded, the old fight actions and the respawn time.
        gcoArchiveVersion version(archive, kVersion, "PlaySquad");
        const bool reading = archive.isReading();
        // Writing takes the newest version, and the branches for old data also ask for reading, so
        // old layouts are read but not written.
        const uint32_t stored = reading ? version.getStoredVersion() : kVersion;
        gcoSerializeNameList(archive, "spawnNamesCount", "spawnName%02d", m_spawnNames);
        // The members are gathered again in play (refillMembers): their list
        // gets its room with the names, at the level's loading.
        if (reading)
            m_members.reserve(m_spawnNames.getCount());
        if (reading && (stored == 2 || stored == 3))
        {
            // Read only to move the archive past it; the fields behind it would otherwise be read
            // from the wrong place.
            pgmActionList dropped;
            dropped.serialize(archive);
        }
        // Data older than version 3 has no such flag and is taken as still in need of
        // patchInteractions.
        if (stored >= 3)
            archive.serializeBool("PatchNeeded", m_patchNeeded);
        else if (reading)
            m_patchNeeded = true;
        // These versions kept fight actions where the launcher's section now is; the launcher
        // takes them over in its own form.
        if (reading && (stored == 4 || stored == 5))
            m_eventActionsLauncher.readLegacyFightActions(archive);
        if (stored >= 5)
            archive.serializeFloat("respawnTime", m_respawnTime);
        // A negative time would put the timer below zero at once when the squad falls, and it
        // would count as elapsed without any wait.
        if (reading && m_respawnTime < 0.0f)
            m_respawnTime = 0.0f;
        if (stored >= 6)
            m_eventActionsLauncher.serialize(archive);
    }
    return pgmGAcDummy::serialize(archive);
}

bool pgmGAcSquad::serializeState(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, 1, "PlaySquad");
        // The sign is kept as well, so a respawn that was already due when the game was saved is
        // still due after loading.
        archive.serializeFloat("CurrentRespawnTimer", m_currentRespawnTimer);
    }
    return pgmGAcDummy::serializeState(archive);
}

// --- for other parts of the game

namespace
{
// Goes from the character to its spawn and on to the squad; null when either link is missing, such
// as for a character no spawn made.
pgmGAcSquad* squadOfCharacter(const pgmGAcCharacter* character)
{
    const pgmGAcSpawnCharacter* spawn = character ? character->getSpawnCharacter() : nullptr;
    return spawn ? spawn->findSquad() : nullptr;
}
} // namespace

// The character's own actor is among the results when its spawn is listed in the squad. Without a
// squad nothing is added.
void pgmGAcSquad::collectSquadActorsOf(const pgmGAcCharacter* character, CommonCore::zdVector<gcoGameActor*>& out)
{
    if (const pgmGAcSquad* squad = squadOfCharacter(character))
        squad->collectMemberActors(out);
}

// Answers once per squad, not per character: the first call leaves its mark, and later calls for
// any member add nothing until reviveMembers clears it.
void pgmGAcSquad::collectSquadActorsOnceA(pgmGAcCharacter* character, CommonCore::zdVector<gcoGameActor*>& out)
{
    pgmGAcSquad* squad = squadOfCharacter(character);
    if (!squad || squad->m_alertMarkA)
        return;
    squad->m_alertMarkA = character;
    squad->collectMemberActors(out);
}

// Has a mark of its own, so a call to collectSquadActorsOnceA does not use up this answer.
void pgmGAcSquad::collectSquadActorsOnceB(pgmGAcCharacter* character, CommonCore::zdVector<gcoGameActor*>& out)
{
    pgmGAcSquad* squad = squadOfCharacter(character);
    if (!squad || squad->m_alertMarkB)
        return;
    squad->m_alertMarkB = character;
    squad->collectMemberActors(out);
}

// --- the property table "PlaySquad"
namespace
{
pgmGAcSquad* squadOf(gcoGameObject** object) { return gcoInstanceAs<pgmGAcSquad>(object); }

bool gAcSquadGetOff(bool* out, gcoGameObject** object, int32_t)
{
    if (!out || !squadOf(object))
        return false;
    *out = false;
    return true;
}

// The radius is not stored. The property reads -1, and writing that value back links with the
// default radius.
bool getNoRadius(float* out, gcoGameObject** object, int32_t)
{
    if (!out || !squadOf(object))
        return false;
    *out = -1.0f;
    return true;
}

// Turns a plain action into a setter of the form the table needs. The value goes to the action,
// which decides: reset and patch act on true only, while linking, updating and activating run for
// false too.
template <void (*Run)(pgmGAcSquad&, bool)> bool runBool(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcSquad* squad = squadOf(object);
    if (!squad || !value)
        return false;
    Run(*squad, *value);
    return true;
}

void linkDefault(pgmGAcSquad& squad, bool) { squad.linkSpawnsInRadius(pgmGAcSquad::kLinkRadius); }
void reset(pgmGAcSquad& squad, bool value)
{
    if (value)
        squad.reviveMembers();
}
void update(pgmGAcSquad& squad, bool) { squad.reloadMembers(); }
void activate(pgmGAcSquad& squad, bool) { squad.setMembersActive(true); }
void patch(pgmGAcSquad& squad, bool value)
{
    if (value)
        squad.patchInteractions();
}
// The names are tested against the world's spawns; nothing changes.
void checkTriggers(pgmGAcSquad& squad, bool)
{
    for (gcoGameActorClassIterator it(squad.getWorld(), &pgmGAcTriggerStaticSpawn::s_classDefinition); it.get();
         it.next())
        if (auto* trigger = gcoInstanceAs<pgmGAcTriggerStaticSpawn>(it.get()))
            trigger->listsActor(squad.getName());
}

bool linkRadius(gcoGameObject** object, const float* value, int32_t)
{
    pgmGAcSquad* squad = squadOf(object);
    if (!squad || !value)
        return false;
    squad->linkSpawnsInRadius(*value);
    return true;
}

// The slot number is a template argument, so each slot property gets its own pair of functions.
template <int32_t Index> bool gAcSquadGetName(const char** out, gcoGameObject** object, int32_t)
{
    const pgmGAcSquad* squad = squadOf(object);
    if (!squad || !out)
        return false;
    *out = squad->getSpawnName(Index);
    return true;
}

// Writing an empty text removes the name and moves the later ones down: with three names, clearing
// Spawn1 makes the former Spawn2 the new Spawn1.
template <int32_t Index> bool gAcSquadSetName(gcoGameObject** object, const char* const* value, int32_t)
{
    pgmGAcSquad* squad = squadOf(object);
    if (!squad || !value)
        return false;
    squad->setSpawnName(Index, *value);
    return true;
}

// The getter to call is a template argument, so the respawn time and the running timer share this
// code.
template <float (pgmGAcSquad::*Read)() const> bool gAcSquadGetTime(float* out, gcoGameObject** object, int32_t)
{
    const pgmGAcSquad* squad = squadOf(object);
    if (!squad || !out)
        return false;
    *out = (squad->*Read)();
    return true;
}

template <void (pgmGAcSquad::*Write)(float)> bool setTime(gcoGameObject** object, const float* value, int32_t)
{
    pgmGAcSquad* squad = squadOf(object);
    if (!squad || !value)
        return false;
    (squad->*Write)(*value);
    return true;
}

// The launcher is embedded in the squad, so the pointer is valid only as long as the squad lives.
bool gAcSquadGetLauncher(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    pgmGAcSquad* squad = squadOf(object);
    if (!squad || !out)
        return false;
    *out = &squad->getEventActionsLauncher();
    return true;
}

template <int32_t Index> gcoPropertyDescriptor gAcSquadNameProperty(const char* name)
{
    return gcoDescribeProperty(name, gcoPropertyType::TEXT, &gAcSquadGetName<Index>, &gAcSquadSetName<Index>);
}

// Sixteen slots are shown. The list itself has no such limit: linkSpawnsInRadius can add more
// names, which work as members but do not appear here.
gcoPropertyDescriptor s_gAcSquadDescriptors[] = {
    gcoDescribeProperty("SQUAD\\LinkSpawns", gcoPropertyType::BOOL, &gAcSquadGetOff, &runBool<&linkDefault>),
    gcoDescribeProperty("SQUAD\\LinkSpawnsWithSpecialRadius", gcoPropertyType::FLOAT, &getNoRadius, &linkRadius),
    gcoDescribeProperty("SQUAD\\ResetSpawns", gcoPropertyType::BOOL, &gAcSquadGetOff, &runBool<&reset>),
    gcoDescribeProperty("SQUAD\\UpdateSpawns", gcoPropertyType::BOOL, &gAcSquadGetOff, &runBool<&update>),
    gcoDescribeProperty("SQUAD\\SpawnedManual", gcoPropertyType::BOOL, &gAcSquadGetOff, &runBool<&activate>),
    gAcSquadNameProperty<0>("SQUAD\\Spawn0"),
    gAcSquadNameProperty<1>("SQUAD\\Spawn1"),
    gAcSquadNameProperty<2>("SQUAD\\Spawn2"),
    gAcSquadNameProperty<3>("SQUAD\\Spawn3"),
    gAcSquadNameProperty<4>("SQUAD\\Spawn4"),
    gAcSquadNameProperty<5>("SQUAD\\Spawn5"),
    gAcSquadNameProperty<6>("SQUAD\\Spawn6"),
    gAcSquadNameProperty<7>("SQUAD\\Spawn7"),
    gAcSquadNameProperty<8>("SQUAD\\Spawn8"),
    gAcSquadNameProperty<9>("SQUAD\\Spawn9"),
    gAcSquadNameProperty<10>("SQUAD\\Spawn10"),
    gAcSquadNameProperty<11>("SQUAD\\Spawn11"),
    gAcSquadNameProperty<12>("SQUAD\\Spawn12"),
    gAcSquadNameProperty<13>("SQUAD\\Spawn13"),
    gAcSquadNameProperty<14>("SQUAD\\Spawn14"),
    gAcSquadNameProperty<15>("SQUAD\\Spawn15"),
    gcoDescribeProperty("ACTIONS\\EventActionsLauncher", gcoPropertyType::OBJECT, &gAcSquadGetLauncher,
                        gcoPropertySetter<gcoGameObject*>(nullptr)),
    gcoDescribeProperty("SQUAD\\PatchInteractions", gcoPropertyType::BOOL, &gAcSquadGetOff, &runBool<&patch>),
    gcoDescribeProperty("RESPAWN\\RespawnTime", gcoPropertyType::FLOAT, &gAcSquadGetTime<&pgmGAcSquad::getRespawnTime>,
                        &setTime<&pgmGAcSquad::setRespawnTime>),
    gcoDescribeProperty("RESPAWN\\CurrentRespawnTimer", gcoPropertyType::FLOAT,
                        &gAcSquadGetTime<&pgmGAcSquad::getRespawnTimer>, &setTime<&pgmGAcSquad::setRespawnTimer>),
    gcoDescribeProperty("SQUAD\\CheckTriggers", gcoPropertyType::BOOL, &gAcSquadGetOff, &runBool<&checkTriggers>),
};
// Derived from the array, so a new descriptor needs no count changed by hand.
constexpr int32_t kGAcSquadDescriptorCount =
    static_cast<int32_t>(sizeof(s_gAcSquadDescriptors) / sizeof(s_gAcSquadDescriptors[0]));
gcoPropertyDescriptor* s_gAcSquadProperties[kGAcSquadDescriptorCount] = {};
// Fills the pointer list during static initialisation. It has to stay above the table: objects of
// one source file are initialised in the order they are written, and the table is built from this
// list.
[[maybe_unused]] const bool s_gAcSquadListed = []
{
    for (int32_t i = 0; i < kGAcSquadDescriptorCount; ++i)
        s_gAcSquadProperties[i] = &s_gAcSquadDescriptors[i];
    return true;
}();
gcoPropertyTable s_gAcSquadPropertyTable("PlaySquad", &pgmGAcSquad::s_classDefinition, s_gAcSquadProperties,
                                         kGAcSquadDescriptorCount);
} // namespace
} // namespace ZendelGame
