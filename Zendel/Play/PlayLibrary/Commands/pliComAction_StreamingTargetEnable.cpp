#include "Play/PlayLibrary/Commands/pliComAction_StreamingTargetEnable.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiStreamingTarget.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_StreamingTargetEnable*>(element);
    gcoArchiveVersion version(archive, 1,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliComAction_StreamingTargetEnable::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "TargetName", record.name);
    pliCommandActionLibItem::serializeFlag(archive, "TargetEnabled", record.enabled);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_StreamingTargetEnable*>(sourceElement);
    auto& target = *static_cast<pliComAction_StreamingTargetEnable*>(targetElement);
    target.name.assign(source.name.get());
    target.enabled = source.enabled;
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliComAction_StreamingTargetEnable::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_StreamingTargetEnable::s_definition(&pliComAction_StreamingTargetEnable_Metadata::s_instance,
                                                     &pliComAction_StreamingTargetEnable::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_StreamingTargetEnable, "StreamingTargetEnable", &s_callbacks)

bool pliComAction_StreamingTargetEnable::execute(const pliCommandActionLibItem* command,
                                                 const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_StreamingTargetEnable*>(command);
    Zendel::zdiStreamingTarget* streamingTarget = findStreamingTarget(context.world, action.name.get());
    if (!streamingTarget)
        return false;
    streamingTarget->setDisabled(!action.enabled);
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("STREAMINGTARGET\\TargetName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_property1("STREAMINGTARGET\\TargetEnabled", nullptr, gcoPropertyType::BOOL, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0, &s_property1};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_StreamingTargetEnable::name>,
                            &pliLibPropertyAccessor::setText<&pliComAction_StreamingTargetEnable::name>, 0, 0, 0,
                            nullptr),
     s_property1.value.init(&pliLibPropertyAccessor::getFlag<&pliComAction_StreamingTargetEnable::enabled>,
                            &pliLibPropertyAccessor::setFlag<&pliComAction_StreamingTargetEnable::enabled>, 0, 0, 0,
                            nullptr),
     true);
gcoLibPropertyTable s_propertyTable("StreamingTargetEnable", &pliComAction_StreamingTargetEnable_Metadata::s_instance,
                                    s_properties, 2);
} // namespace
} // namespace ZendelGame
