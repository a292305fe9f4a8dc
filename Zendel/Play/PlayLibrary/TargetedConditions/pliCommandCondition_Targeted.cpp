/*
 * Finds the actors a targeted condition selects and puts a kind's test to them. A kind's check
 * enters through checkTargets, which turns the condition's fields into selector bits; testTargets
 * then walks the bits and findSelected turns each into an actor. resolve uses the same lookup for
 * a single selector. The rest ties the plain kind to the library: copy and serialize callbacks,
 * its condition record and the editor properties, set up during static initialisation.
 */
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
using CommandCondition_TargetedKind = pliCommandCondition_Targeted;

// The plain kind answers false through the cache frame, like the base type.
bool commandCondition_TargetedCheckKind(pliConditionCache* cache, const pliCommandCondition* condition,
                                        const pliConditionContext& context)
{
    return pliCommandConditionCheckBase(cache, condition, context);
}

// Reads or writes the four selectors through the same calls, so their names and order serve both
// directions. The element must be a targeted condition, since the cast is not checked.
bool commandCondition_TargetedSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<CommandCondition_TargetedKind*>(element);
    gcoArchiveVersion version(
        archive, 3,
        gliLibInstanciableElt::getSerialTypeName(archive, CommandCondition_TargetedKind::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    pliCommandCondition::serializeFlag(archive, "onSelf", record.onSelf);
    pliCommandCondition::serializeFlag(archive, "onTarget", record.onTarget);
    // Writing stores each field, whatever the stored version. Reading skips fields newer than the
    // archive and leaves them as they were: a version 2 archive fills onNamed but does not touch
    // onMain, a version 1 archive touches neither.
    if (!reading || stored >= 2)
    {
        CommonCore::zdString text(record.onNamed.get());
        const bool found = archive.serializeString("onNamed", text);
        // A missing or empty string is assigned as null, so a name from before the read does not
        // survive.
        if (reading)
            record.onNamed.assign(found && !text.isEmpty() ? text.c_str() : nullptr);
    }
    // onMain came with version 3, hence its own check after that of onNamed.
    if (!reading || stored >= 3)
        pliCommandCondition::serializeFlag(archive, "onMain", record.onMain);
    return true;
}

void commandCondition_TargetedCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const CommandCondition_TargetedKind*>(sourceElement);
    auto& target = *static_cast<CommandCondition_TargetedKind*>(targetElement);
    // Only the fields this type adds are copied here. A new field needs a line here as well as in
    // the serialize callback.
    target.onSelf = source.onSelf;
    target.onTarget = source.onTarget;
    target.onMain = source.onMain;
    target.onNamed.assign(source.onNamed.get());
}

// Bundles the callbacks with the kind's condition record; the type definition below takes its
// address, which links type, callbacks and record.
gliLibInstanciableEltDef s_commandCondition_TargetedCallbacks(&commandCondition_TargetedCopyKind,
                                                              &commandCondition_TargetedSerializeKind, nullptr, nullptr,
                                                              &CommandCondition_TargetedKind::s_definition);
} // namespace

// constinit makes the compiler reject any dynamic initialisation, so the record is already filled
// in when static initialisers of other source files run.
constinit pliCommandConditionDefinition
    pliCommandCondition_Targeted::s_definition(&pliCommandCondition_Targeted_Metadata::s_instance,
                                               &commandCondition_TargetedCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Targeted, "Targeted", &s_commandCondition_TargetedCallbacks)

namespace
{
// The actor a selector finds, its bit among `selectors` set; `name` is the
// NAMED selector's.
gcoGameObject* findSelected(const pliConditionContext& context, int32_t selector, uint32_t selectors, const char* name)
{
    // testTargets passes the whole bit set and asks for each selector in turn, so unset ones end
    // here. With selectors 9 (binary 1001), only SELF and MAIN get past this line.
    if (!(selectors & (1u << selector)))
        return nullptr;
    Zendel::zdiWorld* world = context.getWorld();
    switch (selector)
    {
    case pliCommandCondition_Targeted::SELF:
        return context.getSubject();
    case pliCommandCondition_Targeted::TARGET:
        return context.getTarget();
    case pliCommandCondition_Targeted::NAMED:
    {
        // The scene lookup needs both a name and a world; without either the selector finds
        // nothing, which testTargets skips rather than counts as a failure.
        if (!name || !name[0] || !world)
            return nullptr;
        Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
        return scene ? gcoInstanceAs<gcoGameActor>(scene->getGameObject(world->getHandle(), name)) : nullptr;
    }
    case pliCommandCondition_Targeted::MAIN:
    {
        if (!world)
            return nullptr;
        // The game state is looked up by the context's world, so MAIN gives the character
        // controlled in that world.
        pgmGAcGameState* gameState = pgmGAcGameState::findInWorldHandle(world->getHandle());
        return gameState ? gameState->getControlledCharacter() : nullptr;
    }
    default:
        return nullptr;
    }
}
} // namespace

