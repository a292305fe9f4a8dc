#pragma once
// pgmEffectEnvironnementController: decides which environment effects
// (full-screen filters and their audio mix) are shown. Held by the effect
// manager. When the set of running environments changed (dirty), its update
// first shows the neutral environment through one prototype of each
// environment class (without definition, held in place: nothing to lose
// when a level's end is never announced), then applies the STARTED
// environment effects of the game state and of the controlled character in
// ascending priority, so that the highest priority wins. An update that
// finds no game state keeps the change for the next frame.

#include "Common/CommonCore/zdVector.h"
#include "Play/PlayGame/EffectKinds/pgmEffectEnvironnement.h"
#include "Play/PlayGame/EffectKinds/pgmEffectScreenFilter.h"

namespace Zendel
{
class zdiWorld;
}

namespace ZendelGame
{
class gcoGameActor;
class pgmEffect;

class pgmEffectEnvironnementController
{
public:
    pgmEffectEnvironnementController() = default;
    pgmEffectEnvironnementController(const pgmEffectEnvironnementController&) = delete;
    pgmEffectEnvironnementController& operator=(const pgmEffectEnvironnementController&) = delete;
    // Readies the prototypes (bound to no definition) for the level.
    void rebuild();
    // The prototypes stop showing anything until the next rebuild.
    void clear();
    void update(Zendel::zdiWorld* world);

    void setDirty() { m_dirty = true; }
    bool isDirty() const { return m_dirty; }
    int32_t getPrototypeCount() const { return m_ready ? kPrototypeCount : 0; }
    // The environments applied at the last update, in the order applied
    // (the STARTED ones) among those collected.
    const CommonCore::zdVector<pgmEffectEnvironnement*>& getCollected() const { return m_collected; }

private:
    // Appends the environment effects of the actor's effect controller.
    void collectFrom(gcoGameActor* actor);

    static constexpr int32_t kPrototypeCount = 2;

    bool m_dirty = false;
    bool m_ready = false;
    pgmEffectEnvironnement m_neutral;
    pgmEffectScreenFilter m_noFilter;
    CommonCore::zdVector<pgmEffectEnvironnement*> m_collected;
    // What one actor's controller answered, kept so that its room serves
    // every update after the first.
    CommonCore::zdVector<pgmEffect*> m_found;
};
} // namespace ZendelGame
