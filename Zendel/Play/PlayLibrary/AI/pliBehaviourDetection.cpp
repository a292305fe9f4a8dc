/*
 * Gives a detection behaviour ownership of three sub-records: its parameters, its reaction
 * conditions and its reaction commands. The callbacks create them for a new behaviour, clone them
 * on copy, store them in a versioned section and destroy them on release. The inherited condition
 * set is left alone here, since the callbacks of pliBehaviourConditional deal with it. The editor
 * properties hand out pointers to the three parts through one getter template.
 */
#include "Play/PlayLibrary/AI/pliBehaviourDetection.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
using PliBehaviourDetectionRecord = pliBehaviourDetection;

// Sections before version 3 held none of the three sub-records.
bool pliBehaviourDetectionSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<PliBehaviourDetectionRecord*>(element);
    gcoArchiveVersion section(
        archive, 3,
        gliLibInstanciableElt::getSerialTypeName(archive, PliBehaviourDetectionRecord::getStaticMetadata(), element));
    // A section stored as version 2 stops here and its record keeps the parts it already has; one
    // stored as version 3 goes on to the three entries below.
    if (section.getStoredVersion() < 3)
        return true;
    // These entries carry no key of their own, so their order is part of the stored format and
    // must stay the same for reading and writing.
    gliLibInstanciableElt::serializeObjectType(archive, record.parameters);
    gliLibInstanciableElt::serializeObjectType(archive, record.reactionConditionSet);
    gliLibInstanciableElt::serializeObjectType(archive, record.reactionActionSet);
    return true;
}

void pliBehaviourDetectionCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const PliBehaviourDetectionRecord*>(sourceElement);
    auto& target = *static_cast<PliBehaviourDetectionRecord*>(targetElement);
    // cloneInto destroys what the target slot holds before filling it, so parts made by the init
    // callback are not leaked when a new behaviour becomes a copy. A part that is null in the
    // source ends up null in the target.
    pliBehaviour::cloneInto(source.parameters, target.parameters);
    pliBehaviour::cloneInto(source.reactionConditionSet, target.reactionConditionSet);
    pliBehaviour::cloneInto(source.reactionActionSet, target.reactionActionSet);
}

// A detection made at run time starts with its three parts, ready to edit.
void pliBehaviourDetectionInitKind(gliLibInstanciableElt* element)
{
    auto& record = *static_cast<PliBehaviourDetectionRecord*>(element);
    // Each slot is filled without destroying earlier content, so this belongs on a fresh record
    // whose slots are still empty.
    record.parameters.set(static_cast<pliBehaviourDetectionParameters*>(
        gliLibInstanciableElt::create(pliBehaviourDetectionParameters::getStaticMetadata())));
    record.reactionConditionSet.set(static_cast<pliCommandCondition_Set*>(
        gliLibInstanciableElt::create(pliCommandCondition_Set::getStaticMetadata())));
    record.reactionActionSet.set(
        static_cast<pliComAction_Set*>(gliLibInstanciableElt::create(pliComAction_Set::getStaticMetadata())));
}

void pliBehaviourDetectionReleaseKind(gliLibInstanciableElt* element)
{
    // destroyInto also nulls the slot, so no pointer to a destroyed part stays in the record.
    auto& record = *static_cast<PliBehaviourDetectionRecord*>(element);
    pliBehaviour::destroyInto(record.parameters);
    pliBehaviour::destroyInto(record.reactionConditionSet);
    pliBehaviour::destroyInto(record.reactionActionSet);
}

gliLibInstanciableEltDef s_pliBehaviourDetectionCallbacks(&pliBehaviourDetectionCopyKind,
                                                          &pliBehaviourDetectionSerializeKind,
                                                          &pliBehaviourDetectionInitKind,
                                                          &pliBehaviourDetectionReleaseKind,
                                                          &PliBehaviourDetectionRecord::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourDetection, "behaviourDetection", &s_pliBehaviourDetectionCallbacks)

// --- editor properties: the three parts, edited through their own tables.
namespace
{
const PliBehaviourDetectionRecord* pliBehaviourDetectionRecordOf(gcoGameObject** holder)
{
    return holder ? reinterpret_cast<const PliBehaviourDetectionRecord*>(*holder) : nullptr;
}

// The member pointer is a template argument, which gives each part a plain function with the
// signature the descriptor expects. getPart with parameters, for example, answers
// record->parameters.get(), or null without a record. The part still belongs to the behaviour.
template <auto Member> bool getPart(void** out, gcoGameObject** holder, int32_t)
{
    const PliBehaviourDetectionRecord* record = pliBehaviourDetectionRecordOf(holder);
    *out = record ? (record->*Member).get() : nullptr;
    return true;
}

gcoPropertyDescriptor s_parameters("DETECTION\\Parameters", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_pliBehaviourDetectionConditions("DETECTION\\ReactionConditionSet", nullptr,
                                                        gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor s_pliBehaviourDetectionActions("DETECTION\\ReactionActionSet", nullptr,
                                                     gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor* const s_pliBehaviourDetectionProperties[] = {&s_parameters, &s_pliBehaviourDetectionConditions,
                                                                    &s_pliBehaviourDetectionActions};

// Passes no setter: a part is edited in place and cannot be swapped for another record through its
// property.
template <auto Member> void initPart(gcoPropertyDescriptor& descriptor, const void* type)
{
    descriptor.value.init(&getPart<Member>, nullptr, 0, 0, 0, nullptr);
    descriptor.value.setReferenceType(type);
}

// The member and its metadata must name the same type. initPart takes the type as an untyped
// pointer, so the compiler does not notice a mismatched pair.
[[maybe_unused]] const bool s_pliBehaviourDetectionPropertiesReady =
    (initPart<&PliBehaviourDetectionRecord::parameters>(s_parameters,
                                                        pliBehaviourDetectionParameters::getStaticMetadata()),
     initPart<&PliBehaviourDetectionRecord::reactionConditionSet>(s_pliBehaviourDetectionConditions,
                                                                  pliCommandCondition_Set::getStaticMetadata()),
     initPart<&PliBehaviourDetectionRecord::reactionActionSet>(s_pliBehaviourDetectionActions,
                                                               pliComAction_Set::getStaticMetadata()),
     true);
// The last argument is the length of the property array and has to change with it.
gcoLibPropertyTable s_pliBehaviourDetectionPropertyTable("behaviourDetection",
                                                         &pliBehaviourDetection_Metadata::s_instance,
                                                         s_pliBehaviourDetectionProperties, 3);
} // namespace
} // namespace ZendelGame
