#pragma once
// pmaGameActorManager: the game's actor manager. Once per frame it updates the
// world's actors and components class by class in a fixed order, and it
// distributes game events to the classes that react to them.
//
// Registered as "GameActorManager" with the hooks of gcoGameActorManager.

#include "Game/GameCore/gcoGameActorManager.h"

namespace Zendel
{
class zdiEngineObject;
}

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
    // game actors' switch is gcoGameActor's own; each other view is the
    // debug-display switch of its classes' records (gcoGameObjectDefinition),
    // which every object of those classes and their subclasses reads.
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
    // validity test): the current world's squads (disabled ones too), then
    // class by class in a fixed order each enabled object of the class and
    // its subclasses: cut cameras, dialogue players, the game state,
    // characters, static trigger targets, dynamic triggers, character
    // states, quest controllers, graphic controllers (look-at switch).
    void update(const gcoFrameData* frameData) override;
    // The base handling, then the event goes to the game state of the
    // world it concerns and to the classes that react to it. A level
    // loaded (2, 7) or unloaded (2, 8) first has every actor and component
    // of the world apply that enabled state.
    // In the editor, {3, 4} (an engine object renamed) has the squads or
    // the character spawns follow the new name.
    void onGameEvent(const gcoGameEvent* event) override;

    // Factory: a new actor manager; null when the host refuses the block.
    static gcoGameObject* create();
    // The actor manager while the host answers valid, null otherwise.
    static pmaGameActorManager* getInstance();
    // The actor manager without the validity test.
    static pmaGameActorManager* getInstanceDirect();

private:
    // A spawn renamed: the squads listing its old name take the new one; a
    // squad renamed: the character spawns naming it do.
    static void onObjectRenamed(const char* oldName, Zendel::zdiEngineObject* object);
};
} // namespace ZendelGame
