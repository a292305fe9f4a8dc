/*
 * Drives the movement of one actor through a pipeline of stages and a capsule body in the rigid
 * body service. In a frame, prepareFrame() measures what the actor really moved, update() runs the
 * stages, adds a pending displacement and writes the yaw, and applyMove() hands the resulting
 * translation to the body and collects its contacts. Entry 3 of the movement state is what these
 * steps pass to each other. Collision flags and the block code decide the body's group, its move
 * mask and the gravity stage, and character state events change the flags. The end of the code
 * publishes editor properties and registers the class.
 */
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdYawPitch.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Movement/pgmMovementManager.h"
#include "Play/PlayGame/Movement/pgmMovementGravityRestriction.h"
#include "Play/PlayGame/Movement/pgmMovementLookAtComputer.h"
#include "Play/PlayGame/Movement/pgmMovementOrientationComputer.h"
#include "Play/PlayGame/Movement/pgmMovementSlideComputer.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "Play/PlayLibrary/Characters/pliECharacterStateType.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRepulsionPower.h"

namespace ZendelGame
{
const CommonCore::zdEnumDictionaryEntry pgmCollisionFlagNames[] = {
    {"NONE", pgmCollisionFlag_NONE},
    {"WITH_BACKGROUND", pgmCollisionFlag_WITH_BACKGROUND},
    {"WITH_CHARACTERS", pgmCollisionFlag_WITH_CHARACTERS},
    {"WITH_GAMEPLAY", pgmCollisionFlag_WITH_GAMEPLAY},
    {"FROM_ALL", pgmCollisionFlag_FROM_ALL},
    {"GRAVITY", pgmCollisionFlag_GRAVITY},
    {nullptr, 0},
};

namespace
{
using CommonCore::zdVec3;

constexpr const char* kGCoMovementControllerSource = "PlayGame\\pgmGCoMovementController";
// The ALLOW value of the typed states.
constexpr int32_t kGCoMovementControllerAllow = 0;
// The typed state announcing that every state changed.
constexpr int32_t kAllStates = 25;
// The capsule of an actor without character definition.
constexpr float kDefaultHeight = 80.0f;
constexpr float kDefaultRadius = 40.0f;
constexpr float kDefaultStepOffset = 45.0f;
constexpr float kDefaultSlopeLimit = 20.0f;
// The repulsion factors of the levels NONE and MEDIUM.
constexpr float kNoRepulsion = 0.0f;
constexpr float kMediumRepulsion = 1.0f;
// The closest approach a host move keeps, as the engine takes it.
constexpr float kMoveMinDistance = 0.9f;

Zendel::zdiRigidBodyService* bodies()
{
    return Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRigidBodyService);
}

float frameStep(const gcoFrameData* frame) { return frame ? frame->durations[0] : 0.0f; }

// The block code of a capsule block type (1 to 3); 2 for any other.
int32_t blockCodeOf(int32_t blockType)
{
    // The result is a set of bits, not a plain number: 3 is bits 1 and 2, 4 is bit 4 alone, 5 is
    // bits 4 and 1. Through groupOf() types 1, 2 and 3 end up in groups 9, 10 and 11, and the
    // fallback 2 in group 8.
    switch (blockType)
    {
    case 1:
        return 3;
    case 2:
        return 4;
    case 3:
        return 5;
    default:
        return 2;
    }
}
} // namespace

gcoGameObjectDefinition pgmGCoMovementController::s_classDefinition;

const char* pgmGCoMovementController::getRegisteredName() { return "PlayMovementController"; }

pgmGCoMovementController::pgmGCoMovementController(Zendel::zdiEngineId engineComponent)
    : gcoGameComponent(engineComponent)
{
    m_orientation = CommonCore::create<pgmMovementOrientationComputer>(kGCoMovementControllerSource, __LINE__);
    m_slide = CommonCore::create<pgmMovementSlideComputer>(kGCoMovementControllerSource, __LINE__);
    // A stage the host refused stays out of the pipeline.
    m_sequence.add(m_orientation);
    m_sequence.add(m_slide);
}

pgmGCoMovementController::~pgmGCoMovementController()
{
    // The body goes first, while the controller's other members are still whole. The gravity and
    // look-at stages may be null here, as they exist only after their add methods succeeded.
    destroyBody();
    CommonCore::destroy(m_lookAt, kGCoMovementControllerSource, __LINE__);
    CommonCore::destroy(m_gravity, kGCoMovementControllerSource, __LINE__);
    CommonCore::destroy(m_orientation, kGCoMovementControllerSource, __LINE__);
    CommonCore::destroy(m_slide, kGCoMovementControllerSource, __LINE__);
}

gcoGameObject* pgmGCoMovementController::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoMovementController>("PlayGame\\pgmGCoMovementController.h", __LINE__,
                                                        static_cast<Zendel::zdiEngineId>(id));
}

pgmGCoMovementController* pgmGCoMovementController::find(const gcoGameActor* actor)
{
    // A character keeps a pointer to its controller, which spares the component search. Other
    // actors, and characters whose pointer is still null, take the search below; a null actor
    // gives null.
    if (const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(const_cast<gcoGameActor*>(actor)))
        if (pgmGCoMovementController* cached = character->getMovementController())
            return cached;
    return actor ? static_cast<pgmGCoMovementController*>(actor->findComponent(&s_classDefinition)) : nullptr;
}

