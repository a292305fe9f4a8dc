/*
 * Carries one player character between a session world and the levels: its tag, position, yaw,
 * node tags and four components. createInWorld makes the engine object and its actor, sets the tag
 * and then builds the components. spawnCharacter and storeCharacter pass these to the level's
 * character and back through pgmMoveComponent, which rebinds the same game components instead of
 * copying them. The character tag is the key throughout: it names the engine object, finds it
 * again in the level and looks up the character definition. recordCharacter and applyTags, which
 * spawn and store do not call, copy position, yaw and tags out and the tags back in.
 */
#include "Play/PlayGame/GameState/pgmGAcPlayerGameState.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineComponent.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiStreamingTarget.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcPlayer.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcPlayerGameState::s_classDefinition;

const char* pgmGAcPlayerGameState::getRegisteredName() { return "PlayerGameState"; }

namespace
{
constexpr const char* kGAcPlayerGameStateFactoryPath = "playgame\\pgmGAcGameState";
constexpr uint32_t kGAcPlayerGameStateFactoryLine = 319;
// The character sub-object that carries the node record (tags).
constexpr int32_t kGAcPlayerGameStateCharacterNodeKind = 17;

Zendel::zdiSceneService* gAcPlayerGameStateSceneService()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
}

// The actor of that class around the engine object (through the actor
// manager when there is one, as it would create it).
gcoGameActor* gAcPlayerGameStateCreateActor(const char* className, Zendel::zdiHandle handle)
{
    if (gcoGameActorManager* manager = gcoGameActorManager::getInstance())
        return manager->createActorByName(className, handle);
    return gcoInstanceAs<gcoGameActor>(gcoGameObjectDefinition::createByNameWithArg(className, handle));
}

// The node record of a character, or null.
Zendel::zdiStreamingTarget* nodeRecordOf(gcoGameActor* character)
{
    Zendel::zdiSceneService* scene = gAcPlayerGameStateSceneService();
    // A null character gives handle 0, which counts as having no node, so callers need one null
    // check on the result for a missing character, node or scene service.
    const Zendel::zdiHandle node = character ? character->getEngineComponent(kGAcPlayerGameStateCharacterNodeKind) : 0;
    return scene && node ? scene->getCharacterNode(node) : nullptr;
}
} // namespace

// The positions matter: createInWorld takes entry 0 as the equipment and initComponents takes
// entry 2 as the skill tree, so a reordering has to change both.
const char* const pgmGAcPlayerGameState::kCharacterComponents[4] = {
    "PlayerEquipment", "CharacterState", "PlaySkillTreeController", "CharacterActionController"};

namespace
{
// The player entry's character definition, or null.
pliCharacter* playerEntryDefinition(const char* entry)
{
    pliGameActor* definition = pliGameActor::findByName(entry);
    // The kind is checked before the cast because the library lookup by name returns the general
    // actor definition, which need not be a character.
    return definition && definition->isKindOf(pliCharacter::getStaticMetadata())
               ? static_cast<pliCharacter*>(definition)
               : nullptr;
}
} // namespace

gcoGameObject* pgmGAcPlayerGameState::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcPlayerGameState>(handle, kGAcPlayerGameStateFactoryPath,
                                                     kGAcPlayerGameStateFactoryLine);
}

// Nothing reads this flag; its initialiser is there to register the class with its parent, size,
// name and factory.
[[maybe_unused]] static const bool s_gAcPlayerGameStateRegistered =
    pgmGAcPlayerGameState::s_classDefinition.initWithArgFactory(
        &gcoGameActor::s_classDefinition, sizeof(pgmGAcPlayerGameState), &pgmGAcPlayerGameState::getRegisteredName,
        &pgmGAcPlayerGameState::createWithArg);

