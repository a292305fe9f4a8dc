#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoCameraHelpers.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoStreamingItemProxy.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Play/PlayLibrary/Dialogs/pliDialogLibrary.h"
#include "Common/CommonCore/zdFileName.h"
#include <cstring>
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiRigidBodyService.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmBody.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Characters/pgmGAcPlayer.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Actions/pgmActionManager.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Characters/pgmPlayerControlInput.h"
#include "Play/PlayGame/Actions/pgmRequestStanceChange.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Utils/pgmMatrixFromEulerAngles.h"
#include "Play/PlayGame/Movement/pgmMovementManager.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillTreeController.h"
#include "Play/PlayGame/Utils/pgmMatrixFromEulerAngles.h"
#include "Play/PlayGame/Movement/pgmMovementManager.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/World/pgmGAcSpawnCompanion.h"
#include "Play/PlayGame/World/pgmGAcSquad.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLibraryEntry.h"
#include "Play/PlayMain/pmaGameStateManager.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Skills/pliSkillTreeLibrary.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Actions/pliLibEActionType.h"
#include "Play/PlayLibrary/Fights/pliOnFightEvent.h"
#include "Play/PlayLibrary/Bodies/pliRagdoll.h"
#include "Play/PlayLibrary/Skills/pliSkill.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ZendelGame
{
namespace
{
// The components a character makes for itself, in the order it makes them.
// Classes not built into the game are skipped (their creation answers null).
constexpr const char* kOwnComponents[] = {
    "CharacterState",          "PlaySkillController",    "CharacterActionController",
    "PlayEffectController",    "PlayMovementController", "PlayGraphicController",
    "PlaySkillTreeController", "BehaviourController",    "InteractionController",
};

// Slot order: LAST_ORDERED, CURRENT_SKILL, GUI_SELECTION, MOUSE_OVER,
// AUTO_TARGET, AUTO_TARGET_COMPANION, LOCKED_TARGET, LAST_AGGRESSOR,
// LAST_AGGRESSOR_OFF; indexed here by kind.
constexpr int32_t kSlotOfKind[10] = {-1, 1, 2, 3, 0, 4, 5, 6, 7, 8};

constexpr const char* kGAcCharacterBodySource = "PlayGame\\pgmGAcCharacter";
constexpr uint32_t kBodyLine = 90;
// The debug drawing's layer.
constexpr int32_t kGAcCharacterDebugLayer = 1;
// The observers a character holds room for from its set-up: in a fight its
// attackers aim at it, walk to it and look at it, and triggers, dialogues
// and cutscenes watch it; their nodes are made with the character rather
// than in the frames of play.
constexpr int32_t kCharacterObserverRoom = 32;
// The level event after which a character refreshes what its components
// derive from it.
constexpr int32_t kLevelRefreshComponents = 6;

// The control kind that has the player drive the fight directly.
constexpr int32_t kDirectControl = 1;

// Target selection sounds, from the interface bank.
constexpr const char* kUiBank = "bk_ui.pgz";
constexpr const char* kTargetSelectSound = "ui_ingame_target_select";
constexpr const char* kTargetDeselectSound = "ui_ingame_target_deselect";

void playUiSound(const char* event)
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        uint32_t handle = 0;
        host->playSound(&handle, 0, kUiBank, event, 0);
    }
}

// A lock holds while its target stays a valid enemy within this edge distance.
constexpr float kLockKeepDistance = 3000.0f;
// A lost lock looks for a replacement within these limits around it.
constexpr float kLockSearchAngle = 1.0995574f; // 63 degrees
constexpr float kLockSearchDistance = 2500.0f;
// The automatic targets: a quarter turn around the facing, and the range of
// a search without skill.
constexpr float kAutoTargetAngle = 1.5707964f;
constexpr float kAutoTargetRange = 2000.0f;

// The yaw from one actor to another, 0 when they stand at one point.
float yawTo(const gcoGameActor& from, const gcoGameActor& to)
{
    float yaw = 0.0f;
    pgmComputeYaw(yaw, from.getPosition(), to.getPosition());
    return yaw;
}

// Where the target's surrounding slots put a melee attacker: a sphere at its
// slot's point and crosses at the near and far ends of the slot's band, in
// one colour while the slot is held uncrowded and another otherwise (an
// attacker without a slot is drawn where it stands).
void drawMeleePositioning(Zendel::zdiDebugDrawService& draw, const gcoGameActor& attacker, gcoGameActor* target)
{
    constexpr float kMarkRadius = 15.0f;
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(target);
    pgmGCoCharacterActionController* actions = character ? character->getActionController() : nullptr;
    if (!actions)
        return;
    CommonCore::zdVec3 point, nearPoint, farPoint;
    const bool held = actions->getSurroundingSlots().getSlotBand(&attacker, point, nearPoint, farPoint);
    const uint8_t red = held ? 100 : 0;
    const uint8_t green = held ? 50 : 100;
    const uint8_t blue = held ? 0 : 100;
    const float center[3] = {point.x, point.y, point.z};
    draw.drawSphere(center, kMarkRadius, red, green, blue, 255, kGAcCharacterDebugLayer);
    for (const CommonCore::zdVec3& end : {nearPoint, farPoint})
        for (int32_t axis = 0; axis < 3; ++axis)
        {
            float from[3] = {end.x, end.y, end.z};
            float to[3] = {end.x, end.y, end.z};
            from[axis] -= kMarkRadius;
            to[axis] += kMarkRadius;
            draw.drawLine(from, to, red, green, blue, 255, kGAcCharacterDebugLayer);
        }
}
} // namespace

gcoGameObjectDefinition pgmGAcCharacter::s_classDefinition;

const char* pgmGAcCharacter::getRegisteredName() { return "PlayCharacter"; }

pgmGAcCharacter::pgmGAcCharacter(const char* label) : gcoGameActor(label)
{
    m_body = CommonCore::create<pgmBody>(kGAcCharacterBodySource, kBodyLine);
    if (m_body)
        m_body->setOwner(this);
}

pgmGAcCharacter::~pgmGAcCharacter()
{
    noteDefinitionUse(m_characterElement, nullptr);
    m_characterElement = nullptr;
    for (int32_t slot = 0; slot < kTargetSlotCount; ++slot)
        setObservedTarget(slot, nullptr);
    CommonCore::destroy(m_body, kGAcCharacterBodySource, kBodyLine);
    // The fight manager's list follows its actors: this one leaves it.
    if (pgmFightManager* fights = pgmFightManager::getInstanceDirect())
        fights->removeFightingCharacter(this);
}

gcoGameObject* pgmGAcCharacter::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcCharacter>(handle, "PlayGame\\pgmGAcCharacter.h", __LINE__);
}

// --- overrides

bool pgmGAcCharacter::copyInto(gcoGameObject* target) const
{
    if (!gcoGameActor::copyInto(target))
        return false;
    pgmGAcCharacter* character = fromActor(target);
    return character && character->setCharacterTag(m_characterTag.c_str());
}

void pgmGAcCharacter::release(bool destroying)
{
    m_debugVoice.stop(this);
    gcoGameActor::release(destroying);
    for (int32_t slot = 0; slot < kTargetSlotCount; ++slot)
        setObservedTarget(slot, nullptr);
    // What the controllers play, pursue and run ends with the character.
    // They are found on the engine object, not through the cached pointers:
    // a component the engine destroyed first is no longer there.
    for (const gcoGameObjectDefinition* kind :
         {&pgmGCoCharacterActionController::s_classDefinition, &pgmGCoBehaviourController::s_classDefinition,
          &pgmGCoEffectController::s_classDefinition})
        if (gcoGameComponent* component = findComponent(kind))
            component->release(destroying);
}

bool pgmGAcCharacter::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 2, "PlayCharacter");
    if (version.getStoredVersion() > 1)
        archive.serializeString("characterTag", m_characterTag);
    return gcoGameActor::serialize(archive);
}

void pgmGAcCharacter::setCharacterState(pgmCharacterState* state)
{
    m_characterState = state;
    // Only the state the character owns tells it of its changes.
    if (state && state->getOwner() != this)
        m_stateAnswers = kAskState;
    else
        keepStateAnswers(state && state->isDead(), !state || state->canBeControlled());
}

void pgmGAcCharacter::setSkillController(pgmGCoSkillController* controller)
{
    m_skillController = controller;
    if (controller)
        controller->setActionController(m_actionController);
}

void pgmGAcCharacter::initComponents()
{
    gcoGameActor::initComponents();
    for (const char* name : kOwnComponents)
    {
        // A class the game does not hold gets no engine component either.
        if (!gcoGameObjectDefinition::findByName(name))
            continue;
        gcoGameComponent* component = getOrCreateComponent(name, true, false);
        if (name == kOwnComponents[0])
            setCharacterState(pgmCharacterState::fromObject(component));
        else if (name == kOwnComponents[1])
            m_skillController = gcoInstanceAs<pgmGCoSkillController>(component);
        else if (name == kOwnComponents[2])
            m_actionController = gcoInstanceAs<pgmGCoCharacterActionController>(component);
        else if (name == kOwnComponents[4])
            m_movementController = gcoInstanceAs<pgmGCoMovementController>(component);
        else if (pgmGCoGraphicController* graphic = pgmGCoGraphicController::fromObject(component))
            m_graphicController = graphic;
        else if (pgmGCoSkillTreeController* tree = pgmGCoSkillTreeController::fromObject(component))
            m_skillTreeController = tree;
        else if (auto* interactions = gcoInstanceAs<pgmGCoInteractionController>(component))
            m_interactionController = interactions;
        else if (auto* behaviours = gcoInstanceAs<pgmGCoBehaviourController>(component))
            m_behaviourController = behaviours;
    }
    if (m_skillController)
        m_skillController->setActionController(m_actionController);
    m_equipment = pgmGCoEquipment::fromActor(this);
    m_effectController =
        gcoInstanceAs<pgmGCoEffectController>(findComponent(&pgmGCoEffectController::s_classDefinition));
    m_inventory = findComponent(&pgmGCoInventory::s_classDefinition);
    reapplyCharacterElement();
    reserveObservers(kCharacterObserverRoom);
    if (m_actionController)
        if (pgmActionManager* actions = pgmActionManager::getInstanceDirect())
            actions->reserveCharacterRoom();
    if (m_characterState)
        m_characterState->initialiseForCharacter(!m_characterTag.equals(kNoRefillTag));
    // Movement: a character falls and looks at things; its body takes the
    // definition's capsule.
    if (m_movementController)
    {
        m_movementController->addGravityStage();
        m_movementController->addLookAtStage();
        m_movementController->initBody(m_characterElement);
    }
}