gcoGameActor* pgmGCoMovementController::getActor() const { return gcoInstanceAs<gcoGameActor>(getOwner()); }

// --- overrides

bool pgmGCoMovementController::copyInto(gcoGameObject* target) const { return gcoGameComponent::copyInto(target); }

void pgmGCoMovementController::release(bool destroying)
{
    // The look-at targets are dropped before the base class releases the component, so the stage
    // does not hold on to them past that point.
    if (m_lookAt)
        m_lookAt->clearAll();
    gcoGameComponent::release(destroying);
}

bool pgmGCoMovementController::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "PlayMovementController");
    return gcoGameComponent::serialize(archive);
}

namespace
{
constexpr uint8_t kDebugRed = 190, kDebugGreen = 20, kDebugBlue = 20;
constexpr int32_t kGCoMovementControllerDebugLayer = 4;

// The last move as an arrow above the actor, when the movement debug is on.
bool drawLastMove(const pgmGCoMovementController& controller, const float* transform)
{
    const pgmMovementManager* manager = pgmMovementManager::getInstance();
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    // Either switch is enough: the controller's own or the manager's, which turns the arrows on
    // for all controllers at once. The manager may be null, in which case the own switch decides.
    if (!draw || !transform || !(controller.isDebugShown() || (manager && manager->isDebugShown())))
        return false;
    // Elements 12 to 14 of the matrix hold the translation. The arrow starts 150 units above it.
    const float from[3] = {transform[12], transform[13], transform[14] + 150.0f};
    // A move covers a single frame and would be too short to see, so it is stretched 50 times: 2
    // units of movement become an arrow of 100.
    const zdVec3 move = controller.getLastMove() * 50.0f;
    const float vector[3] = {move.x, move.y, move.z};
    draw->drawArrow(from, vector, 50.0f, kDebugRed, kDebugGreen, kDebugBlue, 255, kGCoMovementControllerDebugLayer);
    return true;
}
} // namespace

bool pgmGCoMovementController::drawDebug(const float* transform, uint32_t*) { return drawLastMove(*this, transform); }

bool pgmGCoMovementController::drawDebugDetails(const float* transform, uint32_t*)
{
    // The result is ignored on purpose: the look arrow and the stage drawings below do not depend
    // on the movement debug switches.
    drawLastMove(*this, transform);
    gcoGameActor* actor = getActor();
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    zdVec3 head;
    if (draw && actor && pgmGetHeadPosition(actor, head))
    {
        const float from[3] = {head.x, head.y, head.z};
        const zdVec3 look = m_state.getLookEntry(3) * 50.0f;
        const float vector[3] = {look.x, look.y, look.z};
        draw->drawArrow(from, vector, 10.0f, kDebugRed, kDebugGreen, kDebugBlue, 255, kGCoMovementControllerDebugLayer);
    }
    m_sequence.drawStageDebug(actor);
    return true;
}

bool pgmGCoMovementController::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "PlayMovementController");
    // The archive works on a copy. After reading, the value goes through applyCollisionFlags() so
    // that the gravity stage and the body's group follow it; assigning the member directly would
    // leave both on the old flags.
    int32_t flags = m_collisionFlags;
    archive.serializeEnum("CollisionFlags", flags, pgmCollisionFlagNames);
    if (archive.isReading())
        applyCollisionFlags(flags);
    return gcoGameLevelObject::serializeState(archive);
}

void pgmGCoMovementController::applyEnabled(bool enabled)
{
    gcoGameComponent::applyEnabled(enabled);
    if (m_body)
        if (Zendel::zdiRigidBodyService* service = bodies())
            service->setControllerEnabled(m_body, enabled);
    if (enabled)
    {
        // Pushing and gravity are read again from the character's current states here, without
        // waiting for the next state event.
        onCharacterStateChanged(pliECharacterStateType_ALLOW_IS_PUSHED);
        onCharacterStateChanged(pliECharacterStateType_ALLOW_GRAVITY);
    }
    // The flags themselves do not change. They are applied again because the group also depends on
    // isApplied(): a component that is not applied gets group 1 whatever its flags say.
    applyCollisionFlags(m_collisionFlags);
}

void pgmGCoMovementController::onGameEvent(const gcoGameEvent* event)
{
    gcoGameComponent::onGameEvent(event);
    if (event && event->kind == gcoGameEventKind::GAMEPLAY &&
        event->code == gcoGameplayEventCode::CHARACTER_STATE_CHANGED)
        onCharacterStateChanged(static_cast<int32_t>(event->param1));
}

