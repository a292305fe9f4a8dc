/*
 * Runs an assassination as a skill launch rather than as an effect of its own: execute turns the
 * context's subject and target into characters, finds the skill by kSkillId for the subject's
 * definition and passes it to the subject's skill controller. A link missing along that path ends
 * the run with false before the launch. The kind has no fields, so its serialize and copy
 * callbacks move no data.
 */
#include "Play/PlayLibrary/Commands/pliComAction_Assassinate.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/Skills/pliSkillLibrary.h"

namespace ZendelGame
{
namespace
{
bool comAction_AssassinateSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // Built for its effect on the archive alone: version 1 and the type name are all this callback
    // hands over.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_Assassinate::getStaticMetadata(), element));
    (void)version;
    (void)element;
    return true;
}

void comAction_AssassinateCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    (void)sourceElement;
    (void)targetElement;
}

gliLibInstanciableEltDef s_comAction_AssassinateCallbacks(&comAction_AssassinateCopyKind,
                                                          &comAction_AssassinateSerializeKind, nullptr, nullptr,
                                                          &pliComAction_Assassinate::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_Assassinate::s_definition(&pliComAction_Assassinate_Metadata::s_instance,
                                           &pliComAction_Assassinate::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_Assassinate, "Assassinate", &s_comAction_AssassinateCallbacks)

bool pliComAction_Assassinate::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    (void)command;
    pgmGAcCharacter* assassin = pgmGAcCharacter::fromActor(context.subject);
    // The target is only tested here; the skill gets it through the condition context built from
    // the same command context below.
    if (!assassin || !pgmGAcCharacter::fromActor(context.target))
        return false;
    const pliCharacter* definition = assassin->getCharacterElement();
    // A null definition yields a null skill, so one test below covers both.
    const pliSkill* skill = definition ? pliSkillLibrary::findSkillFor(definition, kSkillId, 0) : nullptr;
    if (!skill)
        return false;
    pgmGCoSkillController* controller = assassin->getSkillController();
    if (!controller)
        return false;
    const pliConditionContext launch(context);
    controller->launchSkillDefinition(skill, launch, pgmSkillLaunchFlag_FROM_AI);
    return true;
}
} // namespace ZendelGame
