/*
 * Gives action keys their shared behaviour: storing, copying and limiting the duration, default
 * answers for the optional hooks, and the lookup from a bound handle to a game actor. What a key
 * does when it fires, rewinds or is jumped over is left to the concrete classes.
 */
#include "Game/GameCinematic/gciKeyAction.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyAction::s_classDefinition;

const char* gciKeyAction::getRegisteredName() { return "KeyAction"; }

// Registered as abstract, without a factory, because trigger, onStop and onSkip have no body here.
[[maybe_unused]] static const bool s_keyActionRegistered = gciKeyAction::s_classDefinition.initAbstract(
    &gciKey::s_classDefinition, sizeof(gciKeyAction), &gciKeyAction::getRegisteredName);

namespace
{
// The archive format from which action keys store their duration.
constexpr uint32_t kDurationFormat = 13;
} // namespace

bool gciKeyAction::copyInto(gcoGameObject* target) const
{
    if (!gciKey::copyInto(target))
        return false;
    if (gciKeyAction* copy = gcoInstanceAs<gciKeyAction>(target))
        copy->Duration = Duration;
    return true;
}

bool gciKeyAction::serialize(Zendel::zdiArchive& archive)
{
    // Formats below 13 have no "KeyAction" section. For format 12 the call goes straight to the
    // base key and Duration keeps its constructor value, 0 here or 1 in a gciKeyActionDuration.
    if (archive.getFormatVersion() >= kDurationFormat)
    {
        gcoArchiveVersion version(archive, 1, "KeyAction");
        if (!archive.isReading() || version.getStoredVersion() >= 1)
            archive.serializeFloat("Duration", Duration);
    }
    return gciKey::serialize(archive);
}

// Reads the field, not getDuration, so a class that overrides getDuration must override this too
// if its length is to follow.
float gciKeyAction::getLength(gciGAcCutscenePlayer*) const { return Duration; }

float gciKeyAction::getDuration() const { return Duration; }

void gciKeyAction::setDuration(float seconds)
{
    // A NaN fails this test as well and is dropped. Loading and copying write the field directly
    // and bypass the check.
    if (seconds > 0.0f)
        Duration = seconds;
}

bool gciKeyAction::canTrigger(gciGAcCutscenePlayer*, gciBoundObject, const float&, const float&) { return true; }

void gciKeyAction::onPlayerEvent(gciGAcCutscenePlayer*, gciBoundObject, const float&, const float&) {}

// Each step may come up empty: no scene service, a zero handle, an unknown object, or a game
// object that is not an actor all give null, so callers must test the result.
gcoGameActor* gciKeyAction::findBoundActor(gciBoundObject bound)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* object =
        scene && bound ? scene->getObjectLink(static_cast<Zendel::zdiHandle>(bound)) : nullptr;
    return object ? gcoInstanceAs<gcoGameActor>(object->getGameObject()) : nullptr;
}
} // namespace ZendelGame
