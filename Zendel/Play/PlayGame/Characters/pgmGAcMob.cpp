/*
 * Makes non-played characters and keeps their definition, equipment and trigger volume in step.
 * createMob makes an engine object, puts an actor around it, stores the tag and only then runs
 * initComponents, which looks the definition up by that tag. Later changes of definition, by a
 * library reload or a new tag, go through setCharacterElement, which also informs the equipment.
 * The trigger volume is made once with the components and follows the enabled state from then on.
 */
#include "Play/PlayGame/Characters/pgmGAcMob.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameActorManager.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterTagProperty.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliTradeSettings.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGAcMob::s_classDefinition;

const char* pgmGAcMob::getRegisteredName() { return "PlayMob"; }

gcoGameObject* pgmGAcMob::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcMob>(handle, "PlayGame\\pgmGAcMob.h", __LINE__);
}

// The bool exists only for its initializer, which registers the class during static
// initialization; createMob depends on this when it asks for the actor by name.
[[maybe_unused]] static const bool s_gAcMobRegistered = pgmGAcMob::s_classDefinition.initWithArgFactory(
    &pgmGAcCharacter::s_classDefinition, sizeof(pgmGAcMob), &pgmGAcMob::getRegisteredName, &pgmGAcMob::createWithArg);

pgmGAcMob* pgmGAcMob::createMob(Zendel::zdiWorld* world, const char* name, const char* tag, const char* spawnName)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene || !world)
        return nullptr;
    // A null or empty name skips this check, so unnamed mobs are never refused as duplicates.
    if (name && *name && scene->findObjectByName(world, name))
        return nullptr;
    const Zendel::zdiHandle handle = scene->createGameObject(world, tag, name);
    if (!handle)
        return nullptr;
    gcoGameActorManager* actors = gcoGameActorManager::getInstance();
    gcoGameActor* actor =
        actors ? actors->createActorByName(getRegisteredName(), handle)
               : gcoInstanceAs<gcoGameActor>(gcoGameObjectDefinition::createByNameWithArg(getRegisteredName(), handle));
    pgmGAcMob* mob = gcoInstanceAs<pgmGAcMob>(actor);
    if (!mob)
    {
        // An actor of another class is despawned; with no actor at all, only the bare engine
        // object is left and is destroyed by its id. Otherwise it would stay in the world with no
        // mob behind it.
        if (actor)
            actor->despawn();
        else if (Zendel::zdiEngineObject* object = scene->getObjectLink(handle))
            scene->destroyObject(object->getId());
        return nullptr;
    }
    mob->setCharacterTag(tag);
    mob->setSpawnName(spawnName);
    mob->initComponents();
    // initComponents returns nothing, so a tag without a character definition shows only here, as
    // a null element.
    if (mob->getCharacterElement())
        return mob;
    mob->despawn();
    return nullptr;
}

void pgmGAcMob::release(bool destroying)
{
    // Looked up, not cached: the host may have destroyed the component first.
    gcoGameComponent* equipment = findComponent(&pgmGCoEquipment::s_classDefinition);
    pgmGAcCharacter::release(destroying);
    if (equipment)
        equipment->release(destroying);
}

bool pgmGAcMob::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "PlayMob");
    return pgmGAcCharacter::serialize(archive);
}

void pgmGAcMob::initComponents()
{
    // Equipment is a class of the world's items: the mob has it only when
    // the game holds that class.
    if (gcoGameObjectDefinition::findByName("Equipment"))
        getOrCreateComponent("Equipment", true, false);
    // Without a character definition the mob keeps just its equipment: no inventory, character
    // components or trigger volume. The kind check is what makes the cast to pliCharacter below
    // valid.
    pliGameActor* found = getCharacterTag().isEmpty() ? nullptr : pliGameActor::findByName(getCharacterTag().c_str());
    if (!found || !found->isKindOf(pliCharacter::getStaticMetadata()))
        return;
    const pliTradeSettings* trade = static_cast<pliCharacter*>(found)->tradeSettings.get();
    // A trader that sells needs listed items, one that only buys does not. With canBuy, canSell
    // and 0 items the second half is false and no inventory is made; with canBuy alone and 0 items
    // it is true and one is made.
    if (trade && (trade->canBuy || trade->canSell) && (!trade->canSell || trade->inventoryItems.getCount() != 0))
        getOrCreateComponent("Inventory", true, false);
    pgmGAcCharacter::initComponents();
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // A repeated call stops here once the volume exists, so the mob does not get a second one.
    if (m_triggerVolume || !scene || !getHandle())
        return;
    Zendel::zdiEngineId id = 0;
    Zendel::zdiTriggerVolume* volume = nullptr;
    if (!scene->createTriggerShape(&id, getHandle(), &volume) || !volume)
        return;
    m_triggerVolume = volume;
    // This is the same bit as the player's kFilterMob, which TriggerFight filters on, so the two
    // values have to change together.
    volume->setFlags(kTriggerFlags);
    // The volume starts from the mob's current state, since applyEnabled skips it for as long as
    // it does not exist.
    volume->setEnabled(isApplied());
}

void pgmGAcMob::applyEnabled(bool enabled)
{
    pgmGAcCharacter::applyEnabled(enabled);
    if (m_triggerVolume)
        m_triggerVolume->setEnabled(enabled);
}

void pgmGAcMob::onGameEvent(const gcoGameEvent* event)
{
    pgmGAcCharacter::onGameEvent(event);
    // A library reload (the word after its file name 0) drops the
    // definition before and applies it again after; other file events pass.
    if (!event || event->kind != gcoGameEventKind::LIBRARY || event->param1 != 0)
        return;
    if (event->code == 0)
        setCharacterElement(nullptr);
    else if (event->code == 1)
    {
        reapplyCharacterElement();
        reloadResources();
    }
}

void pgmGAcMob::setCharacterElement(pliCharacter* element)
{
    pgmGAcCharacter::setCharacterElement(element);
    // The element is read back instead of passing the argument on, so the equipment gets whatever
    // the character's version has kept.
    if (pgmGCoEquipment* equipment = getEquipment())
        equipment->setCharacterDefinition(getCharacterElement());
}

void pgmGAcMob::disablePhysicsBody()
{
    pgmGAcCharacter::disablePhysicsBody();
    if (pgmGCoGraphicController* graphic =
            pgmGCoGraphicController::fromObject(findComponent(&pgmGCoGraphicController::s_classDefinition)))
        graphic->releaseModel();
}

bool pgmGAcMob::changeCharacterTag(const char* tag)
{
    setCharacterElement(nullptr);
    const bool stored = setCharacterTag(tag);
    // Runs even when the tag could not be stored, because the definition was already dropped
    // above; the caller learns of the failure from the result.
    reapplyCharacterElement();
    reloadResources();
    return stored;
}

// --- the property table "PlayMob"
namespace
{
// Naming changeCharacterTag here gives the property its setter; the player's descriptor names none
// and is read only.
gcoPropertyDescriptor s_gAcMobTagDescriptor =
    pgmCharacterTagProperty<pgmGAcMob, &pgmGAcMob::changeCharacterTag>::make("PLAYER\\CharacterTag");
gcoPropertyDescriptor* s_gAcMobDescriptorList[] = {&s_gAcMobTagDescriptor};
gcoPropertyTable s_gAcMobPropertyTable("PlayMob", &pgmGAcMob::s_classDefinition, s_gAcMobDescriptorList, 1);
} // namespace
} // namespace ZendelGame
