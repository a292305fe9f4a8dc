/*
 * Plays actions drawn by weight from the definition on the owner's action controller, with a
 * random pause before each. setDefinition() sums the weights and onActivate() switches the
 * behaviour off when nothing can be drawn; after that update() carries the stage from pick through
 * wait to play and back. Two action slots take turns, m_currentIndex naming the one that is
 * waiting or playing. A save keeps the stage, the remaining wait and the action's id, but no
 * running action.
 */
#include "Play/PlayGame/AI/pgmBehaviourRandomAction.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoFrameData.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/Actions/pgmActionSet.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Utils/pgmRandomFloat.h"
#include "Play/PlayLibrary/Actions/pliActionInfo.h"
#include "Play/PlayLibrary/Actions/pliActionLibrary.h"
#include "Play/PlayLibrary/AI/pliBehaviourRandomAction.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmBehaviourRandomAction::s_classDefinition;

const char* pgmBehaviourRandomAction::getRegisteredName() { return "pgmBehaviourRandomAction"; }

gcoGameObject* pgmBehaviourRandomAction::create()
{
    return CommonCore::create<pgmBehaviourRandomAction>("PlayGame\\pgmBehaviourRandomAction", __LINE__);
}

// Runs during static initialisation; the bool is only there to make the call. It must stay below
// s_classDefinition, since statics of one file are initialised in the order of their definition.
[[maybe_unused]] static const bool s_pgmBehaviourRandomActionRegistered =
    pgmBehaviourRandomAction::s_classDefinition.initWithFactory(
        &pgmBehaviour::s_classDefinition, sizeof(pgmBehaviourRandomAction),
        &pgmBehaviourRandomAction::getRegisteredName, &pgmBehaviourRandomAction::create);

namespace
{
using PgmBehaviourRandomActionBehaviour = pgmBehaviourRandomAction;

// Null for a missing definition or one of another kind, which callers take as having nothing to
// play.
const pliBehaviourRandomAction* pgmBehaviourRandomActionDefinitionOf(const pliBehaviour* definition)
{
    return definition && definition->isKindOf(pliBehaviourRandomAction::getStaticMetadata())
               ? static_cast<const pliBehaviourRandomAction*>(definition)
               : nullptr;
}

bool getActionToPlay(const char** out, gcoGameObject** object, int32_t)
{
    const PgmBehaviourRandomActionBehaviour* behaviour = gcoInstanceAs<PgmBehaviourRandomActionBehaviour>(object);
    if (!behaviour || !out)
        return false;
    // The current slot is filled while its action still waits, so the property shows the next
    // action before it starts.
    const pliActionInfo* data = behaviour->getCurrentAction().actionData;
    *out = data && data->getId() ? data->getId() : "";
    return true;
}

gcoPropertyDescriptor s_pgmBehaviourRandomActionDescriptors[] = {
    pgmBehaviourRandom::describeStage<PgmBehaviourRandomActionBehaviour>("RANDOMACTION\\Stage",
                                                                         pgmRandomActionStageEnumDict),
    pgmBehaviourRandom::describeWaitingTime<PgmBehaviourRandomActionBehaviour>("RANDOMACTION\\WaitingTime"),
    gcoDescribeProperty("RANDOMACTION\\ActionToPlay", gcoPropertyType::TEXT, &getActionToPlay,
                        gcoPropertySetter<const char*>(nullptr)),
};
constexpr uint32_t kPgmBehaviourRandomActionPropertyCount =
    sizeof(s_pgmBehaviourRandomActionDescriptors) / sizeof(s_pgmBehaviourRandomActionDescriptors[0]);
gcoDescriptorPointers<kPgmBehaviourRandomActionPropertyCount>
    s_pgmBehaviourRandomActionDescriptorList(s_pgmBehaviourRandomActionDescriptors);
gcoPropertyTable s_pgmBehaviourRandomActionPropertyTable("pgmBehaviourRandomAction",
                                                         &pgmBehaviourRandomAction::s_classDefinition,
                                                         s_pgmBehaviourRandomActionDescriptorList.items,
                                                         kPgmBehaviourRandomActionPropertyCount);
} // namespace

