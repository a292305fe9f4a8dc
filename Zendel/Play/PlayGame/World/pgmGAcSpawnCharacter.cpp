/*
 * Runs a spawn whose actor is a mob made from a character tag. spawnActor creates the mob, places
 * it and gives it the start stance; the base class then shows or hides it by the initiator masks.
 * An initiator of any kind but SQUAD also goes through propagateSquadInitiators, which writes the
 * squad's share into each member, so that one member's initiator counts for all of them. Spawn and
 * squad are linked by name on both sides. Design data and saved state use the same calls for
 * reading and writing, so the order of those calls is the format.
 */
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcMob.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmGCoLoot.h"
#include "Play/PlayGame/Movement/pgmDisplacementRequest.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/AI/pliBehaviourSet.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliTradeSettings.h"
#include "Play/PlayLibrary/World/pliLibESpawnInitiator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcSpawnCharacter::s_classDefinition;

const char* pgmGAcSpawnCharacter::getRegisteredName() { return "SpawnCharacter"; }

gcoGameObject* pgmGAcSpawnCharacter::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcSpawnCharacter>(handle, "PlayGame\\pgmGAcSpawnCharacter.h", __LINE__);
}

// The initialiser registers the class under its parent's definition while statics are set up,
// before any call could ask for it by hand. The bool exists only to make that call run.
[[maybe_unused]] static const bool s_gAcSpawnCharacterRegistered =
    pgmGAcSpawnCharacter::s_classDefinition.initWithArgFactory(
        &pgmGAcSpawnGameActor::s_classDefinition, sizeof(pgmGAcSpawnCharacter),
        &pgmGAcSpawnCharacter::getRegisteredName, &pgmGAcSpawnCharacter::createWithArg);

// The entry with a null name closes the table, so a new state goes in before it.
const CommonCore::zdEnumDictionaryEntry pgmGAcSpawnCharacter::kRewardStateNames[] = {
    {"NOT_GIVEN", NOT_GIVEN}, {"GIVEN_AS_INTERMEDIATE", GIVEN_AS_INTERMEDIATE}, {"GIVEN", GIVEN}, {nullptr, NOT_GIVEN}};

// The numbers are stance values as setStance takes them, not positions in the list. This table
// serves the StartStance property; design data and saves use pliLibEActionStanceEnumDict instead.
const CommonCore::zdEnumDictionaryEntry pgmGAcSpawnCharacter::kStartStanceNames[] = {
    {"SLEEP", 8},   {"NORMAL", 4}, {"ALERTED", 1}, {"BURROW", 9},
    {"SEATED", 10}, {"DYING", 6},  {"DEAD", 7},    {nullptr, 4}};

namespace
{
// Level data from this version on keeps the spawn's values in a section.
constexpr uint32_t kGAcSpawnCharacterFirstSectionDataVersion = 11;
// Section versions of the saved state that hold each part.
constexpr uint32_t kStateTriggerMaskBefore = 5;

// Builds the copy aside and moves it into the field only when it came out whole. On false the
// field still holds its old text, which lets callers give up halfway without a damaged name.
bool gAcSpawnCharacterCopyText(CommonCore::zdString& field, const char* text)
{
    CommonCore::zdString copy(text);
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(text)))
        return false;
    field = std::move(copy);
    return true;
}

// Null for an empty tag, for a name the library does not know and for a game actor that is no
// character. The kind is tested before the cast, so callers need only test for null.
const pliCharacter* characterDefinition(const CommonCore::zdString& tag)
{
    pliGameActor* found = tag.isEmpty() ? nullptr : pliGameActor::findByName(tag.c_str());
    return found && found->isKindOf(pliCharacter::getStaticMetadata()) ? static_cast<const pliCharacter*>(found)
                                                                       : nullptr;
}

// Pi / 180: 180 degrees times this gives about 3.14159.
constexpr float kGAcSpawnCharacterRadiansPerDegree = 0.017453292f;

// An angle in whole thousandths of a degree.
float roundDegrees(float degrees) { return std::round(degrees * 1000.0f) / 1000.0f; }

// An archive's "3 floats": the key written three times in a row.
void gAcSpawnCharacterSerializeTriple(Zendel::zdiArchive& archive, const char* key, CommonCore::zdVec3& value)
{
    // Reading and writing share these calls, so x, y, z is the stored order and must stay so.
    archive.serializeFloat(key, value.x);
    archive.serializeFloat(key, value.y);
    archive.serializeFloat(key, value.z);
}
} // namespace

pgmGAcSpawnCharacter::pgmGAcSpawnCharacter(const char* label) : pgmGAcSpawnGameActor(label)
{
    // The spawn owns this set from here until the destructor destroys it; other code only borrows
    // the pointer.
    m_behaviourSet = static_cast<pliBehaviourSet*>(gliLibInstanciableElt::create(pliBehaviourSet::getStaticMetadata()));
    m_eventActionsLauncher.setOwner(this);
}

pgmGAcSpawnCharacter::~pgmGAcSpawnCharacter() { gliLibInstanciableElt::destroy(m_behaviourSet); }

