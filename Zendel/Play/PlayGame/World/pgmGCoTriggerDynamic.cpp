/*
 * Runs data-driven commands when actors enter, stay in or leave a volume. applyLibraryElement
 * fills the condition list, the three command lists, the shape, the filter and the event mask from
 * a library definition. Later the base class calls checkConditions and the onObject methods, which
 * evaluate and run those lists with a context naming the world, the carrier and the actor. The
 * lists need the owner as well, so it is set at construction and again on attach.
 */
#include "Play/PlayGame/World/pgmGCoTriggerDynamic.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameLibrary/gliDynamicTriggerCylinderShape.h"
#include "Game/GameLibrary/gliDynamicTriggerSphereShape.h"
#include "Play/PlayGame/Quests/pgmQuestManager.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayLibrary/World/pliGCoTriggerDynamic.h"

namespace ZendelGame
{
namespace
{
// The trigger's value in the command context: run by a dynamic trigger.
constexpr int32_t kDynamicTriggerSource = 0;
} // namespace

gcoGameObjectDefinition pgmGCoTriggerDynamic::s_classDefinition;

const char* pgmGCoTriggerDynamic::getRegisteredName() { return "TriggerDynamic"; }

gcoGameObject* pgmGCoTriggerDynamic::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoTriggerDynamic>("PlayGame\\pgmGCoTriggerDynamic.cpp", __LINE__,
                                                    static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_gCoTriggerDynamicRegistered =
    pgmGCoTriggerDynamic::s_classDefinition.initWithArgFactory(
        &gcoDynamicTrigger::s_classDefinition, sizeof(pgmGCoTriggerDynamic), &pgmGCoTriggerDynamic::getRegisteredName,
        &pgmGCoTriggerDynamic::createWithArg);

pgmGCoTriggerDynamic::pgmGCoTriggerDynamic(Zendel::zdiEngineId engineComponent) : gcoDynamicTrigger(engineComponent)
{
    // The contexts name the carrier explicitly, so the lists keep the owner
    // they are given here.
    m_conditions.setOwner(getOwner());
    m_enterActions.setOwner(getOwner());
    m_stayActions.setOwner(getOwner());
    m_exitActions.setOwner(getOwner());
}

void pgmGCoTriggerDynamic::onAttach()
{
    // The base goes first, so getOwner() below is read after its attach work. The owner given in
    // the constructor is replaced.
    gcoDynamicTrigger::onAttach();
    m_conditions.setOwner(getOwner());
    m_enterActions.setOwner(getOwner());
    m_stayActions.setOwner(getOwner());
    m_exitActions.setOwner(getOwner());
}

void pgmGCoTriggerDynamic::loadResources()
{
    m_enterActions.loadResources();
    m_stayActions.loadResources();
    m_exitActions.loadResources();
}

// Only the first array is filled; the unnamed second one is left as it came.
void pgmGCoTriggerDynamic::collectStreamingItems(gcoGameActor::StreamingItemArray& list,
                                                 gcoGameActor::StreamingItemArray&)
{
    m_enterActions.collectStreamingItems(list);
    m_stayActions.collectStreamingItems(list);
    m_exitActions.collectStreamingItems(list);
}

gcoGameActor* pgmGCoTriggerDynamic::getCarrier() const { return gcoInstanceAs<gcoGameActor>(getOwner()); }

bool pgmGCoTriggerDynamic::copyInto(gcoGameObject* target) const
{
    if (!gcoDynamicTrigger::copyInto(target))
        return false;
    pgmGCoTriggerDynamic* other = gcoInstanceAs<pgmGCoTriggerDynamic>(target);
    // Copying onto itself, or onto a target that is not of this class, still succeeds because the
    // base part is done; the lists are then left alone.
    if (!other || other == this)
        return true;
    m_conditions.copyTo(other->m_conditions);
    m_enterActions.copyTo(other->m_enterActions);
    m_stayActions.copyTo(other->m_stayActions);
    m_exitActions.copyTo(other->m_exitActions);
    return true;
}

bool pgmGCoTriggerDynamic::applyShape(const pliGCoTriggerDynamic& definition)
{
    const gliDynamicTriggerShape* shape = definition.triggerSettings->getShape();
    if (!shape)
        return false;
    // The kind is tested before each static_cast, which does no check of its own. A shape of
    // another kind falls through to false.
    if (shape->isKindOf(gliDynamicTriggerSphereShape::getStaticMetadata()))
    {
        setSphereShape(static_cast<const gliDynamicTriggerSphereShape*>(shape)->radius);
        return true;
    }
    if (shape->isKindOf(gliDynamicTriggerCylinderShape::getStaticMetadata()))
    {
        const auto* cylinder = static_cast<const gliDynamicTriggerCylinderShape*>(shape);
        setCylinderShape(cylinder->radius, cylinder->heightMin, cylinder->heightMax);
        return true;
    }
    return false;
}

void pgmGCoTriggerDynamic::copyConditionSet(const pliGCoTriggerDynamic& definition)
{
    const pliCommandCondition_Set* set = definition.conditionSet.get();
    // A missing or empty set leaves the validation type unchanged too and asks for no quest
    // update.
    if (!set || set->conditions.getCount() == 0)
        return;
    for (uint32_t i = 0; i < set->conditions.getCount(); ++i)
        m_conditions.addExternalCondition(set->conditions.at(i));
    m_conditions.setValidationType(set->mode);
    pgmQuestManager::requestQuestUpdate();
}

// Appends the commands of each set to its list and returns the event bits of the sets that hold
// any. With two enter commands, no stay set and one leave command, the mask is kEventEnter |
// kEventLeave.
uint32_t pgmGCoTriggerDynamic::copyActionSets(const pliGCoTriggerDynamic& definition)
{
    const struct
    {
        const pliComAction_Set* set;
        pgmActionList& list;
        uint32_t bit;
    } sets[] = {
        {definition.actionSetEnter.get(), m_enterActions, kEventEnter},
        {definition.actionSetIn.get(), m_stayActions, kEventStay},
        {definition.actionSetLeave.get(), m_exitActions, kEventLeave},
    };
    uint32_t mask = 0;
    for (const auto& entry : sets)
    {
        if (!entry.set || entry.set->actions.getCount() == 0)
            continue;
        for (uint32_t i = 0; i < entry.set->actions.getCount(); ++i)
            entry.list.addExternalAction(entry.set->actions.at(i));
        mask |= entry.bit;
    }
    return mask;
}

void pgmGCoTriggerDynamic::applyLibraryElement()
{
    gcoDynamicTrigger::applyLibraryElement();
    const gliGameComponent* element = getLibraryElement();
    // The base has handled the element already; one of another kind stops here, before the cast
    // that relies on this test.
    if (!element || !element->isKindOf(pliGCoTriggerDynamic::getStaticMetadata()))
        return;
    const auto& definition = *static_cast<const pliGCoTriggerDynamic*>(element);
    // A definition without exactly one shape configures nothing.
    if (!applyShape(definition))
        return;
    setFilterMask(static_cast<uint32_t>(definition.triggerSettings->filterMask.get()));
    copyConditionSet(definition);
    // The mask comes from this definition's sets alone, so a definition without commands gives 0.
    setEventMask(copyActionSets(definition));
}

// Turns nobody away by itself; the conditions are judged separately in checkConditions.
bool pgmGCoTriggerDynamic::acceptsObject(gcoGameActor*) { return true; }

// The list keeps the result of evaluate, so getLastResult must follow it. The carrier's name goes
// in as a string parameter, the same name onObjectEnter passes when it records the Once
// conditions.
bool pgmGCoTriggerDynamic::checkConditions(gcoGameActor* actor)
{
    gcoGameActor* carrier = getCarrier();
    pliConditionContext context(getWorld(), carrier, actor);
    context.addStringParam(carrier ? carrier->getName() : nullptr);
    m_conditions.evaluate(context);
    return m_conditions.getLastResult();
}

void pgmGCoTriggerDynamic::runList(const pgmActionList& list, gcoGameActor* actor) const
{
    pliCommandContext context(getWorld(), getCarrier(), actor, kDynamicTriggerSource);
    list.execute(context);
}

void pgmGCoTriggerDynamic::onObjectEnter(gcoGameActor* actor)
{
    const gcoGameActor* carrier = getCarrier();
    // Recorded before the commands run, so the entry is already noted whatever the enter list
    // does.
    m_conditions.recordOnceConditions(true, getWorld(), carrier ? carrier->getName() : nullptr, 1);
    runList(m_enterActions, actor);
}

void pgmGCoTriggerDynamic::onObjectStay(gcoGameActor* actor) { runList(m_stayActions, actor); }

void pgmGCoTriggerDynamic::onObjectLeave(gcoGameActor* actor) { runList(m_exitActions, actor); }
} // namespace ZendelGame