void pgmGAcCharacter::registerStreamingResources()
{
    if (m_graphicController)
        m_graphicController->rebuildModel(false);
    if (m_equipment)
        m_equipment->updateItems(false);
    if (m_actionController)
        m_actionController->onActionsChanged();
    // What the look is built from: the model's files, then the meshes of
    // what the character wears.
    gcoStreamingItemProxy proxy(&m_resources);
    if (m_graphicController && m_graphicController->getCharacterElement())
        pliGameActor::collectModelResources(proxy, m_graphicController->getCharacterElement()->model.get());
    pgmMeshFileLists worn;
    if (m_equipment && m_equipment->collectMeshFiles(worn))
        for (const CommonCore::zdVector<const char*>* files : {&worn.merged, &worn.deformations})
            for (const char* file : *files)
                proxy.addResource(file);
    m_resources.setActive(false);
}

void pgmGAcCharacter::collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items)
{
    gcoGameActor::collectStreamingItems(list, items);
    items.pushBack(&m_resources);
}

void pgmGAcCharacter::reloadResources()
{
    const bool enabled = isEnabled();
    setEnabled(false);
    gcoSynchronousLoadingProxy proxy;
    pliGameActor* found = m_characterTag.isEmpty() ? nullptr : pliGameActor::findByName(m_characterTag.c_str());
    if (found && found->isKindOf(pliCharacter::getStaticMetadata()))
    {
        const auto* definition = static_cast<const pliCharacter*>(found);
        pliGameActor::collectResources(proxy, found, false);
        pgmGCoEquipment::collectCharacterSetResources(proxy, definition, true);
        // What the behaviours of the definition and the spawn point play.
        pgmGCoBehaviourController::collectBehaviourResources(proxy, definition, getSpawnCharacter());
        if (Zendel::zdiWorld* world = getWorld())
            pgmGCoCharacterActionController::collectFootstepResourcesFor(m_characterTag.c_str(), world, proxy);
    }
    m_resources.releaseAllHandles();
    m_resources.releaseAll();
    registerStreamingResources();
    m_resources.setActive(true);
    m_resources.requestLoad();
    if (Zendel::zdiAnimationService* animations =
            Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
        animations->refreshObject(getEngineObject());
    setEnabled(enabled);
}

void pgmApplyCharacterTemplate(CommonCore::zdResourceHandler& handler, const char* name, Zendel::zdiWorld* world,
                               gcoGameActor* spawn, int32_t mode)
{
    const pliGameActor* found = name && *name ? pliGameActor::findByName(name) : nullptr;
    if (!found || !found->isKindOf(pliCharacter::getStaticMetadata()))
        return;
    const auto* definition = static_cast<const pliCharacter*>(found);
    // Mode 0: the definition with its animations and its skill tree; mode 1
    // also what it wears; mode 2 the definition without animations and what
    // it wears without models.
    constexpr int32_t kWithEquipment = 1;
    constexpr int32_t kWithoutAnimations = 2;
    if (mode == kWithoutAnimations)
    {
        pliGameActor::collectResources(handler, found, false);
        pgmGCoEquipment::collectCharacterSetResources(handler, definition, false);
    }
    else
    {
        pliGameActor::collectResources(handler, found, true);
        pliSkillTreeLibrary::collectSkillResources(handler, definition);
        if (mode == kWithEquipment)
            pgmGCoEquipment::collectCharacterSetResources(handler, definition, true);
    }
    pgmGCoBehaviourController::collectBehaviourResources(handler, definition,
                                                         gcoInstanceAs<pgmGAcSpawnCharacter>(spawn));
    if (world)
        pgmGCoCharacterActionController::collectFootstepResourcesFor(name, world, handler);
}

void pgmGAcCharacter::onAnimationEvent(const gcoGameEvent* event)
{
    if (m_actionController)
        m_actionController->forwardAnimationEvent(event);
}

void pgmGAcCharacter::onGameEvent(const gcoGameEvent* event)
{
    gcoGameActor::onGameEvent(event);
    if (event && event->kind == gcoGameEventKind::LEVEL && event->code == kLevelRefreshComponents)
        refreshComponents();
    if (m_body)
        m_body->handleGameEvent(event);
}

void pgmGAcCharacter::activate()
{
    gcoGameActor::activate();
    // A character placed without a scene node gets one from its engine object.
    if (!getSceneNode())
        if (Zendel::zdiEngineObject* engine = getEngineObject())
            engine->createSceneNode();
    if (getSceneNode())
        resetBodyPose();
}

void pgmGAcCharacter::reactivate(int32_t argument)
{
    gcoGameActor::reactivate(argument);
    if (getSceneNode())
        resetBodyPose();
}

void pgmGAcCharacter::onActorDestroyed(gcoGameActor* actor)
{
    for (gcoGameActor*& target : m_targets)
        if (target == actor)
            target = nullptr;
}

bool pgmGAcCharacter::drawDebugDetails(const float* transform, uint32_t* debugFlags)
{
    gcoGameActor::drawDebugDetails(transform, debugFlags);
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (m_debugDummy.show && draw)
    {
        const CommonCore::zdVec3 center = pgmLocalToWorldPosition(*this, m_debugDummy.positioningBox);
        const float at[3] = {center.x, center.y, center.z};
        const float size[3] = {20.0f, 20.0f, 20.0f};
        draw->drawBox(at, size, 0, 255, 0, 255, kGAcCharacterDebugLayer);
        drawDummyBones(*draw);
    }
    return drawDebug(transform, debugFlags);
}

void pgmGAcCharacter::drawDummyBones(Zendel::zdiDebugDrawService& draw) const
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const char* names = m_debugDummy.boneNames.c_str();
    if (!scene || !names || !*names)
        return;
    // The dummy's own frame: its rotation (degrees) and offset, on the bone.
    constexpr float kDegrees = 0.017453292f;
    const CommonCore::zdVec3& rotation = m_debugDummy.rotation;
    CommonCore::zdMatrix44 local =
        pgmMatrixFromEulerAngles(rotation.x * kDegrees, rotation.y * kDegrees, rotation.z * kDegrees);
    local.setTranslation(m_debugDummy.position);
    const CommonCore::zdVec3& size = m_debugDummy.size;
    const float extent[3] = {size.x, size.y, size.z};
    char bone[64];
    for (const char* cursor = names; *cursor;)
    {
        const char* token = cursor;
        const char* end = std::strchr(token, ';');
        const size_t length = end ? size_t(end - token) : std::strlen(token);
        cursor = end ? end + 1 : token + length;
        // A name longer than any bone's is no bone.
        if (length == 0 || length >= sizeof(bone))
            continue;
        std::memcpy(bone, token, length);
        bone[length] = '\0';
        float nodeMatrix[16];
        const Zendel::zdiSceneNode node = scene->findBone(getHandle(), bone);
        if (!node || !scene->getNodeTransform(node, nodeMatrix))
            continue;
        const CommonCore::zdMatrix44 world =
            local * CommonCore::zdMatrix44(nodeMatrix, nodeMatrix + 4, nodeMatrix + 8, nodeMatrix + 12);
        const CommonCore::zdVec3 origin = world.getTranslation();
        const float at[3] = {origin.x, origin.y, origin.z};
        draw.drawBox(at, extent, 0, 0, 255, 255, kGAcCharacterDebugLayer);
        // Its axes, five times the size along each: x red, y green, z blue.
        for (int axis = 0; axis < 3; ++axis)
        {
            const CommonCore::zdVec3 tip = origin + world.getRowVec3(axis).normalized() * (5.0f * extent[axis]);
            const float to[3] = {tip.x, tip.y, tip.z};
            draw.drawLine(at, to, axis == 0 ? 255 : 0, axis == 1 ? 255 : 0, axis == 2 ? 255 : 0, 255,
                          kGAcCharacterDebugLayer);
        }
    }
}

bool pgmGAcCharacter::drawDebug(const float* transform, uint32_t* debugFlags)
{
    gcoGameActor::drawDebug(transform, debugFlags);
    if (!m_movementController)
        return false;
    if (m_graphicController)
        m_graphicController->drawDebugDetails(transform, debugFlags);
    if (m_characterState && pgmFightManager::s_debugStates)
        m_characterState->drawDebugText();
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    gcoGameActor* skillTarget = m_targets[kSlotOfKind[pgmTargetKind_CURRENT_SKILL]];
    if (draw && pgmFightManager::s_debugPositioning && skillTarget)
        drawMeleePositioning(*draw, *this, skillTarget);
    // The movement: where it goes and what it last moved, from above the head.
    const pgmMovementManager* movement = pgmMovementManager::getInstanceDirect();
    if (draw && movement && movement->isDebugShown())
    {
        constexpr float kAbove = 150.0f;
        constexpr float kScale = 50.0f;
        const CommonCore::zdVec3 from = getPosition() + CommonCore::zdVec3(0.0f, 0.0f, kAbove);
        const float at[3] = {from.x, from.y, from.z};
        const CommonCore::zdVec3 velocity = from + m_movementController->getVelocity();
        const CommonCore::zdVec3 moved = from + m_movementController->getLastMove() * kScale;
        const float toVelocity[3] = {velocity.x, velocity.y, velocity.z};
        const float toMoved[3] = {moved.x, moved.y, moved.z};
        draw->drawLine(at, toVelocity, 20, 190, 20, 255, kGAcCharacterDebugLayer);
        draw->drawLine(at, toMoved, 190, 20, 20, 255, kGAcCharacterDebugLayer);
    }
    return gcoGameActor::drawDebug(transform, debugFlags);
}