pgmBehaviourRandomAction::pgmBehaviourRandomAction()
{
    for (pgmBehaviourActionSimple& action : m_actions)
        action.setBehaviour(this);
}

pgmGCoActionController* pgmBehaviourRandomAction::ownerActions() const
{
    return pgmGetActionController(getOwnerActor());
}

// An entry's id wins over its type: the type is used only when the id is empty, and type 0 then
// gives null. By type the pick is random and depends on the owner's stance, so two calls for one
// entry may give different actions.
const pliActionInfo* pgmBehaviourRandomAction::resolve(const pliRandomAction& entry) const
{
    pgmGCoActionController* actions = ownerActions();
    if (!actions)
        return nullptr;
    if (!entry.id_action.isEmpty())
        return actions->findActionData(entry.id_action.get());
    if (entry.type.get() != 0)
        return actions->getActionSet().pickRandomAction(actions->getStance(), entry.type.get(), getOwnerActor());
    return nullptr;
}

bool pgmBehaviourRandomAction::hasPlayableAction() const
{
    const pliBehaviourRandomAction* definition = pgmBehaviourRandomActionDefinitionOf(m_definition);
    if (!definition)
        return false;
    // One entry that resolves is enough, and what it resolved to is dropped; update() resolves
    // again when it draws. Weights are not looked at here, as switchOffWhenIdle() checks their
    // sum.
    for (const pliRandomAction* entry : definition->randomActions)
        if (entry && resolve(*entry))
            return true;
    return false;
}

// --- overrides

void pgmBehaviourRandomAction::release(bool destroying)
{
    pgmBehaviour::release(destroying);
    // When the owner goes too its action controller may be gone already:
    // the actions then only reset themselves.
    for (pgmBehaviourActionSimple& action : m_actions)
        action.reset(!destroying);
}

bool pgmBehaviourRandomAction::hasSavedState() const { return true; }

bool pgmBehaviourRandomAction::serializeState(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "pgmBehaviourRandomAction");
    // The action does not survive the save: the behaviour waits for its next
    // turn. A playing action is written as that wait as well, so that a save
    // loaded and saved again holds the same bytes; the running game keeps
    // its stage.
    const int32_t running = m_stage;
    if (m_stage == pgmRandomActionStage_PLAYING_ACTION)
        m_stage = pgmRandomActionStage_WAITING_TIME_TO_NEXT;
    serializeStage(archive, pgmRandomActionStageEnumDict);
    if (m_stage == pgmRandomActionStage_PLAYING_ACTION)
        m_stage = pgmRandomActionStage_WAITING_TIME_TO_NEXT;
    // The archived stage, not the running one, decides below whether a wait and an id follow, so
    // writing and reading take the same branch; with NONE neither is stored.
    const int32_t written = m_stage;
    if (!archive.isReading())
        m_stage = running;
    if (written != pgmRandomActionStage_NONE)
    {
        archive.serializeFloat("WaitingTime", m_waitingTime);
        pgmBehaviourActionSimple& current = m_actions[m_currentIndex];
        const char* currentId = current.actionData && current.actionData->getId() ? current.actionData->getId() : "";
        if (!archive.isReading())
            archive.writeString("ActionId", currentId);
        else
        {
            CommonCore::zdString id(currentId);
            archive.serializeString("ActionId", id);
            // An empty id leaves the slot's action as it was; any other replaces it with what the
            // library finds.
            if (!id.isEmpty())
                current.actionData = pliActionLibrary::findAction(id.c_str());
        }
    }
    return pgmBehaviour::serializeState(archive);
}

void pgmBehaviourRandomAction::setDefinition(const pliBehaviour* definition)
{
    pgmBehaviour::setDefinition(definition);
    m_totalWeight = 0;
    if (const pliBehaviourRandomAction* own = pgmBehaviourRandomActionDefinitionOf(definition))
        sumWeights<pliRandomAction>(own->randomActions);
    for (pgmBehaviourActionSimple& action : m_actions)
        action.owner = getOwnerActor();
}

