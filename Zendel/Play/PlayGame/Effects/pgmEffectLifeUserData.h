#pragma once
// pgmEffectLifeUserData ("EffectLifeUserData"): what a launcher puts into an
// effect's context as an object parameter so that the effect, its conditions
// and its life controller can tell where it came from. Abstract: only the
// kinds of user data are made.

#include "Game/GameCore/gcoGameObject.h"

namespace CommonCore
{
class zdString;
}

namespace ZendelGame
{
class pgmEffectLifeUserData : public gcoGameObject
{
    GCO_DECLARE_CLASS()

public:
    // Rewrites the debug text of the effect the user data goes with; the
    // base leaves it as it is.
    virtual void describe(CommonCore::zdString& text) const;
};
} // namespace ZendelGame
