#pragma once
// gciCutCurveEditorManager: what the cinematic core tells the curve editor
// when keys, tracks and animated objects come and go, so that the edited
// curves are rebuilt. The game's curve editor derives from it and registers
// its factory with these hooks; while it does not, getInstance() answers
// null and there is nobody to tell. It observes the player it edits and the
// handle actors it makes, which the world may take down before it does.
//
// Singleton hooks "gciCutCurveEditorManager" (the _BASE form).

#include "Game/GameCore/gcoGameActorObserver.h"
#include "Game/GameCore/gcoSingleton.h"

namespace ZendelGame
{
class gciAnimatedObj;
class gciCutscene;
class gciKey;
class gciTrack;

class gciCutCurveEditorManager : public gcoManager, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON_BASE(gciCutCurveEditorManager)

public:
    // Deleting the manager is the game object's destroy, not the observer's.
    using gcoManager::destroy;

    // The animated object's tracks are going (a non-null cutscene asks).
    virtual void onTracksRemoved(gciCutscene* cutscene, gciAnimatedObj* animatedObject) = 0;
    virtual void onTrackRemoved(gciCutscene* cutscene, gciTrack* track) = 0;
    // A key of an edited track came, went or changed its value.
    virtual void onKeyRemoved(gciCutscene* cutscene, gciKey* key) = 0;
    virtual void onKeyAdded(gciCutscene* cutscene, gciKey* key) = 0;
    virtual void onKeyChanged(gciCutscene* cutscene, gciKey* key) = 0;
};
} // namespace ZendelGame
