/*
 * Tests whether an actor is a character of the player type. The answer comes from a shared
 * character helper and depends on neither the condition's contents nor the context. The kind
 * therefore has no fields: its copy callback is empty, its serializer handles a version alone, and
 * the rest of the code connects the per-actor test to the condition system.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_IsPlayer.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"

namespace ZendelGame
{
namespace
{
// Reports success without looking at the element, because there is no field whose reading could
// fail.
bool commandCondition_Targeted_IsPlayerSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_IsPlayer::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

void commandCondition_Targeted_IsPlayerCopyKind(const gliLibInstanciableElt* sourceElement,
                                                gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

// Groups the copy and serialize functions with the address of the kind's record; the two null
// arguments are slots this kind does not fill.
gliLibInstanciableEltDef
    s_commandCondition_Targeted_IsPlayerCallbacks(&commandCondition_Targeted_IsPlayerCopyKind,
                                                  &commandCondition_Targeted_IsPlayerSerializeKind, nullptr, nullptr,
                                                  &pliCommandCondition_Targeted_IsPlayer::s_definition);

bool commandCondition_Targeted_IsPlayerCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                 const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_IsPlayer::testActor);
}
} // namespace

// Holds function addresses and a metadata address, all constants, which is what lets constinit
// compile.
constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted_IsPlayer::s_definition(&pliCommandCondition_Targeted_IsPlayer_Metadata::s_instance,
                                                        &commandCondition_Targeted_IsPlayerCheckKind, true,
                                                        &pliCommandCondition_Targeted_IsPlayer::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_IsPlayer, "isPlayer",
                                  &s_commandCondition_Targeted_IsPlayerCallbacks)

bool pliCommandCondition_Targeted_IsPlayer::testActor(const pliCommandCondition_Targeted& targeted,
                                                      const pliConditionContext& context, gcoGameObject* actor)
{
    (void)targeted;
    (void)context;
    // The cast goes to gcoGameActor and not to a character, so telling characters from other
    // actors is left to the helper, which receives the cast's result unchecked.
    return pgmIsPlayerTypeCharacter(gcoInstanceAs<gcoGameActor>(actor));
}
} // namespace ZendelGame
