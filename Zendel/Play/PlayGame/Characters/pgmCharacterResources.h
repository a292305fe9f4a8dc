#pragma once
// pgmCharacterResources: the streaming item of a character (embedded in it).
// The host loads and unloads what the character registered on it; the
// character's physical body follows: loaded brings it into the world with
// its model, unloaded takes it out.

#include "Game/GameCore/gcoGameActorStreamingItem.h"

namespace ZendelGame
{
class pgmGAcCharacter;

class pgmCharacterResources final : public gcoGameActorStreamingItem
{
public:
    explicit pgmCharacterResources(pgmGAcCharacter* owner);
    ~pgmCharacterResources() override = default;

    // The owner's enablePhysicsBody.
    void onLoaded() override;
    // The owner's disablePhysicsBody.
    void onUnloaded() override;

private:
    pgmGAcCharacter* m_owner;
};
} // namespace ZendelGame