pgmGAcCharacter* pgmGAcSpawnCharacter::getSpawnedCharacter() const { return gcoInstanceAs<pgmGAcCharacter>(m_actor); }

// Goes through setActor rather than writing m_actor, as spawnActor does, so that both ways of
// giving the spawn an actor do the same.
void pgmGAcSpawnCharacter::setSpawnedCharacter(pgmGAcCharacter* character) { setActor(character); }

// False means that the base part or a text could not be copied; the target may then be filled in
// part.
bool pgmGAcSpawnCharacter::copyInto(gcoGameObject* target) const
{
    if (!pgmGAcSpawnGameActor::copyInto(target))
        return false;
    pgmGAcSpawnCharacter* other = gcoInstanceAs<pgmGAcSpawnCharacter>(target);
    // A target of another class has taken the base part and has no place for the rest, which
    // counts as success.
    if (!other)
        return true;
    if (!gAcSpawnCharacterCopyText(other->m_tag, m_tag.c_str()) ||
        !gAcSpawnCharacterCopyText(other->m_squadName, m_squadName.c_str()))
        return false;
    other->m_canSpeak = m_canSpeak;
    other->m_elevated = m_elevated;
    other->m_startStance = m_startStance;
    // The contents are copied, not the pointer: each spawn destroys its own set, and a shared one
    // would be destroyed twice.
    if (m_behaviourSet && other->m_behaviourSet)
        gliLibInstanciableElt::copy(m_behaviourSet, other->m_behaviourSet);
    // Needs the squad name copied above, since findSquad looks it up by that name. The copy's own
    // name is then entered with the squad, which would otherwise not list it as a member.
    if (pgmGAcSquad* squad = other->findSquad())
        squad->addSpawnName(other->getName());
    return m_eventActionsLauncher.copyTo(other->m_eventActionsLauncher);
}

void pgmGAcSpawnCharacter::release(bool destroying)
{
    // Only a final release takes the actor down, and only when it was made. It is hidden before it
    // is deleted, and both happen while the base part is still in place.
    if (destroying && m_actorCreated)
    {
        hideActor();
        deleteActor();
    }
    pgmGCoInteractionController* interactions = pgmGCoInteractionController::fromActor(this);
    // The host hears once more of the items the interactions' commands
    // streamed on, while they still stream for this spawn.
    if (interactions)
        interactions->pollResources();
    // The controller was looked up before this call and the same pointer is used after it, so that
    // the interactions are released after the base part.
    pgmGAcSpawnGameActor::release(destroying);
    if (interactions)
        for (int32_t i = 0; i < interactions->getInteractionCount(); ++i)
            if (pgmInteraction* interaction = interactions->getInteraction(i))
                interaction->release(destroying);
}

void pgmGAcSpawnCharacter::registerStreamingResources()
{
    // Goes first because the base makes the actor here; the lookup on m_actor further down would
    // find none on the first registration.
    pgmGAcSpawnGameActor::registerStreamingResources();
    // What the spawn's own commands need (its interactions, its event
    // actions) streams with the spawn, so that it is in before they run.
    if (pgmGCoInteractionController* interactions = pgmGCoInteractionController::fromActor(this))
        interactions->loadResources();
    m_eventActionsLauncher.loadResources();
    // The spawned character offers copies of the spawn's interactions: they
    // are the ones the player uses, so their files stream with the spawn's
    // item as well.
    if (pgmGCoInteractionController* offered = pgmGCoInteractionController::fromActor(m_actor))
    {
        // The copies must have loaded their resources before their items are collected.
        offered->loadResources();
        StreamingItemArray items;
        // The same array is passed for both lists, so that everything collected ends up in one set
        // of sub-items of the spawn's own resource item.
        offered->collectStreamingItems(items, items);
        m_resources.addSubItems(items);
    }
}

// Adds the items of the spawn's own interactions and event actions. Those of the character's
// copies are not collected here: registerStreamingResources has already hung them below
// m_resources.
void pgmGAcSpawnCharacter::collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items)
{
    pgmGAcSpawnGameActor::collectStreamingItems(list, items);
    if (pgmGCoInteractionController* interactions = pgmGCoInteractionController::fromActor(this))
        interactions->collectStreamingItems(list, items);
    m_eventActionsLauncher.collectStreamingItems(list, items);
}

void pgmGAcSpawnCharacter::applyEnabled(bool enabled)
{
    pgmGAcSpawnGameActor::applyEnabled(enabled);
    // Disabling needs nothing more here: the base call has already dealt with the actor.
    if (!enabled)
        return;
    Zendel::zdiWorld* world = getWorld();
    const pgmGAcGameState* gameState = world ? pgmGAcGameState::findInWorldHandle(world->getHandle()) : nullptr;
    const uint32_t players = gameState ? gameState->getPlayerCharacterCount() : 0;
    // Works out the squad's share for one party member at a time: with three players the masks are
    // 1, 2 and 4. The bound of 32 keeps the shift inside the 32-bit mask. Without a game state
    // there are no players and the loop does not run.
    for (uint32_t i = 0; i < players && i < 32; ++i)
        propagateSquadInitiators(1u << i);
}

