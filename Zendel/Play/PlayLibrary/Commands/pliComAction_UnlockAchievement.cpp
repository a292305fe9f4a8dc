/*
 * Unlocks the achievement chosen in the command through the game manager. The choice is an enum
 * value that the archive and the editor both handle with the same dictionary,
 * pliLibEAchievementEnumDict. Unlike its text-based siblings this kind is at archive version 3 and
 * treats data from older versions differently when reading. execute needs neither the world nor
 * the subject, so the context is ignored.
 */
#include "Play/PlayLibrary/Commands/pliComAction_UnlockAchievement.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Play/PlayMain/pmaGameManager.h"

namespace ZendelGame
{
namespace
{
bool comAction_UnlockAchievementSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_UnlockAchievement*>(element);
    // Must be constructed before getStoredVersion is called below, as that call asks this object
    // for the version found in the archive.
    gcoArchiveVersion version(archive, 3,
                              gliLibInstanciableElt::getSerialTypeName(
                                  archive, pliComAction_UnlockAchievement::getStaticMetadata(), element));
    const bool reading = archive.isReading();
    const uint32_t stored = version.getStoredVersion();
    // The last argument selects the handling of older data. Reading version 2 gives true, reading
    // version 3 gives false, and writing gives false whatever the stored version is, so new data
    // is written in the current form.
    pliCommandActionLibItem::serializeEnum(archive, "Achievement", record.achievement.m_value,
                                           pliLibEAchievementEnumDict, reading && stored < 3);
    return true;
}

void comAction_UnlockAchievementCopyKind(const gliLibInstanciableElt* sourceElement,
                                         gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_UnlockAchievement*>(sourceElement);
    auto& target = *static_cast<pliComAction_UnlockAchievement*>(targetElement);
    // The field is an enum wrapper without text, so plain assignment is enough.
    target.achievement = source.achievement;
}

gliLibInstanciableEltDef s_comAction_UnlockAchievementCallbacks(&comAction_UnlockAchievementCopyKind,
                                                                &comAction_UnlockAchievementSerializeKind, nullptr,
                                                                nullptr, &pliComAction_UnlockAchievement::s_definition);
} // namespace

constinit pliCommandActionLibItemDefinition
    pliComAction_UnlockAchievement::s_definition(&pliComAction_UnlockAchievement_Metadata::s_instance,
                                                 &pliComAction_UnlockAchievement::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_UnlockAchievement, "UnlockAchievement",
                                  &s_comAction_UnlockAchievementCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_UnlockAchievementProperty0("ACHIEV\\achievement", nullptr, gcoPropertyType::ENUM,
                                                             false);
gcoPropertyDescriptor* const s_comAction_UnlockAchievementProperties[] = {&s_comAction_UnlockAchievementProperty0};
// The enum is edited through the integer accessors, and the dictionary goes in as the last
// argument of init, where the text properties of other commands pass nullptr.
[[maybe_unused]] const bool s_comAction_UnlockAchievementPropertiesReady =
    (s_comAction_UnlockAchievementProperty0.value.init(
         &pliLibPropertyAccessor::getInt<&pliComAction_UnlockAchievement::achievement>,
         &pliLibPropertyAccessor::setInt<&pliComAction_UnlockAchievement::achievement>, 0, 0, 0,
         pliLibEAchievementEnumDict),
     true);
// Takes the pointer array with its single entry; the count has to grow with the array.
gcoLibPropertyTable s_comAction_UnlockAchievementPropertyTable("UnlockAchievement",
                                                               &pliComAction_UnlockAchievement_Metadata::s_instance,
                                                               s_comAction_UnlockAchievementProperties, 1);
} // namespace

bool pliComAction_UnlockAchievement::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    (void)context;
    const auto* self = static_cast<const pliComAction_UnlockAchievement*>(command);
    // The manager may not exist, in which case nothing is unlocked and the command still returns
    // true. A list that runs this command therefore can't tell from the result whether the unlock
    // took place.
    if (pmaGameManager* game = pmaGameManager::getInstance())
        game->unlockAchievement(uint32_t(self->achievement));
    return true;
}
} // namespace ZendelGame
