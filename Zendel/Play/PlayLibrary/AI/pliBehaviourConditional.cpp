/*
 * Gives a conditional behaviour its ownership of one optional condition set. The callback table
 * hands the type definition the functions that copy, store and destroy that set, using the clone
 * and destroy helpers of pliBehaviour. The editor properties sit on top: a switch that creates or
 * destroys the set through setUseConditionSet, and a reference to the set itself. Presence of the
 * set is the whole state, so no separate flag can disagree with it.
 */
#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
using BehaviourConditionalRecord = pliBehaviourConditional;

bool behaviourConditionalSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // Version 1 has a single field, so the stored version is not tested. A field added later needs
    // a higher number and such a test.
    gcoArchiveVersion section(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, BehaviourConditionalRecord::getStaticMetadata(), element));
    gliLibInstanciableElt::serializeObjectType(archive,
                                               static_cast<BehaviourConditionalRecord*>(element)->conditionSet);
    return true;
}

// The target gets its own clone, because the release callback of either behaviour destroys the set
// it points to; a shared set would be destroyed twice.
void behaviourConditionalCopyKind(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    pliBehaviour::cloneInto(static_cast<const BehaviourConditionalRecord*>(source)->conditionSet,
                            static_cast<BehaviourConditionalRecord*>(target)->conditionSet);
}

void behaviourConditionalReleaseKind(gliLibInstanciableElt* element)
{
    pliBehaviour::destroyInto(static_cast<BehaviourConditionalRecord*>(element)->conditionSet);
}

gliLibInstanciableEltDef s_behaviourConditionalCallbacks(&behaviourConditionalCopyKind,
                                                         &behaviourConditionalSerializeKind, nullptr,
                                                         &behaviourConditionalReleaseKind,
                                                         &BehaviourConditionalRecord::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourConditional, "behaviourConditional", &s_behaviourConditionalCallbacks)

void pliBehaviourConditional::setUseConditionSet(pliBehaviourConditional* behaviour, bool use)
{
    if (!behaviour)
        return;
    if (use && behaviour->conditionSet.isNull())
    {
        // Without the "Set" condition type the slot stays null and the behaviour stays without a
        // guard.
        if (pliCommandCondition::findDefinition("Set"))
            behaviour->conditionSet.set(static_cast<pliCommandCondition_Set*>(
                gliLibInstanciableElt::create(pliCommandCondition_Set::getStaticMetadata())));
    }
    else if (!use && !behaviour->conditionSet.isNull())
        pliBehaviour::destroyInto(behaviour->conditionSet);
}

// --- editor properties: whether the behaviour has a guard, and the guard.
namespace
{
// The property system passes its holder as a game object slot, but here the slot holds the library
// record itself. The result is null for a null holder or an empty slot.
BehaviourConditionalRecord* behaviourConditionalRecordOf(gcoGameObject** holder)
{
    return holder ? reinterpret_cast<BehaviourConditionalRecord*>(*holder) : nullptr;
}

bool behaviourConditionalGetUse(bool* out, gcoGameObject** holder, int32_t)
{
    const BehaviourConditionalRecord* record = behaviourConditionalRecordOf(holder);
    *out = record && !record->conditionSet.isNull();
    return true;
}
bool behaviourConditionalSetUse(gcoGameObject** holder, const bool* value, int32_t)
{
    // Reads the value as a byte, so any nonzero byte means on: 2 counts as true, like 1.
    BehaviourConditionalRecord::setUseConditionSet(behaviourConditionalRecordOf(holder),
                                                   *reinterpret_cast<const uint8_t*>(value) != 0);
    return true;
}
// Hands out the behaviour's own set, not a clone. The pointer dies when the switch is turned off.
bool behaviourConditionalGetSet(void** out, gcoGameObject** holder, int32_t)
{
    const BehaviourConditionalRecord* record = behaviourConditionalRecordOf(holder);
    *out = record ? record->conditionSet.get() : nullptr;
    return true;
}

gcoPropertyDescriptor s_behaviourConditionalUse("BEHAVIOURCONDITIONAL\\UseConditionSet", nullptr, gcoPropertyType::BOOL,
                                                false);
gcoPropertyDescriptor s_behaviourConditionalSet("BEHAVIOURCONDITIONAL\\ConditionSet", nullptr,
                                                gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor* const s_behaviourConditionalProperties[] = {&s_behaviourConditionalUse,
                                                                   &s_behaviourConditionalSet};
// Initialised for its side effects: the comma expression fills both descriptors before the table
// below is constructed. The set has no setter; it comes and goes through the switch.
[[maybe_unused]] const bool s_behaviourConditionalPropertiesReady =
    (s_behaviourConditionalUse.value.init(&behaviourConditionalGetUse, &behaviourConditionalSetUse, 0, 0, 0, nullptr),
     s_behaviourConditionalSet.value.init(&behaviourConditionalGetSet, nullptr, 0, 0, 0, nullptr),
     s_behaviourConditionalSet.value.setReferenceType(pliCommandCondition_Set::getStaticMetadata()), true);
gcoLibPropertyTable s_behaviourConditionalPropertyTable("behaviourConditional",
                                                        &pliBehaviourConditional_Metadata::s_instance,
                                                        s_behaviourConditionalProperties, 2);
} // namespace
} // namespace ZendelGame
