#include "Play/PlayGame/Characters/pgmGAcPlayer.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoDynamicTrigger.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Game/GameCore/gcoStaticTriggerTarget.h"
#include "Game/GameCore/gcoSynchronousLoadingProxy.h"
#include "Interfaces/zdiAnimationService.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiTriggerVolume.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmCharacterTagProperty.h"
#include "Play/PlayGame/Effects/pgmEffectContext.h"
#include "Play/PlayGame/Effects/pgmGCoEffectController.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"

namespace ZendelGame
{
namespace
{
// The triggers by which the world notices a player: component name, cylinder
// radius, lowest and highest height, filter.
struct PlayerTrigger
{
    const char* component;
    float radius;
    float lowest;
    float highest;
    uint32_t filter;
};
constexpr PlayerTrigger kPlayerTriggers[] = {
    {"TriggerFight", 3000.0f, -500.0f, 500.0f, pgmGAcPlayer::kFilterMob},
    {"TriggerSpawn", 2000.0f, -500.0f, 500.0f, pgmGAcPlayer::kFilterSpawn},
    {"TriggerInteraction", 250.0f, -300.0f, 300.0f, pgmGAcPlayer::kFilterInteraction},
};
// The static triggers a player's target reports to.
constexpr uint32_t kStaticTargetMask = 2;
// Players push others less when they brush past them.
constexpr float kPlayerLightRepulsion = 0.8f;
} // namespace

gcoGameObjectDefinition pgmGAcPlayer::s_classDefinition;

const char* pgmGAcPlayer::getRegisteredName() { return "PlayPlayer"; }

gcoGameObject* pgmGAcPlayer::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pgmGAcPlayer>(handle, "PlayGame\\pgmGAcPlayer.h", __LINE__);
}

[[maybe_unused]] static const bool s_gAcPlayerRegistered =
    pgmGAcPlayer::s_classDefinition.initWithArgFactory(&pgmGAcCharacter::s_classDefinition, sizeof(pgmGAcPlayer),
                                                       &pgmGAcPlayer::getRegisteredName, &pgmGAcPlayer::createWithArg);

bool pgmGAcPlayer::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "PlayPlayer");
    return pgmGAcCharacter::serialize(archive);
}

void pgmGAcPlayer::initComponents()
{
    pgmGAcCharacter::initComponents();
    if (pgmGCoGraphicController* graphic = getGraphicController())
        graphic->setModelFlag(true);
    getOrCreateComponent("ExperienceController", true, false);
    if (pgmGCoMovementController* movement = getMovementController())
        movement->setLightRepulsionFactor(kPlayerLightRepulsion);

    for (const PlayerTrigger& trigger : kPlayerTriggers)
    {
        if (auto* made = gcoInstanceAs<gcoDynamicTrigger>(getOrCreateComponent(trigger.component, true, false)))
        {
            made->setCylinderShape(trigger.radius, trigger.lowest, trigger.highest);
            made->setFilterMask(trigger.filter);
        }
    }
    if (auto* target = gcoInstanceAs<gcoStaticTriggerTarget>(getOrCreateComponent("StaticTriggerTarget", true, false)))
        target->setFilterMask(kStaticTargetMask);

    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const Zendel::zdiHandle handle = getHandle();
    Zendel::zdiEngineObject* object = getEngineObject();
    if (!scene || !handle || !object)
        return;
    // Both hang on the player's engine object, so that they follow the
    // player wherever it goes and go with it.
    if (!m_streamingTarget)
    {
        CommonCore::zdString name;
        name.format("streamingTriggerTarget_%s", getName() ? getName() : "");
        m_streamingTarget = scene->createTriggerTarget(handle, name.c_str());
        if (m_streamingTarget)
            object->attachObject(m_streamingTarget);
    }
    if (!m_triggerVolume)
    {
        const Zendel::zdiHandle volumeObject = scene->createTriggerVolume(handle);
        Zendel::zdiTriggerVolume* volume = volumeObject ? scene->getTriggerShape(volumeObject) : nullptr;
        if (volume)
        {
            m_triggerVolume = volume;
            volume->setFilterMask(kFilterPlayer);
            // What the world's triggers (fight, interaction, ...) look for.
            volume->setFlags(kFilterPlayer);
            volume->setEnabled(true);
            object->attachObject(volumeObject);
        }
    }
}

void pgmGAcPlayer::setEnabled(bool enabled)
{
    pgmGAcCharacter::setEnabled(enabled);
    if (m_triggerVolume)
        m_triggerVolume->setEnabled(enabled);
}

void pgmGAcPlayer::onGameEvent(const gcoGameEvent* event)
{
    pgmGAcCharacter::onGameEvent(event);
    if (!event)
        return;
    pgmGCoEquipment* equipment = getEquipment();
    // A library reload (the word after its file name 0) drops the
    // definition before and applies it again after; other file events pass.
    const bool libraries = event->kind == gcoGameEventKind::LIBRARY && event->param1 == 0;
    if (libraries && event->code == 0)
    {
        setCharacterElement(nullptr);
        // The worn keys become texts until the item library is back.
        if (equipment)
            equipment->setCharacterDefinition(nullptr);
    }
    else if (libraries && event->code == 1)
    {
        reapplyCharacterElement();
        if (equipment)
            equipment->setCharacterDefinition(getCharacterElement());
        // The definition's files are loaded at once: the look is rebuilt now.
        gcoSynchronousLoadingProxy proxy;
        pgmApplyCharacterTemplate(proxy, getCharacterTag().c_str(), getWorld(), nullptr, 0);
        pgmGCoEquipment::collectCharacterSetResources(proxy, getCharacterElement(), true);
        refreshAppearance(true);
        if (Zendel::zdiAnimationService* animation =
                Zendel::zdiHostService(&Zendel::zdiZendelInterface::getAnimationService))
            animation->refreshObject(getEngineObject());
    }
    else if (event->kind == gcoGameEventKind::GAMEPLAY && event->code == gcoGameplayEventCode::EQUIPMENT_CHANGED)
    {
        if (pgmGCoGraphicController* graphic = getGraphicController())
            graphic->rebuildModel(true);
        if (equipment)
            equipment->updateItems(true);
        enablePhysicsBody();
        // What the new equipment brings: the passive and stance effects again.
        if (pgmGCoEffectController* effects = pgmGetEffectController(this))
        {
            const pgmEffectSource none;
            for (int32_t kind : {0, 1})
                effects->launchEffectFrom(kind, none, -1);
        }
        // What the character wears changes what it collides with.
        if (Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService))
            scene->getObjectPhysicsShape(getWorld());
    }
}

// --- the property table "PlayPlayer": the tag, read only (the party's
// player states give it).
namespace
{
gcoPropertyDescriptor s_gAcPlayerTagDescriptor = pgmCharacterTagProperty<pgmGAcPlayer>::make("PLAYER\\CharacterTag");
gcoPropertyDescriptor* s_gAcPlayerDescriptorList[] = {&s_gAcPlayerTagDescriptor};
gcoPropertyTable s_gAcPlayerPropertyTable("PlayPlayer", &pgmGAcPlayer::s_classDefinition, s_gAcPlayerDescriptorList, 1);
} // namespace
} // namespace ZendelGame
