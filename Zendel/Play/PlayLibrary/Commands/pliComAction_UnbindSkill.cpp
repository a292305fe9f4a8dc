#include "Play/PlayLibrary/Commands/pliComAction_UnbindSkill.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmUnbindSkillShortcut.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"

namespace ZendelGame
{
namespace
{
bool serializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_UnbindSkill*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_UnbindSkill::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "skillName", record.skillName);
    return true;
}

void copyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_UnbindSkill*>(sourceElement);
    auto& target = *static_cast<pliComAction_UnbindSkill*>(targetElement);
    target.skillName.assign(source.skillName.get());
}

gliLibInstanciableEltDef s_callbacks(&copyKind, &serializeKind, nullptr, nullptr,
                                     &pliComAction_UnbindSkill::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_UnbindSkill::s_definition(&pliComAction_UnbindSkill_Metadata::s_instance,
                                           &pliComAction_UnbindSkill::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_UnbindSkill, "UnbindSkill", &s_callbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_property0("UNBIND\\UnbindSkill", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_properties[] = {&s_property0};
[[maybe_unused]] const bool s_propertiesReady =
    (s_property0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_UnbindSkill::skillName>,
                            &pliLibPropertyAccessor::setText<&pliComAction_UnbindSkill::skillName>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_propertyTable("UnbindSkill", &pliComAction_UnbindSkill_Metadata::s_instance, s_properties, 1);
} // namespace

bool pliComAction_UnbindSkill::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const char* name = static_cast<const pliComAction_UnbindSkill*>(command)->skillName.get();
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    if (!name || !name[0] || !gameState)
        return false;
    pgmUnbindSkillShortcut(name, gameState);
    return true;
}
} // namespace ZendelGame
