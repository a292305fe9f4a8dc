#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Alive.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool checkKind(pliConditionCache*, const pliCommandCondition* condition, const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_Alive::testActor);
}

bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Targeted_Alive*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_Alive::getStaticMetadata(), element));
    pliCommandCondition::serializeFlag(archive, "value", record.value);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Targeted_Alive*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Targeted_Alive*>(targetElement);
    target.value = source.value;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliCommandCondition_Targeted_Alive::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_Alive::s_definition(&pliCommandCondition_Targeted_Alive_Metadata::s_instance,
                                                     &checkKind, true);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_Alive, "alive", &s_callbacks)

bool pliCommandCondition_Targeted_Alive::testActor(const pliCommandCondition_Targeted& targeted,
                                                   const pliConditionContext& context, gcoGameObject* actor)
{
    const auto& condition = static_cast<const pliCommandCondition_Targeted_Alive&>(targeted);
    (void)context;
    pgmGAcCharacter* character = pgmGAcCharacter::fromActor(actor);
    pgmCharacterState* state = character ? character->getCharacterState() : nullptr;
    // Doors and chests have no character state: they pass.
    return !state || state->isDead() != bool(condition.value);
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("TARGETEDALIVE\\Alive", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getFlag<&pliCommandCondition_Targeted_Alive::value>,
                            &pliLibPropertyAccessor::setFlag<&pliCommandCondition_Targeted_Alive::value>, 0, 0, 0,
                            nullptr),
     true);
gcoLibPropertyTable s_propertyTable("pliCommandCondition_Targeted_Alive",
                                    &pliCommandCondition_Targeted_Alive_Metadata::s_instance, s_properties, 1);
} // namespace
} // namespace ZendelGame