pgmGAcPlayerGameState* pgmGAcPlayerGameState::createInWorld(Zendel::zdiWorld* world, const char* playerEntry)
{
    Zendel::zdiSceneService* scene = gAcPlayerGameStateSceneService();
    if (!scene || !world || !playerEntry || !*playerEntry)
        return nullptr;
    const Zendel::zdiHandle handle = scene->createGameObject(world, playerEntry, playerEntry);
    if (handle == 0)
        return nullptr;
    auto* state = gcoInstanceAs<pgmGAcPlayerGameState>(gAcPlayerGameStateCreateActor(getRegisteredName(), handle));
    // The tag has to be in place before initComponents, which uses it to look up the skill tree's
    // definition.
    if (!state || !state->setCharacterTag(playerEntry))
    {
        // With a state whose tag was refused, the actor is despawned; without one, the bare engine
        // object is destroyed by its id, so that a refused creation does not leave it in the
        // world.
        if (gcoGameActor* other = gcoInstanceAs<gcoGameActor>(state))
            other->despawn();
        else
            scene->destroyObject(scene->getObjectLink(handle) ? scene->getObjectLink(handle)->getId() : 0);
        return nullptr;
    }
    state->initComponents();
    // A new party member wears its character's default sets (and finds
    // their items in the party's inventory).
    if (pgmGCoPlayerEquipment* equipment =
            pgmGCoPlayerEquipment::castFrom(state->findComponentByName(kCharacterComponents[0])))
    {
        // initComponents hands the definition only to the skill tree, so the equipment gets it
        // here, unless it already has one, and before the reset to the character's default sets.
        if (!equipment->getCharacterDefinition())
            equipment->setCharacterDefinition(playerEntryDefinition(playerEntry));
        equipment->resetToDefaultSets();
    }
    return state;
}

bool pgmGAcPlayerGameState::setCharacterTag(const char* tag)
{
    CommonCore::zdString copy(tag);
    // A non-empty tag whose copy is empty means the copy failed, and the old tag then stays. An
    // empty tag is accepted and clears the old one.
    if (tag && *tag && copy.isEmpty())
        return false;
    m_characterTag = static_cast<CommonCore::zdString&&>(copy);
    return true;
}

bool pgmGAcPlayerGameState::addTag(const char* tag)
{
    // Empty and already listed tags count as success, which leaves false for a failed copy or
    // append. The reading loop in serializeState relies on this to skip such tags without giving
    // up the load.
    if (!tag || !*tag)
        return true;
    for (const CommonCore::zdString& known : m_tags)
        if (known == tag)
            return true;
    CommonCore::zdString copy(tag);
    return !copy.isEmpty() && m_tags.pushBack(static_cast<CommonCore::zdString&&>(copy));
}

bool pgmGAcPlayerGameState::copyInto(gcoGameObject* target) const
{
    pgmGAcPlayerGameState* other = gcoInstanceAs<pgmGAcPlayerGameState>(target);
    if (!other)
        return false;
    CommonCore::zdVector<CommonCore::zdString> tags;
    if (!other->setCharacterTag(m_characterTag.c_str()) || !tags.assign(m_tags))
        return false;
    // The list was first copied into a local and is only moved over here, so a failed copy leaves
    // the target's tag list as it was.
    other->m_tags = static_cast<CommonCore::zdVector<CommonCore::zdString>&&>(tags);
    other->m_position = m_position;
    other->m_orientation = m_orientation;
    return gcoGameActor::copyInto(target);
}

bool pgmGAcPlayerGameState::serializeState(Zendel::zdiArchive& archive)
{
    // One routine both reads and writes, so the order of the calls below is the stored order, with
    // the base actor's part last.
    gcoArchiveVersion section(archive, kSectionVersion, "PlayerGameState");
    const uint32_t version = section.getStoredVersion();
    archive.serializeString("CharacterTag", m_characterTag);
    // A position is three floats under one key, x first.
    archive.serializeFloat("Position", m_position.x);
    archive.serializeFloat("Position", m_position.y);
    archive.serializeFloat("Position", m_position.z);
    archive.serializeFloat("Orientation", m_orientation);
    if (version >= 2)
    {
        int32_t count = m_tags.getCount();
        // An unreadable count is taken as 0, which leaves an empty list after the clear below.
        if (!archive.serializeInt("TagCount", count))
            count = 0;
        if (archive.isReading())
        {
            m_tags.clear();
            for (int32_t i = 0; i < count; ++i)
            {
                // A count past the tags present ends at the first one missing.
                CommonCore::zdString tag;
                if (!archive.serializeString("Tag", tag))
                    break;
                // The count is that of stored entries, not of tags kept: a count of 3 with "a", an
                // empty tag and "a" reads three entries and leaves one tag. False here means that
                // a tag could not be copied or appended, and it ends the load before the base
                // actor's part.
                if (!addTag(tag.c_str()))
                    return false;
            }
        }
        else
            for (CommonCore::zdString& tag : m_tags)
                archive.serializeString("Tag", tag);
    }
    return gcoGameActor::serializeState(archive);
}

