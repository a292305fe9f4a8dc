#pragma once
// pgmGAcSpawnGameActor ("SpawnGameActor", abstract): a spawn point that owns
// the actor it spawns: the subclass makes it, this part hands it the
// spawn's component templates, places it on the spawn, shows and hides it,
// loads its streaming items with the spawn's and destroys it on a reload or
// with the spawn. The spawn watches its actor, so that an actor the engine
// destroys first is never reached again.

#include "Common/CommonCore/zdString.h"
#include "Common/CommonCore/zdVector.h"
#include "Game/GameCore/gcoGameActorObserver.h"
#include "Play/PlayGame/World/pgmGAcSpawn.h"
#include "Play/PlayGame/World/pgmSpawnGameActorResources.h"

namespace ZendelGame
{
class gcoGameComponent;

class pgmGAcSpawnGameActor : public pgmGAcSpawn, public gcoGameActorObserver
{
    GCO_DECLARE_CLASS()

public:
    // The longest engine name a deleted actor takes.
    static constexpr int32_t kDeletedNameLength = 64;

    explicit pgmGAcSpawnGameActor(const char* label = nullptr);
    ~pgmGAcSpawnGameActor() override;

    using pgmGAcSpawn::destroy;

    // --- overrides
    // With destroying, the actor is disabled and its engine object destroyed.
    void release(bool destroying) override;
    // Level data above version 22: section "SpawnGameActor" version 1 with
    // "actorName" and "registeredByTriggers"; older: "actorName" alone. Then
    // the spawn part.
    bool serialize(Zendel::zdiArchive& archive) override;
    // The spawn part (the actor is made); the actor registers its own
    // resources and its streaming items join the spawn's.
    void registerStreamingResources() override;
    // The spawn's item, then the actor's.
    void collectStreamingItems(StreamingItemArray& list, StreamingItemArray& items) override;
    // The links of the static spawn triggers that name the spawn.
    bool drawDebug(const float* transform, uint32_t* debugFlags) override;
    // The actor going away under the spawn is forgotten.
    void onActorDestroyed(gcoGameActor* actor) override;
    // Hands the component templates to the actor made by the subclass, then
    // the spawn part.
    void spawnActor() override;
    // The actor takes "[deleted]" before its name and is despawned.
    void deleteActor() override;
    void showActor() override;
    void hideActor() override;
    // The actor (its body teleported when it moves) at the spawn's position
    // and rotation.
    void placeActor() override;

    // --- added operations
    // The spawn's components that the actor receives a copy of.
    virtual void collectComponentTemplates(CommonCore::zdVector<gcoGameComponent*>& templates);

    // The actor made again: its resources loaded at once, the old one
    // deleted, the streaming item registered again and loaded, the
    // conditions evaluated.
    void reloadActor();
    // A name no spawn game actor of the world uses yet: stored, and the
    // actor made again. Nothing for a name in use (this spawn's included).
    void setActorName(const char* name);
    const CommonCore::zdString& getActorName() const { return m_actorName; }
    gcoGameActor* getActor() const { return m_actor; }
    pgmSpawnGameActorResources& getResources() { return m_resources; }

protected:
    // Holds the actor and watches it (null lets it go).
    void setActor(gcoGameActor* actor);

    CommonCore::zdString m_actorName;
    gcoGameActor* m_actor = nullptr;
    pgmSpawnGameActorResources m_resources;
};
} // namespace ZendelGame
