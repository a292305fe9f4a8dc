/*
 * Registers the projectile actor and finds or makes one by name in a world.
 * pgmFindOrCreateProjectile looks for the named engine object first; failing that it creates the
 * object, binds a new actor to its handle, then makes the components and applies the resources.
 * Activation switches the engine object on and sees that it has a scene node.
 */
#include "Play/PlayGame/World/pgmGAcProjectile.h"

#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcProjectile::s_classDefinition;

const char* pgmGAcProjectile::getRegisteredName() { return "PlayProjectile"; }

gcoGameObject* pgmGAcProjectile::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcProjectile>(handle, "PlayGame\\pgmGAcProjectile.h", __LINE__);
}

[[maybe_unused]] static const bool s_gAcProjectileRegistered = pgmGAcProjectile::s_classDefinition.initWithArgFactory(
    &gcoGameActor::s_classDefinition, sizeof(pgmGAcProjectile), &pgmGAcProjectile::getRegisteredName,
    &pgmGAcProjectile::createWithArg);

bool pgmGAcProjectile::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "PlayProjectile");
    return gcoGameActor::serialize(archive);
}

void pgmGAcProjectile::activate()
{
    gcoGameActor::activate();
    Zendel::zdiEngineObject* object = getEngineObject();
    if (!object)
        return;
    // A projectile is shown as soon as it is active (state 0: on).
    object->setState(0);
    // The test keeps a node made earlier, so a repeated activation does not create a second one.
    if (!object->getSceneNode())
        object->createSceneNode();
}

void pgmGAcProjectile::initComponents()
{
    gcoGameActor::initComponents();
    m_effectController =
        gcoInstanceAs<pgmGCoEffectController>(getOrCreateComponent("PlayEffectController", false, false));
    m_actionController =
        gcoInstanceAs<pgmGCoActionController>(getOrCreateComponent("PlayActionController", false, false));
}

pgmGAcProjectile* pgmFindOrCreateProjectile(Zendel::zdiWorld* world, const char* name)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene || !world)
        return nullptr;
    // A name already in use ends the search here: an object bound to another kind of actor gives
    // null, and no second object of that name is made.
    if (Zendel::zdiEngineObject* existing = scene->findObjectByName(world, name))
        return gcoInstanceAs<pgmGAcProjectile>(existing->getGameObject());
    const Zendel::zdiHandle handle = scene->createGameObject(world, pgmGAcProjectile::getRegisteredName(), name);
    if (!handle)
        return nullptr;
    gcoGameActorManager* actors = gcoGameActorManager::getInstance();
    // The actor manager makes the actor when there is one; without it the class registry creates
    // the same class directly around the handle.
    gcoGameActor* actor = actors ? actors->createActorByName(pgmGAcProjectile::getRegisteredName(), handle)
                                 : gcoInstanceAs<gcoGameActor>(gcoGameObjectDefinition::createByNameWithArg(
                                       pgmGAcProjectile::getRegisteredName(), handle));
    pgmGAcProjectile* projectile = gcoInstanceAs<pgmGAcProjectile>(actor);
    // An actor of the wrong class is despawned; with no actor, the bare engine object made above
    // is destroyed through its handle.
    if (!projectile)
    {
        // Leave nothing half made behind.
        if (actor)
            actor->despawn();
        else if (Zendel::zdiEngineObject* object = scene->getObjectLink(handle))
            scene->destroyObject(object->getId());
        return nullptr;
    }
    // Only a newly made actor gets these two calls, components before resources; an existing one
    // was returned above untouched.
    projectile->initComponents();
    projectile->applyResources();
    return projectile;
}
} // namespace ZendelGame