void pgmGAcPlayerGameState::initComponents()
{
    gcoGameActor::initComponents();
    gcoGameComponent* skillTree = nullptr;
    for (const char* name : kCharacterComponents)
    {
        gcoGameComponent* component = getOrCreateComponent(name, true, false);
        // Comparing pointers is enough because name is taken from this same array; an equal text
        // from elsewhere need not match.
        if (name == kCharacterComponents[2])
            skillTree = component;
    }
    // The skill tree takes the character's definition here too, so that a
    // party member keeps its pages (and a loaded save reaches them) between levels.
    if (pgmGCoSkillTreeController* controller = pgmGCoSkillTreeController::fromObject(skillTree))
        controller->setSkillTree(playerEntryDefinition(m_characterTag.c_str()));
}

pgmGAcCharacter* pgmGAcPlayerGameState::spawnCharacter(Zendel::zdiWorld* levelWorld)
{
    Zendel::zdiSceneService* scene = gAcPlayerGameStateSceneService();
    // The state's own engine object is required too, since it is the source of the components
    // moved below.
    if (!scene || !levelWorld || m_characterTag.isEmpty() || !m_engineObject)
        return nullptr;
    const Zendel::zdiHandle handle =
        scene->createGameObject(levelWorld, m_characterTag.c_str(), m_characterTag.c_str());
    if (handle == 0)
        return nullptr;
    gcoGameActor* actor = gAcPlayerGameStateCreateActor(pgmGAcPlayer::getRegisteredName(), handle);
    pgmGAcPlayer* player = gcoInstanceAs<pgmGAcPlayer>(actor);
    if (!player)
    {
        // An actor of another class is despawned, while an engine object that got no actor is
        // destroyed by its id; either way the failed spawn does not stay in the level.
        if (actor)
            actor->despawn();
        else if (Zendel::zdiEngineObject* object = scene->getObjectLink(handle))
            scene->destroyObject(object->getId());
        return nullptr;
    }
    // The character takes its definition from the game-actor library by
    // this tag when its components start.
    if (!player->setCharacterTag(m_characterTag.c_str()))
    {
        player->despawn();
        return nullptr;
    }
    // Keeping the source leaves the state's engine components pointing at the lent game
    // components, which is how storeCharacter's move finds its way back to them.
    pgmMovePlayerComponents(m_engineObject, player->getEngineObject(), true);
    player->initComponents();
    // Without its model instance the host has nothing to animate it with:
    // no locomotion, no root motion, a hero that never moves.
    player->finishPlayerSpawn();
    return player;
}

void pgmGAcPlayerGameState::storeCharacter(Zendel::zdiWorld* levelWorld)
{
    Zendel::zdiSceneService* scene = gAcPlayerGameStateSceneService();
    if (!scene || !levelWorld || m_characterTag.isEmpty() || !m_engineObject)
        return;
    // The lookup by name works because spawnCharacter named the engine object with this same tag.
    Zendel::zdiEngineObject* object = scene->findObjectByName(levelWorld, m_characterTag.c_str());
    pgmGAcPlayer* player = object ? gcoInstanceAs<pgmGAcPlayer>(object->getGameObject()) : nullptr;
    if (!player)
        return;
    player->setEnabled(false);
    // The components have to leave before the object is destroyed. Here the source is not kept, so
    // the character's engine components go as each one is moved.
    pgmMovePlayerComponents(object, m_engineObject, false);
    scene->destroyObject(object->getId());
}

float pgmRecordedYaw(const gcoGameActor& character, float recorded)
{
    const float yaw = character.getRotation().z;
    // The comparison is exact on purpose: the recorded yaw goes through the same conversion to
    // degrees and back as the host's angle, so an unturned character matches. If 1.0 comes back as
    // 1.0000001, 1.0 is kept; any other yaw counts as a real turn.
    return yaw == gcoGameActor::toWrappedRadians(gcoGameActor::toWrappedDegrees(recorded)) ? recorded : yaw;
}

bool pgmGAcPlayerGameState::recordCharacter(gcoGameActor* character)
{
    if (!character)
        return false;
    m_position = character->getPosition();
    m_orientation = pgmRecordedYaw(*character, m_orientation);
    Zendel::zdiStreamingTarget* node = nodeRecordOf(character);
    // A character without a node record is still a success: position and yaw are new, and the tags
    // recorded earlier stay.
    if (!node)
        return true;
    CommonCore::zdVector<CommonCore::zdString> tags;
    const uint32_t count = node->getTagCount();
    for (uint32_t i = 0; i < count; ++i)
    {
        const char* tag = node->getTag(i);
        CommonCore::zdString copy(tag);
        // Empty tags are skipped, while a non-empty one that cannot be copied or appended fails
        // the call with m_tags untouched. Repeats are kept here, unlike in addTag.
        if (tag && *tag && (copy.isEmpty() || !tags.pushBack(static_cast<CommonCore::zdString&&>(copy))))
            return false;
    }
    m_tags = static_cast<CommonCore::zdVector<CommonCore::zdString>&&>(tags);
    return true;
}

