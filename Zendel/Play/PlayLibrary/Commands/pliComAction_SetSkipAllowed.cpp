#include "Play/PlayLibrary/Commands/pliComAction_SetSkipAllowed.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_SetSkipAllowed*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_SetSkipAllowed::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeFlag(archive, "Value", record.value);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_SetSkipAllowed*>(sourceElement);
    auto& target = *static_cast<pliComAction_SetSkipAllowed*>(targetElement);
    target.value = source.value;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliComAction_SetSkipAllowed::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_SetSkipAllowed::s_definition(&pliComAction_SetSkipAllowed_Metadata::s_instance,
                                              &pliComAction_SetSkipAllowed::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_SetSkipAllowed, "SetSkipAllowed", &s_callbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("DIALOG\\SkipAllowed", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getFlag<&pliComAction_SetSkipAllowed::value>,
                            &pliLibPropertyAccessor::setFlag<&pliComAction_SetSkipAllowed::value>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_propertyTable("SetSkipAllowed", &pliComAction_SetSkipAllowed_Metadata::s_instance, s_properties,
                                    1);
} // namespace

bool pliComAction_SetSkipAllowed::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_SetSkipAllowed*>(command);
    pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(context.subject);
    if (!player || !player->isPlaying())
        return false;
    // Staged or not, a running dialogue keeps the player from skipping its
    // lines while the value is false.
    player->setSkipLocked(!self->value);
    return true;
}
} // namespace ZendelGame