// --- definition

bool pgmGAcCharacter::setCharacterTag(const char* tag)
{
    CommonCore::zdString copy(tag);
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(tag)))
        return false;
    m_characterTag = std::move(copy);
    return true;
}

void pgmGAcCharacter::reapplyCharacterElement()
{
    pliGameActor* found = m_characterTag.isEmpty() ? nullptr : pliGameActor::findByName(m_characterTag.c_str());
    const bool isCharacter = found && found->isKindOf(pliCharacter::getStaticMetadata());
    // Without a tag the definition set by other means stays.
    if (!m_characterTag.isEmpty())
        setCharacterElement(isCharacter ? static_cast<pliCharacter*>(found) : nullptr);
}

namespace
{
// The definitions characters are bound to, each with how many are. A level's
// cast uses a few; past the room, bindings are only counted (untracked) and
// the melee range bound is not told until they are gone.
struct DefinitionUse
{
    const pliCharacter* definition = nullptr;
    int32_t characters = 0;
};
constexpr int32_t kDefinitionUseRoom = 64;
struct DefinitionUses
{
    DefinitionUse entries[kDefinitionUseRoom];
    int32_t count = 0;
    int32_t untracked = 0;
};
DefinitionUses s_definitionUses;
} // namespace

void pgmGAcCharacter::noteDefinitionUse(const pliCharacter* previous, const pliCharacter* next)
{
    if (previous == next)
        return;
    DefinitionUses& uses = s_definitionUses;
    DefinitionUse* const end = uses.entries + uses.count;
    if (previous)
    {
        // Not in the table: the binding was one of the untracked ones.
        DefinitionUse* use = std::find_if(
            uses.entries, end, [previous](const DefinitionUse& entry) { return entry.definition == previous; });
        if (use == end)
        {
            ZD_ASSERT(uses.untracked > 0);
            --uses.untracked;
        }
        else if (--use->characters == 0)
        {
            *use = uses.entries[uses.count - 1];
            uses.entries[--uses.count] = DefinitionUse();
        }
    }
    if (next)
    {
        DefinitionUse* const last = uses.entries + uses.count;
        DefinitionUse* use =
            std::find_if(uses.entries, last, [next](const DefinitionUse& entry) { return entry.definition == next; });
        if (use != last)
            ++use->characters;
        else if (uses.count < kDefinitionUseRoom)
            uses.entries[uses.count++] = DefinitionUse{next, 1};
        else
            ++uses.untracked;
    }
}

bool pgmGAcCharacter::getMeleeRangeBound(float& bound)
{
    const DefinitionUses& uses = s_definitionUses;
    if (uses.untracked > 0)
        return false;
    float largest = 0.0f;
    for (int32_t i = 0; i < uses.count; ++i)
    {
        const float range = pgmGetDefinitionMeleeRange(uses.entries[i].definition);
        if (!(range >= 0.0f) || !std::isfinite(range))
            return false;
        largest = std::max(largest, range);
    }
    bound = largest;
    return true;
}

void pgmGAcCharacter::setCharacterElement(pliCharacter* element)
{
    if (!element && !CommonCore::isGameMode())
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        {
            gcoGameEvent event;
            event.kind = 6;
            event.code = 3;
            event.param2 = static_cast<intptr_t>(getHandle());
            host->postEvent(&event);
        }
    pliCharacter* const previous = m_characterElement;
    m_characterElement = element && element->isKindOf(pliCharacter::getStaticMetadata()) ? element : nullptr;
    noteDefinitionUse(previous, m_characterElement);
    if (m_characterElement)
    {
        if (m_body)
            m_body->setConstraints(m_characterElement->bodyConstraints.get());
        m_controlKind = m_characterElement->control.get();
    }
    if (pgmGCoEffectController* effects = pgmGetEffectController(this))
        effects->applyActorDefinition(m_characterElement);
    if (m_graphicController)
        m_graphicController->setCharacterElement(m_characterElement);
    if (m_skillTreeController)
        m_skillTreeController->setSkillTree(m_characterElement);
    if (m_actionController)
        m_actionController->setActionLibrary(m_characterElement);
    if (m_skillController)
        m_skillController->setSkillSets(m_characterElement);
    if (m_behaviourController)
        m_behaviourController->setCharacterDefinition(m_characterElement);
    // A trader's stock comes from its definition.
    if (auto* inventory = gcoInstanceAs<pgmGCoInventory>(m_inventory); inventory && m_characterElement)
        inventory->fillFromCharacterDefinition(m_characterElement);
    if (m_interactionController)
    {
        // The spawn point and its squad hand their interactions on.
        m_interactionController->setInteractionsFromCharacter(m_characterElement);
        if (pgmGAcSpawnCharacter* spawn = getSpawnCharacter())
        {
            m_interactionController->addInteractionsOfActor(spawn);
            m_interactionController->addInteractionsOfActor(spawn->findSquad());
        }
    }
}

void pgmGAcCharacter::refreshComponents()
{
    if (m_interactionController)
        m_interactionController->setFightOfferFlag(m_interactionController->findFightInteraction(false) != nullptr);
    // Read after the flag: a character that offers no fight keeps only the
    // behaviours it needs outside one.
    if (m_behaviourController)
        m_behaviourController->pruneBehaviours();
}

// --- body and look

void pgmGAcCharacter::resetBodyPose()
{
    if (!m_graphicController || !m_movementController)
        return;
    m_graphicController->refreshLookAt();
    // One smoothed step without time: the sites aim at the movement's facing
    // and look without moving yet.
    updateBody(nullptr);
}

void pgmGAcCharacter::refreshAppearance(bool flag)
{
    if (m_graphicController)
        m_graphicController->rebuildModel(flag);
    if (m_equipment)
        m_equipment->updateItems(flag);
    if (m_actionController)
        m_actionController->onActionsChanged();
    if (flag)
        enablePhysicsBody();
}

// The character's rigid body in the host: its movement controller's capsule.
Zendel::zdiBodyHandle pgmGAcCharacter::getRigidBody() const
{
    return m_movementController ? m_movementController->getBody() : 0;
}

void pgmGAcCharacter::enablePhysicsBody()
{
    if (m_graphicController)
        m_graphicController->refreshModel();
    if (Zendel::zdiRigidBodyService* bodies = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRigidBodyService))
        if (const Zendel::zdiBodyHandle body = getRigidBody())
            bodies->setBodyActive(body, true);
    resetBodyPose();
}

void pgmGAcCharacter::disablePhysicsBody()
{
    if (Zendel::zdiRigidBodyService* bodies = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRigidBodyService))
        if (const Zendel::zdiBodyHandle body = getRigidBody())
            bodies->setBodyActive(body, false);
    if (m_graphicController)
        m_graphicController->disableLookAt();
}

void pgmGAcCharacter::setRagdollEnabled(bool enable)
{
    m_ragdollEnabled = enable;
    const pliRagdoll* ragdoll = m_characterElement ? m_characterElement->ragdoll.get() : nullptr;
    const char* file = ragdoll ? ragdoll->file.get() : nullptr;
    Zendel::zdiRigidBodyService* bodies = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRigidBodyService);
    const Zendel::zdiBodyHandle body = getRigidBody();
    if (!file || !*file || !body || !bodies)
        return;
    if (enable)
    {
        // The ragdoll takes over from every action.
        if (m_actionController)
            m_actionController->stopActionsByMask(pgmGCoActionController::kAllSlots, pgmActionPriority_UNBREAKABLE,
                                                  -1.0f);
        if (!bodies->hasRagdoll(body))
        {
            bodies->loadRagdoll(body, file);
            bodies->setBodyActive(body, true);
        }
    }
    bodies->setRagdollActive(body, enable);
    if (m_movementController)
        m_movementController->setMoveEnabled(!enable);
    if (m_graphicController)
        m_graphicController->setLookAtEnabled(!enable);
}

void pgmGAcCharacter::finishPlayerSpawn() { refreshAppearance(true); }

void pgmGAcCharacter::updateBody(const gcoFrameData* frameData)
{
    if (!m_body)
        return;
    pgmBodyUpdateContext context;
    context.elapsed = frameData ? frameData->durations[0] : 0.0f;
    if (m_movementController)
    {
        const pgmMovementState& state = m_movementController->getState();
        context.reference = state.getFacingEntry(1);
        context.look = state.getLookEntry(3);
    }
    else
    {
        getForwardAxis(context.reference);
        context.reference = context.reference.normalized();
        context.look = getLookDirection();
    }
    context.graphic = m_graphicController;
    m_body->update(context);
}

gcoGameActor* pgmGAcCharacter::getLookAtTarget() const { return getTargetByType(kLookAtTargetKind); }

CommonCore::zdVec3 pgmGAcCharacter::getLookDirection() const
{
    CommonCore::zdVec3 forward;
    getForwardAxis(forward);
    forward = forward.normalized();
    const gcoGameActor* target = getLookAtTarget();
    CommonCore::zdVec3 from;
    CommonCore::zdVec3 to;
    if (!target || !pgmGetLookPosition(this, from) || !pgmGetLookPosition(target, to))
        return forward;
    const CommonCore::zdVec3 towards = to - from;
    // A target at the eyes themselves gives no direction: straight ahead.
    return towards.length() > 1.0e-4f ? towards.normalized() : forward;
}

void pgmGAcCharacter::setLookAtSpeedFactor(float factor)
{
    if (m_body)
        m_body->setLookAtSpeedFactor(factor);
}

void pgmGAcCharacter::setLookAtSpeedFactorAndActor(float factor, gcoGameActor* actor)
{
    setLookAtSpeedFactor(factor);
    if (m_movementController)
        m_movementController->setLookAtActor(actor);
}

