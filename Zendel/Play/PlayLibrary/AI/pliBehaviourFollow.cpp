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
using Record = pliBehaviourFollow;

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    pliBehaviour::serializeLibString(archive, "followedActor", record.followedActor);
    pliBehaviour::serializeWord(archive, "maxDistanceToTarget", record.maxDistanceToTarget);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const Record*>(sourceElement);
    auto& target = *static_cast<Record*>(targetElement);
    target.followedActor.assign(source.followedActor);
    target.maxDistanceToTarget = source.maxDistanceToTarget;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr, &Record::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourFollow, "behaviourFollow", &s_callbacks)

namespace
{
gcoPropertyDescriptor s_actor("BEHAVIOURFOLLOW\\FollowedActor", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_distance("BEHAVIOURFOLLOW\\MaxDistanceToTarget", nullptr, gcoPropertyType::FLOAT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_actor, &s_distance};
using Access = pliLibPropertyAccessor;
[[maybe_unused]] const bool s_propertiesReady =
    (s_actor.value.init(&Access::getText<&Record::followedActor>, &Access::setText<&Record::followedActor>, 0, 0, 0,
                        nullptr),
     s_distance.value.init(&Access::getFloat<&Record::maxDistanceToTarget>,
                           &Access::setFloat<&Record::maxDistanceToTarget>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_propertyTable("behaviourFollow", &pliBehaviourFollow_Metadata::s_instance, s_properties, 2);
} // namespace
} // namespace ZendelGame
