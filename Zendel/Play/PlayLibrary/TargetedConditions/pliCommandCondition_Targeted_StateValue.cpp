/*
 * Answers whether an actor's character holds a named value in one of its typed states. A check
 * enters through the check function, which hands testActor to checkTargets; testActor turns the
 * stored text into a number with the name list of the chosen state type and compares that number
 * with the character's state. Because the text has a meaning only together with the type, the two
 * fields are read, copied and edited side by side. The callbacks record supplies copying and
 * serializing, the definition supplies the check, and the property table at the end exposes both
 * fields for editing.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_StateValue.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Common/CommonCore/zdEnumDictionary.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterStateValueNames.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"

namespace ZendelGame
{
namespace
{
// Both paths return true, so a section of the older layout counts as a successful load even though
// it fills no field.
bool commandCondition_Targeted_StateValueSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_StateValue*>(element);
    gcoArchiveVersion version(archive, 2,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_StateValue::getStaticMetadata(), element));
    // Writing skips this branch and continues with the current layout. When reading, a stored
    // version of 1 enters it, while a stored version of 2 falls through to the two calls below.
    if (archive.isReading() && version.getStoredVersion() < 2)
    {
        // The first sections stored numbers that name nothing today: dropped.
        uint32_t dropped = 0;
        // Both old entries are read into the same throwaway variable, so record.type and
        // record.value keep what they held before the load.
        archive.serializeUInt("type", dropped);
        archive.serializeUInt("value", dropped);
        return true;
    }
    pliCommandCondition::serializeEnum(archive, "type", record.type.m_value, pliECharacterStateTypeEnumDict);
    // The value is kept as text and is not compared with the type here. A name that does not
    // belong to the type therefore loads without complaint and shows up later, as a false answer
    // from testActor.
    pliCommandCondition::serializeText(archive, "value", record.value);
    return true;
}

// Handles just the two fields this type adds; a field added to the type has to be added here and
// in the serialize function as well, or copies and saved data will lack it.
void commandCondition_Targeted_StateValueCopyKind(const gliLibInstanciableElt* sourceElement,
                                                  gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_StateValue*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_StateValue*>(targetElement);
    target.type = source.type;
    target.value.assign(source.value.get());
}

gliLibInstanciableEltDef
    s_commandCondition_Targeted_StateValueCallbacks(&commandCondition_Targeted_StateValueCopyKind,
                                                    &commandCondition_Targeted_StateValueSerializeKind, nullptr,
                                                    nullptr, &pliCommandCondition_Targeted_StateValue::s_definition);

// The cache argument is left unnamed and is not passed on, so the answer is worked out from the
// condition and the context alone.
bool commandCondition_Targeted_StateValueCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                   const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_StateValue::testActor);
}
} // namespace

// With constinit the record is initialised at compile time, so it is complete before any dynamic
// initialiser runs, whatever the order of the source files. It carries testActor as well as the
// check function, which lets the question about a single actor be reached without going through
// the targets.
constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_StateValue::s_definition(&pliCommandCondition_Targeted_StateValue_Metadata::s_instance,
                                                          &commandCondition_Targeted_StateValueCheckKind, false,
                                                          &pliCommandCondition_Targeted_StateValue::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_StateValue, "stateValue",
                                  &s_commandCondition_Targeted_StateValueCallbacks)

bool pliCommandCondition_Targeted_StateValue::testActor(const pliCommandCondition_Targeted& targeted,
                                                        const pliConditionContext& context, gcoGameObject* actor)
{
    (void)context;
    // The cast is unchecked: testActor must be called with a condition of this very type, which
    // holds when it is reached through this type's own definition.
    const auto& condition = static_cast<const pliCommandCondition_Targeted_StateValue&>(targeted);
    const pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    const pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    // The name list depends on the state type alone, so it can be fetched before it is known
    // whether the actor has a state.
    const CommonCore::zdEnumDictionaryEntry* names = pgmCharacterStateValueNames(condition.type.m_value);
    // An actor that is no character, a character without a state, a type without a name list and a
    // condition without text all end as false, not as an error.
    if (!state || !names || !condition.value.get())
        return false;
    bool found = false;
    const int32_t wanted = *CommonCore::findEnumValueByName(names, condition.value.get(), &found);
    // The found flag has to be tested along with the number: without it, the result of a failed
    // lookup could happen to equal the current state value and give a false match.
    return found && state->getStateValue(condition.type.m_value) == wanted;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_StateValueProperty0("STATEVALUE\\StType", nullptr,
                                                                      gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_commandCondition_Targeted_StateValueProperty1("STATEVALUE\\StValue", nullptr,
                                                                      gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_StateValueProperties[] = {
    &s_commandCondition_Targeted_StateValueProperty0, &s_commandCondition_Targeted_StateValueProperty1};
// The bool exists for its initialiser: the comma expression runs both init calls during static
// initialisation and then yields true. Definitions in one source file are initialised in order, so
// the descriptors above are already constructed at this point. The type gets an enum dictionary,
// while the value, being free text, gets none.
[[maybe_unused]] const bool s_commandCondition_Targeted_StateValuePropertiesReady =
    (s_commandCondition_Targeted_StateValueProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_StateValue::type>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_StateValue::type>, 0, 0, 0,
         pliECharacterStateTypeEnumDict),
     s_commandCondition_Targeted_StateValueProperty1.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_Targeted_StateValue::value>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_Targeted_StateValue::value>, 0, 0, 0, nullptr),
     true);
// The final 2 is the length of the property array and must change with it.
gcoLibPropertyTable
    s_commandCondition_Targeted_StateValuePropertyTable("pliCommandCondition_Targeted_StateValue",
                                                        &pliCommandCondition_Targeted_StateValue_Metadata::s_instance,
                                                        s_commandCondition_Targeted_StateValueProperties, 2);
} // namespace
} // namespace ZendelGame
