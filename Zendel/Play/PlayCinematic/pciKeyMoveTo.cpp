/*
 * Sends the bound character to a target actor, or to a spot offset from it. Trigger, stop and skip
 * all begin with resolve, which finds the actor and the target and tells a missing target from one
 * left empty on purpose. A trigger builds a displacement order and leaves the walking to the
 * action controller, whereas a skip cancels any displacement and puts the actor at the destination
 * itself. The speed preset isn't stored: it is worked out from MaxSpeed and written back to it.
 */
#include "Play/PlayCinematic/pciKeyMoveTo.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdWholeNumber.h"
#include "Common/CommonCore/zdYawPitch.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Movement/pgmMakeDisplacementOrder.h"

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyMoveTo::s_classDefinition;

const char* pciKeyMoveTo::getRegisteredName() { return "KeyMoveTo"; }

gcoGameObject* pciKeyMoveTo::create()
{
    return CommonCore::create<pciKeyMoveTo>("PlayCinematic\\pciKeyMoveTo", __LINE__);
}

[[maybe_unused]] static const bool s_keyMoveToRegistered = pciKeyMoveTo::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(pciKeyMoveTo), &pciKeyMoveTo::getRegisteredName, &pciKeyMoveTo::create);

// The null name ends the list, so new presets go before it.
const CommonCore::zdEnumDictionaryEntry pciKeyMoveTo::kSpeedPresets[] = {
    {"Custom", CUSTOM}, {"Walk", WALK}, {"Run", RUN}, {"Sprint", SPRINT}, {nullptr, 0}};

namespace
{
// Indexed by the preset value, so the order must match the enum: Walk is 80, Run 250, Sprint 400.
// The first entry only fills the place of Custom and isn't used as a speed.
constexpr float kPresetSpeeds[] = {0.0f, 80.0f, 250.0f, 400.0f};
constexpr float kKeyMoveToGroundSearch = 600.0f;
} // namespace

int32_t pciKeyMoveTo::getSpeedPreset() const
{
    // The fraction is cut off before comparing, so 80.9 still shows as Walk, while 79.9 becomes 79
    // and shows as Custom.
    const int32_t speed = CommonCore::truncateToInt32(MaxSpeed);
    for (int32_t preset = WALK; preset <= SPRINT; ++preset)
        if (speed == static_cast<int32_t>(kPresetSpeeds[preset]))
            return preset;
    return CUSTOM;
}

void pciKeyMoveTo::setSpeedPreset(int32_t preset)
{
    // Custom and values outside the list change nothing. Choosing Custom in the editor therefore
    // keeps the speed, and the preset goes on showing as Walk if the speed is 80.
    if (preset >= WALK && preset <= SPRINT)
        MaxSpeed = kPresetSpeeds[preset];
}

bool pciKeyMoveTo::copyInto(gcoGameObject* target) const
{
    // The base copies its own fields, which leaves OrientationTime as the only one declared here
    // to add.
    if (!pciKeyActChaMove::copyInto(target))
        return false;
    if (pciKeyMoveTo* copy = gcoInstanceAs<pciKeyMoveTo>(target))
        copy->OrientationTime = OrientationTime;
    return true;
}

bool pciKeyMoveTo::serialize(Zendel::zdiArchive& archive)
{
    {
        gcoArchiveVersion version(archive, 5, "KeyMoveTo");
        // Each version added fields at the end, so the tests run upwards and the order must stay.
        // A key stored as version 3 gets everything up to AvoidCharacters, keeps its present
        // OrientationTime and has PathMethod set to PATHFIND. Writing uses 5 and stores all
        // fields.
        const uint32_t stored = archive.isReading() ? version.getStoredVersion() : 5;
        if (stored >= 1)
        {
            archive.serializeString("TargetName", TargetName);
            archive.serializeFloat("MaxSpeed", MaxSpeed);
        }
        if (stored >= 2)
        {
            archive.serializeFloat("SlidingDistance", SlidingDistance);
            archive.serializeFloat("Distance", Distance);
            archive.serializeFloat("Orientation", Orientation);
        }
        if (stored >= 3)
            archive.serializeBool("AvoidCharacters", AvoidCharacters);
        if (stored >= 4)
            archive.serializeFloat("OrientationTime", OrientationTime);
        // Keys saved before the method was chosen found their route.
        if (stored >= 5)
            archive.serializeEnum("PathMethod", PathMethod, kPathMethods);
        else
            PathMethod = PATHFIND;
    }
    // The movement fields of the base are part of the section above, so only the action key's part
    // remains.
    return gciKeyAction::serialize(archive);
}

