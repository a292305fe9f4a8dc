#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"

namespace ZendelGame
{
namespace
{
using Record = pliBehaviourConditional;

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion section(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(archive, Record::getStaticMetadata(), element));
    gliLibInstanciableElt::serializeObjectType(archive, static_cast<Record*>(element)->conditionSet);
    return true;
}

void copyKind(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    pliBehaviour::cloneInto(static_cast<const Record*>(source)->conditionSet,
                            static_cast<Record*>(target)->conditionSet);
}

void releaseKind(gliLibInstanciableElt* element)
{
    pliBehaviour::destroyInto(static_cast<Record*>(element)->conditionSet);
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, &releaseKind, &Record::s_runtimeClass);
} // namespace

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliBehaviourConditional, "behaviourConditional", &s_callbacks)

void pliBehaviourConditional::setUseConditionSet(pliBehaviourConditional* behaviour, bool use)
{
    if (!behaviour)
        return;
    if (use && behaviour->conditionSet.isNull())
    {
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
Record* recordOf(gcoGameObject** holder) { return holder ? reinterpret_cast<Record*>(*holder) : nullptr; }

bool getUse(bool* out, gcoGameObject** holder, int32_t)
{
    const Record* record = recordOf(holder);
    *out = record && !record->conditionSet.isNull();
    return true;
}
bool setUse(gcoGameObject** holder, const bool* value, int32_t)
{
    Record::setUseConditionSet(recordOf(holder), *reinterpret_cast<const uint8_t*>(value) != 0);
    return true;
}
bool getSet(void** out, gcoGameObject** holder, int32_t)
{
    const Record* record = recordOf(holder);
    *out = record ? record->conditionSet.get() : nullptr;
    return true;
}

gcoPropertyDescriptor s_use("BEHAVIOURCONDITIONAL\\UseConditionSet", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_set("BEHAVIOURCONDITIONAL\\ConditionSet", nullptr, gcoPropertyType::LIBRARY_ELEMENT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_use, &s_set};
[[maybe_unused]] const bool s_propertiesReady =
    (s_use.value.init(&getUse, &setUse, 0, 0, 0, nullptr), s_set.value.init(&getSet, nullptr, 0, 0, 0, nullptr),
     s_set.value.setReferenceType(pliCommandCondition_Set::getStaticMetadata()), true);
gcoLibPropertyTable s_propertyTable("behaviourConditional", &pliBehaviourConditional_Metadata::s_instance, s_properties,
                                    2);
} // namespace
} // namespace ZendelGame
