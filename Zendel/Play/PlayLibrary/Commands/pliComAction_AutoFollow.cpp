/*
 * Sets one flag on the world's game state from the command's own enabled field. The field is
 * filled by the archive callback, the copy callback or the editor property, and execute only reads
 * it. Each of these names the field explicitly, so a new field has to be added to all three.
 */
#include "Play/PlayLibrary/Commands/pliComAction_AutoFollow.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool comAction_AutoFollowSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    // The cast is unchecked: it holds because these callbacks are registered for this kind through
    // the type definition below.
    auto& record = *static_cast<pliComAction_AutoFollow*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_AutoFollow::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeFlag(archive, "Enabled", record.enabled);
    return true;
}

void comAction_AutoFollowCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_AutoFollow*>(sourceElement);
    auto& target = *static_cast<pliComAction_AutoFollow*>(targetElement);
    target.enabled = source.enabled;
}

gliLibInstanciableEltDef s_comAction_AutoFollowCallbacks(&comAction_AutoFollowCopyKind,
                                                         &comAction_AutoFollowSerializeKind, nullptr, nullptr,
                                                         &pliComAction_AutoFollow::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_AutoFollow::s_definition(&pliComAction_AutoFollow_Metadata::s_instance,
                                          &pliComAction_AutoFollow::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_AutoFollow, "AutoFollow", &s_comAction_AutoFollowCallbacks)

bool pliComAction_AutoFollow::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_AutoFollow*>(command);
    // The flag belongs to the world, so the context's subject and target play no part; without a
    // game state nothing is changed.
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    if (!gameState)
        return false;
    gameState->setCompanionAutoFollow(action.enabled);
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_AutoFollowProperty0("ACTION\\Enabled", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_comAction_AutoFollowProperties[] = {&s_comAction_AutoFollowProperty0};
// The initialiser is run for its side effect: the comma expression binds the accessors and then
// yields true. Objects of one source file are initialised in order of definition, so this must
// stay after the descriptor and before the table.
[[maybe_unused]] const bool s_comAction_AutoFollowPropertiesReady =
    (s_comAction_AutoFollowProperty0.value.init(&pliLibPropertyAccessor::getFlag<&pliComAction_AutoFollow::enabled>,
                                                &pliLibPropertyAccessor::setFlag<&pliComAction_AutoFollow::enabled>, 0,
                                                0, 0, nullptr),
     true);
// The last argument is the number of entries in the array above and must grow with it.
gcoLibPropertyTable s_comAction_AutoFollowPropertyTable("AutoFollow", &pliComAction_AutoFollow_Metadata::s_instance,
                                                        s_comAction_AutoFollowProperties, 1);
} // namespace
} // namespace ZendelGame
