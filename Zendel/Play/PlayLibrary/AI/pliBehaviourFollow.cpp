/*
 * Registers the follow behaviour and moves its two fields, the actor's name and the distance,
 * through archives, copies and editor properties. The type system calls the serialise and copy
 * functions through the callback table; the editor uses accessors bound to the same members. A new
 * field therefore has to be added in all three places.
 */
#include "Play/PlayLibrary/AI/pliBehaviourFollow.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
using PliBehaviourFollowRecord = pliBehaviourFollow;

bool pliBehaviourFollowSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The cast is unchecked, so the callback may run only on elements of this type.
    auto& record = *static_cast<PliBehaviourFollowRecord*>(element);
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, PliBehaviourFollowRecord::getStaticMetadata(), element));
    // Both fields have been there since version 1, so they are handled without asking for the
    // stored version.
    pliBehaviour::serializeLibString(archive, "followedActor", record.followedActor);
    pliBehaviour::serializeWord(archive, "maxDistanceToTarget", record.maxDistanceToTarget);
    return true;
}

void pliBehaviourFollowCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const PliBehaviourFollowRecord*>(sourceElement);
    auto& target = *static_cast<PliBehaviourFollowRecord*>(targetElement);
    target.followedActor.assign(source.followedActor);
    target.maxDistanceToTarget = source.maxDistanceToTarget;
}

// The third slot is null: unlike the patrol, this behaviour gets no condition added when it is
// created.
gliLibInstanciableEltDef s_pliBehaviourFollowCallbacks(&pliBehaviourFollowCopyKind, &pliBehaviourFollowSerializeKind,
                                                       nullptr, nullptr, &PliBehaviourFollowRecord::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFollow, "behaviourFollow", &s_pliBehaviourFollowCallbacks)

namespace
{
gcoPropertyDescriptor s_actor("BEHAVIOURFOLLOW\\FollowedActor", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_distance("BEHAVIOURFOLLOW\\MaxDistanceToTarget", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor* const s_pliBehaviourFollowProperties[] = {&s_actor, &s_distance};
using PliBehaviourFollowAccess = pliLibPropertyAccessor;
// Each accessor is instantiated for one member, so the member's address is fixed at compile time.
// This line must follow the descriptors it fills in and come before the table that lists them.
[[maybe_unused]] const bool s_pliBehaviourFollowPropertiesReady =
    (s_actor.value.init(&PliBehaviourFollowAccess::getText<&PliBehaviourFollowRecord::followedActor>,
                        &PliBehaviourFollowAccess::setText<&PliBehaviourFollowRecord::followedActor>, 0, 0, 0, nullptr),
     s_distance.value.init(&PliBehaviourFollowAccess::getFloat<&PliBehaviourFollowRecord::maxDistanceToTarget>,
                           &PliBehaviourFollowAccess::setFloat<&PliBehaviourFollowRecord::maxDistanceToTarget>, 0, 0, 0,
                           nullptr),
     true);
gcoLibPropertyTable s_pliBehaviourFollowPropertyTable("behaviourFollow", &pliBehaviourFollow_Metadata::s_instance,
                                                      s_pliBehaviourFollowProperties, 2);
} // namespace
} // namespace ZendelGame