void pgmGAcSpawnCharacter::onGameEvent(const gcoGameEvent* event)
{
    // The base gets every event, null included; the event actions get only those of kind GAMEPLAY,
    // after the base has reacted.
    pgmGAcSpawnGameActor::onGameEvent(event);
    if (event && event->kind == gcoGameEventKind::GAMEPLAY)
        m_eventActionsLauncher.onGameEvent(event);
}

void pgmGAcSpawnCharacter::initComponents()
{
    pgmGAcSpawnGameActor::initComponents();
    // These two components are the ones collectComponentTemplates later hands out.
    getOrCreateComponent("InteractionController", true, false);
    getOrCreateComponent("Loot", true, false);
    createRadiusTrigger();
}

void pgmGAcSpawnCharacter::collectResources(CommonCore::zdResourceHandler& handler)
{
    pgmApplyCharacterTemplate(handler, m_tag.c_str(), getWorld(), this, 2);
}

void pgmGAcSpawnCharacter::setInitiator(int32_t index, uint32_t bits, bool on)
{
    // The spawn's own mask must change first, because the squad's share is then worked out from
    // the members' masks, this one's among them.
    pgmGAcSpawnGameActor::setInitiator(index, bits, on);
    // A change of the SQUAD kind is itself a result of the squad's share and must not start
    // another round. Switching a bit off also goes through the squad, as another member may still
    // hold it.
    if (index != pliLibESpawnInitiator_SQUAD)
        propagateSquadInitiators(bits);
}

// Recomputes the SQUAD masks of the whole squad for the given bits only; other players' bits stay
// as they are. It can be called again at will, since the result depends on the members' other
// masks and not on the share they had.
void pgmGAcSpawnCharacter::propagateSquadInitiators(uint32_t bits)
{
    // Dropped before the squad is looked up, so that a spawn without a squad is left with no share
    // from an earlier one.
    m_initiators[pliLibESpawnInitiator_SQUAD] &= ~bits;
    refresh();
    pgmGAcSquad* squad = findSquad();
    if (!squad)
        return;
    m_squadSpawns.clear();
    // The list is moved out of the field while it is walked. Setting masks refreshes spawns, and a
    // nested call on this spawn would then fill the field's list and not the one under the loops.
    // It is handed back at the end for the next call.
    CommonCore::zdVector<pgmGAcSpawnCharacter*> members(std::move(m_squadMembers));
    members.clear();
    squad->collectMemberSpawns(members);
    // Gathers which of the bits some member holds by TRIGGER, ZONE or DISTANCE. SQUAD is left out
    // on purpose: counted in, a share would keep itself alive after the last real initiator had
    // gone.
    uint32_t held = 0;
    for (pgmGAcSpawnCharacter* member : members)
        held |= bits & (member->getInitiator(pliLibESpawnInitiator_TRIGGER) |
                        member->getInitiator(pliLibESpawnInitiator_ZONE) |
                        member->getInitiator(pliLibESpawnInitiator_DISTANCE));
    // Runs only after all masks have been read. Example: bits is 3 and one member has TRIGGER 1,
    // the others nothing; held is 1, so every member gets SQUAD bit 1 set and bit 2 cleared.
    for (pgmGAcSpawnCharacter* member : members)
    {
        m_squadSpawns.pushBack(member);
        // The squad's own share: set straight, so that it does not echo.
        member->pgmGAcSpawnGameActor::setInitiator(pliLibESpawnInitiator_SQUAD, held, true);
        member->pgmGAcSpawnGameActor::setInitiator(pliLibESpawnInitiator_SQUAD, bits & ~held, false);
    }
    members.clear();
    m_squadMembers = std::move(members);
}

void pgmGAcSpawnCharacter::spawnActor()
{
    // An actor that exists already is kept, so a repeated call makes no second mob. A tag length
    // of 1 or less counts as no tag, the same test as findSquad makes on the squad name.
    if (m_tag.len() > 1 && !m_actor)
    {
        pgmGAcMob* mob = pgmGAcMob::createMob(getWorld(), m_actorName.c_str(), m_tag.c_str(), getName());
        if (mob)
        {
            mob->setPushable(false);
            // placeActor takes no actor as argument, so the mob must be the spawn's actor before
            // it is placed.
            setActor(mob);
            placeActor();
            if (pgmGCoCharacterActionController* actions = mob->getActionController())
                actions->setStance(m_startStance);
        }
    }
    // Also reached when there is no tag or no mob could be made. A finished spawnActor is
    // therefore no proof of an actor, and other methods test m_actor themselves.
    pgmGAcSpawnGameActor::spawnActor();
}

// Hands out the spawn's own components, loot first; the pointers still belong to the spawn.
void pgmGAcSpawnCharacter::collectComponentTemplates(CommonCore::zdVector<gcoGameComponent*>& templates)
{
    if (gcoGameComponent* loot = findComponent(&pgmGCoLoot::s_classDefinition))
        templates.pushBack(loot);
    if (gcoGameComponent* interactions = findComponent(&pgmGCoInteractionController::s_classDefinition))
        templates.pushBack(interactions);
}