pgmEquipmentWeapon* pgmGAcCharacter::getMainHandWeapon() const
{
    return m_equipment ? m_equipment->getWeapon(pgmGCoEquipment::kSlotMainHand) : nullptr;
}

pgmEquipmentWeapon* pgmGAcCharacter::getOffHandWeapon() const
{
    return m_equipment ? m_equipment->getWeapon(pgmGCoEquipment::kSlotOffHand) : nullptr;
}

void pgmGAcCharacter::selectPreviousEquipmentSet()
{
    if (pgmGCoPlayerEquipment* sets = pgmGCoPlayerEquipment::castFrom(m_equipment))
        sets->cycleSet(-1);
}

void pgmGAcCharacter::selectNextEquipmentSet()
{
    if (pgmGCoPlayerEquipment* sets = pgmGCoPlayerEquipment::castFrom(m_equipment))
        sets->cycleSet(+1);
}

void pgmGAcCharacter::forceLookAt()
{
    if (!m_graphicController || !m_body)
        return;
    pgmBodyUpdateContext context;
    getForwardAxis(context.reference);
    context.reference = context.reference.normalized();
    context.look = getLookDirection();
    context.graphic = m_graphicController;
    context.timeScale = 0.0f;
    m_body->update(context);
}

void pgmGAcCharacter::rewardExperienceOnDeath()
{
    pgmGAcSpawnCharacter* spawn = getSpawnCharacter();
    if (!spawn || spawn->getRewardExperienceState() != pgmGAcSpawnCharacter::NOT_GIVEN)
        return;
    const float reward = spawn->getRewardExperience();
    if (reward > 0.0f)
        if (pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(getWorld()))
            for (uint32_t i = 0; i < gameState->getPlayerCharacterCount(); ++i)
                if (pgmGAcCharacter* member = gameState->getPlayerCharacter(i))
                    if (pgmCharacterState* state = member->getCharacterState())
                        state->setIntermediateExperience(state->getIntermediateExperience() + reward);
    spawn->setRewardExperienceState(pgmGAcSpawnCharacter::GIVEN_AS_INTERMEDIATE);
}

// --- targets

int32_t pgmGAcCharacter::slotOf(int32_t kind) { return kind >= 1 && kind <= 9 ? kSlotOfKind[kind] : -1; }

gcoGameActor* pgmGAcCharacter::getTargetByType(int32_t kind) const
{
    auto first = [this](int32_t a, int32_t b, int32_t c) -> gcoGameActor*
    {
        for (int32_t k : {a, b, c})
            if (gcoGameActor* target = m_targets[kSlotOfKind[k]])
                return target;
        return nullptr;
    };
    switch (kind)
    {
    case pgmTargetKind_CURRENT_SKILL:
        return first(pgmTargetKind_CURRENT_SKILL, pgmTargetKind_LAST_ORDERED, pgmTargetKind_GUI_SELECTION);
    case pgmTargetKind_GUI_SELECTION:
        return first(pgmTargetKind_GUI_SELECTION, pgmTargetKind_LAST_ORDERED, pgmTargetKind_CURRENT_SKILL);
    case pgmTargetKind_LAST_ORDERED:
        return first(pgmTargetKind_LAST_ORDERED, pgmTargetKind_CURRENT_SKILL, pgmTargetKind_GUI_SELECTION);
    default:
        return slotOf(kind) >= 0 ? m_targets[slotOf(kind)] : nullptr;
    }
}

void pgmGAcCharacter::setTargetByType(int32_t kind, gcoGameActor* actor)
{
    const int32_t slot = slotOf(kind);
    if (slot < 0)
        return;
    setObservedTarget(slot, actor);
    if (kind == pgmTargetKind_LOCKED_TARGET)
        playUiSound(actor ? kTargetSelectSound : kTargetDeselectSound);
}

void pgmGAcCharacter::setTargetFromObject(int32_t kind, Zendel::zdiEngineObject* object)
{
    setTargetByType(kind, object ? gcoInstanceAs<gcoGameActor>(object->getGameObject()) : nullptr);
}

namespace
{
// Set for good once a character could not observe an actor it holds as a
// target (the host refused the observer's node): from then on the death walk
// asks every character of the world instead of the dying one's observers.
bool s_unobservedTarget = false;

constexpr int32_t kDeathDroppedKinds[] = {pgmTargetKind_CURRENT_SKILL, pgmTargetKind_GUI_SELECTION,
                                          pgmTargetKind_LAST_ORDERED};

// Whether the world's walk of characters yields the character (checked in
// debug builds only).
[[maybe_unused]] bool walkYields(Zendel::zdiWorld* world, const pgmGAcCharacter* character)
{
    for (gcoGameActorClassIterator it(world, &pgmGAcCharacter::s_classDefinition); it.get(); it.next())
        if (it.get() == character)
            return true;
    return false;
}
} // namespace

void pgmGAcCharacter::setObservedTarget(int32_t slot, gcoGameActor* actor)
{
    gcoGameActor* previous = m_targets[slot];
    m_targets[slot] = actor;
    // An actor held in another slot stays observed.
    if (previous && previous != actor && std::count(m_targets, m_targets + kTargetSlotCount, previous) == 0)
        previous->removeObserver(this);
    if (actor && !actor->hasObserver(this) && !actor->addObserver(this))
        s_unobservedTarget = true;
}

void pgmGAcCharacter::dropFromOthersTargets()
{
    const auto drop = [this](pgmGAcCharacter& other)
    {
        for (int32_t kind : kDeathDroppedKinds)
            if (other.getTargetByType(kind) == this)
                other.setTargetByType(kind, nullptr);
    };
    Zendel::zdiWorld* world = getWorld();
    if (s_unobservedTarget)
    {
        for (gcoGameActorClassIterator it(world, &s_classDefinition); it.get(); it.next())
            if (pgmGAcCharacter* other = fromActor(it.get()))
                drop(*other);
        return;
    }
    // A character holding this one in a slot observes it, so only the
    // observers that are characters the world's walk yields (linked in this
    // world's instance lists) need asking, not the whole crowd. Each one's
    // clearing reads and changes only its own slots (and takes it off this
    // one's observers), so visiting them in the observers' order rather
    // than the walk's changes nothing.
    for (auto* node = world ? m_observers.getHead() : nullptr; node;)
    {
        // The clearing moves the observer's node to the spares: the next one
        // is read first (only that observer's own node leaves).
        auto* following = node->getNext();
        gcoGameActorObserver* observer = node->getValue();
        pgmGAcCharacter* other = observer ? dynamic_cast<pgmGAcCharacter*>(observer) : nullptr;
        if (other && other->isInstanceLinked() && other->getWorld() == world)
        {
            ZD_ASSERT(walkYields(world, other));
            drop(*other);
        }
        node = following;
    }
#if defined(ZD_ASSERTIONS) && ZD_ASSERTIONS
    // Nobody the full walk would have asked still resolves to this one.
    for (gcoGameActorClassIterator it(world, &s_classDefinition); it.get(); it.next())
        if (const pgmGAcCharacter* other = fromActor(it.get()))
            for (int32_t kind : kDeathDroppedKinds)
                ZD_ASSERT(other->getTargetByType(kind) != this);
#endif
}

// --- target selection

void pgmGAcCharacter::selectGuiTarget(int32_t direction)
{
    gcoGameActor* target = m_targets[kSlotOfKind[pgmTargetKind_GUI_SELECTION]];
    if (!pgmSelectNextTarget(this, direction, target, m_cyclingState, m_continueCycling))
        return;
    setTargetByType(pgmTargetKind_GUI_SELECTION, target);
    playUiSound(kTargetSelectSound);
    m_continueCycling = true;
}

void pgmGAcCharacter::refreshLockedTarget()
{
    gcoGameActor* locked = getTargetByType(pgmTargetKind_LOCKED_TARGET);
    if (!locked)
        return;
    if (pgmIsValidEnemyTarget(this, locked) && pgmGetCharacterEdgeDistance(this, locked) <= kLockKeepDistance)
        return;
    // setTargetByType announces the new lock, or its loss.
    setTargetByType(pgmTargetKind_LOCKED_TARGET,
                    pgmFindTargetInDirection(this, yawTo(*this, *locked), kLockSearchAngle, kLockSearchDistance, true,
                                             pgmTargetSearchMode_ENEMIES));
}

void pgmGAcCharacter::cycleLockedTarget(int32_t direction)
{
    gcoGameActor* automatic = getTargetByType(pgmTargetKind_AUTO_TARGET);
    if (direction == 0 && automatic)
    {
        setTargetByType(pgmTargetKind_LOCKED_TARGET, automatic);
        return;
    }
    gcoGameActor* locked = getTargetByType(pgmTargetKind_LOCKED_TARGET);
    if (!locked)
        return;
    const float reference = yawTo(*this, *locked);
    float best = 6.2831855f;
    pgmGAcCharacter* choice = nullptr;
    for (gcoGameActorClassIterator it(getWorld(), &s_classDefinition); it.get(); it.next())
    {
        pgmGAcCharacter* other = fromActor(it.get());
        if (!other || other == this || other == locked || pgmIsBurrowed(other) ||
            !pgmFightManager::isActorAlive(other) || !pgmGetFightingCharacter(other) ||
            pgmFightManager::isSameFaction(this, other))
            continue;
        const float delta = pgmAngleDifference(reference, yawTo(*this, *other));
        if ((direction == 1 && delta > 0.0f) || (direction == 2 && delta < 0.0f))
            continue;
        if (std::fabs(delta) < best)
        {
            best = std::fabs(delta);
            choice = other;
        }
    }
    if (choice)
        setTargetByType(pgmTargetKind_LOCKED_TARGET, choice);
}

