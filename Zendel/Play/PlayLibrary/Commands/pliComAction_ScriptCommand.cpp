/*
 * Calls a registered script function by name, and lets the editor choose that name from a list.
 * The record stores text, while the editor property is an enum, so getNameValue and setNameValue
 * translate between the two through a name table. Both rebuild that table first, which also
 * refreshes the descriptor's dictionary and range. At run time the table is not used: execute asks
 * the script manager for the entry in list 0 by name.
 */
#include "Play/PlayLibrary/Commands/pliComAction_ScriptCommand.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Play/PlayScript/pscScriptManager.h"

namespace ZendelGame
{
namespace
{
// Archives the name rather than its number, so a stored record does not depend on the order of the
// script list.
bool comAction_ScriptCommandSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_ScriptCommand*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_ScriptCommand::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "Name", record.name);
    return true;
}

void comAction_ScriptCommandCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_ScriptCommand*>(sourceElement);
    auto& target = *static_cast<pliComAction_ScriptCommand*>(targetElement);
    target.name.assign(source.name.get());
}

gliLibInstanciableEltDef s_comAction_ScriptCommandCallbacks(&comAction_ScriptCommandCopyKind,
                                                            &comAction_ScriptCommandSerializeKind, nullptr, nullptr,
                                                            &pliComAction_ScriptCommand::s_definition);
} // namespace

// constinit lets the callbacks object and other static initializers use this record without any
// order between them.
constinit pliCommandActionLibItemDefinition
    pliComAction_ScriptCommand::s_definition(&pliComAction_ScriptCommand_Metadata::s_instance,
                                             &pliComAction_ScriptCommand::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_ScriptCommand, "ScriptCommand", &s_comAction_ScriptCommandCallbacks)

bool pliComAction_ScriptCommand::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto& action = *static_cast<const pliComAction_ScriptCommand*>(command);
    const gscScriptManager* scripts = pscScriptManager::getInstance();
    // With no script manager there is nothing to call, and the command counts as done.
    if (!scripts)
        return true;
    const gscScriptEntry* entry = scripts->getScript(0, action.name.get());
    // An entry may have no callback; the command then does nothing and still returns true. The
    // callback receives both parties as integers holding their addresses, so it has to cast them
    // back, and either may be 0.
    if (entry->callback)
        entry->callback(reinterpret_cast<uintptr_t>(context.subject), reinterpret_cast<uintptr_t>(context.target));
    return true;
}

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_ScriptCommandProperty0("SCRIPTCOMMAND\\Name", nullptr, gcoPropertyType::ENUM, false);

// The table of list 0 rebuilt, and the property's range set from it (both
// the first value when the table is empty).
const CommonCore::zdEnumDictionaryEntry* rebuildNameTable()
{
    // Without a manager the rebuild is skipped and the table is used in its present state.
    if (gscScriptManager* scripts = pscScriptManager::getInstance())
        scripts->buildScriptNameTable(0);
    const CommonCore::zdEnumDictionaryEntry* table = gscScriptManager::getScriptNameTable(0);
    int32_t smallest = 0;
    int32_t largest = 0;
    gscScriptManager::getNameTableRange(table, smallest, largest);
    // Dictionary and range are replaced together so that they describe the same table; the caller
    // gets that table too and looks up its value there.
    s_comAction_ScriptCommandProperty0.value.dictionary = table;
    s_comAction_ScriptCommandProperty0.value.minimum = static_cast<uint32_t>(smallest);
    s_comAction_ScriptCommandProperty0.value.maximum = static_cast<uint32_t>(largest);
    return table;
}

// The holder is typed as a game object pointer, but here its slot carries a command record, hence
// the reinterpret_cast. The last parameter is ignored.
bool comAction_ScriptCommandGetName(int32_t* out, gcoGameObject** holder, int32_t)
{
    *out = pliComAction_ScriptCommand::getNameValue(reinterpret_cast<pliComAction_ScriptCommand*>(*holder));
    return true;
}

// Takes the holder first and the value second, the reverse of the getter's order.
bool comAction_ScriptCommandSetName(gcoGameObject** holder, const int32_t* value, int32_t)
{
    pliComAction_ScriptCommand::setNameValue(reinterpret_cast<pliComAction_ScriptCommand*>(*holder), *value);
    return true;
}

gcoPropertyDescriptor* const s_comAction_ScriptCommandProperties[] = {&s_comAction_ScriptCommandProperty0};
// Supplies the table as it stands during static initialization; later gets and sets replace it
// through rebuildNameTable.
[[maybe_unused]] const bool s_comAction_ScriptCommandPropertiesReady =
    (s_comAction_ScriptCommandProperty0.value.init(&comAction_ScriptCommandGetName, &comAction_ScriptCommandSetName, 0,
                                                   0, 0, gscScriptManager::getScriptNameTable(0)),
     true);
gcoLibPropertyTable s_comAction_ScriptCommandPropertyTable("ScriptCommand",
                                                           &pliComAction_ScriptCommand_Metadata::s_instance,
                                                           s_comAction_ScriptCommandProperties, 1);
} // namespace

int32_t pliComAction_ScriptCommand::getNameValue(const pliComAction_ScriptCommand* command)
{
    const CommonCore::zdEnumDictionaryEntry* table = rebuildNameTable();
    const char* name = command->name.get();
    // An unset name reads as 0 without a lookup. The rebuild above has already run, so the
    // editor's list is fresh in this case too.
    if (!name || !*name)
        return 0;
    return *CommonCore::findEnumValueByName(table, name);
}

// The number is only meaningful in the freshly built table. If that has no entry for, say, 7, the
// record's name becomes the literal text UNKNOWN and the earlier name is lost.
void pliComAction_ScriptCommand::setNameValue(pliComAction_ScriptCommand* command, int32_t value)
{
    const char* name = CommonCore::findEnumNameByValue(rebuildNameTable(), value);
    command->name.assign(name ? name : "UNKNOWN");
}
} // namespace ZendelGame