void pgmGCoMovementController::onCharacterStateChanged(int32_t type)
{
    const gcoGameActor* actor = getActor();
    // The event tells which state changed but not its value, so the value is queried here. With
    // kAllStates all three tests below match and pushing, collision and gravity are refreshed
    // together; a type none of them names changes nothing.
    auto allowed = [actor](int32_t state)
    { return pgmGetCharacterStateValue(actor, state) == kGCoMovementControllerAllow; };
    if (type == pliECharacterStateType_ALLOW_IS_PUSHED || type == kAllStates)
        setPushable(allowed(pliECharacterStateType_ALLOW_IS_PUSHED));
    if (type == pliECharacterStateType_ALLOW_COLLISION || type == kAllStates)
        setCollisionFlag(pgmCollisionFlag_FROM_ALL, allowed(pliECharacterStateType_ALLOW_COLLISION));
    if (type == pliECharacterStateType_ALLOW_GRAVITY || type == kAllStates)
        setCollisionFlag(pgmCollisionFlag_GRAVITY, allowed(pliECharacterStateType_ALLOW_GRAVITY));
}

// --- frame

void pgmGCoMovementController::prepareFrame(const gcoFrameData* frame)
{
    const gcoGameActor* actor = getActor();
    if (!actor)
        return;
    const zdVec3 position = actor->getPosition();
    m_state.setDirection(0, actor->getAxisX());
    // The translation is the distance really covered since the last call, whatever was requested
    // from the body. This replaces entry 3, so root motion meant for the coming update has to be
    // added after prepareFrame().
    m_state.setTranslation(3, position - m_lastPosition);
    const float dt = frameStep(frame);
    // A frame without time keeps the last velocity.
    if (dt > 0.0f)
    {
        // Units per second: 3 units covered in a step of 0.5 give a velocity of 6. The smoothed
        // velocity only receives a new target here and approaches it in the update() below.
        m_velocity = m_state.getTranslationEntry(3) / dt;
        m_smoothedVelocity.target = m_velocity;
    }
    m_smoothedVelocity.update(dt);
    // Stored last, since the difference above needs the position of the previous call.
    m_lastPosition = position;
}

void pgmGCoMovementController::update(const gcoFrameData* frame, int32_t parts)
{
    gcoGameActor* actor = getActor();
    // A displacement set while the controller is not applied or moving is disabled stays pending,
    // because this return comes before it is used up.
    if (!isApplied() || !m_moveEnabled)
        return;
    runPipeline(frame, parts);
    if ((parts & pgmMovementPart_TRANSLATION) && m_hasDisplacement)
    {
        // Added after the pipeline, so the stages do not get to alter it in this update. It counts
        // once and is then cleared; an update without the translation part leaves it waiting for a
        // later one.
        m_state.setTranslation(3, m_state.getTranslationEntry(3) + m_displacement);
        m_displacement = zdVec3();
        m_hasDisplacement = false;
    }
    if ((parts & pgmMovementPart_FACING) && actor)
    {
        const zdVec3 facing = m_state.getFacingEntry(3);
        // Only the yaw is taken from the facing, pitch and roll are set to zero. A facing without
        // a horizontal part has no yaw, so the test above keeps the actor's present rotation in
        // that case.
        if (facing.x != 0.0f || facing.y != 0.0f)
            actor->setRotation({0.0f, 0.0f, CommonCore::yawOfDirection(facing.normalized())});
    }
}

void pgmGCoMovementController::runPipeline(const gcoFrameData* frame, int32_t parts)
{
    pgmMovementContext context;
    context.frame = frame;
    context.dt = frameStep(frame);
    context.controller = this;
    context.parts = parts;
    // Runs the whole sequence of stages once. The context is shared by the four runs, and only the
    // pass number and the two phases change between them, so a stage can tell from the context
    // which pass it is in.
    auto pass = [&](int32_t number, int32_t source, int32_t destination)
    {
        context.pass = number;
        context.source = source;
        context.destination = destination;
        m_sequence.run(context);
    };
    // The pass numbered 3 comes first and starts from phase 3, where prepareFrame() and
    // addRootMotion() have left their translation. The order of the calls matters, as later passes
    // read the phases that earlier ones and the copies have filled.
    pass(3, 3, 0);
    m_state.copyPhase(0, 1, parts);
    if (parts & pgmMovementPart_TRANSLATION)
        for (uint8_t& contact : m_contacts)
            contact = 0;
    pass(0, 4, 1);
    pass(1, 1, 2);
    m_state.copyPhase(1, 2, parts);
    pass(2, 2, 2);
    m_state.copyPhase(2, 3, parts);
}

// The time step is not needed: entry 3 already holds a distance for this frame, not a velocity.
void pgmGCoMovementController::applyMove(float) { move(m_state.getTranslationEntry(3)); }

void pgmGCoMovementController::move(const zdVec3& translation)
{
    // Keeps the requested translation, which the debug arrow shows. What the body really managed
    // is found by prepareFrame() from the actor's position.
    m_lastMove = translation;
    uint8_t contacts[3] = {0, 0, 0};
    if (Zendel::zdiRigidBodyService* service = bodies())
        service->move(m_body, translation.x, translation.y, translation.z, 0.0f, getMoveMask(), kMoveMinDistance,
                      contacts, m_moveFlag);
    m_state.setTranslation(3, translation);
    // Contacts are merged, not replaced, so several moves between two updates add up. Clearing
    // them is the task of runPipeline(). Without a rigid body service the local array stays zero
    // and nothing is added.
    for (int32_t i = 0; i < 3; ++i)
        m_contacts[i] |= contacts[i];
}

