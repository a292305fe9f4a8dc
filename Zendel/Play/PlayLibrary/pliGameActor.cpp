/*
 * Looks up actor definitions and their component definitions, narrowing each result by its
 * metadata kind, and recognises the part file of the temporary debug character.
 */
#include "Play/PlayLibrary/pliGameActor.h"

#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Interfaces/zdiZendelInterface.h"

#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliGameActor, "gameActor")

namespace
{
constexpr char kTempCharacterPart[] = "hel_hum_tempchar.pgz";
// sizeof counts the closing null character, so 21 - 1 gives the 20 characters to compare.
constexpr size_t kTempCharacterPartLength = sizeof(kTempCharacterPart) - 1;
static_assert(kTempCharacterPartLength == 20);

// The host's debug-events switch; off without a valid host.
bool debugEventsEnabled()
{
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    return host && host->isDebugEventsEnabled();
}
} // namespace

pliGameActor* pliGameActor::findByName(const char* name)
{
    gliGameActor* found = gliGameActorLibrary::findGameActor(name);
    return found && found->isKindOf(getStaticMetadata()) ? static_cast<pliGameActor*>(found) : nullptr;
}

pliGameComponent* pliGameActor::findComponentDefinition(const pliGameActor* definition,
                                                        const CommonCore::zdLibElementMetadata* kind)
{
    if (!definition || !kind)
        return nullptr;
    for (const CommonCore::zdLibPtr<gliGameComponent>& slot : definition->gameComponents)
    {
        gliGameComponent* component = slot.get();
        // The first kind test makes the cast below valid, since the caller's kind need not derive
        // from pliGameComponent.
        if (component && component->isKindOf(pliGameComponent::getStaticMetadata()) && component->isKindOf(kind))
            return static_cast<pliGameComponent*>(component);
    }
    return nullptr;
}

bool pliGameActor::isTempCharacterPart(const char* file)
{
    return debugEventsEnabled() && isTempCharacterPartName(file);
}

bool pliGameActor::isTempCharacterPartName(const char* file)
{
    // Comparing 20 characters makes this a prefix test: "hel_hum_tempchar.pgz2" passes, while
    // "hel_hum_tempchar" fails at its end. Letter case matters.
    return file && std::strncmp(file, kTempCharacterPart, kTempCharacterPartLength) == 0;
}
} // namespace ZendelGame