void pgmGAcSpawnCharacter::setRegisteredByTriggersAndSquad(bool registered)
{
    // The flag is stored before the squad's triggers register again, so that they meet the new
    // value.
    setRegisteredByTriggers(registered);
    if (pgmGAcSquad* squad = findSquad())
        squad->reregisterTriggers();
}

// Looks the squad up by name at each call and keeps no pointer, so a squad that was removed or
// renamed gives null rather than a stale address. An object of another class under that name gives
// null too.
pgmGAcSquad* pgmGAcSpawnCharacter::findSquad() const
{
    if (m_squadName.len() <= 1)
        return nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiWorld* world = getWorld();
    gcoGameObject* found = scene && world ? scene->getGameObject(world->getHandle(), m_squadName.c_str()) : nullptr;
    return found && found->isKindOf(&pgmGAcSquad::s_classDefinition) ? static_cast<pgmGAcSquad*>(found) : nullptr;
}

bool pgmGAcSpawnCharacter::isActorAlive() const
{
    const pgmGAcCharacter* character = getSpawnedCharacter();
    const pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    // A disabled spawn counts as having no living actor, whatever the character's life is, and so
    // does a character without a state.
    return isApplied() && state && !state->isDead();
}

// Brings the character back with full life, then lets refresh decide whether it is shown, then
// puts it in its place. An actor that is no character is still refreshed and placed.
void pgmGAcSpawnCharacter::reviveActor()
{
    if (!isApplied() || !m_actor)
        return;
    if (pgmGAcCharacter* character = getSpawnedCharacter())
        character->revive(1.0f);
    refresh();
    placeActor();
}

void pgmGAcSpawnCharacter::resetActor()
{
    pgmGAcCharacter* character = getSpawnedCharacter();
    if (!isApplied() || !character)
        return;
    placeActor();
    // A dead character has to be revived; a living one only has its life filled up to 1, that is
    // 100 percent.
    if (character->isDead())
        character->revive(1.0f);
    else if (pgmCharacterState* state = character->getCharacterState())
        state->setLifeFraction(1.0f);
    if (pgmGCoCharacterActionController* actions = character->getActionController())
    {
        // The stances are cleared first, so that the start stance is the one that remains.
        actions->resetStances();
        actions->setStance(m_startStance);
    }
    // Experience and loot count as not given again. Loot is held twice, on the spawn and on the
    // character, and both must be put back or they would disagree.
    m_rewardExperienceState = NOT_GIVEN;
    if (pgmGCoLoot* loot = pgmGCoLoot::fromActor(this))
        loot->setLootState(pgmGCoLoot::kNotGiven);
    if (pgmGCoLoot* loot = pgmGCoLoot::fromActor(character))
        loot->setLootState(pgmGCoLoot::kNotGiven);
}

// Uses the level of the character the player controls, not that of the spawned one. With level 4
// and a reward of 10 the result is (4 + 1) * 10 = 50; with no controlled character the level
// counts as 0 and the result is 10. Without a definition, an actor or attributes it is 0.
float pgmGAcSpawnCharacter::getRewardExperience() const
{
    const pliCharacter* definition = characterDefinition(m_tag);
    if (!definition || !m_actor)
        return 0.0f;
    Zendel::zdiWorld* world = getWorld();
    const pgmGAcGameState* gameState = world ? pgmGAcGameState::findInWorldHandle(world->getHandle()) : nullptr;
    const pgmGAcCharacter* controlled = gameState ? gameState->getControlledCharacter() : nullptr;
    const pgmCharacterState* state = controlled ? controlled->getCharacterState() : nullptr;
    const float level = state ? static_cast<float>(state->getLevel()) : 0.0f;
    const pliAttributes* attributes = definition->attributes.get();
    return (level + 1.0f) * (attributes ? static_cast<float>(attributes->rewardExperience) : 0.0f);
}

// True only when the tag changed and the actor was reloaded; a refused tag and an unchanged one
// both give false.
bool pgmGAcSpawnCharacter::setTag(const char* tag)
{
    // Catches the tag's own buffer being passed back in, and spares the lookup.
    if (tag == m_tag.c_str())
        return false;
    // Null counts as the empty tag, which is allowed and clears it. Any other text must name a
    // character definition, so this setter stores no unknown tag.
    const char* wanted = tag ? tag : "";
    if (*wanted && !characterDefinition(CommonCore::zdString(wanted)))
        return false;
    // Equal text in another buffer must not cost a reload of the actor.
    if (std::strcmp(wanted, m_tag.c_str() ? m_tag.c_str() : "") == 0)
        return false;
    if (!gAcSpawnCharacterCopyText(m_tag, wanted))
        return false;
    // The actor was made from the old tag, so it has to be made again once the new one is stored.
    reloadActor();
    return true;
}

bool pgmGAcSpawnCharacter::setSquadName(const char* name)
{
    // Null is refused, while an empty name is accepted and takes the spawn out of its squad.
    if (!name)
        return false;
    // Must be looked up before the name is overwritten, as the old squad can be found only by the
    // old name.
    pgmGAcSquad* before = findSquad();
    if (!gAcSpawnCharacterCopyText(m_squadName, name))
        return false;
    pgmGAcSquad* after = findSquad();
    // The squads are compared, not the names: when neither name leads to a squad, both are null
    // and there is nobody to tell.
    if (before != after)
    {
        if (before)
            before->removeSpawnName(getName());
        if (after)
            after->addSpawnName(getName());
    }
    return true;
}

