/*
 * Answers whether the definition behind an actor's character has the voice type stored in the
 * condition. The check function gives testActor to checkTargets; testActor goes from the actor to
 * its character, from there to the character's library element, and compares the element's voice
 * with the wanted one. The voice is an enum throughout: the serialize callback and the editor
 * property both use the same dictionary for it, and the copy callback assigns it directly.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_VoiceType.h"

#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// Matches the signature the definition expects, which is why the cache parameter is present
// although it is not used.
bool commandCondition_Targeted_VoiceTypeCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                  const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_VoiceType::testActor);
}

bool commandCondition_Targeted_VoiceTypeSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_VoiceType*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_VoiceType::getStaticMetadata(), element));
    // The same dictionary is handed to the editor property further down, so saved data and the
    // editor agree on the set of voices.
    pliCommandCondition::serializeEnum(archive, "value", record.value.m_value, pliLibEVoiceTypeEnumDict);
    return true;
}

// The element types are not verified before the casts. The callback has to stay attached to this
// type's own record, where source and target are both voice conditions.
void commandCondition_Targeted_VoiceTypeCopyKind(const gliLibInstanciableElt* sourceElement,
                                                 gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_VoiceType*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_VoiceType*>(targetElement);
    target.value = source.value;
}

// The two null slots are callbacks this type does not supply; copying and serializing are the ones
// it does.
gliLibInstanciableEltDef
    s_commandCondition_Targeted_VoiceTypeCallbacks(&commandCondition_Targeted_VoiceTypeCopyKind,
                                                   &commandCondition_Targeted_VoiceTypeSerializeKind, nullptr, nullptr,
                                                   &pliCommandCondition_Targeted_VoiceType::s_definition);
} // namespace

// Both routes to an answer are stored here: the check function for a whole condition, and
// testActor for one actor that is already known.
constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_VoiceType::s_definition(&pliCommandCondition_Targeted_VoiceType_Metadata::s_instance,
                                                         &commandCondition_Targeted_VoiceTypeCheckKind, false,
                                                         &pliCommandCondition_Targeted_VoiceType::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_VoiceType, "voice",
                                  &s_commandCondition_Targeted_VoiceTypeCallbacks)

bool pliCommandCondition_Targeted_VoiceType::testActor(const pliCommandCondition_Targeted& targeted,
                                                       const pliConditionContext& context, gcoGameObject* actor)
{
    const auto& condition = static_cast<const pliCommandCondition_Targeted_VoiceType&>(targeted);
    (void)context;
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    // The voice is taken from the library element, not from the live character, so two characters
    // that share an element give the same answer. A missing character leaves the element null,
    // which the next line turns into false.
    const pliCharacter* element = character ? character->getCharacterElement() : nullptr;
    // The raw enum numbers are compared, so the match is exact. A character without an element
    // matches no voice, not even the one whose number is zero.
    return element && element->voice.m_value == condition.value.m_value;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_VoiceTypeProperty0("TARGETEDVOICETYPE\\VoiceType", nullptr,
                                                                     gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_VoiceTypeProperties[] = {
    &s_commandCondition_Targeted_VoiceTypeProperty0};
// The init call needs a constructed descriptor, which the definition order in this source file
// guarantees. The voice passes through the integer accessors, with the dictionary giving names to
// the numbers.
[[maybe_unused]] const bool s_commandCondition_Targeted_VoiceTypePropertiesReady =
    (s_commandCondition_Targeted_VoiceTypeProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_Targeted_VoiceType::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_Targeted_VoiceType::value>, 0, 0, 0,
         pliLibEVoiceTypeEnumDict),
     true);
// Takes the array together with its length, so a second property needs a new array entry and a 2
// here.
gcoLibPropertyTable
    s_commandCondition_Targeted_VoiceTypePropertyTable("pliCommandCondition_Targeted_VoiceType",
                                                       &pliCommandCondition_Targeted_VoiceType_Metadata::s_instance,
                                                       s_commandCondition_Targeted_VoiceTypeProperties, 1);
} // namespace
} // namespace ZendelGame