// Builds the bit set that testTargets reads. With onSelf and onMain set and an empty name the
// result is 1 | 8 = 9; a name that is not empty adds 4 and makes it 13.
uint32_t pliCommandCondition_Targeted::getSelectors(const pliCommandCondition_Targeted& condition)
{
    const char* name = condition.onNamed.get();
    return (condition.onSelf ? 1u << SELF : 0u) | (condition.onTarget ? 1u << TARGET : 0u) |
           (name && name[0] ? 1u << NAMED : 0u) | (condition.onMain ? 1u << MAIN : 0u);
}

gcoGameObject* pliCommandCondition_Targeted::resolve(const pliCommandCondition_Targeted& condition,
                                                     const pliConditionContext& context, int32_t selector)
{
    // NAMED counts as set without a look at the name, because findSelected rejects a null or empty
    // one. Any value outside the four selectors gives false, so the shift below runs only with a
    // selector from 0 to 3.
    const bool set = selector == SELF     ? bool(condition.onSelf)
                     : selector == TARGET ? bool(condition.onTarget)
                     : selector == MAIN   ? bool(condition.onMain)
                                          : selector == NAMED;
    return set ? findSelected(context, selector, 1u << selector, condition.onNamed.get()) : nullptr;
}

bool pliCommandCondition_Targeted::checkTargets(const pliCommandCondition* condition,
                                                const pliConditionContext& context, TestActor test)
{
    // The kind must be checked before the cast below, which would otherwise read selector fields
    // that another condition type does not have.
    if (!condition || !test || !condition->isKindOf(getStaticMetadata()))
        return false;
    const auto& targeted = *static_cast<const CommandCondition_TargetedKind*>(condition);
    return testTargets(targeted, context, test, getSelectors(targeted), targeted.onNamed.get());
}

// Walks the selectors in enum order and combines the answers. An actor found by two selectors,
// such as a subject that is also the controlled character, is tested twice.
bool pliCommandCondition_Targeted::testTargets(const pliCommandCondition_Targeted& condition,
                                               const pliConditionContext& context, TestActor test, uint32_t selectors,
                                               const char* name)
{
    bool found = false;
    bool all = true;
    for (int32_t selector = SELF; selector < SELECTOR_COUNT; ++selector)
    {
        gcoGameObject* actor = findSelected(context, selector, selectors, name);
        // A selector without an actor does not affect the result: if the target is missing and the
        // subject passes, the condition holds.
        if (!actor)
            continue;
        found = true;
        // Every actor is tested, also after one failed.
        all = test(condition, context, actor) && all;
    }
    // all is still true when no actor was found, so found is needed to make that case false. With
    // two actors, one passing and one failing, found is true and all is false, which gives false.
    return found && all;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_TargetedProperty0("TARGETED\\OnSelf", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_commandCondition_TargetedProperty1("TARGETED\\OnTarget", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor s_commandCondition_TargetedProperty2("TARGETED\\OnNamed", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_commandCondition_TargetedProperty3("TARGETED\\OnMain", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_commandCondition_TargetedProperties[] = {
    &s_commandCondition_TargetedProperty0, &s_commandCondition_TargetedProperty1, &s_commandCondition_TargetedProperty2,
    &s_commandCondition_TargetedProperty3};
// The bool exists only so that its initialiser runs the init calls, which bind each property to
// the getter and setter of its field. Objects in one source file are initialised in order of
// definition, so this must stay below the descriptors it uses.
[[maybe_unused]] const bool s_commandCondition_TargetedPropertiesReady =
    (s_commandCondition_TargetedProperty0.value.init(
         &pliLibPropertyAccessor::getFlag<&CommandCondition_TargetedKind::onSelf>,
         &pliLibPropertyAccessor::setFlag<&CommandCondition_TargetedKind::onSelf>, 0, 0, 0, nullptr),
     s_commandCondition_TargetedProperty1.value.init(
         &pliLibPropertyAccessor::getFlag<&CommandCondition_TargetedKind::onTarget>,
         &pliLibPropertyAccessor::setFlag<&CommandCondition_TargetedKind::onTarget>, 0, 0, 0, nullptr),
     s_commandCondition_TargetedProperty2.value.init(
         &pliLibPropertyAccessor::getText<&CommandCondition_TargetedKind::onNamed>,
         &pliLibPropertyAccessor::setText<&CommandCondition_TargetedKind::onNamed>, 0, 0, 0, nullptr),
     s_commandCondition_TargetedProperty3.value.init(
         &pliLibPropertyAccessor::getFlag<&CommandCondition_TargetedKind::onMain>,
         &pliLibPropertyAccessor::setFlag<&CommandCondition_TargetedKind::onMain>, 0, 0, 0, nullptr),
     true);
// The last argument is the length of the property array above; the two must change together when a
// property is added.
gcoLibPropertyTable s_commandCondition_TargetedPropertyTable("pliCommandCondition_Targeted",
                                                             &pliCommandCondition_Targeted_Metadata::s_instance,
                                                             s_commandCondition_TargetedProperties, 4);
} // namespace
} // namespace ZendelGame
