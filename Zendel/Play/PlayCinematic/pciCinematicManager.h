#pragma once
// The cinematic manager: the running cutscene and dialogue players.
//
// A singleton of the game data object (registered name "CinematicManager").

#include "Game/GameCore/gcoSingleton.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
struct gcoFrameData;

class pciCinematicManager : public gcoManager
{
    GCO_DECLARE_CLASS()
    GCO_DECLARE_SINGLETON(pciCinematicManager)

public:
    pciCinematicManager() = default;

    // The dialogue players, then the cutscene players; nothing without a world.
    virtual void updatePlayers(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // The pending play requests; nothing without a world.
    virtual void updateRequests(Zendel::zdiWorld* world);

    // The editor-preview pass; nothing without a world.
    virtual void updatePreview(const gcoFrameData* frameData, Zendel::zdiWorld* world);

    // True when a cinematic player is running.
    bool hasRunningCinematic() const;

    // True when a running player holds a cutscene of that type.
    bool isCinematicTypePlaying(int32_t type) const;

    // The cinematic manager while the host answers valid, null otherwise.
    static pciCinematicManager* getInstanceGuarded();
};
} // namespace ZendelGame
