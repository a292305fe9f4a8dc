/*
 * Tells spawn points whether an owner is near by switching one bit of their DISTANCE initiator.
 * Entering and leaving are mirror steps: both derive the bit from the trigger's current owner, so
 * the owner has to be the same at both for the bit that was set to be the one cleared. The trigger
 * keeps no record of its own.
 */
#include "Play/PlayGame/World/pgmGCoTriggerSpawn.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/World/pgmGAcSpawn.h"
#include "Play/PlayLibrary/World/pliLibESpawnInitiator.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmGCoTriggerSpawn::s_classDefinition;

const char* pgmGCoTriggerSpawn::getRegisteredName() { return "TriggerSpawn"; }

gcoGameObject* pgmGCoTriggerSpawn::createWithArg(uintptr_t id)
{
    return CommonCore::create<pgmGCoTriggerSpawn>("PlayGame\\pgmGCoTriggerSpawn.cpp", __LINE__,
                                                  static_cast<Zendel::zdiEngineId>(id));
}

[[maybe_unused]] static const bool s_gCoTriggerSpawnRegistered =
    pgmGCoTriggerSpawn::s_classDefinition.initWithArgFactory(
        &gcoDynamicTrigger::s_classDefinition, sizeof(pgmGCoTriggerSpawn), &pgmGCoTriggerSpawn::getRegisteredName,
        &pgmGCoTriggerSpawn::createWithArg);

pgmGCoTriggerSpawn::pgmGCoTriggerSpawn(Zendel::zdiEngineId engineComponent) : gcoDynamicTrigger(engineComponent)
{
    // Both events are needed: without the leave event a bit once set would stay.
    setEventMask(kEventEnter | kEventLeave);
}

void pgmGCoTriggerSpawn::onObjectEnter(gcoGameActor* actor)
{
    auto* spawn = gcoInstanceAs<pgmGAcSpawn>(actor);
    if (!spawn)
        return;
    gcoGameEvent refresh;
    refresh.kind = gcoGameEventKind::GAMEPLAY;
    refresh.code = gcoGameplayEventCode::REFRESH_CONDITIONS;
    // Sent ahead of setInitiator, so the spawn handles the refresh before the new initiator
    // reaches it.
    spawn->onGameEvent(&refresh);
    spawn->setInitiator(pliLibESpawnInitiator_DISTANCE,
                        pgmGAcSpawn::initiatorBitOf(gcoInstanceAs<gcoGameActor>(getOwner())), true);
}

void pgmGCoTriggerSpawn::onObjectLeave(gcoGameActor* actor)
{
    if (auto* spawn = gcoInstanceAs<pgmGAcSpawn>(actor))
        spawn->setInitiator(pliLibESpawnInitiator_DISTANCE,
                            pgmGAcSpawn::initiatorBitOf(gcoInstanceAs<gcoGameActor>(getOwner())), false);
}
} // namespace ZendelGame
