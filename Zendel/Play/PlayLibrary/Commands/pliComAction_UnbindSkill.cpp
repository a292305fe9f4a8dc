/*
 * Removes a skill from its shortcut by passing the stored skill name and the world's game state to
 * pgmUnbindSkillShortcut. The name is the command's one field and is reached by the serialize
 * callback, the copy callback and the editor property. execute checks the name and the game state
 * first, and the search for the slot is left to the called function.
 */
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
bool comAction_UnbindSkillSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_UnbindSkill*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_UnbindSkill::getStaticMetadata(), element));
    // The key "skillName" matches the field, but the editor label is UnbindSkill; the key belongs
    // to the stored data and the label to the editor.
    pliCommandActionLibItem::serializeText(archive, "skillName", record.skillName);
    return true;
}

void comAction_UnbindSkillCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_UnbindSkill*>(sourceElement);
    auto& target = *static_cast<pliComAction_UnbindSkill*>(targetElement);
    // Without this line a copied command would not take over the source's name.
    target.skillName.assign(source.skillName.get());
}

// This record joins the copy and serialize callbacks with s_definition, through which execute is
// reached.
gliLibInstanciableEltDef s_comAction_UnbindSkillCallbacks(&comAction_UnbindSkillCopyKind,
                                                          &comAction_UnbindSkillSerializeKind, nullptr, nullptr,
                                                          &pliComAction_UnbindSkill::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_UnbindSkill::s_definition(&pliComAction_UnbindSkill_Metadata::s_instance,
                                           &pliComAction_UnbindSkill::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_UnbindSkill, "UnbindSkill", &s_comAction_UnbindSkillCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_UnbindSkillProperty0("UNBIND\\UnbindSkill", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_comAction_UnbindSkillProperties[] = {&s_comAction_UnbindSkillProperty0};
// Runs between the construction of the descriptor above and that of the table below, as both stand
// in this file in that order. The bool exists to give the init call a place to run, hence
// maybe_unused.
[[maybe_unused]] const bool s_comAction_UnbindSkillPropertiesReady =
    (s_comAction_UnbindSkillProperty0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_UnbindSkill::skillName>,
                                                 &pliLibPropertyAccessor::setText<&pliComAction_UnbindSkill::skillName>,
                                                 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_comAction_UnbindSkillPropertyTable("UnbindSkill", &pliComAction_UnbindSkill_Metadata::s_instance,
                                                         s_comAction_UnbindSkillProperties, 1);
} // namespace

bool pliComAction_UnbindSkill::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const char* name = static_cast<const pliComAction_UnbindSkill*>(command)->skillName.get();
    pgmGAcGameState* gameState = pgmGAcGameState::findInWorld(context.world);
    // The null test must come before name[0], which would otherwise read through a null pointer.
    // An empty text has a terminator as its first character and is turned away by the second test.
    if (!name || !name[0] || !gameState)
        return false;
    pgmUnbindSkillShortcut(name, gameState);
    return true;
}
} // namespace ZendelGame