// Three outcomes matter to the callers: false when the actor, the player or a named target can't
// be found; true with a null target when no name is given; true with both set otherwise.
bool pciKeyMoveTo::resolve(gciGAcCutscenePlayer* player, gciBoundObject bound, gcoGameActor*& actor,
                           gcoGameActor*& target) const
{
    actor = findBoundActor(bound);
    target = nullptr;
    if (!actor || !player)
        return false;
    if (TargetName.isEmpty())
        return true;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* object = scene ? scene->findObjectByName(player->getWorld(), TargetName.c_str()) : nullptr;
    target = object ? gcoInstanceAs<gcoGameActor>(object->getGameObject()) : nullptr;
    // A missing scene service, an unknown name and an object that isn't a game actor all end up
    // here as null, and so as failure.
    return target != nullptr;
}

bool pciKeyMoveTo::trigger(gciGAcCutscenePlayer* player, gciBoundObject bound)
{
    gcoGameActor* actor = nullptr;
    gcoGameActor* target = nullptr;
    if (!resolve(player, bound, actor, target))
        return false;
    pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(actor);
    if (!controller)
        return false;
    // An empty target name is an order to stop: it cancels the displacement and counts as success.
    if (!target)
    {
        controller->cancelDisplacement(nullptr);
        return true;
    }
    // A Distance of zero or less means the target's own position, whatever Orientation says.
    const CommonCore::zdVec3 offset = Distance > 0.0f ? getLocalOffset() : CommonCore::zdVec3();
    pgmDisplacementOrder order =
        pgmMakeDisplacementOrderToActorOffset(target, 0, offset, MaxSpeed, SlidingDistance, nullptr);
    // The time and the route are filled in after the order is made, and both have to be in place
    // before startDisplacement receives it. Its answer becomes the key's.
    order.time = OrientationTime;
    applyRouteTo(order);
    return controller->startDisplacement(order);
}

bool pciKeyMoveTo::onStop(gciGAcCutscenePlayer* player, gciBoundObject bound)
{
    gcoGameActor* actor = nullptr;
    gcoGameActor* target = nullptr;
    // Resolving the target is part of the test, so if a named target can't be found nothing is
    // cancelled and the answer is false.
    if (!resolve(player, bound, actor, target))
        return false;
    if (pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(actor))
        controller->cancelDisplacement(nullptr);
    return true;
}

