/*
 * Defines the LaunchCrossSkill command: how its record is stored, copied, edited and carried out.
 * The callbacks record ties the serializer and the copier to s_definition, which in turn carries
 * execute, and the type macro attaches those callbacks to the kind. The property table gives the
 * editor the same four fields through getters and setters. When the command runs, execute settles
 * who launches, checks the parts it needs, and hands the skill name to the launcher's skill
 * controller with a context rebuilt around the two actors.
 */
#include "Play/PlayLibrary/Commands/pliComAction_LaunchCrossSkill.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/World/pgmGAcCrossObject.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// One function serves both loading and saving, since the fields are passed by reference to helpers
// that work on the archive. Nothing tests the stored version, because the four fields all belong
// to version 1; a field added later needs a higher version number and a guard on reading.
bool comAction_LaunchCrossSkillSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_LaunchCrossSkill*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_LaunchCrossSkill::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "skillName", record.skillName);
    pliCommandActionLibItem::serializeWord(archive, "onSelf", record.onSelf.m_value);
    pliCommandActionLibItem::serializeWord(archive, "onTarget", record.onTarget.m_value);
    pliCommandActionLibItem::serializeEnum(archive, "way", record.way.m_value, pliLibECrossObjectWayEnumDict);
    return true;
}

// Copies field by field, so a field added to the record must be added here too or the target keeps
// its old value. The name goes through assign with the source's text, while the others are plain
// values.
void comAction_LaunchCrossSkillCopyKind(const gliLibInstanciableElt* sourceElement,
                                        gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_LaunchCrossSkill*>(sourceElement);
    auto& target = *static_cast<pliComAction_LaunchCrossSkill*>(targetElement);
    target.skillName.assign(source.skillName.get());
    target.onSelf = source.onSelf;
    target.onTarget = source.onTarget;
    target.way = source.way;
}

gliLibInstanciableEltDef s_comAction_LaunchCrossSkillCallbacks(&comAction_LaunchCrossSkillCopyKind,
                                                               &comAction_LaunchCrossSkillSerializeKind, nullptr,
                                                               nullptr, &pliComAction_LaunchCrossSkill::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchCrossSkill::s_definition(&pliComAction_LaunchCrossSkill_Metadata::s_instance,
                                                &pliComAction_LaunchCrossSkill::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchCrossSkill, "LaunchCrossSkill",
                                  &s_comAction_LaunchCrossSkillCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_LaunchCrossSkillProperty0("SKILL\\SkillName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_LaunchCrossSkillProperty1("SKILL\\OnSelf", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_comAction_LaunchCrossSkillProperty2("SKILL\\OnTarget", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_comAction_LaunchCrossSkillProperty3("SKILL\\Way", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_comAction_LaunchCrossSkillProperties[] = {
    &s_comAction_LaunchCrossSkillProperty0, &s_comAction_LaunchCrossSkillProperty1,
    &s_comAction_LaunchCrossSkillProperty2, &s_comAction_LaunchCrossSkillProperty3};
// The bool exists for its side effects: the comma expression runs the four init calls and ends in
// true. It has to stay below the descriptors it fills, since these variables are initialized from
// top to bottom.
[[maybe_unused]] const bool s_comAction_LaunchCrossSkillPropertiesReady =
    (s_comAction_LaunchCrossSkillProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_LaunchCrossSkill::skillName>,
         &pliLibPropertyAccessor::setText<&pliComAction_LaunchCrossSkill::skillName>, 0, 0, 0, nullptr),
     s_comAction_LaunchCrossSkillProperty1.value.init(
         &pliLibPropertyAccessor::getFlag<&pliComAction_LaunchCrossSkill::onSelf>,
         &pliLibPropertyAccessor::setFlag<&pliComAction_LaunchCrossSkill::onSelf>, 0, 0, 0, nullptr),
     s_comAction_LaunchCrossSkillProperty2.value.init(
         &pliLibPropertyAccessor::getFlag<&pliComAction_LaunchCrossSkill::onTarget>,
         &pliLibPropertyAccessor::setFlag<&pliComAction_LaunchCrossSkill::onTarget>, 0, 0, 0, nullptr),
     s_comAction_LaunchCrossSkillProperty3.value.init(
         &pliLibPropertyAccessor::getInt<&pliComAction_LaunchCrossSkill::way>,
         &pliLibPropertyAccessor::setInt<&pliComAction_LaunchCrossSkill::way>, 0, 0, 0, pliLibECrossObjectWayEnumDict),
     true);
gcoLibPropertyTable s_comAction_LaunchCrossSkillPropertyTable("LaunchCrossSkill",
                                                              &pliComAction_LaunchCrossSkill_Metadata::s_instance,
                                                              s_comAction_LaunchCrossSkillProperties, 4);
} // namespace

bool pliComAction_LaunchCrossSkill::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_LaunchCrossSkill*>(command);
    const bool onSelf = self->onSelf.m_value != 0;
    // Equal flags are refused: 0 and 0 name no launcher, 1 and 1 name two. Past this line a false
    // onSelf means that onTarget is set, so testing onSelf alone is enough.
    if (onSelf == (self->onTarget.m_value != 0))
        return false;
    if (onSelf ? !context.subject : !context.target)
        return false;
    const char* name = self->skillName.get();
    // The subject is cast in both directions, because even when the target launches, the way comes
    // from the cross object.
    pgmGAcCrossObject* cross = gcoInstanceAs<pgmGAcCrossObject>(static_cast<gcoGameObject*>(context.subject));
    if (!name || !*name || !cross)
        return false;
    // With onSelf 0 and onTarget 1 the roles swap: context.target launches and the cross object
    // becomes the other actor.
    gcoGameActor* launcher = onSelf ? cross : context.target;
    gcoGameActor* other = onSelf ? context.target : cross;
    pgmGCoSkillController* controller = pgmGCoSkillController::getFromActor(launcher);
    if (!controller)
        return false;
    // The caller's context is const, so the new subject and target go into a separate condition
    // context built from it.
    pliConditionContext launch(context);
    launch.setSubject(launcher);
    launch.setTarget(other);
    launch.addCrossWayParam(&cross->getWay(self->way.m_value));
    return controller->launchSkillByName(name, launch, kLaunchFlags);
}
} // namespace ZendelGame
