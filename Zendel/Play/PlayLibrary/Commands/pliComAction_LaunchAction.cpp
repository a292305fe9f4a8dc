/*
 * Makes one of the context's two actors play a character action, chosen by name or by type.
 * Execute first settles who performs and who is the source, then checks that exactly one way of
 * naming the action is filled in, and finally hands the action and an effect context to the
 * performer's action controller. The serialize callback also reads the layouts of earlier section
 * versions, so its checks have to stay in step with the version number.
 */
#include "Play/PlayLibrary/Commands/pliComAction_LaunchAction.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Play/PlayGame/Actions/pgmActionEnums.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"

namespace ZendelGame
{
namespace
{
bool comAction_LaunchActionSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_LaunchAction*>(element);
    // By stored version, reading takes: 1, the name under its old key; 2, the name and a target
    // stored by name; 3, the same with the target in the archive's usual form; 4, the action type
    // as well.
    gcoArchiveVersion version(
        archive, 4,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_LaunchAction::getStaticMetadata(), element));
    // Each version test is paired with this flag, so writing always produces the full current
    // layout, whatever the stored version says.
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    // The first sections kept the action name under the key of LaunchEvent.
    pliCommandActionLibItem::serializeText(archive, reading && stored < 2 ? "EventTag" : "ActionName",
                                           record.actionName);
    // Sections of version 2 stored the target by name whatever the archive's format.
    if (!reading || stored >= 2)
        pliCommandActionLibItem::serializeEnum(archive, "OnObject", record.onObject.m_value,
                                               pliEActionEffectLauncherTargetEnumDict, reading && stored == 2);
    // For versions 1 to 3 the type keeps its present value, NONE in a newly built record, so those
    // commands go on naming their action by text.
    if (!reading || stored >= 4)
        pliCommandActionLibItem::serializeEnum(archive, "ActionType", record.actionType.m_value,
                                               pliLibEActionTypeEnumDict);
    return true;
}

void comAction_LaunchActionCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_LaunchAction*>(sourceElement);
    auto& target = *static_cast<pliComAction_LaunchAction*>(targetElement);
    target.actionName.assign(source.actionName.get());
    target.actionType = source.actionType;
    target.onObject = source.onObject;
}

gliLibInstanciableEltDef s_comAction_LaunchActionCallbacks(&comAction_LaunchActionCopyKind,
                                                           &comAction_LaunchActionSerializeKind, nullptr, nullptr,
                                                           &pliComAction_LaunchAction::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchAction::s_definition(&pliComAction_LaunchAction_Metadata::s_instance,
                                            &pliComAction_LaunchAction::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchAction, "LaunchAction", &s_comAction_LaunchActionCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_LaunchActionProperty0("ACTION\\ActionName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_LaunchActionProperty1("ACTION\\ActionType", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor s_comAction_LaunchActionProperty2("ACTION\\OnObject", nullptr, gcoPropertyType::ENUM, false);
gcoPropertyDescriptor* const s_comAction_LaunchActionProperties[] = {
    &s_comAction_LaunchActionProperty0, &s_comAction_LaunchActionProperty1, &s_comAction_LaunchActionProperty2};
// Binds the accessors during static initialization, between the descriptors and the table. The two
// enum properties use the integer accessors and also pass the dictionaries that serialization
// uses, so the editor and the archive share one set of names.
[[maybe_unused]] const bool s_comAction_LaunchActionPropertiesReady =
    (s_comAction_LaunchActionProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_LaunchAction::actionName>,
         &pliLibPropertyAccessor::setText<&pliComAction_LaunchAction::actionName>, 0, 0, 0, nullptr),
     s_comAction_LaunchActionProperty1.value.init(
         &pliLibPropertyAccessor::getInt<&pliComAction_LaunchAction::actionType>,
         &pliLibPropertyAccessor::setInt<&pliComAction_LaunchAction::actionType>, 0, 0, 0, pliLibEActionTypeEnumDict),
     s_comAction_LaunchActionProperty2.value.init(&pliLibPropertyAccessor::getInt<&pliComAction_LaunchAction::onObject>,
                                                  &pliLibPropertyAccessor::setInt<&pliComAction_LaunchAction::onObject>,
                                                  0, 0, 0, pliEActionEffectLauncherTargetEnumDict),
     true);
gcoLibPropertyTable s_comAction_LaunchActionPropertyTable("LaunchAction",
                                                          &pliComAction_LaunchAction_Metadata::s_instance,
                                                          s_comAction_LaunchActionProperties, 3);
} // namespace

bool pliComAction_LaunchAction::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_LaunchAction*>(command);
    // The context holds its subject as a broader type than the target, so it has to be converted
    // to a game actor before the two can trade roles.
    gcoGameActor* subject = gcoInstanceAs<gcoGameActor>(static_cast<gcoGameObject*>(context.subject));
    // The performer plays the action; the other one is the source its
    // effects see.
    const bool bySubject = self->onObject.m_value == pliEActionEffectLauncherTarget_ACTOR;
    // With the default TARGET, the context's target performs and the subject is the source; with
    // ACTOR the roles swap.
    gcoGameActor* performer = bySubject ? subject : context.target;
    gcoGameActor* source = bySubject ? context.target : subject;
    // Only the performer is required. The source may be null and is still wrapped for the effect
    // context below.
    if (!performer)
        return false;
    // Either a name or a type names the action, never both.
    const char* name = self->actionName.get();
    const bool byName = name && name[0];
    const bool byType = self->actionType.m_value != pliLibEActionType_NONE;
    // Equal flags cover both bad cases: neither given (false, false) and both given (true, true).
    // A name with type NONE, or an empty name with a real type, passes.
    if (byName == byType)
        return false;
    pgmGCoActionController* controller = pgmGetActionController(performer);
    if (!controller)
        return false;
    // The action's effects are launched for the performer, aimed at the
    // source, with no attack behind them.
    pgmEffectContext effectContext;
    // The context is a local whose address goes to the controller, so it exists only until this
    // function returns.
    effectContext.setOwner(performer);
    effectContext.getTarget() = pgmEffectSource(source);
    // The two calls share priority and blend mode but not the delay: by name it is the
    // controller's own delay, by type it is zero.
    if (byName)
        controller->playActionByName(name, true, controller->getDelay(), pgmActionPriority_NORMAL,
                                     pgmActionBlendMode_FROM_INFO, &effectContext);
    else
        controller->playActionById(self->actionType.m_value, true, 0.0f, pgmActionPriority_NORMAL,
                                   pgmActionBlendMode_FROM_INFO, &effectContext);
    // The play calls' outcome is not looked at: true means the controller was asked.
    return true;
}
} // namespace ZendelGame
