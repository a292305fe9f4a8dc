/*
 * Ties a condition kind with an enum field, type, and a text field, value, into the library. The
 * serialize callback reads two section layouts, telling them apart by the stored version, and
 * writes the current one. The copy callback and the property table cover the same two fields, so a
 * new field has to be added in all three places.
 */
#include "Play/PlayLibrary/pliCommandCondition_Targeted_StateValue.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_StateValue*>(element);
    gcoArchiveVersion version(archive, 2,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_StateValue::getStaticMetadata(), element));
    // Writing never takes this branch, as the stored version is consulted just when reading. A
    // section of version 1 gives 1 < 2, so its two numbers are read and the record's type and
    // value stay as they were before the call.
    if (archive.isReading() && version.getStoredVersion() < 2)
    {
        // The first sections stored numbers that name nothing today: dropped.
        uint32_t dropped = 0;
        // Both old entries are still read, in their stored order, into the same throwaway
        // variable.
        archive.serializeUInt("type", dropped);
        archive.serializeUInt("value", dropped);
        return true;
    }
    pliCommandCondition::serializeEnum(archive, "type", record.type.m_value, pliECharacterStateTypeEnumDict);
    pliCommandCondition::serializeText(archive, "value", record.value);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_StateValue*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_StateValue*>(targetElement);
    // The enum is assigned directly, while the text goes through assign with the source's string.
    target.type = source.type;
    target.value.assign(source.value.get());
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_Targeted_StateValue::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_StateValue::s_definition(&pliCommandCondition_Targeted_StateValue_Metadata::s_instance,
                                                          nullptr);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_StateValue, "stateValue", &s_callbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("STATEVALUE\\StType", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_property1("STATEVALUE\\StValue", nullptr, gcoPropertyType::TEXT, false);
// The order here is the order in which the table receives the properties: type first, then value.
gcoPropertyDescriptor* const s_properties[] = {&s_property0, &s_property1};
// One initialiser sets up both descriptors, left to right, and the last operand makes the result
// true. The type is exchanged as an integer and so is given the enum dictionary; the text property
// passes null instead.
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_StateValue::type>,
                            &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_StateValue::type>, 0, 0, 0,
                            pliECharacterStateTypeEnumDict),
     s_property1.value.init(&pliLibPropertyAccessor::getText<&pliCommandCondition_Targeted_StateValue::value>,
                            &pliLibPropertyAccessor::setText<&pliCommandCondition_Targeted_StateValue::value>, 0, 0, 0,
                            nullptr),
     true);
// The count of 2 must match s_properties: too large a number would let a reader run past the
// array.
gcoLibPropertyTable s_propertyTable("pliCommandCondition_Targeted_StateValue",
                                    &pliCommandCondition_Targeted_StateValue_Metadata::s_instance, s_properties, 2);
} // namespace
} // namespace ZendelGame