void pgmGCoMovementController::setDisplacement(const zdVec3& offset)
{
    // Replaces whatever is pending, whereas addDisplacement() sums up. Setting (1, 0, 0) and then
    // adding (0, 2, 0) before the next update moves by (1, 2, 0).
    m_displacement = offset;
    m_hasDisplacement = true;
}

void pgmGCoMovementController::addDisplacement(const zdVec3& offset)
{
    m_displacement = m_hasDisplacement ? m_displacement + offset : offset;
    m_hasDisplacement = true;
}

uint32_t pgmGCoMovementController::getMoveMask() const
{
    // A mask of 0 overrides every collision flag without changing them, so turning collision on
    // again brings back the former mask.
    if (!m_collisionEnabled)
        return 0;
    uint32_t mask = 0;
    if (m_collisionFlags & pgmCollisionFlag_WITH_BACKGROUND)
    {
        // 13 is 5 with bit 8 added. For block code 3 the background part is 13 | 0x10 = 0x1D, for
        // code 4 it is 5 | 0x20 = 0x25. The block code has no effect on the mask while the
        // background flag is off.
        mask = (m_blockCode & 1) ? 13u : 5u;
        if (m_blockCode & 2)
            mask |= 0x10u;
        if (m_blockCode & 4)
            mask |= 0x20u;
    }
    if (m_collisionFlags & pgmCollisionFlag_WITH_GAMEPLAY)
        mask |= 0x40u;
    if (m_collisionFlags & pgmCollisionFlag_WITH_CHARACTERS)
        mask |= 0x3F00u;
    return mask;
}

// --- body

int32_t pgmGCoMovementController::groupOf(int32_t blockCode)
{
    // Codes 0 to 7 give the groups 8, 9, 8, 9, 10, 11, 12, 13. Bit 2 makes a difference only
    // together with bit 4. A new group here must also fit the character bits of getMoveMask().
    const bool one = (blockCode & 1) != 0, two = (blockCode & 2) != 0, four = (blockCode & 4) != 0;
    if (four && one && two)
        return 13;
    if (four)
        return one ? 11 : two ? 12 : 10;
    return 8 + (one ? 1 : 0);
}

void pgmGCoMovementController::initBody(const pliCharacter* definition)
{
    // A definition of another kind is treated like none, and so is a character without collision
    // data: both lead to the default capsule below.
    m_characterDefinition =
        definition && definition->isKindOf(pliCharacter::getStaticMetadata()) ? definition : nullptr;
    const pliCollision* collision = m_characterDefinition ? m_characterDefinition->collision.get() : nullptr;
    if (collision)
    {
        // Step offset and slope limit have to be stored before createBody(), which reads them from
        // the members and not from its arguments.
        m_stepOffset = collision->capsuleStepOffset;
        m_slopeLimit = collision->capsuleSlopeLimit;
        m_blockCode = blockCodeOf(collision->capsuleBlockType.get());
        m_collisionGroup = groupOf(m_blockCode);
        createBody(collision->capsuleZOffset, collision->capsuleHeight, collision->capsuleRadius, m_collisionGroup,
                   (m_blockCode & 4) != 0);
    }
    else
    {
        m_stepOffset = kDefaultStepOffset;
        m_slopeLimit = kDefaultSlopeLimit;
        // The same pair that an unknown block type gets: blockCodeOf() falls back to 2, and
        // groupOf(2) is 8.
        m_blockCode = 2;
        m_collisionGroup = 8;
        createBody(0.0f, kDefaultHeight, kDefaultRadius, 8, false);
    }
    if (Zendel::zdiRigidBodyService* service = bodies())
        service->setRepulsionFactor(m_body, m_lightRepulsionFactor);
}

void pgmGCoMovementController::createBody(float zOffset, float height, float radius, int32_t group, bool flag)
{
    Zendel::zdiRigidBodyService* service = bodies();
    const gcoGameActor* actor = getActor();
    // A body is created once. For a capsule with other dimensions, destroyBody() has to come
    // first. The actor must already have its engine object, since the body is attached to it.
    if (m_body || !service || !actor || !actor->getEngineObject())
        return;
    // The current applied state is passed along, so the body of a component that is not applied
    // starts disabled; applyEnabled() switches it later.
    m_body = service->createController(actor->getEngineObject(), zOffset, height, radius, 1.0f, m_slopeLimit,
                                       m_stepOffset, group, isApplied(), flag);
}

void pgmGCoMovementController::destroyBody()
{
    // Handle 0 stands for no body. It is reset below even if the service is gone, so a second call
    // does nothing and createBody() may run again.
    if (!m_body)
        return;
    if (Zendel::zdiRigidBodyService* service =
            Zendel::zdiHostServiceUnchecked(&Zendel::zdiZendelInterface::getRigidBodyService))
        service->destroyController(m_body);
    m_body = 0;
}

