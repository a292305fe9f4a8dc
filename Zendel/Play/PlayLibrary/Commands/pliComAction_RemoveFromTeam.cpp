/*
 * Takes a companion out of the running session by slot number. The slot is the record's only data,
 * and the copy, serialize and editor parts all work on that one value. execute passes it to the
 * session manager and reads nothing from the context, so the command acts the same for any subject
 * or target.
 */
#include "Play/PlayLibrary/Commands/pliComAction_RemoveFromTeam.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelGame
{
namespace
{
// The element must be a pliComAction_RemoveFromTeam, because the static_cast does not verify it.
// The version object is created before the slot is handled and lasts until the function returns.
bool comAction_RemoveFromTeamSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_RemoveFromTeam*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_RemoveFromTeam::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeWord(archive, "Slot", record.slot.m_value);
    return true;
}

// A plain assignment is enough here, as the record holds a number and no text.
void comAction_RemoveFromTeamCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_RemoveFromTeam*>(sourceElement);
    auto& target = *static_cast<pliComAction_RemoveFromTeam*>(targetElement);
    target.slot = source.slot;
}

gliLibInstanciableEltDef s_comAction_RemoveFromTeamCallbacks(&comAction_RemoveFromTeamCopyKind,
                                                             &comAction_RemoveFromTeamSerializeKind, nullptr, nullptr,
                                                             &pliComAction_RemoveFromTeam::s_definition);
} // namespace

// The position of execute in this record is what ties the function to the type; its own downcast
// depends on that pairing. constinit has the record ready before dynamic initializers run.
constinit pliCommandActionLibItemDefinition
    pliComAction_RemoveFromTeam::s_definition(&pliComAction_RemoveFromTeam_Metadata::s_instance,
                                              &pliComAction_RemoveFromTeam::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_RemoveFromTeam, "RemoveFromTeam", &s_comAction_RemoveFromTeamCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_RemoveFromTeamProperty0("ADDTOTEAM\\Slot", nullptr, gcoPropertyType::INT, false);
gcoPropertyDescriptor* const s_comAction_RemoveFromTeamProperties[] = {&s_comAction_RemoveFromTeamProperty0};
// Must come after the descriptor it fills and before the table that lists it, since initialization
// follows the order of definition.
[[maybe_unused]] const bool s_comAction_RemoveFromTeamPropertiesReady =
    (s_comAction_RemoveFromTeamProperty0.value.init(&pliLibPropertyAccessor::getInt<&pliComAction_RemoveFromTeam::slot>,
                                                    &pliLibPropertyAccessor::setInt<&pliComAction_RemoveFromTeam::slot>,
                                                    0, 0, 0, nullptr),
     true);
// The 1 is the array's length, kept by hand.
gcoLibPropertyTable s_comAction_RemoveFromTeamPropertyTable("RemoveFromTeam",
                                                            &pliComAction_RemoveFromTeam_Metadata::s_instance,
                                                            s_comAction_RemoveFromTeamProperties, 1);
} // namespace

bool pliComAction_RemoveFromTeam::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    (void)context;
    const auto* self = static_cast<const pliComAction_RemoveFromTeam*>(command);
    // Without a session manager there is no session to change, and the command still reports
    // success. The manager's call has no effect on the result either, so callers can't learn from
    // it whether a companion left.
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->removeSessionCompanion(self->slot);
    return true;
}
} // namespace ZendelGame