void pgmGAcCharacter::autoTarget(const pliSkill* skill, int32_t kind, int32_t mode)
{
    float yaw = getRotation().z;
    // During the tactical pause the player aims with the camera.
    const pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(getWorld());
    CommonCore::zdVec3 cameraAngles;
    if (gameState && gameState->isActivePause() &&
        gcoCameraHelpers::getCamOrientation(gcoCameraHelpers::getActiveCamera(), cameraAngles))
        yaw = cameraAngles.z + 1.5707964f;
    // The direction the player pushes the character wins.
    if (m_actionController && !(m_actionController->inputVelocityRaw == CommonCore::zdVec3()))
        pgmComputeYaw(yaw, CommonCore::zdVec3(), m_actionController->inputVelocityRaw);
    const float range = skill ? pliSkill::getMaxRange(skill) : kAutoTargetRange;
    setTargetByType(kind, pgmFindTargetInDirection(this, yaw, kAutoTargetAngle, range, true, mode));
}

// --- player control

void pgmGAcCharacter::updateByControl(float dt)
{
    if (m_controlSuspension == 1)
        return;
    if (m_controlKind == kDirectControl)
        updateDirectControls(dt);
    else
        updateSkillControls();
}

void pgmGAcCharacter::launchShortcut(int32_t slot)
{
    if (m_skillController)
        m_skillController->launchSkillAtBestTarget(m_skillController->resolveShortcutSkill(slot),
                                                   pgmGCoSkillController::kPlayerLaunchFlags);
}

void pgmGAcCharacter::updateSkillControls()
{
    using Input = pgmPlayerControlInput;
    bool moved = m_actionController && m_actionController->readMovementInput();
    pgmGCoSkillController* skills = m_skillController;
    if (!skills)
        return;
    m_continueCycling = Input::getValue(pgmControlCommand_RESET_TARGET) == 0.0f;
    const int32_t scroll = Input::getScrollDirection();
    if (Input::isHeld(pgmControlCommand_SWITCH_TARGET1) || scroll > 0)
        selectGuiTarget(2);
    if (Input::isHeld(pgmControlCommand_SWITCH_TARGET2) || scroll < 0)
        selectGuiTarget(1);

    if (!skills->getBlockMainActions() && !skills->isInteractionPromptShown())
    {
        int32_t slot = -1;
        if (Input::isHeld(pgmControlCommand_ACTION1))
        {
            // The attack goes to the target chosen; without one it chooses first.
            if (!m_targets[kSlotOfKind[pgmTargetKind_GUI_SELECTION]] &&
                !m_targets[kSlotOfKind[pgmTargetKind_LAST_ORDERED]] &&
                !m_targets[kSlotOfKind[pgmTargetKind_CURRENT_SKILL]])
                selectGuiTarget(0);
            slot = pgmShortcutSlot_ATTDAMAGE;
        }
        else
            slot = Input::findHeldSkillShortcut();
        if (slot >= 0)
        {
            launchShortcut(slot);
            onAutoAttackEvent(pgmAutoAttackEvent_INPUT_STACK);
        }
    }
    if (Input::isHeld(pgmControlCommand_CANCEL))
    {
        skills->cancelLastSkill(true);
        skills->setAutoAttack(pgmGCoSkillController::kAutoAttackOff);
        moved = true;
    }
    // A skill the artificial intelligence chose holds the character until
    // the player moves it.
    const pgmSkill* current = skills->getCurrentSkill();
    if (current && current->hasLaunchFlags(pgmSkillLaunchFlag_FROM_AI))
    {
        if (!moved)
            return;
        skills->interruptCurrentSkill();
    }
    if (moved)
        onAutoAttackEvent(pgmAutoAttackEvent_INPUT_DESTACK);
}

void pgmGAcCharacter::updateDirectControls(float)
{
    using Input = pgmPlayerControlInput;
    constexpr int32_t kAllow = 0;
    constexpr int32_t kForbid = 1;
    constexpr int32_t NORMAL = pliLibEActionStance_NORMAL;
    constexpr int32_t STEALTH = pliLibEActionStance_STEALTH;
    constexpr int32_t CHARGE = pliLibEActionStance_CHARGE;
    constexpr int32_t BLOCKING = pliLibEActionStance_BLOCKING;
    constexpr int32_t LAST_DESIRED = pliLibEActionStance_LAST_DESIRED;
    // Actions stopped for a roll or a block: every slot up to HIGH, half a second.
    constexpr int32_t kStopPriority = 3;
    constexpr float kStopBlend = 0.5f;

    pgmGCoCharacterActionController* actions = m_actionController;
    if (actions)
        actions->readMovementInput();
    pgmCharacterState* state = m_characterState;
    if (!state)
        return;
    const int32_t stance = actions ? actions->getStance() : int32_t(NORMAL);
    // While something plays, the typed states say whether a skill may queue
    // behind it and whether a reaction may cut it.
    bool allowQueue = true;
    bool allowReaction = true;
    if (actions && (actions->getCurrentAction() || actions->getSecondaryAction()))
    {
        allowQueue = state->getStateValue(pliECharacterStateType_ALLOW_QUEUESKILL) == kAllow;
        allowReaction = state->getStateValue(pliECharacterStateType_ALLOW_REACTION) == kAllow;
    }
    // The fight commands: one shortcut slot a frame. An order still queued
    // from the tactical pause is not overridden. None is read while the
    // interaction prompts are shown (their buttons run the interactions).
    pgmGCoSkillController* skills = m_skillController;
    const bool noFight = state->getStateValue(pliECharacterStateType_ALLOW_FIGHTINPUTS) == kForbid ||
                         (skills && skills->isInteractionPromptShown());
    const bool mainActions = !(skills && skills->getBlockMainActions());
    const int32_t slot = noFight ? int32_t(pgmShortcutSlot_NONE) : Input::findDirectShortcut(stance, mainActions);
    const bool refused = slot == pgmShortcutSlot_NONE ||
                         (stance == STEALTH && (slot == pgmShortcutSlot_ATTPUSH || slot == pgmShortcutSlot_ROLL)) ||
                         (skills && skills->hasQueuedSkillWithFlags(pgmSkillLaunchFlag_FROM_PAUSE));
    if (!refused && actions)
    {
        bool launch = allowQueue;
        if (allowReaction && slot == pgmShortcutSlot_ROLL &&
            state->getAttribute(pliLibECharacterAttribute_EVADE) == 0.0f)
        {
            actions->stopActionsByMask(pgmGCoActionController::kAllSlots, kStopPriority, kStopBlend);
            launch = true;
        }
        const int32_t now = actions->getStance();
        if (launch && (slot == pgmShortcutSlot_ATTDAMAGE || slot == pgmShortcutSlot_ATTPUSH) &&
            (now == NORMAL || now == CHARGE))
        {
            // The first attack out of the walking stances only draws the weapon.
            if (const pliActionInfo* draw =
                    actions->getActionSet().findAction(now, pliLibEActionType_TO_OFFENSIVE, this))
                actions->playSecondaryActionByName(draw->getId(), pgmActionPriority_LOW, 0.0f, true,
                                                   pgmActionBlendMode_FROM_INFO);
            if (skills)
                skills->stopAllSkills(pgmSkillEndReason_SKILL_CANCEL);
        }
        else if (launch && skills)
        {
            // The new order replaces whatever was queued before it.
            skills->stopAllSkills(pgmSkillEndReason_SKILL_CANCEL);
            launchShortcut(slot);
        }
    }

    if (state->isDead() || (actions && !actions->canInterrupt(pgmActionPriority_HIGH)))
        return;

    // Sprint.
    if (actions)
    {
        pgmFightManager* fights = pgmFightManager::getInstance();
        const bool sprint = allowReaction && Input::isHeld(pgmControlCommand_TQX_SPRINT) &&
                            !(fights && fights->isActorInFight(this)) && (stance == NORMAL || stance == CHARGE);
        if (sprint && stance != CHARGE)
            actions->setStance(CHARGE);
        else if (!sprint && stance == CHARGE)
            actions->setStance(NORMAL);
    }
    if (noFight)
        return;

    // Block.
    if (actions)
    {
        bool block = Input::isHeld(pgmControlCommand_TQX_BLOCK);
        const bool busy = actions->getCurrentAction() != nullptr;
        if (m_blockLatch && (!block || !busy))
            m_blockLatch = false;
        if (m_blockLatch)
            block = false;
        const bool wantBlock = allowReaction && block && stance != NORMAL && stance != STEALTH && stance != CHARGE;
        if (stance == BLOCKING && busy)
        {
            m_blockLatch = true;
            actions->setStance(LAST_DESIRED);
        }
        else if (wantBlock && stance != BLOCKING)
        {
            if (busy)
                actions->stopActionsByMask(pgmGCoActionController::kAllSlots, kStopPriority, kStopBlend);
            actions->setStance(BLOCKING);
        }
        else if (!wantBlock && stance == BLOCKING)
            actions->setStance(LAST_DESIRED);
    }

    // Stealth.
    if (state->getStateValue(pliECharacterStateType_ALLOW_DISPLACEMENT) == kAllow &&
        Input::isPressed(pgmControlCommand_TOGGLE_STEALTH))
        pgmRequestStanceChange(this, stance == STEALTH ? NORMAL : STEALTH);

    // The lock input; the switches act only on a lock held before it.
    const int32_t scroll = Input::getScrollDirection();
    const bool hadLock = getTargetByType(pgmTargetKind_LOCKED_TARGET) != nullptr;
    if (Input::isPressed(pgmControlCommand_TQX_LOCK_TARGET))
    {
        if (hadLock)
            setTargetByType(pgmTargetKind_LOCKED_TARGET, nullptr);
        else
            cycleLockedTarget(0);
    }
    if (hadLock && (Input::getValue(pgmControlCommand_SWITCH_TARGET2) < -Input::kHeldThreshold ||
                    Input::isPressed(pgmControlCommand_SWITCH_TARGET2) || scroll > 0))
        cycleLockedTarget(2);
    if (hadLock && (Input::isHeld(pgmControlCommand_SWITCH_TARGET1) ||
                    Input::isPressed(pgmControlCommand_SWITCH_TARGET1) || scroll < 0))
        cycleLockedTarget(1);
}

