/*
 * Gives run-time behaviours their common life: creation through the class registry, binding to an
 * owner and a definition, and the repeated question whether they may run. setOwner and
 * setDefinition work out in advance what checkConditions reads, and both drop a kept guard, as
 * does handing out the definition through the property table. keepGuardIn stores the guard in
 * compact form; checkConditions uses that form when there is one and otherwise reads the set from
 * the definition.
 */
#include "Play/PlayGame/AI/pgmBehaviour.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/AI/pgmGCoBehaviourController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/AI/pliBehaviourConditional.h"
#include "Play/PlayLibrary/AI/pliBehaviourFollow.h"
#include "Play/PlayLibrary/AI/pliBehaviourPatrol.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomAction.h"
#include "Play/PlayLibrary/AI/pliBehaviourRuntimeClass.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"

namespace ZendelGame
{
// Stands before the registration flag, whose initialiser calls into it: statics of one source file
// are initialised from top to bottom.
gcoGameObjectDefinition pgmBehaviour::s_classDefinition;

const char* pgmBehaviour::getRegisteredName() { return "pgmBehaviour"; }

// The flag exists only for its initialiser, which enters the class in the registry. The entry is
// abstract, without a factory, because update is pure virtual and no plain pgmBehaviour can be
// made.
[[maybe_unused]] static const bool s_pgmBehaviourRegistered = pgmBehaviour::s_classDefinition.initAbstract(
    &gcoGameObject::s_classDefinition, sizeof(pgmBehaviour), &pgmBehaviour::getRegisteredName);

namespace
{
constexpr const char* kPgmBehaviourSource = "PlayGame\\pgmBehaviour";
constexpr uint32_t kRefusedLine = 208;
constexpr uint32_t kDestroyLine = 219;

// --- the property table "pgmBehaviour"
template <bool (pgmBehaviour::*Get)() const> bool pgmBehaviourGetFlag(bool* out, gcoGameObject** object, int32_t)
{
    const pgmBehaviour* behaviour = gcoInstanceAs<pgmBehaviour>(object);
    if (!behaviour || !out)
        return false;
    *out = (behaviour->*Get)();
    return true;
}
template <void (pgmBehaviour::*Set)(bool)> bool pgmBehaviourSetFlag(gcoGameObject** object, const bool* value, int32_t)
{
    pgmBehaviour* behaviour = gcoInstanceAs<pgmBehaviour>(object);
    if (!behaviour || !value)
        return false;
    (behaviour->*Set)(*value);
    return true;
}
bool getDefinition(void** out, gcoGameObject** object, int32_t)
{
    pgmBehaviour* behaviour = gcoInstanceAs<pgmBehaviour>(object);
    if (!behaviour || !out)
        return false;
    // Handed out for editing: no guard of the tree (whose definitions the
    // one handed out may hold) is kept from now on.
    if (pgmGCoBehaviourController* controller = behaviour->getController())
        controller->dropKeptGuards();
    // Repeated for the behaviour itself, since one without a controller is not reached by the call
    // above.
    behaviour->dropKeptGuard();
    *out = const_cast<pliBehaviour*>(behaviour->getDefinition());
    return true;
}
bool getStates(gcoGameObject** out, gcoGameObject** object, int32_t)
{
    pgmBehaviour* behaviour = gcoInstanceAs<pgmBehaviour>(object);
    if (!behaviour || !out)
        return false;
    *out = &behaviour->getStates();
    return true;
}

// Set is deduced from the argument, so a property without a setter has to pass a typed null such
// as PgmBehaviourBoolSetter(nullptr); a bare nullptr would be deduced as nullptr_t.
template <typename Get, typename Set>
gcoPropertyDescriptor pgmBehaviourDescribe(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
using PgmBehaviourBoolSetter = gcoPropertySetter<bool>;

gcoPropertyDescriptor makeDefinitionProperty()
{
    gcoPropertyDescriptor descriptor =
        pgmBehaviourDescribe("BEHAVIOUR\\BehaviourInfo", gcoPropertyType::LIBRARY_ELEMENT, &getDefinition,
                             gcoPropertySetter<void*>(nullptr));
    descriptor.value.setReferenceType(pliBehaviour::getStaticMetadata());
    return descriptor;
}

gcoPropertyDescriptor s_pgmBehaviourDescriptors[] = {
    pgmBehaviourDescribe("BEHAVIOUR\\Enable", gcoPropertyType::BOOL, &pgmBehaviourGetFlag<&pgmBehaviour::isEnabled>,
                         &pgmBehaviourSetFlag<&pgmBehaviour::setEnabled>),
    // Through setDebug, which the kinds extend.
    pgmBehaviourDescribe("BEHAVIOUR\\DebugDraw", gcoPropertyType::BOOL, &pgmBehaviourGetFlag<&pgmBehaviour::getDebug>,
                         &pgmBehaviourSetFlag<&pgmBehaviour::setDebug>),
    pgmBehaviourDescribe("BEHAVIOUR\\ConditionCheck", gcoPropertyType::BOOL,
                         &pgmBehaviourGetFlag<&pgmBehaviour::getLastConditionCheck>, PgmBehaviourBoolSetter(nullptr)),
    makeDefinitionProperty(),
    pgmBehaviourDescribe("BEHAVIOUR\\StatesController", gcoPropertyType::OBJECT, &getStates,
                         gcoPropertySetter<gcoGameObject*>(nullptr)),
    pgmBehaviourDescribe("CONDITIONS\\ForceConditionsTrue", gcoPropertyType::BOOL,
                         &pgmBehaviourGetFlag<&pgmBehaviour::getForceConditionsTrue>,
                         &pgmBehaviourSetFlag<&pgmBehaviour::setForceConditionsTrue>),
    pgmBehaviourDescribe("CONDITIONS\\ForceConditionsFalse", gcoPropertyType::BOOL,
                         &pgmBehaviourGetFlag<&pgmBehaviour::getForceConditionsFalse>,
                         &pgmBehaviourSetFlag<&pgmBehaviour::setForceConditionsFalse>),
};
constexpr uint32_t kPgmBehaviourPropertyCount =
    sizeof(s_pgmBehaviourDescriptors) / sizeof(s_pgmBehaviourDescriptors[0]);
// The table takes a list of pointers, not the descriptor array. Keep the order array, list, table,
// so that each is initialised before the next one uses it.
gcoDescriptorPointers<kPgmBehaviourPropertyCount> s_pgmBehaviourDescriptorList(s_pgmBehaviourDescriptors);
gcoPropertyTable s_pgmBehaviourPropertyTable("pgmBehaviour", &pgmBehaviour::s_classDefinition,
                                             s_pgmBehaviourDescriptorList.items, kPgmBehaviourPropertyCount);
} // namespace

pgmBehaviour::pgmBehaviour() = default;

// --- creation and destruction

pgmBehaviour* pgmBehaviour::createByClassName(const char* name)
{
    gcoGameObject* object = gcoGameObjectDefinition::create(gcoGameObjectDefinition::findByName(name));
    if (!object)
        return nullptr;
    // The registry holds other game objects too, so a valid name may yield something that is no
    // behaviour. That object is torn down and its block freed here, because the caller receives
    // only null and could not release it.
    if (pgmBehaviour* behaviour = gcoInstanceAs<pgmBehaviour>(object))
        return behaviour;
    object->destroy(0);
    CommonCore::memoryFree(object, kPgmBehaviourSource, kRefusedLine);
    return nullptr;
}

// Goes from the definition to a class name and from there through the registry, so a null result
// can mean a null definition, no paired class or a failed creation. The caller still has to call
// setOwner and setDefinition.
pgmBehaviour* pgmBehaviour::createForDefinition(const pliBehaviour* definition)
{
    const char* className = definition ? pliBehaviourRuntimeClass::findClassNameForDefinition(definition) : nullptr;
    return className ? createByClassName(className) : nullptr;
}

void pgmBehaviour::destroyBehaviour(pgmBehaviour* behaviour)
{
    if (!behaviour)
        return;
    // destroy(0) ends the object and leaves its block to memoryFree, so the two calls belong
    // together in this order.
    behaviour->destroy(0);
    CommonCore::memoryFree(behaviour, kPgmBehaviourSource, kDestroyLine);
}

// --- overrides

bool pgmBehaviour::copyInto(gcoGameObject*) const { return false; }

void pgmBehaviour::setOwner(gcoGameObject* owner)
{
    gcoGameObject::setOwner(owner);
    // Has to be set before getOwnerActor is called on the next line, which returns null while the
    // flag is false. With the old value the controller would be looked up from the wrong kind of
    // owner.
    m_ownerIsActor = gcoInstanceAs<gcoGameActor>(owner) != nullptr;
    m_controller = pgmGCoBehaviourController::fromActor(getOwnerActor());
    m_states.setOwner(owner);
    m_keptGuard = nullptr;
}

// --- virtual operations

bool pgmBehaviour::serializeState(Zendel::zdiArchive& archive)
{
    // The version object is named so that it lives until the return. No field follows it, so flags
    // such as the forced conditions are not saved here.
    gcoArchiveVersion version(archive, 1, "pgmBehaviour");
    return true;
}

bool pgmBehaviour::hasSavedState() const { return false; }

void pgmBehaviour::setDefinition(const pliBehaviour* definition)
{
    m_definition = definition;
    // The compact guard was built from the former definition and would go on answering for it.
    m_keptGuard = nullptr;
    // The type test is made once here, so that checkConditions needs only a null test.
    // m_guardedDefinition is either null or the same object as m_definition.
    m_guardedDefinition = definition && definition->isKindOf(pliBehaviourConditional::getStaticMetadata())
                              ? static_cast<const pliBehaviourConditional*>(definition)
                              : nullptr;
}

void pgmBehaviour::updateInactive(const gcoFrameData*) {}

bool pgmBehaviour::isUsable()
{
    // The owner's active flag is enough for every kind; the definition's type matters only without
    // it. A behaviour without a definition is then not usable.
    if (pgmGCoInteractionController::getActiveFlag(getOwnerActor()))
        return true;
    // What a character does outside any fight.
    return m_definition && (m_definition->isKindOf(pliBehaviourRandomAction::getStaticMetadata()) ||
                            m_definition->isKindOf(pliBehaviourPatrol::getStaticMetadata()) ||
                            m_definition->isKindOf(pliBehaviourFollow::getStaticMetadata()));
}

void pgmBehaviour::onActivate() {}

void pgmBehaviour::onDeactivate() {}

void pgmBehaviour::pause() {}

void pgmBehaviour::resume() {}

void pgmBehaviour::setDebug(bool on) { m_debugDraw = on; }

void pgmBehaviour::selectState(int32_t key) { m_states.selectState(key); }

uint32_t pgmBehaviour::drawWeight(uint32_t totalWeight)
{
    // With a total of 10, a draw of 4.2 becomes 4. For entries weighing 4 and 6, drawWeightedEntry
    // passes over the first, whose share is 0 to 3, and picks the second, index 1. A total of 0
    // gives 0, which no entry of weight 0 can hold.
    const float x = pgmRandomFloat(0.0f, static_cast<float>(totalWeight));
    // The largest totals round up to 2^32 as a float, past what the draw
    // holds: a draw at the top is the total itself.
    constexpr float kPastLargest = 4294967296.0f;
    return x <= 0.0f ? 0u : x >= kPastLargest ? totalWeight : static_cast<uint32_t>(x);
}

// --- conditions

gcoGameActor* pgmBehaviour::getOwnerActor() const
{
    // The unchecked cast relies on the flag, so the owner must be given through setOwner.
    return m_ownerIsActor ? static_cast<gcoGameActor*>(m_owner) : nullptr;
}

bool pgmBehaviour::keepGuardIn(pliCompactConditionSet* room)
{
    // A guard without set always holds: one shared empty form serves them.
    static const pliCompactConditionSet s_withoutSet;
    // Cleared first, so that each early return below leaves no old guard behind. False means only
    // that the room was not taken: a guard without a set also returns false, yet is kept through
    // the shared empty form.
    m_keptGuard = nullptr;
    if (!m_guardedDefinition)
        return false;
    const pliCommandCondition_Set* conditions = m_guardedDefinition->conditionSet.get();
    if (!conditions)
    {
        m_keptGuard = &s_withoutSet;
        return false;
    }
    // When the set does not fit the compact form, m_keptGuard stays null and checkConditions reads
    // the set from the definition.
    if (!room || !room->build(conditions))
        return false;
    m_keptGuard = room;
    return true;
}

bool pgmBehaviour::checkConditions()
{
    // Forcing true is tested first, so it wins when both switches are on. It also passes over the
    // definition, the owner's death and the fight manager's switch.
    if (m_forceConditionsTrue)
    {
        m_conditionCheck = true;
        return true;
    }
    bool holds = false;
    gcoGameActor* owner = getOwnerActor();
    // A guarded definition is the definition (the other is read only when
    // there is none).
    if (!m_forceConditionsFalse && (m_guardedDefinition || m_definition) && owner)
    {
        // Death is tested before the guard, so the conditions are not evaluated for a dead owner.
        // From here on holds can only be turned off, except that the debug switch below replaces
        // it by the controller's forced activation.
        holds = !pgmIsActorDead(owner);
        if (holds && m_keptGuard)
        {
            // The same check from the set's compact form.
            if (m_keptGuard->hasSet())
            {
                // The target is null: a guard is asked about the owner alone.
                const pliConditionContext context(owner->getWorld(), owner, nullptr);
                holds = m_keptGuard->check(context);
            }
        }
        else if (holds && m_guardedDefinition)
        {
            if (const pliCommandCondition_Set* conditions = m_guardedDefinition->conditionSet.get())
            {
                // Checked without a result cache: the keys of a context are
                // never served from one, so a cache would only record answers
                // no one reads (in a block of its own, written every frame).
                const pliConditionContext context(owner->getWorld(), owner, nullptr);
                holds = pliCommandCondition::check(conditions, context, nullptr);
            }
        }
        // The debug switch that stops the AI spares the controllers forced on.
        const pgmFightManager* fights = pgmFightManager::getInstance();
        // Reached only with holds true, so a forced controller spares a behaviour from the switch
        // but cannot make failed conditions hold.
        if (holds && fights && !fights->areBehavioursAllowed())
            holds = m_controller && m_controller->getForceActivation();
    }
    // Stored for getLastConditionCheck, which can then report the answer without evaluating the
    // conditions again.
    m_conditionCheck = holds;
    return holds;
}
} // namespace ZendelGame