void pgmGCoMovementController::setRepulsionLevel(int32_t level)
{
    // The level is stored before the switch, so getRepulsionLevel() reports it even when no factor
    // belongs to it. For such a level the service keeps the factor sent last.
    m_repulsionPower = level;
    float factor = 0.0f;
    switch (level)
    {
    case 0:
        factor = kNoRepulsion;
        break;
    case 1:
        factor = m_lightRepulsionFactor;
        break;
    case 2:
        factor = kMediumRepulsion;
        break;
    default:
        // HEAVY and unknown levels only store the level.
        return;
    }
    if (Zendel::zdiRigidBodyService* service = bodies())
        service->setRepulsionFactor(m_body, factor);
}

void pgmGCoMovementController::setLightRepulsionFactor(float factor)
{
    // At any level other than 1 the new factor is only remembered, and setRepulsionLevel(1) sends
    // it later. At level 1 it takes effect at once.
    m_lightRepulsionFactor = factor;
    if (m_repulsionPower == 1)
        if (Zendel::zdiRigidBodyService* service = bodies())
            service->setRepulsionFactor(m_body, factor);
}

void pgmGCoMovementController::setCollisionFlag(int32_t bits, bool on)
{
    // Only the given bits change. All changes go through applyCollisionFlags(), which keeps
    // gravity stage and body group in line with the flags.
    applyCollisionFlags(on ? (m_collisionFlags | bits) : (m_collisionFlags & ~bits));
}

void pgmGCoMovementController::applyCollisionFlags(int32_t flags)
{
    m_collisionFlags = flags;
    // The stage is optional. If it is added later, addGravityStage() reads the gravity flag stored
    // here.
    if (m_gravity)
        m_gravity->setEnabled((flags & pgmCollisionFlag_GRAVITY) != 0);
    // Group 1 is used while the component is not applied or the FROM_ALL flag is off. Block code
    // 5, for example, gives group 11 when both hold and group 1 otherwise. The block code is
    // untouched, so the former group can be worked out again.
    m_collisionGroup = isApplied() && (flags & pgmCollisionFlag_FROM_ALL) ? groupOf(m_blockCode) : 1;
    if (m_body)
        if (Zendel::zdiRigidBodyService* service = bodies())
            service->setCollisionGroup(m_body, m_collisionGroup);
}

bool pgmGCoMovementController::setCapsuleState(int32_t type, bool on)
{
    // The states share flags and are not counted. Turning type 2 off and then type 1 on switches
    // collision with characters on again, because type 1 covers background, characters and gravity
    // together. Type 0 is accepted without any effect; an unknown type gives false.
    switch (type)
    {
    case 0:
        return true;
    case 1:
        setCollisionFlag(pgmCollisionFlag_WITH_BACKGROUND | pgmCollisionFlag_WITH_CHARACTERS | pgmCollisionFlag_GRAVITY,
                         on);
        return true;
    case 2:
        setCollisionFlag(pgmCollisionFlag_WITH_CHARACTERS, on);
        return true;
    case 3:
        setCollisionFlag(pgmCollisionFlag_GRAVITY, on);
        return true;
    case 4:
        setCollisionFlag(pgmCollisionFlag_WITH_GAMEPLAY, on);
        return true;
    default:
        return false;
    }
}

void pgmGCoMovementController::setBlockBits(int32_t bits, bool on)
{
    // Setting bit 4 on code 2 gives 6 and thus group 12. The background part of the move mask
    // follows without further work, as getMoveMask() reads the block code on each call.
    m_blockCode = on ? (m_blockCode | bits) : (m_blockCode & ~bits);
    m_collisionGroup = groupOf(m_blockCode);
    if (m_body)
        if (Zendel::zdiRigidBodyService* service = bodies())
            service->setCollisionGroup(m_body, m_collisionGroup);
}

void pgmGCoMovementController::setCollisionGroup(int32_t group)
{
    // Overrides the derived group directly. The value lasts until applyCollisionFlags() or
    // setBlockBits() derives the group anew.
    m_collisionGroup = group;
    if (Zendel::zdiRigidBodyService* service = bodies())
        service->setCollisionGroup(m_body, group);
}

int32_t pgmGCoMovementController::getCollisionGroup() const
{
    Zendel::zdiRigidBodyService* service = bodies();
    // With a body the service has the last word; the stored group answers only when there is no
    // body or no service.
    return service && m_body ? service->getCollisionGroup(m_body) : m_collisionGroup;
}

void pgmGCoMovementController::setPushable(bool on)
{
    const pliCollision* collision = m_characterDefinition ? m_characterDefinition->collision.get() : nullptr;
    // A definition whose capsule is not pushable keeps it so.
    if (collision && !collision->pushable)
        on = false;
    if (Zendel::zdiRigidBodyService* service = bodies())
        service->setControllerPushable(m_body, on);
}

float pgmGCoMovementController::raisePosition(float height, float pendingHeight)
{
    // The fall is stopped before the actor is lifted. The actor rises by height at once, while
    // pendingHeight is handed to the slide stage as an offset.
    if (m_gravity)
        m_gravity->stopFall();
    if (gcoGameActor* actor = getActor())
        actor->setPosition(actor->getPosition() + zdVec3(0.0f, 0.0f, height));
    if (m_slide)
        m_slide->addOffset({0.0f, 0.0f, pendingHeight});
    if (Zendel::zdiRigidBodyService* service = bodies())
        service->syncFromObject(m_body);
    return 0.0f;
}