void pgmGAcPlayerGameState::applyTags(gcoGameActor* character) const
{
    Zendel::zdiStreamingTarget* node = nodeRecordOf(character);
    if (!node)
        return;
    // The host copies the texts during the call.
    constexpr int32_t kMaxTags = 64;
    const char* texts[kMaxTags];
    int32_t count = 0;
    for (const CommonCore::zdString& tag : m_tags)
        if (count < kMaxTags)
            texts[count++] = tag.c_str();
    // At most 64 tags go over, in list order: of 70, the first 64. An empty list still makes the
    // call, with a count of 0. The pointers belong to m_tags, which must not change before the
    // call returns.
    node->setTags(texts, static_cast<uint32_t>(count));
}

// --- component moves

bool pgmMoveComponent(Zendel::zdiEngineObject* source, Zendel::zdiEngineObject* destination, const char* className,
                      bool keepSource, bool attachFirst)
{
    Zendel::zdiSceneService* scene = gAcPlayerGameStateSceneService();
    if (!scene || !source || !destination || !className)
        return false;
    // The source needs an actor, because the component is looked up by name on it; the destination
    // may still be without one.
    gcoGameActor* sourceActor = gcoInstanceAs<gcoGameActor>(source->getGameObject());
    gcoGameComponent* component = sourceActor ? sourceActor->findComponentByName(className) : nullptr;
    if (!component)
        return false;
    const Zendel::zdiEngineId held = component->getEngineComponent();
    if (!keepSource)
    {
        // The component is unbound before its engine component is detached and destroyed, so it
        // does not hold the id of a destroyed object.
        component->setEngineComponent(0);
        source->detachComponent(held);
        scene->destroyObject(held);
    }

    Zendel::zdiEngineId target = 0;
    // This finds the way back after an earlier move with keepSource. If a component moved from H
    // on the state to P on the player, H still names it as its game object; on return P is
    // destroyed and the search picks H again, without a lookup by name.
    for (Zendel::zdiEngineId id = destination->firstComponent(); id; id = destination->nextComponent(id))
    {
        Zendel::zdiEngineComponent* record = scene->getComponentList(id);
        if (record && record->getGameObject() == component)
        {
            target = id;
            if (!attachFirst)
                destination->detachComponent(id);
            // Leaving the loop at once also avoids asking for the component after one that has
            // just been detached.
            break;
        }
    }
    gcoGameActor* destinationActor = gcoInstanceAs<gcoGameActor>(destination->getGameObject());
    if (target == 0)
    {
        // The component objects of an actor are named after its label; a
        // destination without actor yet is labelled as the moving actor's
        // class would label it.
        CommonCore::zdString path;
        const char* name = destination->getName();
        // For "PlayerEquipment" and an actor labelled "Hero" this gives "PlayerEquipment_(Hero)".
        // With no actor, an object named "Hero" and a source class name C, it gives
        // "PlayerEquipment_(Hero(C))".
        const bool formatted =
            destinationActor ? path.format("%s_(%s)", className, destinationActor->getLabel().c_str())
                             : path.format("%s_(%s(%s))", className, name ? name : "", sourceActor->getClassName());
        if (!formatted)
            return false;
        target = scene->findObjectByPath(destination->getHandle(), path.c_str());
        if (target == 0)
            return false;
        if (attachFirst)
            destination->attachComponent(target);
    }
    component->setEngineComponent(target);
    // Without attachFirst the attachment happens only now, with the component already bound; a
    // target found by the search was detached above for this reason.
    if (!attachFirst)
        destination->attachComponent(target);
    // The kept source record is pointed at the component after the rebinding, because the search
    // above matches on exactly this link when the component comes back.
    if (keepSource)
        if (Zendel::zdiEngineComponent* record = scene->getComponentList(held))
            record->setGameObject(component);
    if (destinationActor)
        component->setOwner(destinationActor);
    // The class lists are per world: the component now belongs to the
    // destination's (its owner may still stand in the old world while a
    // game state moves).
    component->unlinkInstance();
    component->linkInstance();
    return true;
}

void pgmMovePlayerComponents(Zendel::zdiEngineObject* source, Zendel::zdiEngineObject* destination, bool keepSource)
{
    // The result of each move is ignored, so a component that is missing on one side does not stop
    // the others from moving.
    for (const char* name : pgmGAcPlayerGameState::kCharacterComponents)
        pgmMoveComponent(source, destination, name, keepSource, false);
}
} // namespace ZendelGame
