/*
 * Adds one to a named counter through the quest controller of the context's world. The command
 * holds just the counter's name; the serialize, copy and property code keeps that name in
 * archives, clones and the editor. Execute finds the controller through the game state and leaves
 * the counting to it.
 */
#include "Play/PlayLibrary/Commands/pliComAction_IncrementCounter.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoQuestController.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool comAction_IncrementCounterSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_IncrementCounter*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_IncrementCounter::getStaticMetadata(), element));
    // The name has been stored since version 1, so no version check guards it.
    pliCommandActionLibItem::serializeText(archive, "name", record.name);
    return true;
}

void comAction_IncrementCounterCopyKind(const gliLibInstanciableElt* sourceElement,
                                        gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_IncrementCounter*>(sourceElement);
    auto& target = *static_cast<pliComAction_IncrementCounter*>(targetElement);
    // Goes through assign with the source's characters rather than copying the string field as a
    // whole.
    target.name.assign(source.name.get());
}

gliLibInstanciableEltDef s_comAction_IncrementCounterCallbacks(&comAction_IncrementCounterCopyKind,
                                                               &comAction_IncrementCounterSerializeKind, nullptr,
                                                               nullptr, &pliComAction_IncrementCounter::s_definition);
} // namespace

// Constant-initialized, so the callbacks record and other static objects can refer to it
// regardless of initialization order.
constinit pliCommandActionLibItemDefinition
    pliComAction_IncrementCounter::s_definition(&pliComAction_IncrementCounter_Metadata::s_instance,
                                                &pliComAction_IncrementCounter::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_IncrementCounter, "IncrementCounter",
                                  &s_comAction_IncrementCounterCallbacks)

bool pliComAction_IncrementCounter::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_IncrementCounter*>(command);
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    // Folds two missing cases into one null: a world without a game state and a game state without
    // a quest controller both end in the false below.
    pgmGCoQuestController* quests = gameState ? gameState->getQuestController() : nullptr;
    if (!quests)
        return false;
    // The name is passed on unchecked, even when empty; this command does not test it as
    // GiveReward tests its tag.
    quests->incrementCounter(action.name.get());
    // Reports that the controller was asked, not that a step advanced: a name no active step
    // counts also returns true.
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_IncrementCounterProperty0("INCCOUNTER\\Name", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_comAction_IncrementCounterProperties[] = {&s_comAction_IncrementCounterProperty0};
// The initializer does the work, binding the descriptor to the name's accessors before the table
// below is built; the trailing true just gives the flag a value.
[[maybe_unused]] const bool s_comAction_IncrementCounterPropertiesReady =
    (s_comAction_IncrementCounterProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_IncrementCounter::name>,
         &pliLibPropertyAccessor::setText<&pliComAction_IncrementCounter::name>, 0, 0, 0, nullptr),
     true);
// The final 1 is the array's length and has to grow with it.
gcoLibPropertyTable s_comAction_IncrementCounterPropertyTable("IncrementCounter",
                                                              &pliComAction_IncrementCounter_Metadata::s_instance,
                                                              s_comAction_IncrementCounterProperties, 1);
} // namespace
} // namespace ZendelGame