void pgmGCoMovementController::teleportTo(const zdVec3& position)
{
    const float place[3] = {position.x, position.y, position.z};
    if (Zendel::zdiRigidBodyService* service = bodies())
        service->setVelocity(m_body, place);
}

zdVec3 pgmGCoMovementController::getBodyPosition() const
{
    // Without a service the result is the origin, which a caller cannot tell from a body that
    // stands there.
    float position[3] = {0.0f, 0.0f, 0.0f};
    if (Zendel::zdiRigidBodyService* service = bodies())
        service->getPosition(m_body, position);
    return {position[0], position[1], position[2]};
}

// --- rotation

void pgmGCoMovementController::addRotation(const zdVec3& degrees)
{
    // Going through setRotationDegrees() means that added rotation, including root rotation, is
    // ignored while moving is disabled.
    setRotationDegrees(getRotationDegrees() + degrees);
}

void pgmGCoMovementController::setRotationDegrees(const zdVec3& degrees)
{
    gcoGameActor* actor = getActor();
    if (!m_moveEnabled || !actor)
        return;
    // The interface of this class speaks degrees, the actor takes radians: 90 becomes about 1.571.
    actor->setRotation({CommonCore::degreesToRadians(degrees.x), CommonCore::degreesToRadians(degrees.y),
                        CommonCore::degreesToRadians(degrees.z)});
}

zdVec3 pgmGCoMovementController::getRotationDegrees() const
{
    const gcoGameActor* actor = getActor();
    return actor ? actor->getRotationDegrees() : zdVec3();
}

// --- root motion

void pgmGCoMovementController::addRootMotion(const zdVec3& translation)
{
    if (!m_acceptRootMotion)
        return;
    zdVec3 r = translation;
    // The restriction needs a weight below 1 as well as a locked slide. At full weight the root
    // motion passes unchanged.
    if (m_slide && m_rootMotionWeight < 1.0f && m_slide->isLocked())
    {
        // Locked: only the part of the root motion along the scripted slide.
        const zdVec3& offset = m_slide->getOffset();
        const float length = offset.length();
        // Projects the root motion onto the slide direction and takes the absolute value, so the
        // result points along the slide and not against it. Offset (0, 2, 0) and translation (3,
        // -4, 0) give a dot product of -4 and thus (0, 4, 0); a weight of 0.5 then adds (0, 2, 0).
        // A slide shorter than 0.001 has no usable direction and lets nothing through.
        r = length < 0.001f ? zdVec3() : offset / length * std::fabs((offset / length).dot(translation));
    }
    m_state.setTranslation(3, m_state.getTranslationEntry(3) + r * m_rootMotionWeight);
}

void pgmGCoMovementController::addRootRotation(const zdVec3& degrees)
{
    // Unlike the translation, the rotation is not scaled by the root motion weight.
    if (m_acceptRootMotion)
        addRotation(degrees);
}

// --- look-at

void pgmGCoMovementController::setLookAtTarget(gcoGameActor* actor, int32_t slot)
{
    // The look-at setters have no effect until addLookAtStage() has created the stage; targets
    // given earlier are not remembered.
    if (m_lookAt)
        m_lookAt->setTarget(actor, slot);
}

void pgmGCoMovementController::setLookAtDirection(const zdVec3& direction, int32_t slot)
{
    if (m_lookAt)
        m_lookAt->setDirection(direction, slot);
}

void pgmGCoMovementController::setLookAtEnabled(bool on)
{
    if (m_lookAt)
        m_lookAt->setEnabled(on);
}

bool pgmGCoMovementController::isRunningFast() const { return false; }

// --- stages

bool pgmGCoMovementController::addGravityStage()
{
    // Calling this again is harmless and reports success, since at most one gravity stage is kept.
    if (m_gravity)
        return true;
    m_gravity = CommonCore::create<pgmMovementGravityRestriction>(kGCoMovementControllerSource, __LINE__);
    if (!m_gravity || !m_sequence.add(m_gravity))
    {
        // A stage that the sequence refused belongs to nobody else and is destroyed here. The
        // pointer returns to null so that the null checks elsewhere hold and a later call can try
        // again.
        CommonCore::destroy(m_gravity, kGCoMovementControllerSource, __LINE__);
        m_gravity = nullptr;
        return false;
    }
    // The flag may have changed before the stage existed, so the stage takes over its current
    // value.
    m_gravity->setEnabled((m_collisionFlags & pgmCollisionFlag_GRAVITY) != 0);
    return true;
}

bool pgmGCoMovementController::addLookAtStage()
{
    if (m_lookAt)
        return true;
    m_lookAt = CommonCore::create<pgmMovementLookAtComputer>(kGCoMovementControllerSource, __LINE__);
    if (!m_lookAt || !m_sequence.add(m_lookAt))
    {
        CommonCore::destroy(m_lookAt, kGCoMovementControllerSource, __LINE__);
        m_lookAt = nullptr;
        return false;
    }
    return true;
}

