/*
 * Keeps a condition kind loadable, copyable and editable although its check ignores the stored
 * number. The check still goes through the base type's cache frame, with a function that returns
 * true in place of a test. The value therefore only travels between the archive, copies of the
 * element and the editor, and does not influence the result.
 */
#include "Play/PlayLibrary/Conditions/pliCommandCondition_PlayerLevelMin.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Conditions/pliCommandConditionDefinition.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The element parameter is unnamed because the check reads nothing from it; it remains because the
// definition record expects this signature.
bool commandCondition_PlayerLevelMinCheckKind(pliConditionCache* cache, const pliCommandCondition*,
                                              const pliConditionContext& context)
{
    // The key mode is a literal 0, as this type declares no mode constant of its own. Returning
    // true directly instead would bypass whatever the shared frame applies to the result, such as
    // the inversion by isFalse.
    return pliCommandCondition::checkWithCache(cache, context, 0, [] { return true; });
}

bool commandCondition_PlayerLevelMinSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliCommandCondition_PlayerLevelMin*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliCommandCondition_PlayerLevelMin::getStaticMetadata(), element));
    // The number is still read and written, so loading and saving an element preserves it even
    // though a value of 10 and a value of 50 check alike.
    pliCommandCondition::serializeInt(archive, "PlayerLevelMinValue", record.value.m_value);
    return true;
}

void commandCondition_PlayerLevelMinCopyKind(const gliLibInstanciableElt* sourceElement,
                                             gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliCommandCondition_PlayerLevelMin*>(sourceElement);
    auto& target = *static_cast<pliCommandCondition_PlayerLevelMin*>(targetElement);
    // Copied for the same reason: a duplicate must save the same number as its source.
    target.value = source.value;
}

gliLibInstanciableEltDef s_commandCondition_PlayerLevelMinCallbacks(&commandCondition_PlayerLevelMinCopyKind,
                                                                    &commandCondition_PlayerLevelMinSerializeKind,
                                                                    nullptr, nullptr,
                                                                    &pliCommandCondition_PlayerLevelMin::s_definition);
} // namespace

constinit pliCommandConditionDefinition
    pliCommandCondition_PlayerLevelMin::s_definition(&pliCommandCondition_PlayerLevelMin_Metadata::s_instance,
                                                     &commandCondition_PlayerLevelMinCheckKind);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliCommandCondition_PlayerLevelMin, "PlayerLevelMin",
                                  &s_commandCondition_PlayerLevelMinCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_commandCondition_PlayerLevelMinProperty0("PLAYER_LEVEL_MIN\\PlayerLevelMinValue", nullptr,
                                                                 gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_commandCondition_PlayerLevelMinProperties[] = {
    &s_commandCondition_PlayerLevelMinProperty0};
// Evaluated during static initialisation to attach the integer accessors to the descriptor. No
// dictionary is passed, since the field is a plain number and not an enum.
[[maybe_unused]] const bool s_commandCondition_PlayerLevelMinPropertiesReady =
    (s_commandCondition_PlayerLevelMinProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliCommandCondition_PlayerLevelMin::value>,
         &pliLibPropertyAccessor::setInt<&pliCommandCondition_PlayerLevelMin::value>, 0, 0, 0, nullptr),
     true);
// The last argument is the length of the descriptor array and has to grow with it.
gcoLibPropertyTable
    s_commandCondition_PlayerLevelMinPropertyTable("pliCommandCondition_PlayerLevelMin",
                                                   &pliCommandCondition_PlayerLevelMin_Metadata::s_instance,
                                                   s_commandCondition_PlayerLevelMinProperties, 1);
} // namespace
} // namespace ZendelGame
