/*
 * Answers whether an actor is a character whose definition carries the specifier text held by the
 * condition. The definition record hands the check to checkTargets, which is given testActor as
 * the question for one actor. The text lives in value, which the serialize and copy callbacks and
 * the editor accessors each reach on their own. The test reads the definition element of the
 * character, so two characters sharing one element get the same answer.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Specifier.h"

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
// No cache is used: the comparison is made afresh against the character definition each time the
// condition is checked.
bool commandCondition_Targeted_SpecifierCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                  const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_Specifier::testActor);
}

bool commandCondition_Targeted_SpecifierSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_Specifier*>(element);
    // Version 1 is the only layout handled, and the stored version is not read back. A change to
    // the fields needs a new number here together with a branch for version 1 sections.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_Specifier::getStaticMetadata(), element));
    // The key value is part of the stored format, so it has to stay even if the member is renamed.
    pliCommandCondition::serializeText(archive, "value", record.value);
    return true;
}

void commandCondition_Targeted_SpecifierCopyKind(const gliLibInstanciableElt* sourceElement,
                                                 gliLibInstanciableElt* targetElement)
{
    // The callback receives plain element pointers and casts them without a check, so it must stay
    // registered only for this type. Fields of the base are not copied here.
    const auto& source = *static_cast<const pliCommandCondition_Targeted_Specifier*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_Specifier*>(targetElement);
    target.value.assign(source.value.get());
}

// The callbacks refer to s_definition by address only, which is why they can stand before its
// definition further down.
gliLibInstanciableEltDef
    s_commandCondition_Targeted_SpecifierCallbacks(&commandCondition_Targeted_SpecifierCopyKind,
                                                   &commandCondition_Targeted_SpecifierSerializeKind, nullptr, nullptr,
                                                   &pliCommandCondition_Targeted_Specifier::s_definition);
} // namespace

// The record ties the metadata of this type to its check function and to testActor. All three must
// name the same kind, since testActor casts the condition without checking it.
constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_Specifier::s_definition(&pliCommandCondition_Targeted_Specifier_Metadata::s_instance,
                                                         &commandCondition_Targeted_SpecifierCheckKind, false,
                                                         &pliCommandCondition_Targeted_Specifier::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_Specifier, "specifier",
                                  &s_commandCondition_Targeted_SpecifierCallbacks)

bool pliCommandCondition_Targeted_Specifier::testActor(const pliCommandCondition_Targeted& targeted,
                                                       const pliConditionContext& context, gcoGameObject* actor)
{
    const auto& condition = static_cast<const pliCommandCondition_Targeted_Specifier&>(targeted);
    (void)context;
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    const pliCharacter* element = character ? character->getCharacterElement() : nullptr;
    // The element is tested first, so the comparison never reads through a null definition. An
    // actor without a character or a definition fails whatever text the condition holds.
    return element && CommonCore::zdStringUtil::isEqual(condition.value.get(), element->specifier.get());
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_SpecifierProperty0("TARGETEDSPECIFIER\\Specifier", nullptr,
                                                                     gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_SpecifierProperties[] = {
    &s_commandCondition_Targeted_SpecifierProperty0};
// The flag itself carries no information; its initializer is there to attach the text accessors to
// the descriptor at static initialization, before the table below is built. The last argument of
// init is null because a text property has no dictionary.
[[maybe_unused]] const bool s_commandCondition_Targeted_SpecifierPropertiesReady =
    (s_commandCondition_Targeted_SpecifierProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_Targeted_Specifier::value>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_Targeted_Specifier::value>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable
    s_commandCondition_Targeted_SpecifierPropertyTable("pliCommandCondition_Targeted_Specifier",
                                                       &pliCommandCondition_Targeted_Specifier_Metadata::s_instance,
                                                       s_commandCondition_Targeted_SpecifierProperties, 1);
} // namespace
} // namespace ZendelGame
