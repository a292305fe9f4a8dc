/*
 * Turns a stored level name into a file name and passes it on with the player start. When the
 * subject is a dialogue player the request is left with it as pending; otherwise it goes straight
 * to the session manager. The name is checked and completed before that choice, so both routes
 * receive the same file name. The player start is passed on as stored, without any test, since the
 * field is optional.
 */
#include "Play/PlayLibrary/Commands/pliComAction_ChangeLevel.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Common/CommonCore/zdString.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayMain/pmaSessionManager.h"

#include <strings.h>

namespace ZendelGame
{
namespace
{
bool comAction_ChangeLevelSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_ChangeLevel*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_ChangeLevel::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "LevelName", record.levelName);
    pliCommandActionLibItem::serializeText(archive, "PlayerStart", record.playerStart);
    return true;
}

void comAction_ChangeLevelCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_ChangeLevel*>(sourceElement);
    auto& target = *static_cast<pliComAction_ChangeLevel*>(targetElement);
    // Both texts are copied one by one; a field added to the kind must be added here and in the
    // serialize callback.
    target.levelName.assign(source.levelName.get());
    target.playerStart.assign(source.playerStart.get());
}

gliLibInstanciableEltDef s_comAction_ChangeLevelCallbacks(&comAction_ChangeLevelCopyKind,
                                                          &comAction_ChangeLevelSerializeKind, nullptr, nullptr,
                                                          &pliComAction_ChangeLevel::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_ChangeLevel::s_definition(&pliComAction_ChangeLevel_Metadata::s_instance,
                                           &pliComAction_ChangeLevel::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_ChangeLevel, "ChangeLevel", &s_comAction_ChangeLevelCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_ChangeLevelProperty0("CHANGELEVEL\\LevelName", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor s_comAction_ChangeLevelProperty1("CHANGELEVEL\\PlayerStart", nullptr, gcoPropertyType::TEXT,
                                                       false);
gcoPropertyDescriptor* const s_comAction_ChangeLevelProperties[] = {&s_comAction_ChangeLevelProperty0,
                                                                    &s_comAction_ChangeLevelProperty1};
// Runs init on both descriptors before the table below is built, relying on the definition order
// within this source file.
[[maybe_unused]] const bool s_comAction_ChangeLevelPropertiesReady =
    (s_comAction_ChangeLevelProperty0.value.init(&pliLibPropertyAccessor::getText<&pliComAction_ChangeLevel::levelName>,
                                                 &pliLibPropertyAccessor::setText<&pliComAction_ChangeLevel::levelName>,
                                                 0, 0, 0, nullptr),
     s_comAction_ChangeLevelProperty1.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_ChangeLevel::playerStart>,
         &pliLibPropertyAccessor::setText<&pliComAction_ChangeLevel::playerStart>, 0, 0, 0, nullptr),
     true);
gcoLibPropertyTable s_comAction_ChangeLevelPropertyTable("ChangeLevel", &pliComAction_ChangeLevel_Metadata::s_instance,
                                                         s_comAction_ChangeLevelProperties, 2);
} // namespace

bool pliComAction_ChangeLevel::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_ChangeLevel*>(command);
    const char* name = self->levelName.get();
    // The pointer is tested first, so that the first character is read only from a real string.
    if (!name || !name[0])
        return false;
    CommonCore::zdString fileName(name);
    // Taken before the suffix is added, because the check after the append compares against it.
    const uint32_t length = fileName.len();
    if (length == 0)
        return false; // the host refused the copy
    // The length test must come first: the length is unsigned, so for "abc" the offset 3 - 4 would
    // wrap to a huge value. For "Town.ZLE" the offset is 4 and the tail ".ZLE" matches without
    // regard to case, so the name stays as it is. For "town" the offset is 0, nothing matches, and
    // it becomes "town.zle".
    if (length < 4 || strcasecmp(fileName.c_str() + length - 4, ".zle") != 0)
    {
        fileName += ".zle";
        // A failed append shows only in the length: "town" must have grown from 4 to 8, otherwise
        // the incomplete name is not used.
        if (fileName.len() != length + 4)
            return false;
    }
    // Leaving the level in the middle of a dialogue would cut it: the
    // dialogue player asks for the level once its dialogue ends.
    if (pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(context.subject))
    {
        // Returning right after this keeps the session manager from getting the same request while
        // the dialogue is running.
        player->setPendingLevelChange(fileName.c_str(), self->playerStart.get());
        return true;
    }
    // The result says that the name was usable, not that a load has begun: it is true without a
    // session manager as well.
    if (pmaSessionManager* sessions = pmaSessionManager::getInstance())
        sessions->requestLoadLevel(fileName.c_str(), self->playerStart.get(), nullptr, false);
    return true;
}
} // namespace ZendelGame