void pgmGAcCharacter::setPushable(bool on)
{
    if (m_movementController)
        m_movementController->setPushable(on);
}

// --- camera

bool pgmGAcCharacter::isCameraTarget() const
{
    const pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(getWorld());
    return gameState && gameState->getCameraTarget() == this;
}

void pgmGAcCharacter::makeCameraTarget()
{
    if (pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(getWorld()))
        gameState->setCameraTarget(this);
}

// --- spawn

bool pgmGAcCharacter::setSpawnName(const char* name)
{
    CommonCore::zdString copy(name);
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(name)))
        return false;
    m_spawnName = std::move(copy);
    return true;
}

pgmGAcSpawnCharacter* pgmGAcCharacter::getSpawnCharacter() const
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiWorld* world = getWorld();
    if (!scene || !world || m_spawnName.isEmpty())
        return nullptr;
    gcoGameObject* found = scene->getGameObject(world->getHandle(), m_spawnName.c_str());
    return found && found->isKindOf(&pgmGAcSpawnCharacter::s_classDefinition)
               ? static_cast<pgmGAcSpawnCharacter*>(found)
               : nullptr;
}

pgmGAcSpawnCompanion* pgmGAcCharacter::getSpawnCompanion() const
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiWorld* world = getWorld();
    if (!scene || !world || m_spawnName.isEmpty())
        return nullptr;
    return gcoInstanceAs<pgmGAcSpawnCompanion>(scene->getGameObject(world->getHandle(), m_spawnName.c_str()));
}

pgmGAcSpawn* pgmGAcCharacter::getSpawn() const
{
    if (pgmGAcSpawn* spawn = getSpawnCharacter())
        return spawn;
    return getSpawnCompanion();
}

bool pgmGAcCharacter::isInSquad(gcoGameObject* actor, const pgmGAcSquad* squad)
{
    pgmGAcCharacter* character = fromActor(actor);
    pgmGAcSpawnCharacter* spawn = character ? character->getSpawnCharacter() : nullptr;
    return spawn && squad && spawn->findSquad() == squad;
}

// --- life and death

bool pgmGAcCharacter::isDead() const
{
    if (m_stateAnswers & kAskState)
        return m_characterState->isDead();
    const bool dead = (m_stateAnswers & kKeptDead) != 0;
    ZD_ASSERT(dead == (m_characterState && m_characterState->isDead()));
    return dead;
}

bool pgmGAcCharacter::canStateBeControlled() const
{
    if (m_stateAnswers & kAskState)
        return m_characterState->canBeControlled();
    const bool controllable = (m_stateAnswers & kKeptControllable) != 0;
    ZD_ASSERT(controllable == (!m_characterState || m_characterState->canBeControlled()));
    return controllable;
}

void pgmGAcCharacter::setDead(bool dead)
{
    for (int32_t kind : {pgmTargetKind_CURRENT_SKILL, pgmTargetKind_GUI_SELECTION, pgmTargetKind_MOUSE_OVER,
                         pgmTargetKind_LAST_ORDERED})
        setTargetByType(kind, nullptr);
    if (m_characterState)
        m_characterState->setDead(dead);
    stopSkillForLifeChange();
    // Whatever the character was walking to is forgotten; the dead lie
    // still, unless they have a dying stance to play out.
    if (m_actionController)
    {
        m_actionController->setLookAtTarget(nullptr);
        m_actionController->cancelDisplacement(nullptr);
        m_actionController->setMoving(!dead || m_actionController->hasStance(pliLibEActionStance_DYING, true));
    }
    if (m_movementController)
        m_movementController->setCollisionFlag(pgmCollisionFlag_WITH_CHARACTERS | pgmCollisionFlag_FROM_ALL, !dead);
    if (m_behaviourController)
        m_behaviourController->setOwnerDead(dead);

    if (!dead)
    {
        if (m_ragdollEnabled)
            setRagdollEnabled(false);
        // The spawn point's squad (or the spawn point) learns of the revival.
        if (pgmGAcSpawnCharacter* spawn = getSpawnCharacter())
        {
            gcoGameEvent event;
            event.kind = gcoGameEventKind::GAMEPLAY;
            event.code = gcoGameplayEventCode::CHARACTER_REVIVED;
            pgmGAcSquad* squad = spawn->findSquad();
            if (squad)
                squad->onGameEvent(&event);
            else
                spawn->onGameEvent(&event);
        }
        if (m_characterState)
        {
            m_characterState->setStateValue(pliECharacterStateType_IS_DEATH_BEHIND, 2);
            m_characterState->setStateValue(pliECharacterStateType_IS_DEATH_VIOLENT, 2);
        }
        return;
    }

    dropFromOthersTargets();
    requestControlSwitch();
    // The character's passive, stance and death event effects.
    if (pgmGCoEffectController* effects = pgmGetEffectController(this))
    {
        constexpr int32_t kDeathEventKinds[] = {0, 1, 7};
        const pgmEffectSource none;
        for (int32_t kind : kDeathEventKinds)
            effects->launchEffectFrom(kind, none, -1);
    }
    if (!isKindOf(&pgmGAcPlayer::s_classDefinition))
        rewardExperienceOnDeath();
}

void pgmGAcCharacter::stopSkillForLifeChange()
{
    // A skill ends with a death or a revival unless its step is above VERY_HIGH.
    if (m_skillController)
        m_skillController->stopCurrentSkill(pgmSkillEndReason_REVIVE_OR_DEAD, false, pgmActionPriority_VERY_HIGH);
}

void pgmGAcCharacter::revive(float lifeFraction)
{
    stopSkillForLifeChange();
    if (m_skillController)
        m_skillController->setLastClearReasonTime(0.0f);
    if (m_actionController)
    {
        m_actionController->setMoving(true);
        if (m_actionController->getStance() != pliLibEActionStance_NORMAL)
            m_actionController->requestStance(pliLibEActionStance_NORMAL, pgmActionPriority_NORMAL,
                                              pgmActionBlendMode_FROM_INFO, false);
    }
    if (m_characterState)
    {
        m_characterState->setLife(m_characterState->getLifeMax() * lifeFraction);
        m_characterState->setConcentration(m_characterState->getConcentrationMax());
        m_characterState->setRage(0.0f);
    }
    setDead(false);
}

void pgmGAcCharacter::resetForRespawn()
{
    stopSkillForLifeChange();
    if (m_skillController)
        m_skillController->setLastClearReasonTime(0.0f);
    if (m_actionController)
        m_actionController->setMoving(true);
    if (m_characterState)
        m_characterState->initialise(true);
    setDead(false);
    // A new life starts with behaviours built afresh.
    if (m_behaviourController)
        m_behaviourController->rebuild();
}

void pgmGAcCharacter::postFightEvents() const
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host || !m_characterElement)
        return;
    for (const pliOnFightEvent& entry : m_characterElement->onFightEvents)
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::GAMEPLAY;
        event.code = gcoGameplayEventCode::NONE;
        const char* name = entry.event.get();
        bool found = false;
        const int32_t* code =
            name && *name ? CommonCore::findEnumValueByName(gcoGameplayEventCodeDict, name, &found) : nullptr;
        if (found)
            event.code = *code;
        event.param0 = reinterpret_cast<intptr_t>(entry.event_param.get());
        host->postEvent(&event);
    }
}

CommonCore::zdVec3 pgmGAcCharacter::getCapsuleTop() const
{
    const pliCollision* collision = m_characterElement ? m_characterElement->collision.get() : nullptr;
    CommonCore::zdVec3 top = getPosition();
    if (collision)
        top.z +=
            float(collision->capsuleHeight) + float(collision->capsuleZOffset) + 2.0f * float(collision->capsuleRadius);
    return top;
}

CommonCore::zdVec3 pgmGAcCharacter::getPromptAnchor() const
{
    constexpr float kAboveHead = 30.0f;
    CommonCore::zdVec3 head;
    if (!m_graphicController || !pgmGetHeadPosition(this, head))
        return getCapsuleTop();
    const CommonCore::zdVec3 position = getPosition();
    return {position.x, position.y, head.z + kAboveHead};
}

void pgmGAcCharacter::playDeathIfDead()
{
    if (isDead() && m_actionController)
        m_actionController->playActionById(pliLibEActionType_REVIVE_SOLO, true, 0.0f, pgmActionPriority_UNBREAKABLE,
                                           pgmActionBlendMode_FROM_INFO);
}

void pgmGAcCharacter::endMeleeOverspeedEffect()
{
    pgmGCoEffectController* effects = pgmGetEffectController(this);
    if (!effects)
        return;
    if (const pliEffectLibraryEntry* entry = pliEffectLibrary::findEntry("effect_skill_melee_overspeed"))
        effects->stopEffectsOfDefinition(entry, 1);
}

void pgmGAcCharacter::playMeleeOverspeedEffect()
{
    if (pgmGCoEffectController* effects = pgmGetEffectController(this))
        effects->launchNamedEffect("effect_skill_melee_overspeed");
}