void pgmGAcSpawnCharacter::renameSquad(const char* oldName, const char* newName)
{
    // An empty name may come as null: a squad linking a spawn of no squad
    // must still give it its name.
    const char* current = m_squadName.c_str() ? m_squadName.c_str() : "";
    // A spawn that meanwhile belongs to another squad does not match and keeps its name. Unlike
    // setSquadName, only the text changes here and no squad's list is touched.
    if (std::strcmp(current, oldName ? oldName : "") == 0)
        gAcSpawnCharacterCopyText(m_squadName, newName);
}

void pgmGAcSpawnCharacter::setStartStance(int32_t stance)
{
    // Kept for the next actor, which gets it in spawnActor; a character that is already there
    // changes stance at once.
    m_startStance = stance;
    if (pgmGAcCharacter* character = getSpawnedCharacter())
        if (pgmGCoCharacterActionController* actions = character->getActionController())
            actions->setStance(stance);
}

// --- design data

bool pgmGAcSpawnCharacter::serialize(Zendel::zdiArchive& archive)
{
    // The tag stands outside the section, so it is read from level data of every version.
    archive.serializeString("tag", m_tag);
    if (archive.getDataVersion() >= kGAcSpawnCharacterFirstSectionDataVersion)
    {
        // The version object lives only to the end of this block, so the section is over before
        // the base part is serialized.
        gcoArchiveVersion version(archive, kVersion, "SpawnCharacter");
        const bool reading = archive.isReading();
        // When writing, the current version opens the gates below. Example for reading version 5:
        // canSpeak, the two patrol values, aiName, startStance and elevated are read; squadName
        // and what follows keep the values they had.
        const uint32_t stored = reading ? version.getStoredVersion() : kVersion;
        archive.serializeBool("canSpeak", m_canSpeak);
        if (reading && stored >= 2 && stored <= 6)
        {
            // Older patrols lived on the spawn; the behaviour set holds them now.
            int32_t patrolType = 0;
            CommonCore::zdString parameters;
            static const CommonCore::zdEnumDictionaryEntry kPatrolTypes[] = {
                {"NONE", 0}, {"NORMAL", 1}, {"CRAZYGOB", 2}, {nullptr, 0}};
            // Read only to move past them; the values are dropped, as is aiName below.
            archive.serializeEnum("patrolType", patrolType, kPatrolTypes);
            archive.serializeString("patrolParameters", parameters);
        }
        if (reading && stored >= 3 && stored <= 6)
        {
            CommonCore::zdString aiName;
            archive.serializeString("aiName", aiName);
        }
        if (stored >= 4)
            archive.serializeEnum("startStance", m_startStance, pliLibEActionStanceEnumDict);
        if (stored >= 5)
            archive.serializeBool("elevated", m_elevated);
        if (stored >= 6)
            archive.serializeString("squadName", m_squadName);
        if (stored >= 7 && m_behaviourSet)
            gliLibInstanciableElt::serialize(archive, m_behaviourSet);
        if (stored >= 10)
        {
            // Holds a place in the format: what is read is dropped, and false is written.
            // spawnActor makes every mob not pushable.
            bool pushable = false;
            archive.serializeBool("isPushable", pushable);
        }
        if (stored >= 11)
            m_eventActionsLauncher.serialize(archive);
    }
    return pgmGAcSpawnGameActor::serialize(archive);
}

// --- saved state