bool pgmGCoMovementController::isGravityEnabled() const { return m_gravity && m_gravity->isEnabled(); }

bool pgmGCoMovementController::setSubStateActive(bool on)
{
    if (!m_gravity)
        return false;
    // Switches the stage without touching the collision flags. The next applyCollisionFlags() sets
    // it from the gravity flag again.
    m_gravity->setEnabled(on);
    return true;
}

// --- state

bool pgmGCoMovementController::hasHorizontalMove() const
{
    // Compares with exact zero and ignores z, so an actor that falls straight down has no
    // horizontal move.
    const zdVec3& t = m_state.getTranslationEntry(3);
    return t.x != 0.0f || t.y != 0.0f;
}

zdVec3 pgmGCoMovementController::toLocal(const zdVec3& v) const
{
    const zdVec3 facing = m_state.getFacingEntry(3);
    const float length = facing.length();
    // A zero facing is replaced by the y axis, for which the formula below returns v unchanged.
    const zdVec3 f = length > 0.0f ? facing / length : zdVec3(0.0f, 1.0f, 0.0f);
    // The components are the parts of v to the right of the facing, along it and upwards. With
    // facing (1, 0, 0) the vector (1, 0, 0) becomes (0, 1, 0), and (0, 1, 0) becomes (-1, 0, 0),
    // that is, to the left.
    return {f.y * v.x - f.x * v.y, f.x * v.x + f.y * v.y + f.z * v.z,
            -f.x * f.z * v.x - f.y * f.z * v.y + (f.x * f.x + f.y * f.y) * v.z};
}

const char* pgmGCoMovementController::getCollisionFlagsText()
{
    // The text is kept in a member because the caller gets a bare pointer. The next call rewrites
    // it, so a caller that needs it longer has to copy it.
    m_text.clear();
    pgmEnumToString(m_text, pgmCollisionFlagNames, m_collisionFlags, true);
    return m_text.c_str();
}

// --- free functions

CommonCore::zdVec3 pgmColorTo255(const CommonCore::zdVec3& color)
{
    // One conversion for the whole module: the game layer's property
    // interface cannot call up into this layer, so this layer calls down.
    return gcoPropertyInterface::colorTo255(color);
}

// The factor is not clamped: from 10 to 20 a t of 1.5 gives 25.
float pgmLerp(float a, float b, float t) { return a + (b - a) * t; }

void pgmEnumToString(CommonCore::zdString& text, const CommonCore::zdEnumDictionaryEntry* table, int32_t value,
                     bool flags)
{
    // A name for the whole value is tried first. This is how 0 becomes NONE, which the loop below
    // could not produce, and how a named combination keeps its own name.
    if (const char* name = CommonCore::findEnumNameByValue(table, value))
    {
        text += name;
        return;
    }
    if (!flags)
    {
        text += "UNKNOWN";
        return;
    }
    uint32_t rest = static_cast<uint32_t>(value);
    // Text that the caller already put into the string counts as a first name, so a separator
    // follows it.
    bool first = text.isEmpty();
    while (rest != 0 && table)
    {
        const CommonCore::zdEnumDictionaryEntry* best = nullptr;
        for (const CommonCore::zdEnumDictionaryEntry* entry = table; entry->name; ++entry)
        {
            const uint32_t bits = static_cast<uint32_t>(entry->value);
            // Takes the largest entry whose bits are all still unnamed, so a combined entry wins
            // over its single bits. With entries of 1, 2 and 4 the value 6 yields the name of 4,
            // then that of 2.
            if (bits != 0 && (bits & rest) == bits && (!best || bits > static_cast<uint32_t>(best->value)))
                best = entry;
        }
        // Bits without a name end the search and are left out of the text.
        if (!best)
            break;
        if (!first)
            text += " | ";
        text += best->name;
        first = false;
        // At least one bit is removed in each round, because entries with value 0 are skipped
        // above; this is what ends the loop.
        rest &= ~static_cast<uint32_t>(best->value);
    }
}

