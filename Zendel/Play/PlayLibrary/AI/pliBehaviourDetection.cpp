#include "Play/PlayLibrary/AI/pliBehaviourDetection.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
using Record = pliBehaviourDetection;

// Sections before version 3 held none of the three sub-records.
bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    gcoArchiveVersion section(archive, 3,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    if (section.getStoredVersion() < 3)
        return true;
    gliLibInstanciableElt::serializeObjectType(archive, record.parameters);
    gliLibInstanciableElt::serializeObjectType(archive, record.reactionConditionSet);
    gliLibInstanciableElt::serializeObjectType(archive, record.reactionActionSet);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const Record*>(sourceElement);
    auto& target = *static_cast<Record*>(targetElement);
    pliBehaviour::cloneInto(source.parameters, target.parameters);
    pliBehaviour::cloneInto(source.reactionConditionSet, target.reactionConditionSet);
    pliBehaviour::cloneInto(source.reactionActionSet, target.reactionActionSet);
}

// A detection made at run time starts with its three parts, ready to edit.
void initKind(gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    record.parameters.set(static_cast<pliBehaviourDetectionParameters*>(
        gliLibInstanciableElt::create(pliBehaviourDetectionParameters::getStaticMetadata())));
    record.reactionConditionSet.set(static_cast<pliCommandCondition_Set*>(
        gliLibInstanciableElt::create(pliCommandCondition_Set::getStaticMetadata())));
    record.reactionActionSet.set(
        static_cast<pliComAction_Set*>(gliLibInstanciableElt::create(pliComAction_Set::getStaticMetadata())));
}

void releaseKind(gliLibInstanciableElt* element)
{
    auto& record = *static_cast<Record*>(element);
    pliBehaviour::destroyInto(record.parameters);
    pliBehaviour::destroyInto(record.reactionConditionSet);
    pliBehaviour::destroyInto(record.reactionActionSet);
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, &initKind, &releaseKind, &Record::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourDetection, "behaviourDetection", &s_callbacks)

// --- editor properties: the three parts, edited through their own tables.
namespace
{
const Record* recordOf(gcoGameObject** holder) { return holder ? reinterpret_cast<const Record*>(*holder) : nullptr; }

template <auto Member> bool getPart(void** out, gcoGameObject** holder, int32_t)
{
    const Record* record = recordOf(holder);
    *out = record ? (record->*Member).get() : nullptr;
    return true;
}

gcoPropertyDescriptor s_parameters("DETECTION\\Parameters", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_conditions("DETECTION\\ReactionConditionSet", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_actions("DETECTION\\ReactionActionSet", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_parameters, &s_conditions, &s_actions};

template <auto Member> void initPart(gcoPropertyDescriptor& descriptor, const void* type)
{
    descriptor.value.init(&getPart<Member>, nullptr, 0, 0, 0, nullptr);
    descriptor.value.setReferenceType(type);
}

[[maybe_unused]] const bool s_propertiesReady =
    (initPart<&Record::parameters>(s_parameters, pliBehaviourDetectionParameters::getStaticMetadata()),
     initPart<&Record::reactionConditionSet>(s_conditions, pliCommandCondition_Set::getStaticMetadata()),
     initPart<&Record::reactionActionSet>(s_actions, pliComAction_Set::getStaticMetadata()), true);
gcoLibPropertyTable s_propertyTable("behaviourDetection", &pliBehaviourDetection_Metadata::s_instance, s_properties, 3);
} // namespace
} // namespace ZendelGame
