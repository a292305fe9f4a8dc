#pragma once
// pmaGameActorManager: the game's actor manager. Once per frame it updates the
// world's actors and components class by class in a fixed order, and it
// distributes game events to the classes that react to them.
//
// Registered as "GameActorManager" with the hooks of gcoGameActorManager.

#include "Game/GameCore/gcoGameActorManager.h"

namespace ZendelGame
{
class pmaGameActorManager : public gcoGameActorManager
{
    GCO_DECLARE_CLASS()

public:
    // Sets the editor's default debug views.
    pmaGameActorManager();

    // The editor's debug-view switches, one per class family, in the order
    // of the "VIEWDEBUG\" properties of the class's property table. The
    // game actors' switch is gcoGameActor's own; the other families keep
    // theirs here until their classes read them.
    enum DebugView : int32_t
    {
        kViewGameActor,
        kViewTriggersEvent,
        kViewFightHatchEvent,
        kViewMoveLimiter,
        kViewDummy,
        kViewSquad,
        kViewWaypoint,
        kViewWaypointCamera,
        kViewCompass,
        kViewInteractiveObject,
        kViewSpawn,
        kViewCamera,
        kViewPlayer,
        kViewMob,
        kViewCutCamera,
        kViewCount
    };
    static bool getDebugView(int32_t view);
    static void setDebugView(int32_t view, bool on);

    void afterDataObjectCreated() override;
    void reservedHook() override;
    // The frame's actor pass (the game manager reaches it without the
    // validity test): with a current world, class by class in a fixed
    // order, each enabled object of the class and its subclasses: the game
    // state, the static trigger targets, the dynamic triggers.
    void update(const gcoFrameData* frameData) override;
    // The base handling, then the event goes to the game state of the
    // world it concerns and to the classes that react to it. A level
    // loaded (2, 7) or unloaded (2, 8) first has every actor and component
    // of the world apply that enabled state.
    void onGameEvent(const gcoGameEvent* event) override;

    // Factory: a new actor manager; null when the host refuses the block.
    static gcoGameObject* create();
    // The actor manager while the host answers valid, null otherwise.
    static pmaGameActorManager* getInstance();
    // The actor manager without the validity test.
    static pmaGameActorManager* getInstanceDirect();
};
} // namespace ZendelGame
