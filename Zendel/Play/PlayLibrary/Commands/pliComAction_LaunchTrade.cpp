/*
 * Announces a trade by posting a gameplay event that carries the command record itself. The
 * callbacks object and the definition connect the type to its copy, serialize and execute
 * functions, while the property table lets the editor change the three names. execute does no
 * trading of its own: it checks the trader name, posts the event and leaves the rest to whoever
 * receives it.
 */
#include "Play/PlayLibrary/Commands/pliComAction_LaunchTrade.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
// The downcast is unchecked, so only elements of this type may be passed in. The archive key is
// TraderName with a capital T, unlike the field's own spelling.
bool comAction_LaunchTradeSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_LaunchTrade*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_LaunchTrade::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "TraderName", record.traderName);
    return true;
}

// Only the trader is written, so the target's two follow-up names keep whatever they held before
// the copy.
void comAction_LaunchTradeCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_LaunchTrade*>(sourceElement);
    auto& target = *static_cast<pliComAction_LaunchTrade*>(targetElement);
    target.traderName.assign(source.traderName.get());
}

gliLibInstanciableEltDef s_comAction_LaunchTradeCallbacks(&comAction_LaunchTradeCopyKind,
                                                          &comAction_LaunchTradeSerializeKind, nullptr, nullptr,
                                                          &pliComAction_LaunchTrade::s_definition);
} // namespace

// Being constant-initialized, the record can be used during static initialization without
// depending on the order of translation units.
constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchTrade::s_definition(&pliComAction_LaunchTrade_Metadata::s_instance,
                                           &pliComAction_LaunchTrade::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchTrade, "LaunchTrade", &s_comAction_LaunchTradeCallbacks)

bool pliComAction_LaunchTrade::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_LaunchTrade*>(command);
    // A trade without a trader is refused before anything is posted, so receivers of the event are
    // not sent a record with an empty trader name from here.
    if (isEmptyText(action.traderName.get()))
        return false;
    // The payload is the record's address turned into an integer, not a copy. A receiver has to
    // cast it back to pliComAction_LaunchTrade, and the record must still exist when it does so.
    // The result below says only that the event was posted.
    postGameplayEvent(gcoGameplayEventCode::TRADE_LAUNCHED, reinterpret_cast<intptr_t>(&action));
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_LaunchTradeProperty0("DIALOG\\TraderName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_LaunchTradeProperty1("DIALOG\\NextCharName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_LaunchTradeProperty2("DIALOG\\NextDialogName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_comAction_LaunchTradeProperties[] = {
    &s_comAction_LaunchTradeProperty0, &s_comAction_LaunchTradeProperty1, &s_comAction_LaunchTradeProperty2};
// The comma expression runs the three init calls from left to right and then yields true. Each
// descriptor must be paired with the getter and setter of the same member, as nothing else links a
// path to its field.
[[maybe_unused]] const bool s_comAction_LaunchTradePropertiesReady =
    (s_comAction_LaunchTradeProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_LaunchTrade::traderName>,
         &pliLibPropertyAccessor::setText<&pliComAction_LaunchTrade::traderName>, 0, 0, 0, nullptr),
     s_comAction_LaunchTradeProperty1.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_LaunchTrade::nextCharName>,
         &pliLibPropertyAccessor::setText<&pliComAction_LaunchTrade::nextCharName>, 0, 0, 0, nullptr),
     s_comAction_LaunchTradeProperty2.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_LaunchTrade::nextDialogName>,
         &pliLibPropertyAccessor::setText<&pliComAction_LaunchTrade::nextDialogName>, 0, 0, 0, nullptr),
     true);
// The 3 must match the number of entries in the array above.
gcoLibPropertyTable s_comAction_LaunchTradePropertyTable("LaunchTrade", &pliComAction_LaunchTrade_Metadata::s_instance,
                                                         s_comAction_LaunchTradeProperties, 3);
} // namespace
} // namespace ZendelGame
