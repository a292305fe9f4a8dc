#pragma once
// pgmGAcPlayer: a character of the player's party ("PlayPlayer"). The
// party's characters are spawned as players by the player game states; what
// the player adds to the character (experience, the triggers by which the
// world notices the player) grows here.

#include "Play/PlayGame/pgmGAcCharacter.h"

namespace ZendelGame
{
class pgmGAcPlayer : public pgmGAcCharacter
{
    GCO_DECLARE_CLASS()

public:
    using pgmGAcCharacter::pgmGAcCharacter;
    static gcoGameObject* createWithArg(uintptr_t handle);

    // The character's components, then the experience controller.
    void initComponents() override;
};
} // namespace ZendelGame
