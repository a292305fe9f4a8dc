/*
 * Makes one of two actors launch a skill, and supplies the copy, archive and editor support for
 * the record that asks for it. The definition pairs the type's metadata with execute, and the
 * callbacks object joins that definition to the copy and serialize functions, which take base
 * pointers. The editor descriptors work on the same four fields through accessors. When run,
 * execute first refuses ambiguous records, then picks the launcher, builds a launch context from
 * its point of view and hands the request to that actor's skill controller.
 */
#include "Play/PlayLibrary/Commands/pliComAction_LaunchSkill.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The cast is unchecked, so the element must really be a pliComAction_LaunchSkill; the callbacks
// object below pairs this function with that type. The version object lives until the return, so
// all four fields are handled within its lifetime.
bool comAction_LaunchSkillSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_LaunchSkill*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_LaunchSkill::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "skillName", record.skillName);
    pliCommandActionLibItem::serializeEnum(archive, "purpose", record.purpose.m_value, pliLibESkillPurposeEnumDict);
    pliCommandActionLibItem::serializeWord(archive, "onSelf", record.onSelf.m_value);
    pliCommandActionLibItem::serializeWord(archive, "onTarget", record.onTarget.m_value);
    return true;
}

// Fields are listed by hand. One that is added to the record but not here would leave the target
// with its previous value after a copy.
void comAction_LaunchSkillCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_LaunchSkill*>(sourceElement);
    auto& target = *static_cast<pliComAction_LaunchSkill*>(targetElement);
    target.skillName.assign(source.skillName.get());
    target.purpose = source.purpose;
    target.onSelf = source.onSelf;
    target.onTarget = source.onTarget;
}

gliLibInstanciableEltDef s_comAction_LaunchSkillCallbacks(&comAction_LaunchSkillCopyKind,
                                                          &comAction_LaunchSkillSerializeKind, nullptr, nullptr,
                                                          &pliComAction_LaunchSkill::s_definition);
} // namespace

// constinit guarantees that the record is complete before any dynamic initialization, so start-up
// code in other translation units can read it whatever order they run in.
constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchSkill::s_definition(&pliComAction_LaunchSkill_Metadata::s_instance,
                                           &pliComAction_LaunchSkill::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchSkill, "LaunchSkill", &s_comAction_LaunchSkillCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_LaunchSkillProperty0("SKILL\\SkillName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_LaunchSkillProperty1("SKILL\\Purpose", nullptr, gcoPropertyType::ENUM, false);
// The editor path and the archive key are independent strings: this property is OnSelf2 here and
// onSelf in the serializer, yet both reach the same field.
gcoPropertyDescriptor s_comAction_LaunchSkillProperty2("SKILL\\OnSelf2", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_comAction_LaunchSkillProperty3("SKILL\\OnTarget2", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_comAction_LaunchSkillProperties[] = {
    &s_comAction_LaunchSkillProperty0, &s_comAction_LaunchSkillProperty1, &s_comAction_LaunchSkillProperty2,
    &s_comAction_LaunchSkillProperty3};
// The bool exists only to run the init calls during static initialization. Its place matters:
// objects of one translation unit are initialized in order of definition, so the accessors are
// bound after the descriptors exist and before the table below is built.
[[maybe_unused]] const bool s_comAction_LaunchSkillPropertiesReady =
    (s_comAction_LaunchSkillProperty0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_LaunchSkill::skillName>,
                                                 &pliLibPropertyAccessor::setText<&pliComAction_LaunchSkill::skillName>,
                                                 0, 0, 0, nullptr),
     s_comAction_LaunchSkillProperty1.value.init(&pliLibPropertyAccessor::getInt<&pliComAction_LaunchSkill::purpose>,
                                                 &pliLibPropertyAccessor::setInt<&pliComAction_LaunchSkill::purpose>, 0,
                                                 0, 0, pliLibESkillPurposeEnumDict),
     s_comAction_LaunchSkillProperty2.value.init(&pliLibPropertyAccessor::getFlag<&pliComAction_LaunchSkill::onSelf>,
                                                 &pliLibPropertyAccessor::setFlag<&pliComAction_LaunchSkill::onSelf>, 0,
                                                 0, 0, nullptr),
     s_comAction_LaunchSkillProperty3.value.init(&pliLibPropertyAccessor::getFlag<&pliComAction_LaunchSkill::onTarget>,
                                                 &pliLibPropertyAccessor::setFlag<&pliComAction_LaunchSkill::onTarget>,
                                                 0, 0, 0, nullptr),
     true);
// The count is passed by hand and must equal the length of the array, here 4.
gcoLibPropertyTable s_comAction_LaunchSkillPropertyTable("LaunchSkill", &pliComAction_LaunchSkill_Metadata::s_instance,
                                                         s_comAction_LaunchSkillProperties, 4);
} // namespace

bool pliComAction_LaunchSkill::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_LaunchSkill*>(command);
    const bool onSelf = self->onSelf.m_value != 0;
    // Any nonzero word counts as set. Flags 0/0 and 1/1 compare equal and are refused, while 1/0
    // and 0/1 go on.
    if (onSelf == (self->onTarget.m_value != 0))
        return false;
    gcoGameActor* subject = gcoInstanceAs<gcoGameActor>(static_cast<gcoGameObject*>(context.subject));
    // Only the launching side must be present. With onSelf, a null target passes this test and is
    // handed on as the other party.
    if (onSelf ? !context.subject : !context.target)
        return false;
    // Either a name or a purpose picks the skill, never both.
    const char* name = self->skillName.get();
    const bool byName = name && name[0];
    const bool byPurpose = self->purpose.m_value != pliLibESkillPurpose_NONE;
    // No name with purpose NONE gives false/false, and a name with a real purpose gives true/true;
    // both are refused.
    if (byName == byPurpose)
        return false;
    gcoGameActor* launcher = onSelf ? subject : context.target;
    gcoGameActor* other = onSelf ? context.target : subject;
    pgmGCoSkillController* controller = pgmGCoSkillController::getFromActor(launcher);
    if (!controller)
        return false;
    // The launch gets a context of its own because the parties may change places: with subject A,
    // target B and onTarget set, it holds B as subject and A as target. The command's context
    // stays as it was.
    pliConditionContext launch(context);
    launch.setSubject(launcher);
    launch.setTarget(other);
    if (byName)
        controller->launchSkillByName(name, launch, kLaunchFlags);
    else
        controller->launchSkillByPurpose(self->purpose.m_value, launch, kLaunchFlags);
    return true;
}
} // namespace ZendelGame
