/*
 * Walks a character along a named waypoint path, or puts it straight at the end when the cutscene
 * jumps. Crossing the key cancels the current displacement and gives the player a new context,
 * which carries the walk from then on. A jump creates no context: it computes the final position
 * and yaw itself from the path's last waypoint. The rest saves the fields by version and exposes
 * them to the editor through a property table built during static initialisation.
 */
#include "Play/PlayCinematic/pciKeyActChaFollowPath.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayCinematic/pciChaFollowPathContext.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/World/pgmGAcWaypointPath.h"
#include "Play/PlayGame/World/pgmWaypointPathManager.h"

#include <cmath>

namespace ZendelGame
{
gcoGameObjectDefinition pciKeyActChaFollowPath::s_classDefinition;

const char* pciKeyActChaFollowPath::getRegisteredName() { return "KeyCharFollowPath"; }

gcoGameObject* pciKeyActChaFollowPath::create()
{
    return CommonCore::create<pciKeyActChaFollowPath>("PlayCinematic\\pciKeyActChaFollowPath", __LINE__);
}

// The initialiser runs the registration before main, so the class can be created by its registered
// name. The parent given is gciKeyAction because the walking base in between is not registered.
[[maybe_unused]] static const bool s_keyActChaFollowPathRegistered =
    pciKeyActChaFollowPath::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(pciKeyActChaFollowPath), &pciKeyActChaFollowPath::getRegisteredName,
        &pciKeyActChaFollowPath::create);

namespace
{
// Where the ground is looked for below a character placed by a jump.
constexpr float kKeyActChaFollowPathGroundSearch = 600.0f;
// Added to the height before the ground search, so that ground lying slightly above the waypoint's
// own level is still below the starting point.
constexpr float kDropHeight = 50.0f;
} // namespace

bool pciKeyActChaFollowPath::copyInto(gcoGameObject* target) const
{
    if (!pciKeyActChaMove::copyInto(target))
        return false;
    if (pciKeyActChaFollowPath* copy = gcoInstanceAs<pciKeyActChaFollowPath>(target))
        copy->OrientSpeed = OrientSpeed;
    return true;
}

bool pciKeyActChaFollowPath::serialize(Zendel::zdiArchive& archive)
{
    {
        // The inner block ends the version object's life before the base class serializes, which
        // keeps this key's section separate from the action key's. The order of the fields is the
        // saved format and must stay as it is.
        gcoArchiveVersion version(archive, 3, "KeyCharFollowPath");
        // When writing, the current version is used, so both version checks below pass and all
        // fields are written.
        const uint32_t stored = archive.isReading() ? version.getStoredVersion() : 3;
        archive.serializeString("TargetName", TargetName);
        archive.serializeFloat("MaxSpeed", MaxSpeed);
        archive.serializeFloat("OrientSpeed", OrientSpeed);
        archive.serializeFloat("SlidingDistance", SlidingDistance);
        archive.serializeFloat("Distance", Distance);
        archive.serializeFloat("Orientation", Orientation);
        if (stored >= 2)
            archive.serializeBool("AvoidCharacters", AvoidCharacters);
        // Keys saved before the method was chosen found their route.
        if (stored >= 3)
            archive.serializeEnum("PathMethod", PathMethod, kPathMethods);
        else
            PathMethod = PATHFIND;
    }
    return gciKeyAction::serialize(archive);
}

bool pciKeyActChaFollowPath::trigger(gciGAcCutscenePlayer* player, gciBoundObject bound)
{
    gcoGameActor* actor = findBoundActor(bound);
    if (!actor || !player)
        return false;
    // Contexts left by an earlier crossing of this same key go first, otherwise two walks would
    // steer one character.
    player->removeKeyContexts(this, &pciChaFollowPathContext::s_classDefinition);
    if (pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(actor))
        controller->cancelDisplacement(nullptr);
    // This test comes after the cancel on purpose: an empty name is a valid key whose whole effect
    // is to halt the character, so it reports success.
    if (TargetName.isEmpty())
        return true;
    pciChaFollowPathContext* context =
        CommonCore::create<pciChaFollowPathContext>("PlayCinematic\\pciKeyActChaFollowPath", __LINE__, this);
    if (!context)
        return false;
    player->addKeyContext(context);
    return true;
}

