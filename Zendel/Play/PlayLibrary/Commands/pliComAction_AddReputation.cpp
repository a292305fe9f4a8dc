/*
 * Applies a reputation change and supplies what the library, the archive and the editor need for
 * this command kind. Control enters through s_definition, which names execute; copying and
 * archiving enter through the callbacks given to the type definition. Executing goes from the
 * context's world to the game state and on to its reputation controller, which does the actual
 * change. No state is kept between runs.
 */
#include "Play/PlayLibrary/Commands/pliComAction_AddReputation.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Quests/pgmGCoReputationController.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// Reads or writes in one and the same order. `element` must be a pliComAction_AddReputation, since
// the cast is not checked.
bool comAction_AddReputationSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_AddReputation*>(element);
    // No field depends on the stored version, so the object is never asked for it. It still has to
    // be created ahead of the fields, so that the version is handled in the archive before them.
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_AddReputation::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "GroupName", record.groupName);
    pliCommandActionLibItem::serializeFloatBits(archive, "Value", record.value.m_value);
    return true;
}

// Copies the two fields this kind adds. A new field needs a line here and one in the serialize
// function above.
void comAction_AddReputationCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_AddReputation*>(sourceElement);
    auto& target = *static_cast<pliComAction_AddReputation*>(targetElement);
    target.groupName.assign(source.groupName.get());
    target.value = source.value;
}

// Points to s_definition, which is defined further down; taking its address this early is fine,
// because the object has static storage.
gliLibInstanciableEltDef s_comAction_AddReputationCallbacks(&comAction_AddReputationCopyKind,
                                                            &comAction_AddReputationSerializeKind, nullptr, nullptr,
                                                            &pliComAction_AddReputation::s_definition);
} // namespace

// Being constinit, the record is set before any dynamic initialization, so no other static object
// can meet it half built.
constinit pliCommandActionLibItemDefinition
    pliComAction_AddReputation::s_definition(&pliComAction_AddReputation_Metadata::s_instance,
                                             &pliComAction_AddReputation::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_AddReputation, "AddReputation", &s_comAction_AddReputationCallbacks)

bool pliComAction_AddReputation::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_AddReputation*>(command);
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    // Guards both steps of the lookup: without a game state the controller is null as well, and
    // the command returns false with no reputation changed.
    pgmGCoReputationController* reputations = gameState ? gameState->getReputationController() : nullptr;
    if (!reputations)
        return false;
    reputations->addReputation(action.groupName.get(), action.value);
    return true;
}

// --- editor properties
namespace
{
// The editor's names are separate from the archive's: "RepGroupName" here and "GroupName" in the
// archive both lead to groupName.
gcoPropertyDescriptor s_comAction_AddReputationProperty0("ADDREPUTATION\\RepGroupName", nullptr, gcoPropertyType::TEXT,
                                                         false);
gcoPropertyDescriptor s_comAction_AddReputationProperty1("ADDREPUTATION\\RepValue", nullptr, gcoPropertyType::FLOAT,
                                                         false);
gcoPropertyDescriptor* const s_comAction_AddReputationProperties[] = {&s_comAction_AddReputationProperty0,
                                                                      &s_comAction_AddReputationProperty1};
// Initializing this bool runs the init calls through the comma operator. It stands between the
// descriptors and the table because static objects in one source file are initialized in the order
// of their definition.
[[maybe_unused]] const bool s_comAction_AddReputationPropertiesReady =
    (s_comAction_AddReputationProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_AddReputation::groupName>,
         &pliLibPropertyAccessor::setText<&pliComAction_AddReputation::groupName>, 0, 0, 0, nullptr),
     s_comAction_AddReputationProperty1.value.init(
         &pliLibPropertyAccessor::getFloat<&pliComAction_AddReputation::value>,
         &pliLibPropertyAccessor::setFloat<&pliComAction_AddReputation::value>, 0, 0, 0, nullptr),
     true);
// The 2 is the number of entries in the array above.
gcoLibPropertyTable s_comAction_AddReputationPropertyTable("AddReputation",
                                                           &pliComAction_AddReputation_Metadata::s_instance,
                                                           s_comAction_AddReputationProperties, 2);
} // namespace
} // namespace ZendelGame
