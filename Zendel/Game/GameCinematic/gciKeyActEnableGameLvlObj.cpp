/*
 * Sets the enabled state of the level object bound to the key's track when the time crosses the
 * key, and likewise when a jump passes a key not yet reached. trigger follows the bound handle
 * through the scene service to the engine object and on to its game object, and returns false if a
 * link is missing. Storage and the editor's field come from helpers shared with other switch keys.
 */
#include "Game/GameCinematic/gciKeyActEnableGameLvlObj.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActEnableGameLvlObj::s_classDefinition;

const char* gciKeyActEnableGameLvlObj::getRegisteredName() { return "KeyActEnableGameLvlObj"; }

gcoGameObject* gciKeyActEnableGameLvlObj::create()
{
    return CommonCore::create<gciKeyActEnableGameLvlObj>("GameCinematic\\gciKeyActEnableGameLvlObj", 1);
}

[[maybe_unused]] static const bool s_keyActEnableGameLvlObjRegistered =
    gciKeyActEnableGameLvlObj::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(gciKeyActEnableGameLvlObj),
        &gciKeyActEnableGameLvlObj::getRegisteredName, &gciKeyActEnableGameLvlObj::create);

bool gciKeyActEnableGameLvlObj::serialize(Zendel::zdiArchive& archive)
{
    return serializeSwitch(archive, "KeyActEnableGameLvlObj");
}

bool gciKeyActEnableGameLvlObj::trigger(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    if (!bound)
        return false;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    // The bound value is taken as an engine handle, so the track's handle must be of a kind that
    // binds one.
    Zendel::zdiEngineObject* object = scene ? scene->getObjectLink(static_cast<Zendel::zdiHandle>(bound)) : nullptr;
    gcoGameObject* game = object ? object->getGameObject() : nullptr;
    if (!game)
        return false;
    // A game object of another class is left unchanged, yet the key still counts as fired.
    if (gcoGameLevelObject* level = gcoInstanceAs<gcoGameLevelObject>(game))
        level->setEnabled(Enable);
    return true;
}

bool gciKeyActEnableGameLvlObj::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached)
{
    // A key already reached is not applied again, so a state set on the object since then survives
    // the jump.
    if (alreadyReached)
        return false;
    return trigger(player, bound);
}

// --- the property table: the key's fields for the editor.
namespace
{
// The descriptors, the pointers to them and the table are initialised in this order, each using
// the one before; the count of 1 appears in both the pointer list and the table.
gcoPropertyDescriptor s_keyActEnableGameLvlObjKeyDescriptors[] = {
    gciDescribeSwitchEnable<gciKeyActEnableGameLvlObj>("ENTITY\\EnableObj")};
gcoDescriptorPointers<1> s_keyActEnableGameLvlObjKeyDescriptorList(s_keyActEnableGameLvlObjKeyDescriptors);
gcoPropertyTable s_keyActEnableGameLvlObjKeyPropertyTable("KeyActEnableGameLvlObj",
                                                          &gciKeyActEnableGameLvlObj::s_classDefinition,
                                                          s_keyActEnableGameLvlObjKeyDescriptorList.items, 1);
} // namespace
} // namespace ZendelGame