bool pgmGAcSpawnCharacter::serializeActorState(Zendel::zdiArchive& archive, uint32_t version)
{
    // Needs m_actor, which serializeState has tested. The actor may still be no character, hence
    // the null tests below. The locals start with the live values; when writing they go out, when
    // reading they are filled and put back on the actor at the end.
    pgmGAcCharacter* character = getSpawnedCharacter();
    const bool reading = archive.isReading();
    int32_t experience = m_rewardExperienceState;
    bool alive = isActorAlive();
    CommonCore::zdVec3 position = m_actor->getPosition();
    // Radians of whole thousandths of a degree (the engine keeps degrees): a
    // restored character saves the same angles again.
    const CommonCore::zdVec3 engineDegrees = m_actor->getRotationDegrees();
    // Example: 90.0004 degrees is rounded to 90 and saved as about 1.570796; reading divides that
    // and rounds to 90 again, so the next save writes the same number.
    CommonCore::zdVec3 orientation{roundDegrees(engineDegrees.x) * kGAcSpawnCharacterRadiansPerDegree,
                                   roundDegrees(engineDegrees.y) * kGAcSpawnCharacterRadiansPerDegree,
                                   roundDegrees(engineDegrees.z) * kGAcSpawnCharacterRadiansPerDegree};
    pgmGCoCharacterActionController* actions = character ? character->getActionController() : nullptr;
    int32_t stance = actions ? actions->getStance() : kDefaultStartStance;
    pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    float life = state ? state->getLifeRatio() : 1.0f;
    uint32_t triggerMask = m_initiators[pliLibESpawnInitiator_TRIGGER];

    // Older saves hold the TRIGGER mask at this spot, so it is read here to keep the order, but
    // applied only after the inventory.
    if (reading && version < kStateTriggerMaskBefore)
        archive.serializeUInt("TriggerIniatiatorState", triggerMask);
    archive.serializeEnum("ExperienceState", experience, kRewardStateNames);
    archive.serializeBool("Alive", alive);
    gAcSpawnCharacterSerializeTriple(archive, "Position", position);
    gAcSpawnCharacterSerializeTriple(archive, "Orientation", orientation);
    archive.serializeEnum("Stance", stance, pliLibEActionStanceEnumDict);

    // The inventory as differences from the definition's own list.
    auto* inventory = character ? gcoInstanceAs<pgmGCoInventory>(character->getInventory()) : nullptr;
    const pliCharacter* definition = characterDefinition(m_tag);
    const pliTradeSettings* trade = definition ? definition->tradeSettings.get() : nullptr;
    // A library's counts may sum past an int32: the sum and the difference
    // are taken wide, and the difference saved is held to what the save's
    // reading takes back (INT32_MIN is read as no change).
    const auto definedCount = [&](const char* id)
    {
        // Sums all entries with this id, since the list may name an item more than once: entries
        // of 2 and 3 give 5. Without trade settings the count is 0.
        int64_t count = 0;
        for (uint32_t i = 0; trade && i < trade->inventoryItems.getCount(); ++i)
            if (trade->inventoryItems[i].id.get() && std::strcmp(trade->inventoryItems[i].id.get(), id) == 0)
                count += trade->inventoryItems[i].count;
        return count;
    };
    const auto differenceOf = [&](const pgmInventoryEntry& entry)
    {
        // The definition's list knows no upgraded items, so an upgraded entry counts in full. With
        // 3 defined, 5 held gives 2 and an entry at 0 gives -3; one upgraded piece gives 1.
        const char* base = entry.id.getIdText() ? entry.id.getIdText() : "";
        const int64_t difference = int64_t(entry.count) - (entry.upgraded ? 0 : definedCount(base));
        return int32_t(std::clamp<int64_t>(difference, int64_t(INT32_MIN) + 1, INT32_MAX));
    };
    if (!reading)
    {
        // Written straight from the inventory, each id from a stack room:
        // a save makes no list of the differences.
        int32_t count = 0;
        // The reader needs the number of items before the items. Both loops use the same test on
        // the difference, which keeps the count equal to what follows.
        if (inventory)
            for (const pgmInventoryEntry& entry : inventory->getEntries())
                count += differenceOf(entry) != 0 ? 1 : 0;
        archive.serializeInt("InventoryItemsCount", count);
        if (inventory)
            for (const pgmInventoryEntry& entry : inventory->getEntries())
            {
                const int32_t diff = differenceOf(entry);
                if (diff == 0)
                    continue;
                char room[pliItemId::kTextRoom];
                // An id that does not fit the stack room is built as a string and written under
                // the same key, so the reader sees no difference.
                if (entry.id.storeText(room, sizeof room))
                    archive.writeString("ItemId", room);
                else
                {
                    CommonCore::zdString text;
                    entry.id.buildText(text);
                    archive.serializeString("ItemId", text);
                }
                bool upgraded = entry.upgraded;
                archive.serializeBool("Upgraded", upgraded);
                // The sign travels in the unsigned value: -2 is written as 4294967294 and the cast
                // on reading turns it back into -2.
                uint32_t raw = static_cast<uint32_t>(diff);
                archive.serializeUInt("DiffCount", raw);
            }
    }
    else
    {
        int32_t count = 0;
        archive.serializeInt("InventoryItemsCount", count);
        for (int32_t i = 0; i < count; ++i)
        {
            CommonCore::zdString id;
            bool upgraded = false;
            archive.serializeString("ItemId", id);
            archive.serializeBool("Upgraded", upgraded);
            uint32_t raw = 0;
            // A failed read ends the load here, whatever the count promised.
            if (!archive.serializeUInt("DiffCount", raw))
                return false;
            const int32_t diff = static_cast<int32_t>(raw);
            // The difference is added to what the inventory holds now, which the saved numbers
            // take to be the definition's own list. Positive adds, negative removes, and 0 changes
            // nothing.
            if (inventory && diff > 0)
                inventory->addItem(pgmInventoryEntry(pgmItemKey(id.c_str(), upgraded), diff, true), 0);
            else if (inventory && diff < 0 && diff != INT32_MIN)
                inventory->removeItem(pgmInventoryEntry(pgmItemKey(id.c_str(), upgraded), -diff, true), 0);
        }
    }
    if (reading && version < kStateTriggerMaskBefore)
    {
        m_initiators[pliLibESpawnInitiator_TRIGGER] = triggerMask;
        // The mask was written directly, without setInitiator, so the spawn has to decide anew
        // whether its actor is wanted.
        evaluateConditions();
    }
    // Each part below is present only from its version on, and their order is part of the format.
    // A new part goes behind them with a higher version.
    if (version >= 3 && character)
        if (gcoGameComponent* behaviours = character->findComponent(&pgmGCoBehaviourController::s_classDefinition))
            behaviours->serializeState(archive);
    if (version >= 4 && character)
        if (pgmGCoLoot* loot = pgmGCoLoot::fromActor(character))
            loot->serializeState(archive);
    if (version >= 6 && state)
    {
        state->serializeState(archive);
        if (version >= 8)
            archive.serializeFloat("LifePercent", life);
    }
    if (version >= 7 && character)
        if (pgmGCoMovementController* movement = character->getMovementController())
            movement->serializeState(archive);
    // Writing is done; what follows puts the values read back on the actor.
    if (!reading)
        return true;

    m_rewardExperienceState = experience;
    // The body goes back where it was saved: raised, it would not have
    // settled again by the next save, and a save taken at once would differ.
    if (pgmGCoMovementController* movement = character ? character->getMovementController() : nullptr)
        movement->teleportTo(position);
    // Also serves an actor without a movement controller, for which the teleport above is skipped.
    m_actor->setPosition(position);
    // A path it followed led from where it stood before the restore.
    if (actions)
    {
        actions->getPathFollowing().releasePath();
        // An empty request replaces the old one, so that the character does not set off again
        // towards its former goal.
        actions->getPathFollowing().setRequest(pgmDisplacementRequest());
    }
    m_actor->setRotationDegrees({roundDegrees(orientation.x / kGAcSpawnCharacterRadiansPerDegree),
                                 roundDegrees(orientation.y / kGAcSpawnCharacterRadiansPerDegree),
                                 roundDegrees(orientation.z / kGAcSpawnCharacterRadiansPerDegree)});
    if (actions)
        actions->setStance(stance);
    // Saves before version 8 hold no LifePercent; the local would only be the life from before the
    // load, so the restored state's own value stays.
    if (state && version >= 8)
        state->setLifeFraction(life);
    return true;
}