bool pciKeyActChaFollowPath::onStop(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    // A missing actor or controller leaves nothing to cancel and still counts as success, unlike
    // in trigger and onSkip.
    gcoGameActor* actor = findBoundActor(bound);
    if (pgmGCoCharacterActionController* controller = actor ? pgmGetCharacterActionController(actor) : nullptr)
        controller->cancelDisplacement(nullptr);
    return true;
}

bool pciKeyActChaFollowPath::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool)
{
    gcoGameActor* actor = findBoundActor(bound);
    if (!actor || !player)
        return false;
    // A displacement still running would pull the character away from the spot it is about to be
    // placed on.
    if (pgmGCoCharacterActionController* controller = pgmGetCharacterActionController(actor))
        controller->cancelDisplacement(nullptr);
    if (TargetName.isEmpty())
        return true;
    const pgmGAcWaypointPath* last =
        pgmWaypointPathManager::findLastWaypointOfPath(player->getWorld(), TargetName.c_str());
    if (!last)
        return false;
    // Where the walk ends: Distance from the last waypoint, dropped onto the
    // ground, facing the waypoint.
    const CommonCore::zdVec3 goal = last->getPosition();
    // The offset is subtracted, so the character ends on the near side of the goal for a zero
    // angle. With Distance 250 and Orientation 0 the offset is (0, 250, 0), and a goal at (100,
    // 400) gives (100, 150).
    CommonCore::zdVec3 position = goal - getLocalOffset();
    position.z += kDropHeight;
    pgmFindGroundPosition(actor->getWorld(), position, kKeyActChaFollowPathGroundSearch);
    placeActor(actor, position);
    // Height is left out so that only the heading changes, even when the ground is far below the
    // waypoint.
    CommonCore::zdVec3 direction(goal.x - position.x, goal.y - position.y, 0.0f);
    const float length = direction.length();
    // With a Distance of 0 both points coincide and there is no direction to face. The test avoids
    // a division by zero and the actor keeps its rotation.
    if (length > 0.0f)
    {
        direction = direction * (1.0f / length);
        // Rounding can push the normalised x slightly past 1, where acos gives NaN, hence the
        // clamp. acos only covers 0 to pi, so the sign of y picks the half turn: direction (0, 1)
        // gives +pi/2 and (0, -1) gives -pi/2.
        const float yaw = std::acos(std::fmax(-1.0f, std::fmin(1.0f, direction.x)));
        CommonCore::zdVec3 rotation = actor->getRotation();
        rotation.z = direction.y > 0.0f ? yaw : -yaw;
        actor->setRotation(rotation);
    }
    return true;
}

// --- the property table: the key's fields for the editor.
namespace
{
using KeyActChaFollowPathProperties = pciChaMoveProperties<pciKeyActChaFollowPath>;
gcoPropertyDescriptor s_keyActChaFollowPathDescriptors[] = {
    KeyActChaFollowPathProperties::target(),
    KeyActChaFollowPathProperties::number<&pciKeyActChaMove::MaxSpeed>("CUTSCENE\\MaxSpeed"),
    KeyActChaFollowPathProperties::number<&pciKeyActChaMove::SlidingDistance>("CUTSCENE\\SlidingDistance"),
    KeyActChaFollowPathProperties::number<&pciKeyActChaMove::Distance>("CUTSCENE\\Distance"),
    KeyActChaFollowPathProperties::orientation(),
    KeyActChaFollowPathProperties::avoidCharacters(),
    KeyActChaFollowPathProperties::pathMethod(),
};
constexpr uint32_t kKeyActChaFollowPathPropertyCount =
    sizeof(s_keyActChaFollowPathDescriptors) / sizeof(s_keyActChaFollowPathDescriptors[0]);
// Objects in one source file are initialised in the order they are written, so the descriptors,
// this pointer list and the table that uses it must keep their sequence.
gcoDescriptorPointers<kKeyActChaFollowPathPropertyCount>
    s_keyActChaFollowPathDescriptorList(s_keyActChaFollowPathDescriptors);
gcoPropertyTable s_keyActChaFollowPathPropertyTable("KeyCharFollowPath", &pciKeyActChaFollowPath::s_classDefinition,
                                                    s_keyActChaFollowPathDescriptorList.items,
                                                    kKeyActChaFollowPathPropertyCount);
} // namespace
} // namespace ZendelGame
