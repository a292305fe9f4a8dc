/*
 * Answers whether an actor is a character whose definition carries the race text held by the
 * condition. A check enters through the definition record, goes to checkTargets with testActor as
 * the question for one actor, and returns the combined answer. Loading, saving and copying run
 * through the callbacks registered with the type, while the editor reaches the same text through
 * the property table at the end. All these paths handle the one field value separately, so a
 * further field has to be added to each of them.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Race.h"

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
// checkTargets picks the actors and combines their answers; this function only supplies the
// question. The cache parameter is unnamed because the race test has no use for it.
bool commandCondition_Targeted_RaceCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                             const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_Race::testActor);
}

bool commandCondition_Targeted_RaceSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_Race*>(element);
    // The version object is built before the field is serialized. The stored version is not
    // consulted here, so a later change of layout needs a higher number than 1 and a branch for
    // sections of version 1.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_Race::getStaticMetadata(), element));
    pliCommandCondition::serializeText(archive, "value", record.value);
    return true;
}

void commandCondition_Targeted_RaceCopyKind(const gliLibInstanciableElt* sourceElement,
                                            gliLibInstanciableElt* targetElement)
{
    // Both casts are unchecked, so source and target must already be records of this kind. Only
    // the text this kind adds is handled here, not the fields of the base.
    const auto& source = *static_cast<const pliCommandCondition_Targeted_Race*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_Race*>(targetElement);
    target.value.assign(source.value.get());
}

gliLibInstanciableEltDef s_commandCondition_Targeted_RaceCallbacks(&commandCondition_Targeted_RaceCopyKind,
                                                                   &commandCondition_Targeted_RaceSerializeKind,
                                                                   nullptr, nullptr,
                                                                   &pliCommandCondition_Targeted_Race::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_Race::s_definition(&pliCommandCondition_Targeted_Race_Metadata::s_instance,
                                                    &commandCondition_Targeted_RaceCheckKind, false,
                                                    &pliCommandCondition_Targeted_Race::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_Race, "race", &s_commandCondition_Targeted_RaceCallbacks)

bool pliCommandCondition_Targeted_Race::testActor(const pliCommandCondition_Targeted& targeted,
                                                  const pliConditionContext& context, gcoGameObject* actor)
{
    const auto& condition = static_cast<const pliCommandCondition_Targeted_Race&>(targeted);
    (void)context;
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    // A null character or a null definition element falls through to a false answer, so the actor
    // simply does not match.
    const pliCharacter* element = character ? character->getCharacterElement() : nullptr;
    return element && CommonCore::zdStringUtil::isEqual(condition.value.get(), element->race.get());
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_Targeted_RaceProperty0("TARGETEDRACE\\Race", nullptr, gcoPropertyType::TEXT,
                                                                false);
gcoPropertyDescriptor* const s_commandCondition_Targeted_RaceProperties[] = {
    &s_commandCondition_Targeted_RaceProperty0};
// The comma expression exists to run init during static initialization and then yield true. It
// stands after the descriptor and before the table because objects of one source file are
// initialized in the order they are written.
[[maybe_unused]] const bool s_commandCondition_Targeted_RacePropertiesReady =
    (s_commandCondition_Targeted_RaceProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliCommandCondition_Targeted_Race::value>,
         &pliLibPropertyAccessor::setText<&pliCommandCondition_Targeted_Race::value>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable
    s_commandCondition_Targeted_RacePropertyTable("pliCommandCondition_Targeted_Race",
                                                  &pliCommandCondition_Targeted_Race_Metadata::s_instance,
                                                  s_commandCondition_Targeted_RaceProperties, 1);
} // namespace
} // namespace ZendelGame
