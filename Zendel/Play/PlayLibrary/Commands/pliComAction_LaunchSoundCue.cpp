/*
 * Starts a music entry named by the record's single text field. The definition makes execute
 * reachable for this type, the callbacks object adds copying and archiving, and the property table
 * exposes the same text to the editor. Running the command only checks the text and forwards it,
 * with the context's world, to the music manager.
 */
#include "Play/PlayLibrary/Commands/pliComAction_LaunchSoundCue.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Interfaces/zdiArchive.h"
#include "Play/PlayLibrary/Commands/pliCommandActionLibItemDefinition.h"
#include "Play/PlayLibrary/Commands/pliCommandContext.h"
#include "Play/PlayLibrary/General/pliLibPropertyAccessor.h"
#include "Play/PlayMain/pmaMusicManager.h"

namespace ZendelGame
{
namespace
{
// Relies on being called for this type only, since the downcast has no run-time check.
bool comAction_LaunchSoundCueSerializeKind(Zendel::zdiArchive& archive, gliLibInstanciableElt* element)
{
    auto& record = *static_cast<pliComAction_LaunchSoundCue*>(element);
    gcoArchiveVersion version(
        archive, 1,
        gliLibInstanciableElt::getSerialTypeName(archive, pliComAction_LaunchSoundCue::getStaticMetadata(), element));
    pliCommandActionLibItem::serializeText(archive, "soundCue", record.soundCue);
    return true;
}

// The text is passed to the target's assign as a character pointer, which may be null when the
// source has no cue.
void comAction_LaunchSoundCueCopyKind(const gliLibInstanciableElt* sourceElement, gliLibInstanciableElt* targetElement)
{
    const auto& source = *static_cast<const pliComAction_LaunchSoundCue*>(sourceElement);
    auto& target = *static_cast<pliComAction_LaunchSoundCue*>(targetElement);
    target.soundCue.assign(source.soundCue.get());
}

gliLibInstanciableEltDef s_comAction_LaunchSoundCueCallbacks(&comAction_LaunchSoundCueCopyKind,
                                                             &comAction_LaunchSoundCueSerializeKind, nullptr, nullptr,
                                                             &pliComAction_LaunchSoundCue::s_definition);
} // namespace

// Constant initialization makes the record usable by other static initializers, whichever
// translation unit runs first.
constinit pliCommandActionLibItemDefinition
    pliComAction_LaunchSoundCue::s_definition(&pliComAction_LaunchSoundCue_Metadata::s_instance,
                                              &pliComAction_LaunchSoundCue::execute, 0);

ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(pliComAction_LaunchSoundCue, "LaunchSoundCue", &s_comAction_LaunchSoundCueCallbacks)

// --- editor properties
namespace
{
gcoPropertyDescriptor s_comAction_LaunchSoundCueProperty0("CUE\\SoundCue", nullptr, gcoPropertyType::TEXT, false);
gcoPropertyDescriptor* const s_comAction_LaunchSoundCueProperties[] = {&s_comAction_LaunchSoundCueProperty0};
// Binds the accessors as a side effect of initializing an otherwise unread bool. It has to stay
// between the descriptor and the table, because definition order is initialization order here.
[[maybe_unused]] const bool s_comAction_LaunchSoundCuePropertiesReady =
    (s_comAction_LaunchSoundCueProperty0.value.init(
         &pliLibPropertyAccessor::getText<&pliComAction_LaunchSoundCue::soundCue>,
         &pliLibPropertyAccessor::setText<&pliComAction_LaunchSoundCue::soundCue>, 0, 0, 0, nullptr),
     true);
// The last argument is the length of the property array and has to grow with it.
gcoLibPropertyTable s_comAction_LaunchSoundCuePropertyTable("LaunchSoundCue",
                                                            &pliComAction_LaunchSoundCue_Metadata::s_instance,
                                                            s_comAction_LaunchSoundCueProperties, 1);
} // namespace

bool pliComAction_LaunchSoundCue::execute(const pliCommandActionLibItem* command, const pliCommandContext& context)
{
    const auto* self = static_cast<const pliComAction_LaunchSoundCue*>(command);
    const char* cue = self->soundCue.get();
    // Null is tested first because cue[0] would read through the pointer. Both cases count as a
    // failed command.
    if (!cue || !cue[0])
        return false;
    // The music manager answers only while the host does; without it the
    // cue is simply not heard.
    if (pmaMusicManager* music = pmaMusicManager::getInstance())
        music->playLevelMusic(context.world, cue);
    // Also reached without a music manager, so true means that the record named a cue, not that
    // music started.
    return true;
}
} // namespace ZendelGame