// --- editor properties: the rotation, the switches of moving and of the
// debug drawing, the repulsion level, and what the collision flags say.
namespace
{
using GCoMovementControllerController = pgmGCoMovementController;

GCoMovementControllerController* gCoMovementControllerControllerOf(gcoGameObject** object)
{
    return gcoInstanceAs<GCoMovementControllerController>(object);
}

bool gCoMovementControllerGetAngleOrientation(zdVec3* out, gcoGameObject** object, int32_t)
{
    // All property accessors follow this pattern: with no controller or no value pointer they
    // return false and leave the output untouched.
    GCoMovementControllerController* controller = gCoMovementControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getRotationDegrees();
    return true;
}
bool gCoMovementControllerSetAngleOrientation(gcoGameObject** object, const zdVec3* value, int32_t)
{
    GCoMovementControllerController* controller = gCoMovementControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->setRotationDegrees(*value);
    return true;
}
// The two member functions are template arguments, so each switch gets its own pair of plain
// static functions, as the descriptors need, without writing them out for every property.
template <bool (GCoMovementControllerController::*Get)() const, void (GCoMovementControllerController::*Set)(bool)>
struct GCoMovementControllerSwitch
{
    static bool get(bool* out, gcoGameObject** object, int32_t)
    {
        GCoMovementControllerController* controller = gCoMovementControllerControllerOf(object);
        if (!controller || !out)
            return false;
        *out = (controller->*Get)();
        return true;
    }
    static bool set(gcoGameObject** object, const bool* value, int32_t)
    {
        GCoMovementControllerController* controller = gCoMovementControllerControllerOf(object);
        if (!controller || !value)
            return false;
        (controller->*Set)(*value);
        return true;
    }
};
bool getRepulsionPower(int32_t* out, gcoGameObject** object, int32_t)
{
    GCoMovementControllerController* controller = gCoMovementControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getRepulsionLevel();
    return true;
}
bool setRepulsionPower(gcoGameObject** object, const int32_t* value, int32_t)
{
    GCoMovementControllerController* controller = gCoMovementControllerControllerOf(object);
    if (!controller || !value)
        return false;
    controller->setRepulsionLevel(*value);
    return true;
}
bool getGravityEnabled(bool* out, gcoGameObject** object, int32_t)
{
    GCoMovementControllerController* controller = gCoMovementControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->isGravityEnabled();
    return true;
}
bool getCollisionMask(const char** out, gcoGameObject** object, int32_t)
{
    GCoMovementControllerController* controller = gCoMovementControllerControllerOf(object);
    if (!controller || !out)
        return false;
    *out = controller->getCollisionFlagsText();
    return true;
}
using GCoMovementControllerBoolSetter = bool (*)(gcoGameObject**, const bool*, int32_t);
using GCoMovementControllerTextSetter = bool (*)(gcoGameObject**, const char*, int32_t);

// Gravity and collision mask have null setters, as both are shown only. The casts give the null
// pointers a function type that matches the property's value. The repulsion level also carries its
// dictionary of names.
gcoPropertyDescriptor s_gCoMovementControllerDescriptors[] = {
    gcoDescribeProperty("MOVEMENT\\AngleOrientation", gcoPropertyType::VECTOR3,
                        &gCoMovementControllerGetAngleOrientation, &gCoMovementControllerSetAngleOrientation),
    gcoDescribeProperty("MOVEMENT\\MoveEnable", gcoPropertyType::BOOL,
                        &GCoMovementControllerSwitch<&GCoMovementControllerController::isMoveEnabled,
                                                     &GCoMovementControllerController::setMoveEnabled>::get,
                        &GCoMovementControllerSwitch<&GCoMovementControllerController::isMoveEnabled,
                                                     &GCoMovementControllerController::setMoveEnabled>::set),
    gcoDescribeProperty("MOVEMENT\\RepulsionPower", gcoPropertyType::ENUM, &getRepulsionPower, &setRepulsionPower,
                        pliLibEMovementRepulsionPowerTypeEnumDict),
    gcoDescribeProperty("MOVEMENT\\DebugShowMovement", gcoPropertyType::BOOL,
                        &GCoMovementControllerSwitch<&GCoMovementControllerController::isDebugShown,
                                                     &GCoMovementControllerController::setDebugShown>::get,
                        &GCoMovementControllerSwitch<&GCoMovementControllerController::isDebugShown,
                                                     &GCoMovementControllerController::setDebugShown>::set),
    gcoDescribeProperty("MOVEMENT\\GravityEnabled", gcoPropertyType::BOOL, &getGravityEnabled,
                        GCoMovementControllerBoolSetter(nullptr)),
    gcoDescribeProperty("MOVEMENT\\CollisionMask", gcoPropertyType::TEXT, &getCollisionMask,
                        GCoMovementControllerTextSetter(nullptr)),
};
// Derived from the array, so a new descriptor needs no change here; the pointer list and the table
// both use this count.
constexpr uint32_t kGCoMovementControllerPropertyCount =
    sizeof(s_gCoMovementControllerDescriptors) / sizeof(s_gCoMovementControllerDescriptors[0]);
// Has to stay below the descriptor array and above the table: objects within one source file are
// initialised from top to bottom, and each of these uses the one before it.
gcoDescriptorPointers<kGCoMovementControllerPropertyCount>
    s_gCoMovementControllerDescriptorList(s_gCoMovementControllerDescriptors);
gcoPropertyTable s_gCoMovementControllerPropertyTable("PlayMovementController",
                                                      &pgmGCoMovementController::s_classDefinition,
                                                      s_gCoMovementControllerDescriptorList.items,
                                                      kGCoMovementControllerPropertyCount);
} // namespace

// Registration happens as a side effect of initialising this constant, whose value is not read,
// hence the attribute. The class definition stands further up in the same file and is therefore
// constructed before it is filled here.
[[maybe_unused]] static const bool s_gCoMovementControllerRegistered =
    pgmGCoMovementController::s_classDefinition.initWithArgFactory(
        &gcoGameComponent::s_classDefinition, sizeof(pgmGCoMovementController),
        &pgmGCoMovementController::getRegisteredName, &pgmGCoMovementController::createWithArg);
} // namespace ZendelGame