bool pgmGAcSpawnCharacter::serializeState(Zendel::zdiArchive& archive)
{
    {
        // The section is written even without an actor, and is then empty. The inner block ends
        // the version object before the base state begins.
        gcoArchiveVersion version(archive, kStateVersion, "SpawnCharacter");
        const uint32_t stored = archive.isReading() ? version.getStoredVersion() : kStateVersion;
        // A failed actor part stops the load before the base state, which would otherwise be read
        // from the wrong place.
        if (m_actor && !serializeActorState(archive, stored))
            return false;
    }
    return pgmGAcSpawnGameActor::serializeState(archive);
}

// --- the property table "SpawnCharacter"
namespace
{
pgmGAcSpawnCharacter* gAcSpawnCharacterSpawnOf(gcoGameObject** object)
{
    return gcoInstanceAs<pgmGAcSpawnCharacter>(object);
}

// One getter for the text properties; the member to read is fixed at compile time. The pointer
// given out leads into the spawn's own string and holds only until that text changes.
template <const CommonCore::zdString& (pgmGAcSpawnCharacter::*Read)() const>
bool gAcSpawnCharacterGetText(const char** out, gcoGameObject** object, int32_t)
{
    const pgmGAcSpawnCharacter* spawn = gAcSpawnCharacterSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = (spawn->*Read)().c_str();
    return true;
}

bool setTagProperty(gcoGameObject** object, const char* const* value, int32_t)
{
    pgmGAcSpawnCharacter* spawn = gAcSpawnCharacterSpawnOf(object);
    if (!spawn || !value)
        return false;
    // The result of setTag is not passed on: true means that the object was a spawn and a value
    // was given, even when the tag was refused. A null text reaches setTag and clears the tag.
    spawn->setTag(*value);
    return true;
}

bool setSquadProperty(gcoGameObject** object, const char* const* value, int32_t)
{
    pgmGAcSpawnCharacter* spawn = gAcSpawnCharacterSpawnOf(object);
    if (!spawn || !value || !*value)
        return false;
    // As with the tag, true does not tell whether the name was stored. A null text has already
    // been turned away above.
    spawn->setSquadName(*value);
    return true;
}

template <bool (pgmGAcSpawnCharacter::*Read)() const>
bool gAcSpawnCharacterGetFlag(bool* out, gcoGameObject** object, int32_t)
{
    const pgmGAcSpawnCharacter* spawn = gAcSpawnCharacterSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = (spawn->*Read)();
    return true;
}

// Calls the spawn's own setter rather than writing the field, so that whatever the setter does
// besides storing also happens for a property change.
template <void (pgmGAcSpawnCharacter::*Write)(bool)>
bool gAcSpawnCharacterSetFlag(gcoGameObject** object, const bool* value, int32_t)
{
    pgmGAcSpawnCharacter* spawn = gAcSpawnCharacterSpawnOf(object);
    if (!spawn || !value)
        return false;
    (spawn->*Write)(*value);
    return true;
}

// Looked up by name at each read, so it follows a change of SquadName; null is a valid answer for
// a spawn without a squad.
bool getSquad(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    const pgmGAcSpawnCharacter* spawn = gAcSpawnCharacterSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = spawn->findSquad();
    return true;
}

template <int32_t (pgmGAcSpawnCharacter::*Read)() const>
bool gAcSpawnCharacterGetInt(int32_t* out, gcoGameObject** object, int32_t)
{
    const pgmGAcSpawnCharacter* spawn = gAcSpawnCharacterSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = (spawn->*Read)();
    return true;
}

template <void (pgmGAcSpawnCharacter::*Write)(int32_t)>
bool gAcSpawnCharacterSetInt(gcoGameObject** object, const int32_t* value, int32_t)
{
    pgmGAcSpawnCharacter* spawn = gAcSpawnCharacterSpawnOf(object);
    if (!spawn || !value)
        return false;
    (spawn->*Write)(*value);
    return true;
}

// Gives out the spawn's own set, not a copy: changes made through it change the spawn, and it must
// not be destroyed by the receiver.
bool getBehaviourSet(gliLibInstanciableElt** out, gcoGameObject** object, int32_t)
{
    const pgmGAcSpawnCharacter* spawn = gAcSpawnCharacterSpawnOf(object);
    if (!spawn || !out)
        return false;
    *out = reinterpret_cast<gliLibInstanciableElt*>(spawn->getBehaviourSet());
    return true;
}

bool gAcSpawnCharacterGetLauncher(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    // The spawn is not const here because the launcher is handed out for changing. It is a member
    // of the spawn and ends with it.
    pgmGAcSpawnCharacter* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(object);
    if (!spawn || !out)
        return false;
    *out = &spawn->getEventActionsLauncher();
    return true;
}

// Squad, BehaviourSet and EventActionsLauncher have no setter. The squad is changed through
// SquadName; the other two are edited through the object they return.
gcoPropertyDescriptor s_gAcSpawnCharacterDescriptors[] = {
    gcoDescribeProperty("CHARACTER\\Tag", gcoPropertyType::TEXT,
                        &gAcSpawnCharacterGetText<&pgmGAcSpawnCharacter::getTag>, &setTagProperty),
    gcoDescribeProperty("CHARACTER\\CanSpeak", gcoPropertyType::BOOL,
                        &gAcSpawnCharacterGetFlag<&pgmGAcSpawnCharacter::getCanSpeak>,
                        &gAcSpawnCharacterSetFlag<&pgmGAcSpawnCharacter::setCanSpeak>),
    gcoDescribeProperty("CHARACTER\\Elevated", gcoPropertyType::BOOL,
                        &gAcSpawnCharacterGetFlag<&pgmGAcSpawnCharacter::isElevated>,
                        &gAcSpawnCharacterSetFlag<&pgmGAcSpawnCharacter::setElevated>),
    gcoDescribeProperty("CHARACTER\\SquadName", gcoPropertyType::TEXT,
                        &gAcSpawnCharacterGetText<&pgmGAcSpawnCharacter::getSquadName>, &setSquadProperty),
    gcoDescribeProperty("CHARACTER\\Squad", gcoPropertyType::OBJECT, &getSquad,
                        gcoPropertySetter<gcoGameObject*>(nullptr)),
    gcoDescribeProperty(
        "STANCE\\StartStance", gcoPropertyType::ENUM, &gAcSpawnCharacterGetInt<&pgmGAcSpawnCharacter::getStartStance>,
        &gAcSpawnCharacterSetInt<&pgmGAcSpawnCharacter::setStartStance>, pgmGAcSpawnCharacter::kStartStanceNames),
    gcoDescribeProperty("EXPERIENCE\\RewardExperienceState", gcoPropertyType::ENUM,
                        &gAcSpawnCharacterGetInt<&pgmGAcSpawnCharacter::getRewardExperienceState>,
                        &gAcSpawnCharacterSetInt<&pgmGAcSpawnCharacter::setRewardExperienceState>,
                        pgmGAcSpawnCharacter::kRewardStateNames),
    gcoDescribeProperty("BEHAVIOUR\\BehaviourSet", gcoPropertyType::LIBRARY_ELEMENT, &getBehaviourSet,
                        gcoPropertySetter<gliLibInstanciableElt*>(nullptr)),
    gcoDescribeProperty("ACTIONS\\EventActionsLauncher", gcoPropertyType::OBJECT, &gAcSpawnCharacterGetLauncher,
                        gcoPropertySetter<gcoGameObject*>(nullptr)),
};
// A new property needs its descriptor above, its address here and a higher count in the table
// below; the three must agree.
gcoPropertyDescriptor* const s_gAcSpawnCharacterProperties[] = {
    &s_gAcSpawnCharacterDescriptors[0], &s_gAcSpawnCharacterDescriptors[1], &s_gAcSpawnCharacterDescriptors[2],
    &s_gAcSpawnCharacterDescriptors[3], &s_gAcSpawnCharacterDescriptors[4], &s_gAcSpawnCharacterDescriptors[5],
    &s_gAcSpawnCharacterDescriptors[6], &s_gAcSpawnCharacterDescriptors[7], &s_gAcSpawnCharacterDescriptors[8]};
gcoPropertyTable s_gAcSpawnCharacterPropertyTable("SpawnCharacter", &pgmGAcSpawnCharacter::s_classDefinition,
                                                  s_gAcSpawnCharacterProperties, 9);
} // namespace
} // namespace ZendelGame