void pgmGAcCharacter::onAutoAttackEvent(int32_t event)
{
    if (!m_skillController)
        return;
    constexpr int32_t kAssist = pgmGCoSkillController::kAutoAttackAssist;
    constexpr int32_t kOn = pgmGCoSkillController::kAutoAttackOn;
    constexpr int32_t kOff = pgmGCoSkillController::kAutoAttackOff;
    const int32_t mode = m_skillController->getAutoAttack();
    auto forgetAggressors = [this]
    {
        setTargetByType(pgmTargetKind_LAST_AGGRESSOR, nullptr);
        setTargetByType(pgmTargetKind_LAST_AGGRESSOR_OFF, nullptr);
    };
    switch (event)
    {
    case pgmAutoAttackEvent_FIGHT_ENGAGED:
        if (pgmGetControlledCharacter(getWorld()) != this)
            m_skillController->setAutoAttack(kAssist);
        forgetAggressors();
        break;
    case pgmAutoAttackEvent_INPUT_STACK:
        if (mode == kAssist || mode == kOff)
            m_skillController->setAutoAttack(kOn);
        forgetAggressors();
        break;
    case pgmAutoAttackEvent_INPUT_DESTACK:
        if (mode == kAssist || mode == kOn)
            m_skillController->setAutoAttack(kOff);
        break;
    case pgmAutoAttackEvent_RECEIVE_DAMAGE:
        if (mode == kAssist || mode == kOff)
            m_skillController->setAutoAttack(kOn);
        break;
    case pgmAutoAttackEvent_TARGET_DEAD:
        if (mode == kOn)
            m_skillController->setAutoAttack(kOff);
        break;
    case pgmAutoAttackEvent_ASSIST_DEFENSIVE_ATTACK:
        if (mode == kAssist)
            m_skillController->setAutoAttack(kOff);
        break;
    default:
        break;
    }
}

void pgmGAcCharacter::requestControlSwitch()
{
    Zendel::zdiWorld* world = getWorld();
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(world);
    pmaGameStateManager* manager = pmaGameStateManager::getInstance();
    if (gameState && manager)
        manager->requestSwitchCharacter(world, int32_t(gameState->chooseControllableIndex()));
}

// --- frame

void pgmGAcCharacter::update(float dt)
{
    if (m_actionController)
        m_actionController->getBlender().animationRequestCount = 0;
    // A GUI target that is no longer worth aiming at is dropped.
    if (m_skillController && !m_skillController->getBlockMainActions())
        m_skillController->dropInvalidTargets();
    if (m_controlKind == kDirectControl)
    {
        refreshLockedTarget();
        autoTarget(nullptr, pgmTargetKind_AUTO_TARGET, pgmTargetSearchMode_ENEMIES);
        autoTarget(nullptr, pgmTargetKind_AUTO_TARGET_COMPANION, pgmTargetSearchMode_COMPANIONS);
        if (m_movementController)
            m_movementController->setLookAtTarget(getTargetByType(pgmTargetKind_AUTO_TARGET),
                                                  pgmTargetKind_AUTO_TARGET);
    }
    if (m_inputTarget)
        updateByControl(dt);
    if (m_interactionController && m_interactionController->getFightOfferFlag())
        regenerate(dt);
    if (m_graphicController)
        m_graphicController->updateLookAt();
    m_debugVoice.update(this);
}

void pgmGAcCharacter::debugPlayVoice(const char* text)
{
    m_debugVoiceText = text ? text : "";
    m_debugVoice.stop(this);
    if (m_debugVoiceText.isEmpty())
        return;
    CommonCore::zdString dialogId;
    CommonCore::zdString lineId;
    CommonCore::zdString event;
    const char* whole = m_debugVoiceText.c_str();
    if (const char* first = std::strchr(whole, '#'))
    {
        // dialog#line#event
        const char* second = std::strchr(first + 1, '#');
        if (!second)
            return;
        dialogId = CommonCore::zdString(whole, static_cast<uint32_t>(first - whole));
        lineId = CommonCore::zdString(first + 1, static_cast<uint32_t>(second - first - 1));
        event = second + 1;
    }
    else
    {
        // DLG_<dialog>_<line>: the text itself is the event.
        const char* rest = std::strncmp(whole, "DLG_", 4) == 0 ? whole + 4 : whole;
        const char* split = std::strchr(rest, '_');
        if (!split)
            return;
        dialogId = CommonCore::zdString(rest, static_cast<uint32_t>(split - rest));
        lineId = split + 1;
        event = whole;
    }
    // The bank is loaded at once: the editor hears the line right away.
    CommonCore::zdFileName bank;
    pliDialogLibrary::getVoiceBankFileName(dialogId.c_str(), lineId.c_str(), bank);
    gcoSynchronousLoadingProxy loader;
    loader.addResource(bank);
    if (m_debugVoice.playLine(this, getHandle(), dialogId.c_str(), lineId.c_str(), event.c_str()))
        m_debugVoice.startLipSync(this);
}

void pgmGAcCharacter::regenerate(float dt)
{
    pgmCharacterState* state = m_characterState;
    if (!state)
        return;
    if (!isDead())
    {
        m_regenerationTimer -= dt;
        if (m_regenerationTimer < 0.0f)
        {
            const float elapsed = kRegenerationPeriod - m_regenerationTimer;
            m_regenerationTimer = kRegenerationPeriod;

            // The rest regeneration holds only out of a fight and in the
            // NORMAL stance: a character on guard regenerates as in a fight.
            pgmFightManager* fights = pgmFightManager::getInstance();
            const bool resting =
                !(fights && fights->isActorInFight(this)) && pgmGetActorStance(this) == pliLibEActionStance_NORMAL;
            using A = pliLibECharacterAttribute;
            const float lifeRegen = state->getAttribute(resting ? A::pliLibECharacterAttribute_LIFE_REGEN_NOFIGHT
                                                                : A::pliLibECharacterAttribute_LIFE_REGEN);
            const float concentrationRegen =
                state->getAttribute(resting ? A::pliLibECharacterAttribute_CONCENTRATION_REGEN_NOFIGHT
                                            : A::pliLibECharacterAttribute_CONCENTRATION_REGEN);
            const float rageRegen = state->getAttribute(resting ? A::pliLibECharacterAttribute_RAGE_REGEN_NOFIGHT
                                                                : A::pliLibECharacterAttribute_RAGE_REGEN);
            const float lifeDelta =
                (lifeRegen - state->getAttribute(A::pliLibECharacterAttribute_LIFE_CONSUMPTION)) * elapsed;
            const float concentrationDelta =
                (concentrationRegen - state->getAttribute(A::pliLibECharacterAttribute_CONCENTRATION_CONSUMPTION)) *
                elapsed;
            const float rageDelta =
                (rageRegen - state->getAttribute(A::pliLibECharacterAttribute_RAGE_CONSUMPTION)) * elapsed;

            pgmFightManager::addLife(this, lifeDelta);
            pgmFightManager::addConcentration(this, concentrationDelta);
            // A player keeps its rage only while its concentration is full.
            if (pgmIsPlayerTypeCharacter(this) && state->getConcentrationRatio() != 1.0f)
                state->setRage(0.0f);
            else
                pgmFightManager::addRage(this, rageDelta);
        }
        state->updateStun(dt);
    }

    if (pgmCharacterHitDisplay* hit = state->getHitDisplay())
    {
        if (hit->remaining > 0.0f)
        {
            hit->active = true;
            hit->remaining -= dt;
            hit->fade = std::min(hit->remaining, 1.0f);
        }
        else
            hit->active = false;
    }
}

// --- the property table "PlayCharacter": input, spawn, revival, the debug
// dummy, the engine transform and the named targets.
namespace
{
using Character = pgmGAcCharacter;
using CommonCore::zdVec3;

template <typename Value> using Getter = bool (*)(Value*, gcoGameObject**, int32_t);
template <typename Value> using Setter = bool (*)(gcoGameObject**, const Value*, int32_t);

template <typename Get, typename Set>
gcoPropertyDescriptor gAcCharacterDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}

Character* characterOf(gcoGameObject** object) { return gcoInstanceAs<Character>(object); }

// A field of the debug dummy, read and written as it is.
template <typename Value, Value Character::DebugDummy::*Field> struct DummyField
{
    static bool get(Value* out, gcoGameObject** object, int32_t)
    {
        Character* character = characterOf(object);
        if (!character || !out)
            return false;
        *out = character->getDebugDummy().*Field;
        return true;
    }
    static bool set(gcoGameObject** object, const Value* value, int32_t)
    {
        Character* character = characterOf(object);
        if (!character || !value)
            return false;
        character->getDebugDummy().*Field = *value;
        return true;
    }
};

// The engine transform part: position, rotation in degrees, scale.
template <zdVec3 (gcoGameActor::*Get)() const, void (gcoGameActor::*Set)(const zdVec3&)> struct TransformPart
{
    static bool get(zdVec3* out, gcoGameObject** object, int32_t)
    {
        Character* character = characterOf(object);
        if (!character || !out)
            return false;
        *out = (character->*Get)();
        return true;
    }
    static bool set(gcoGameObject** object, const zdVec3* value, int32_t)
    {
        Character* character = characterOf(object);
        if (!character || !value)
            return false;
        (character->*Set)(*value);
        return true;
    }
};

// A target by the name of its engine object ("---" when none).
template <int32_t Kind> struct NamedTarget
{
    static bool get(const char** out, gcoGameObject** object, int32_t)
    {
        Character* character = characterOf(object);
        if (!character || !out)
            return false;
        gcoGameActor* target = character->getTargetByType(Kind);
        const char* name = target ? target->getName() : nullptr;
        *out = name ? name : "---";
        return true;
    }
    static bool set(gcoGameObject** object, const char* value, int32_t)
    {
        Character* character = characterOf(object);
        Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
        if (!character || !value)
            return false;
        Zendel::zdiWorld* world = character->getWorld();
        character->setTargetFromObject(Kind, scene && world ? scene->findObjectByName(world, value) : nullptr);
        return true;
    }
};

