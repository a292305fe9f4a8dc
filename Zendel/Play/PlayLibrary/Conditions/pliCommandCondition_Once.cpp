/*
 * Implements a condition that holds while no state is recorded for its owner. The test works out
 * two keys, an owner name and a level name, and looks them up in the objects state controller
 * reached through the world's game state; a state of 0 makes it hold. It only reads that state, so
 * checking it does not use it up. The remaining code connects the single flag to serialising,
 * copying and the editor.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_Once.h"

#include "Common/CommonCore/zdFileName.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Interfaces/zdiArchive.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiWorld.h"
#include "Play/PlayGame/Utils/pgmAsDialogPlayer.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoObjectsStateController.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"

namespace ZendelGame
{
namespace
{
bool commandCondition_OnceCheckKind(pliConditionCache* cache, const pliCommandCondition* element,
                                    const pliConditionContext& context)
{
    const auto& condition = *static_cast<const pliCommandCondition_Once*>(element);
    return pliCommandCondition::checkWithCache(cache, context, pliCommandCondition_Once::kCacheKeyMode,
                                               [&]
                                               { return pliCommandCondition_Once::test(condition, context, cache); });
}

bool commandCondition_OnceSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_Once*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliCommandCondition_Once::getStaticMetadata(), element));
    // The archive key is "Once" although the field is called value. Existing data is found by this
    // key, so renaming the field must not change it.
    pliCommandCondition::serializeFlag(archive, "Once", record.value);
    return true;
}

void commandCondition_OnceCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_Once*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_Once*>(targetElement);
    target.value = source.value;
}

gliLibInstanciableEltDef s_commandCondition_OnceCallbacks(&commandCondition_OnceCopyKind,
                                                          &commandCondition_OnceSerializeKind, nullptr, nullptr,
                                                          &pliCommandCondition_Once::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_Once::s_definition(&pliCommandCondition_Once_Metadata::s_instance,
                                           &commandCondition_OnceCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_Once, "Once", &s_commandCondition_OnceCallbacks)

bool pliCommandCondition_Once::test(const pliCommandCondition_Once& condition, const pliConditionContext& context,
                                    pliConditionCache* cache)
{
    // With the flag off the condition holds before any lookup, so it does so even without an owner
    // name, a world or a game state.
    if (!condition.value)
        return true;
    // The context's text wins over the subject's name. If it is null and there is a subject, the
    // subject's name is used instead.
    const char* name = context.getFirstText();
    if (!name && context.getSubject())
        name = context.getSubject()->getName();
    // Without a name there is no key to look up, and the answer is false rather than "not fired
    // yet".
    if (!name)
        return false;
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.getWorld());
    pgmGCoObjectsStateController* states = gameState ? gameState->getObjectsStateController() : nullptr;
    Zendel::zdiWorld* world = context.getWorld();
    // The world is required for dialogue players too, even though their level name is a constant
    // and does not come from the world.
    if (!states || !world)
        return false;
    // Interaction prompts check this every frame: the level's name is put
    // in its stored form on the stack, and only a name longer than any
    // level's goes through a host string.
    const char* level = pgmAsDialogPlayer(context.getSubject()) ? kDialogLevelName : world->getFileName();
    char stored[kLevelNameRoom];
    // State 0 means the owner has not fired here, so the condition holds; a recorded state of 1,
    // for example, makes it false. The buffer only has to live until the lookup returns.
    if (CommonCore::zdFileName::storeIn(level, stored, kLevelNameRoom))
        return states->getObjectState(stored, name) == 0;
    // Reached when the name did not go into the stack buffer; the lookup and the comparison are
    // the same, so the result does not depend on the route taken.
    return states->getObjectState(CommonCore::zdFileName(level), name) == 0;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_OnceProperty0("ONCE\\Once", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_commandCondition_OnceProperties[] = {&s_commandCondition_OnceProperty0};
// The initialiser is run for its side effect of giving the descriptor its flag getter and setter.
// It has to stay above the table, because objects in one file are initialised in the order of
// their definitions.
[[maybe_unused]] const bool s_commandCondition_OncePropertiesReady =
    (s_commandCondition_OnceProperty0.value.init(&pliLibPropertyAccessor::getFlag<&pliCommandCondition_Once::value>,
                                                 &pliLibPropertyAccessor::setFlag<&pliCommandCondition_Once::value>, 0,
                                                 0, 0, nullptr),
     true);
gcoLibPropertyTable s_commandCondition_OncePropertyTable("pliCommandCondition_Once",
                                                         &pliCommandCondition_Once_Metadata::s_instance,
                                                         s_commandCondition_OnceProperties, 1);
} // namespace
} // namespace ZendelGame
