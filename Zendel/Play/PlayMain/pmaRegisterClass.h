#pragma once
// pmaRegisterClass: the game's class registration. It registers the play
// classes and the script classes, then runs the GameCore sealing last, so
// that kind keys and the level-object class table cover every class.
//
// Registered as "pmaRegisterClass" with the hooks of gcoRegisterClass.

#include "Game/GameCore/gcoRegisterClass.h"

namespace ZendelGame
{
class pmaRegisterClass : public gcoRegisterClass
{
    GCO_DECLARE_CLASS()

public:
    pmaRegisterClass() = default;

    bool doRegisterClasses() override;
    void doUnregisterClasses() override;

    // Factory: a new registration object; null when the host refuses the block.
    static gcoGameObject* create();
    // The play classes doRegisterClasses registers, in its order.
    static gcoGameObjectDefinition* const* getPlayClasses(uint32_t* count);
};
} // namespace ZendelGame
