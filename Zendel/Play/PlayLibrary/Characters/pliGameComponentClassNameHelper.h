#pragma once
// pliGameComponentClassNameHelper: the play library's answer to which
// game-component class serves a component definition (an interaction-
// controller definition is served by "InteractionController", and so on).
//
// A singleton of the game data object (registered name
// "PlayGameComponentClassNameHelper"), not a manager. It shares the instance
// pointer and the hooks of gliGameComponentClassNameHelper, so that the
// GameCore code that builds actors from definitions reaches it through the
// base class.

#include "Game/GameLibrary/gliGameComponentClassNameHelper.h"

namespace ZendelGame
{
class pliGameComponentClassNameHelper : public gliGameComponentClassNameHelper
{
    GCO_DECLARE_CLASS()

public:
    pliGameComponentClassNameHelper() = default;

    // The component class of the play library's definition kinds, tested in
    // this order: interaction controller "InteractionController", graphic
    // controller "PlayGraphicController", dynamic trigger "TriggerDynamic",
    // action controller "PlayActionController", effect controller
    // "PlayEffectController"; null for any other definition or null.
    const char* getComponentClassName(const gliGameComponent* definition) const override;

    // Factory ("PlayLibrary\pliGameComponentLibrary" line 49); null when the
    // host refuses the block.
    static gcoGameObject* create();
    // The helper while the host answers valid, null otherwise.
    static pliGameComponentClassNameHelper* getInstance();
};
} // namespace ZendelGame
