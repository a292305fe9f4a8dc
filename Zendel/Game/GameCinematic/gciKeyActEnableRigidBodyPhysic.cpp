#include "Game/GameCinematic/gciKeyActEnableRigidBodyPhysic.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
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

[[maybe_unused]] static const bool s_registered = gciKeyActEnableRigidBodyPhysic::s_classDefinition.initWithFactory(
    &gciKeyAction::s_classDefinition, sizeof(gciKeyActEnableRigidBodyPhysic),
    &gciKeyActEnableRigidBodyPhysic::getRegisteredName, &gciKeyActEnableRigidBodyPhysic::create);

bool gciKeyActEnableRigidBodyPhysic::copyInto(gcoGameObject* target) const
{
    if (!gciKeyAction::copyInto(target))
        return false;
    if (gciKeyActEnableRigidBodyPhysic* copy = gcoInstanceAs<gciKeyActEnableRigidBodyPhysic>(target))
        copy->Enable = Enable;
    return true;
}

bool gciKeyActEnableRigidBodyPhysic::serialize(Zendel::zdiArchive& archive)
{
    [[maybe_unused]] gcoArchiveVersion version(archive, 1, "KeyActEnableRigidBodyPhysic");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
        archive.serializeBool("Enable", Enable);
    return gciKeyAction::serialize(archive);
}

bool gciKeyActEnableRigidBodyPhysic::trigger(gciGAcCutscenePlayer*, gciBoundObject bound)
{
    Zendel::zdiRigidBodyService* bodies = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getRigidBodyService);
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
    if (alreadyReached)
        return true;
    return trigger(player, bound);
}
} // namespace ZendelGame