bool getInputTarget(bool* out, gcoGameObject** object, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !out)
        return false;
    *out = character->isInputTarget();
    return true;
}
bool setInputTarget(gcoGameObject** object, const bool* value, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !value)
        return false;
    character->setInputTarget(*value);
    return true;
}
bool getCameraTarget(bool* out, gcoGameObject** object, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !out)
        return false;
    *out = character->isCameraTarget();
    return true;
}
// Any value written makes the character the camera's target.
bool setCameraTarget(gcoGameObject** object, const bool*, int32_t)
{
    Character* character = characterOf(object);
    if (!character)
        return false;
    character->makeCameraTarget();
    return true;
}
// The movement controller's orientation, in degrees (zeros without one).
bool gAcCharacterGetAngleOrientation(zdVec3* out, gcoGameObject** object, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !out)
        return false;
    pgmGCoMovementController* movement = character->getMovementController();
    *out = movement ? movement->getRotationDegrees() : zdVec3();
    return true;
}
bool gAcCharacterSetAngleOrientation(gcoGameObject** object, const zdVec3* value, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !value)
        return false;
    if (pgmGCoMovementController* movement = character->getMovementController())
        movement->setRotationDegrees(*value);
    return true;
}
bool getSpawn(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !out)
        return false;
    *out = character->getSpawnCharacter();
    return true;
}
// Debug damage: the character hurts itself by the amount (a negative one
// heals) through the fight manager, as a blow would.
bool getApplyDamage(float* out, gcoGameObject** object, int32_t)
{
    if (!characterOf(object) || !out)
        return false;
    *out = 0.0f;
    return true;
}
bool setApplyDamage(gcoGameObject** object, const float* value, int32_t)
{
    Character* character = characterOf(object);
    pgmFightManager* fights = pgmFightManager::getInstance();
    if (!character || !value || !fights)
        return false;
    fights->applyDamage(pgmDamage{*value, character, character});
    return true;
}
bool getRevive(bool* out, gcoGameObject** object, int32_t)
{
    if (!characterOf(object) || !out)
        return false;
    *out = false;
    return true;
}
bool setRevive(gcoGameObject** object, const bool*, int32_t)
{
    Character* character = characterOf(object);
    if (!character)
        return false;
    character->revive(1.0f);
    return true;
}
bool getDummyName(const char** out, gcoGameObject** object, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !out)
        return false;
    *out = character->getDebugDummy().boneNames.c_str();
    return true;
}
bool setDummyName(gcoGameObject** object, const char* value, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !value)
        return false;
    CommonCore::zdString copy(value);
    if (CommonCore::isLostCopy(copy, CommonCore::zdString(value)))
        return false;
    character->getDebugDummy().boneNames = std::move(copy);
    return true;
}

// The body: the object itself, its look-at speed factor and a look-at step.
bool getBody(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !out)
        return false;
    *out = character->getBody();
    return true;
}
bool getLookAtSpeedFactor(float* out, gcoGameObject** object, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !out)
        return false;
    *out = character->getBody() ? character->getBody()->getLookAtSpeedFactor() : 0.0f;
    return true;
}
bool setLookAtSpeedFactor(gcoGameObject** object, const float* value, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !value)
        return false;
    character->setLookAtSpeedFactor(*value);
    return true;
}
bool getDebugVoice(const char** out, gcoGameObject** object, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !out)
        return false;
    *out = character->getDebugVoiceText();
    return true;
}
bool setDebugVoice(gcoGameObject** object, const char* value, int32_t)
{
    Character* character = characterOf(object);
    if (!character)
        return false;
    character->debugPlayVoice(value);
    return true;
}
bool getForceLookAt(bool* out, gcoGameObject** object, int32_t)
{
    if (!characterOf(object) || !out)
        return false;
    *out = false;
    return true;
}
bool setForceLookAt(gcoGameObject** object, const bool*, int32_t)
{
    Character* character = characterOf(object);
    if (!character)
        return false;
    character->forceLookAt();
    return true;
}
// The ragdoll switch: the host's bodies are brought up to date first.
bool getRagdollEnable(bool* out, gcoGameObject** object, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !out)
        return false;
    *out = character->isRagdollEnabled();
    return true;
}
bool setRagdollEnable(gcoGameObject** object, const bool* value, int32_t)
{
    Character* character = characterOf(object);
    if (!character || !value)
        return false;
    if (Zendel::zdiRigidBodyService* bodies = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRigidBodyService))
        bodies->syncWorld(character->getWorld());
    character->setRagdollEnabled(*value);
    return true;
}
using GAcCharacterObjectSetter = bool (*)(gcoGameObject**, gcoGameObject* const*, int32_t);

using Dummy = Character::DebugDummy;
gcoPropertyDescriptor s_gAcCharacterDescriptors[] = {
    gAcCharacterDescribe("PLAYER\\IsCameraTarget", gcoPropertyType::BOOL, &getCameraTarget, &setCameraTarget),
    gAcCharacterDescribe("PLAYER\\IsInputTarget", gcoPropertyType::BOOL, &getInputTarget, &setInputTarget),
    gAcCharacterDescribe("PLAYER\\RagdollEnable", gcoPropertyType::BOOL, &getRagdollEnable, &setRagdollEnable),
    gAcCharacterDescribe("MOVEMENT\\AngleOrientation", gcoPropertyType::VECTOR3, &gAcCharacterGetAngleOrientation,
                         &gAcCharacterSetAngleOrientation),
    gAcCharacterDescribe("CHARACTER\\Spawn", gcoPropertyType::OBJECT, &getSpawn, nullptr),
    gAcCharacterDescribe("DEBUG\\ApplyDamage", gcoPropertyType::FLOAT, &getApplyDamage, &setApplyDamage),
    gAcCharacterDescribe("DEBUG\\Revive", gcoPropertyType::BOOL, &getRevive, &setRevive),
    gAcCharacterDescribe("DEBUG\\PositioningBox", gcoPropertyType::VECTOR3,
                         &DummyField<zdVec3, &Dummy::positioningBox>::get,
                         &DummyField<zdVec3, &Dummy::positioningBox>::set),
    gAcCharacterDescribe("DEBUG\\ShowDummy", gcoPropertyType::BOOL, &DummyField<bool, &Dummy::show>::get,
                         &DummyField<bool, &Dummy::show>::set),
    gAcCharacterDescribe("DEBUG\\DummyName", gcoPropertyType::TEXT, &getDummyName, &setDummyName),
    gAcCharacterDescribe("DEBUG\\DummyPosition", gcoPropertyType::VECTOR3, &DummyField<zdVec3, &Dummy::position>::get,
                         &DummyField<zdVec3, &Dummy::position>::set),
    gAcCharacterDescribe("DEBUG\\DummyRotation", gcoPropertyType::VECTOR3, &DummyField<zdVec3, &Dummy::rotation>::get,
                         &DummyField<zdVec3, &Dummy::rotation>::set),
    gAcCharacterDescribe("DEBUG\\DummySize", gcoPropertyType::VECTOR3, &DummyField<zdVec3, &Dummy::size>::get,
                         &DummyField<zdVec3, &Dummy::size>::set),
    gAcCharacterDescribe("PLAYER\\Position", gcoPropertyType::VECTOR3,
                         &TransformPart<&gcoGameActor::getPosition, &gcoGameActor::setPosition>::get,
                         &TransformPart<&gcoGameActor::getPosition, &gcoGameActor::setPosition>::set),
    gAcCharacterDescribe("PLAYER\\Orientation", gcoPropertyType::VECTOR3,
                         &TransformPart<&gcoGameActor::getRotationDegrees, &gcoGameActor::setRotationDegrees>::get,
                         &TransformPart<&gcoGameActor::getRotationDegrees, &gcoGameActor::setRotationDegrees>::set),
    gAcCharacterDescribe("PLAYER\\Scale", gcoPropertyType::VECTOR3,
                         &TransformPart<&gcoGameActor::getScale, &gcoGameActor::setScale>::get,
                         &TransformPart<&gcoGameActor::getScale, &gcoGameActor::setScale>::set),
    gAcCharacterDescribe("Player\\TargetCURRENT_SKILL", gcoPropertyType::TEXT,
                         &NamedTarget<pgmTargetKind_CURRENT_SKILL>::get,
                         &NamedTarget<pgmTargetKind_CURRENT_SKILL>::set),
    gAcCharacterDescribe("Player\\TargetGUI_SELECTION", gcoPropertyType::TEXT,
                         &NamedTarget<pgmTargetKind_GUI_SELECTION>::get,
                         &NamedTarget<pgmTargetKind_GUI_SELECTION>::set),
    gAcCharacterDescribe("Player\\TargetLAST_ORDERED", gcoPropertyType::TEXT,
                         &NamedTarget<pgmTargetKind_LAST_ORDERED>::get, &NamedTarget<pgmTargetKind_LAST_ORDERED>::set),
    gAcCharacterDescribe("Player\\TargetAUTO_TARGET", gcoPropertyType::TEXT,
                         &NamedTarget<pgmTargetKind_AUTO_TARGET>::get, &NamedTarget<pgmTargetKind_AUTO_TARGET>::set),
    // The body.
    gAcCharacterDescribe("PLAYER\\Body", gcoPropertyType::OBJECT, &getBody, GAcCharacterObjectSetter(nullptr)),
    gAcCharacterDescribe("DEBUG\\LookAtSpeedFactor", gcoPropertyType::FLOAT, &getLookAtSpeedFactor,
                         &setLookAtSpeedFactor),
    gAcCharacterDescribe("DEBUG\\ForceLookAt", gcoPropertyType::BOOL, &getForceLookAt, &setForceLookAt),
    gAcCharacterDescribe("DEBUG\\DebugVoice", gcoPropertyType::TEXT, &getDebugVoice, &setDebugVoice),
};
constexpr uint32_t kGAcCharacterPropertyCount =
    sizeof(s_gAcCharacterDescriptors) / sizeof(s_gAcCharacterDescriptors[0]);
gcoDescriptorPointers<kGAcCharacterPropertyCount> s_gAcCharacterDescriptorList(s_gAcCharacterDescriptors);
gcoPropertyTable s_gAcCharacterPropertyTable("PlayCharacter", &pgmGAcCharacter::s_classDefinition,
                                             s_gAcCharacterDescriptorList.items, kGAcCharacterPropertyCount);
} // namespace

[[maybe_unused]] static const bool s_gAcCharacterRegistered = pgmGAcCharacter::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(pgmGAcCharacter), &pgmGAcCharacter::getRegisteredName,
    &pgmGAcCharacter::createWithArg);
} // namespace ZendelGame
