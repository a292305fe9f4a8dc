/*
 * Tests whether the stance reported for an actor equals the stance stored in the condition. The
 * per-actor test leaves the choice of stance to pgmGetActorStance and only compares. Most of the
 * care goes into serialization, where the stance is stored either as a number or through an enum
 * dictionary, depending on the archive format and the stored version, and where older data holds
 * an extra flag. The copy callback and the editor property work on the same single field.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_LastStanceInStack.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// Passes a signed field through the archive's unsigned call. The conversion is reversible: -1
// travels as 4294967295 and comes back as -1.
void commandCondition_Targeted_LastStanceInStackSerializeWord(Zendel::zdiArchive& archive, const char* key,
                                                              int32_t& field)
{
    uint32_t word = static_cast<uint32_t>(field);
    // The field changes only after a successful read. A failed read keeps the earlier value, and
    // writing never alters the field.
    if (archive.serializeUInt(key, word) && archive.isReading())
        field = static_cast<int32_t>(word);
}

bool commandCondition_Targeted_LastStanceInStackSerializeKind(Zendel::zdiArchive& archive,
                                                              gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_LastStanceInStack*>(element);
    gcoArchiveVersion version(
        archive, 3,
        gliLibInstanciableElt::getSerialTypeName(
            archive, pliCommandCondition_Targeted_LastStanceInStack::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    // Has to be taken from the version object before the fields, since both branches below depend
    // on it.
    const uint32_t stored = version.getStoredVersion();
    // In formats before kEnumByNameFormat, writing uses the plain number, and so does reading data
    // of version 2 or later. Reading version 1 data goes through serializeEnum even in such a
    // format, as does everything in newer formats. The stored version is consulted only when
    // reading.
    if (archive.getFormatVersion() < pliCommandCondition::kEnumByNameFormat && (!reading || stored >= 2))
        commandCondition_Targeted_LastStanceInStackSerializeWord(archive, "value", record.value.m_value);
    else
        pliCommandCondition::serializeEnum(archive, "value", record.value.m_value, pliLibEActionStanceEnumDict, true);
    // Versions 1 and 2 have an operandType flag after the value; it is read into a local and
    // discarded. Version 2 data in an old format thus reads a number and then the flag, while
    // version 3 data reads the number alone. The flag is never written.
    if (reading && stored < 3)
    {
        bool dropped = false;
        archive.serializeBool("operandType", dropped);
    }
    return true;
}

void commandCondition_Targeted_LastStanceInStackCopyKind(const gliLibInstanciableElt* sourceElement,
                                                         gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_LastStanceInStack*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_LastStanceInStack*>(targetElement);
    // The flag dropped during reading has no field, so the stance is all there is to copy.
    target.value = source.value;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_LastStanceInStackCallbacks(
    &commandCondition_Targeted_LastStanceInStackCopyKind, &commandCondition_Targeted_LastStanceInStackSerializeKind,
    nullptr, nullptr, &pliCommandCondition_Targeted_LastStanceInStack::s_definition);

bool commandCondition_Targeted_LastStanceInStackCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                          const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_LastStanceInStack::testActor);
}
} // namespace

// The check function and testActor are both listed, so a change to the comparison in testActor
// reaches both routes.
constinit pliCommandConditionDefinition pliCommandCondition_Targeted_LastStanceInStack::s_definition(
    &pliCommandCondition_Targeted_LastStanceInStack_Metadata::s_instance,
    &commandCondition_Targeted_LastStanceInStackCheckKind, false,
    &pliCommandCondition_Targeted_LastStanceInStack::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_LastStanceInStack, "lastStanceInStack",
                                  &s_commandCondition_Targeted_LastStanceInStackCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_LastStanceInStackProperty0("TARGSTANCESTACK\\LastStanceInStack",
                                                                             nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_LastStanceInStackProperties[] = {
    &s_commandCondition_Targeted_LastStanceInStackProperty0};
// Runs at static initialization, after the descriptor is constructed and before the table below is
// built. The dictionary is the one the serializer uses.
[[maybe_unused]] const bool s_commandCondition_Targeted_LastStanceInStackPropertiesReady =
    (s_commandCondition_Targeted_LastStanceInStackProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_LastStanceInStack::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_LastStanceInStack::value>, 0, 0, 0,
         pliLibEActionStanceEnumDict),
     true);
gcoLibPropertyTable s_commandCondition_Targeted_LastStanceInStackPropertyTable(
    "pliCommandCondition_Targeted_LastStanceInStack",
    &pliCommandCondition_Targeted_LastStanceInStack_Metadata::s_instance,
    s_commandCondition_Targeted_LastStanceInStackProperties, 1);
} // namespace

bool pliCommandCondition_Targeted_LastStanceInStack::testActor(const pliCommandCondition_Targeted& targeted,
                                                               const pliConditionContext& context, gcoGameObject* actor)
{
    (void)context;
    // Valid only for conditions of this kind, as the cast is unchecked; the record pairs this test
    // with the matching metadata.
    const auto& self = static_cast<const pliCommandCondition_Targeted_LastStanceInStack&>(targeted);
    // What the actor reports: a playing animation's declared stance first, NORMAL without controller.
    return pgmGetActorStance(gcoInstanceAs<gcoGameActor>(actor)) == self.value.m_value;
}
} // namespace ZendelGame
