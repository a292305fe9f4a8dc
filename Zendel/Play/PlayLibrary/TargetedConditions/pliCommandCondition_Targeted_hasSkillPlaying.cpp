/*
 * Answers whether an actor is running a skill at the moment of the check. The check function hands
 * testActor to checkTargets, and testActor looks up the actor's skill controller and asks it for
 * the current skill. Nothing is configured on the condition itself, so its copy and serialize
 * callbacks carry no fields.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_hasSkillPlaying.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_Targeted_hasSkillPlayingSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // Creating the version object is the whole work of this callback; the object is not consulted
    // afterwards, because one layout exists and it has no entries.
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_Targeted_hasSkillPlaying::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

// Stays empty for as long as the type adds no fields to its base.
void commandCondition_Targeted_hasSkillPlayingCopyKind(const gliLibInstanciableElt* sourceElement,
                                                       gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

gliLibInstanciableEltDef s_commandCondition_Targeted_hasSkillPlayingCallbacks(
    &commandCondition_Targeted_hasSkillPlayingCopyKind, &commandCondition_Targeted_hasSkillPlayingSerializeKind,
    nullptr, nullptr, &pliCommandCondition_Targeted_hasSkillPlaying::s_definition);

// The condition is passed through for the sake of checkTargets; testActor itself ignores it and
// looks at the actor alone.
bool commandCondition_Targeted_hasSkillPlayingCheckKind(pliConditionCache*, const pliCommandCondition* condition,
                                                        const pliConditionContext& context)
{
    return pliCommandCondition_Targeted::checkTargets(condition, context,
                                                      &pliCommandCondition_Targeted_hasSkillPlaying::testActor);
}
} // namespace

// Constant initialisation lets other static initialisers refer to this record without depending on
// the order in which source files are initialised.
constinit pliCommandConditionDefinition pliCommandCondition_Targeted_hasSkillPlaying::s_definition(
    &pliCommandCondition_Targeted_hasSkillPlaying_Metadata::s_instance,
    &commandCondition_Targeted_hasSkillPlayingCheckKind, false,
    &pliCommandCondition_Targeted_hasSkillPlaying::testActor);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted_hasSkillPlaying, "hasSkillPlaying",
                                  &s_commandCondition_Targeted_hasSkillPlayingCallbacks)

bool pliCommandCondition_Targeted_hasSkillPlaying::testActor(const pliCommandCondition_Targeted& condition,
                                                             const pliConditionContext& context, gcoGameObject* actor)
{
    (void)condition;
    (void)context;
    const pgmGCoSkillController* skills = pgmGCoSkillController::getFromActor(gcoInstanceAs<gcoGameActor>(actor));
    // The pointer to the current skill is turned into a bool, so any running skill counts and
    // which one it is plays no part. A missing controller gives false.
    return skills && skills->getCurrentSkill();
}
} // namespace ZendelGame