bool pciKeyMoveTo::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool)
{
    gcoGameActor* actor = nullptr;
    gcoGameActor* target = nullptr;
    if (!resolve(player, bound, actor, target))
        return false;
    // Cancelled before the actor is placed, so that a walk still under way doesn't carry it off
    // again. Unlike in trigger, a missing controller is no failure, since the placement doesn't
    // need one.
    if (pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(actor))
        controller->cancelDisplacement(nullptr);
    if (!target)
        return true;
    // The offset turned into the target's frame: forward along its first
    // axis, the local x to its right (against its second axis).
    CommonCore::zdVec3 facing = target->getAxisX();
    CommonCore::zdVec3 destination = target->getPosition();
    if (Distance > 0.0f)
    {
        const CommonCore::zdVec3 offset = getLocalOffset();
        // With the target's axes along the world's, an offset of (0, 100, 0) gives (100, 0, 0), a
        // point 100 ahead, and (50, 0, 0) gives (0, -50, 0). The same vector then serves as the
        // direction to face, so the actor ends up looking away from the target. Without a Distance
        // it faces as the target does.
        facing = target->getAxisX() * offset.y - target->getAxisY() * offset.x + target->getAxisZ() * offset.z;
        destination = destination + facing;
    }
    // Normalised only after the destination was computed, since that needs the full length. A zero
    // vector is left alone to avoid dividing by zero.
    const float length = facing.length();
    if (length > 0.0f)
        facing = facing * (1.0f / length);
    const float yaw = CommonCore::directionToYawPitch(facing).getYaw();
    // The ground search, bounded by 600, runs before the actor is placed. Nothing is tested
    // afterwards, so the placement goes ahead either way.
    pgmFindGroundPosition(player->getWorld(), destination, kKeyMoveToGroundSearch);
    placeActor(actor, destination);
    // Only the yaw is taken over; the other two angles are set to zero, so a tilted target doesn't
    // tilt the actor.
    actor->setRotation({0.0f, 0.0f, yaw});
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
using KeyMoveToProperties = pciChaMoveProperties<pciKeyMoveTo>;
// Reports the preset worked out from MaxSpeed, so editing the speed can change what this property
// shows.
bool getPreset(int32_t* out, gcoGameObject** object, int32_t)
{
    const pciKeyMoveTo* key = gcoInstanceAs<pciKeyMoveTo>(object);
    if (!key || !out)
        return false;
    *out = key->getSpeedPreset();
    return true;
}
bool setPreset(gcoGameObject** object, const int32_t* value, int32_t)
{
    pciKeyMoveTo* key = gcoInstanceAs<pciKeyMoveTo>(object);
    if (!key || !value)
        return false;
    // Writes through to MaxSpeed, and values outside the list are ignored although the setter
    // still answers true.
    key->setSpeedPreset(*value);
    return true;
}
bool getOrientationTime(float* out, gcoGameObject** object, int32_t)
{
    const pciKeyMoveTo* key = gcoInstanceAs<pciKeyMoveTo>(object);
    if (!key || !out)
        return false;
    *out = key->OrientationTime;
    return true;
}
bool setOrientationTime(gcoGameObject** object, const float* value, int32_t)
{
    pciKeyMoveTo* key = gcoInstanceAs<pciKeyMoveTo>(object);
    if (!key || !value)
        return false;
    key->OrientationTime = *value;
    return true;
}
// MaxSpeed and SpeedPreset are two views of one field. The shared movement fields get their
// descriptors from the KeyMoveToProperties helpers, while the preset and OrientationTime use the
// accessors above.
gcoPropertyDescriptor s_keyMoveToDescriptors[] = {
    KeyMoveToProperties::target(),
    KeyMoveToProperties::number<&pciKeyActChaMove::MaxSpeed>("CUTSCENE\\MaxSpeed"),
    gcoDescribeProperty("CUTSCENE\\SpeedPreset", gcoPropertyType::ENUM, &getPreset, &setPreset,
                        pciKeyMoveTo::kSpeedPresets),
    gcoDescribeProperty("CUTSCENE\\OrientationTime", gcoPropertyType::FLOAT, &getOrientationTime, &setOrientationTime),
    KeyMoveToProperties::number<&pciKeyActChaMove::SlidingDistance>("CUTSCENE\\SlidingDistance"),
    KeyMoveToProperties::number<&pciKeyActChaMove::Distance>("CUTSCENE\\Distance"),
    KeyMoveToProperties::orientation(),
    KeyMoveToProperties::avoidCharacters(),
    KeyMoveToProperties::pathMethod(),
};
// Nine entries at present, counted from the array so that the list and the table follow it.
constexpr uint32_t kKeyMoveToPropertyCount = sizeof(s_keyMoveToDescriptors) / sizeof(s_keyMoveToDescriptors[0]);
gcoDescriptorPointers<kKeyMoveToPropertyCount> s_keyMoveToDescriptorList(s_keyMoveToDescriptors);
gcoPropertyTable s_keyMoveToPropertyTable("KeyMoveTo", &pciKeyMoveTo::s_classDefinition,
                                          s_keyMoveToDescriptorList.items, kKeyMoveToPropertyCount);
} // namespace
} // namespace ZendelGame