// The stage is changed here only to switch off. Otherwise it stays as it stood, so a wait that was
// loaded or cut short by a deactivation goes on with the time left.
void pgmBehaviourRandomAction::onActivate()
{
    const pliBehaviourRandomAction* definition = pgmBehaviourRandomActionDefinitionOf(m_definition);
    if (!definition)
        m_stage = kStageOff;
    else
        switchOffWhenIdle(hasPlayableAction(), definition->minTime, definition->maxTime);
}

void pgmBehaviourRandomAction::onDeactivate()
{
    // Only PLAYING_ACTION means the current slot was handed to the controller; a drawn action that
    // still waits has nothing to stop.
    if (m_stage != pgmRandomActionStage_PLAYING_ACTION)
        return;
    if (pgmGCoActionController* actions = ownerActions())
        actions->stopAction(&m_actions[m_currentIndex], -1.0f);
}

void pgmBehaviourRandomAction::update(const gcoFrameData* frame)
{
    const pliBehaviourRandomAction* definition = pgmBehaviourRandomActionDefinitionOf(m_definition);
    // m_stepping makes a nested call return at once, so a call into the controller that leads back
    // here cannot advance the stage twice.
    if (m_stepping || !definition || m_stage == kStageOff)
        return;
    m_stepping = true;
    pgmGCoActionController* actions = ownerActions();
    pgmBehaviourActionSimple* current = &m_actions[m_currentIndex];

    // Every stage leads into the next within one step.
    if (m_stage == pgmRandomActionStage_PLAYING_ACTION &&
        ((actions && actions->getCurrentAction() != current) || current->phase == pgmActionPhase_ENDED))
        m_stage = pgmRandomActionStage_NONE;
    if (m_stage == pgmRandomActionStage_NONE)
        m_stage = pgmRandomActionStage_PICKING_ACTION;
    if (m_stage == pgmRandomActionStage_PICKING_ACTION)
    {
        // With no entry drawn, or one that does not resolve, the stage stays PICKING_ACTION and
        // the next update draws again.
        const int32_t index = drawWeightedEntry(definition->randomActions, m_totalWeight);
        const pliRandomAction* entry = index >= 0 ? definition->randomActions[index] : nullptr;
        if (const pliActionInfo* data = entry ? resolve(*entry) : nullptr)
        {
            // Switches between slots 0 and 1, so the slot played last is not cancelled or refilled
            // while the controller may still refer to it.
            m_currentIndex = 1 - m_currentIndex;
            current = &m_actions[m_currentIndex];
            current->cancel();
            current->startOffset = 0.0f;
            current->actionData = data;
            current->setPriority(pgmActionPriority_NORMAL);
            current->setRequested(true);
            m_stage = pgmRandomActionStage_RANDOMIZE_WAITING_TIME;
        }
    }
    if (m_stage == pgmRandomActionStage_RANDOMIZE_WAITING_TIME)
    {
        m_waitingTime = pgmRandomFloat(definition->minTime, definition->maxTime);
        m_stage = pgmRandomActionStage_WAITING_TIME_TO_NEXT;
    }
    // A wait drawn just above already loses this frame's time: 0.3 against a frame of 0.5 gives
    // -0.2, which is set to 0 and ends the wait in the same call.
    if (m_stage == pgmRandomActionStage_WAITING_TIME_TO_NEXT)
    {
        m_waitingTime -= frame ? frame->durations[0] : 0.0f;
        if (m_waitingTime <= 0.0f)
        {
            m_waitingTime = 0.0f;
            // An action already running is not interrupted: the drawn one is kept and tries again
            // after a fresh pause, which the next update draws because that stage was passed
            // above.
            if (!actions || actions->getCurrentAction())
                m_stage = pgmRandomActionStage_RANDOMIZE_WAITING_TIME;
            else
            {
                actions->setCurrentAction(current, true);
                m_stage = pgmRandomActionStage_PLAYING_ACTION;
            }
        }
    }
    // No path in between may return early, as a flag left set would stop every later update.
    m_stepping = false;
}
} // namespace ZendelGame
