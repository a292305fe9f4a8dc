/*
 * Switches the bound object's rigid body on or off through the host's rigid-body service, passing
 * on the Enable value held by the gciKeyActSwitch base. The static initialiser fills in the class
 * definition with its name, size and factory, and the property table at the end exposes Enable to
 * the editor under that same definition. Playback goes through trigger, and a jump goes through
 * onSkip, which either reuses trigger or leaves the body alone.
 */
#include "Game/GameCinematic/gciKeyActEnableRigidBodyPhysic.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Game/GameCore/gcoDescriptorPointers.h"
#include "Game/GameCore/gcoPropertyTable.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Interfaces/zdiRigidBodyService.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyActEnableRigidBodyPhysic::s_classDefinition;

const char* gciKeyActEnableRigidBodyPhysic::getRegisteredName() { return "KeyActEnableRigidBodyPhysic"; }

gcoGameObject* gciKeyActEnableRigidBodyPhysic::create()
{
    return CommonCore::create<gciKeyActEnableRigidBodyPhysic>("GameCinematic\\gciKeyActEnableRigidBodyPhysic", 1);
}

// This must stay below s_classDefinition: statics of one source file are initialised from top to
// bottom, and the property table further down points at the same definition.
[[maybe_unused]] static const bool s_keyActEnableRigidBodyPhysicRegistered =
    gciKeyActEnableRigidBodyPhysic::s_classDefinition.initWithFactory(
        &gciKeyAction::s_classDefinition, sizeof(gciKeyActEnableRigidBodyPhysic),
        &gciKeyActEnableRigidBodyPhysic::getRegisteredName, &gciKeyActEnableRigidBodyPhysic::create);

bool gciKeyActEnableRigidBodyPhysic::serialize(Zendel::zdiArchive& archive)
{
    return serializeSwitch(archive, "KeyActEnableRigidBodyPhysic");
}

bool gciKeyActEnableRigidBodyPhysic::trigger(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    Zendel::zdiRigidBodyService* bodies = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRigidBodyService);
    // An unbound key is the one case that answers false. Without a rigid-body service the key
    // still answers true, with no body switched.
    if (!bound)
        return false;
    if (bodies)
        bodies->enableBody(static_cast<Zendel::zdiHandle>(bound), Enable);
    return true;
}

bool gciKeyActEnableRigidBodyPhysic::onSkip(gciGAcCutscenePlayer* player, gciBoundObject bound, bool alreadyReached)
{
    if (!bound)
        return false;
    // A jump that starts past the key finds it already reached and must not apply Enable again;
    // the bound test comes first, so an unbound key answers false either way.
    if (alreadyReached)
        return true;
    return trigger(player, bound);
}

// --- the property table: the key's fields for the editor.
namespace
{
gcoPropertyDescriptor s_keyActEnableRigidBodyPhysicKeyDescriptors[] = {
    gciDescribeSwitchEnable<gciKeyActEnableRigidBodyPhysic>("PHYSIC\\EnableRigidBody")};
gcoDescriptorPointers<1> s_keyActEnableRigidBodyPhysicKeyDescriptorList(s_keyActEnableRigidBodyPhysicKeyDescriptors);
gcoPropertyTable s_keyActEnableRigidBodyPhysicKeyPropertyTable("KeyActEnableRigidBodyPhysic",
                                                               &gciKeyActEnableRigidBodyPhysic::s_classDefinition,
                                                               s_keyActEnableRigidBodyPhysicKeyDescriptorList.items, 1);
} // namespace
} // namespace ZendelGame
