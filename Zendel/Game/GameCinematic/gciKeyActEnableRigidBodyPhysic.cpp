#include "Game/GameCinematic/gciKeyActEnableRigidBodyPhysic.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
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

// --- the property table: the key's fields for the editor.
namespace
{
bool get0(bool* out, gcoGameObject** object, int32_t)
{
    const gciKeyActEnableRigidBodyPhysic* key = gcoInstanceAs<gciKeyActEnableRigidBodyPhysic>(object);
    if (!key || !out)
        return false;
    *out = key->Enable;
    return true;
}
bool set0(gcoGameObject** object, const bool* value, int32_t)
{
    gciKeyActEnableRigidBodyPhysic* key = gcoInstanceAs<gciKeyActEnableRigidBodyPhysic>(object);
    if (!key || !value)
        return false;
    key->Enable = *value;
    return true;
}
template <typename Get, typename Set>
gcoPropertyDescriptor describeKey(const char* name, int32_t type, Get get, Set set)
{
    gcoPropertyDescriptor descriptor(name, nullptr, type, false);
    descriptor.value.init(get, set, 0, 0, 0, nullptr);
    return descriptor;
}
gcoPropertyDescriptor s_keyDescriptors[] = {
    describeKey("PHYSIC\\EnableRigidBody", gcoPropertyType::BOOL, &get0, &set0),
};
gcoPropertyDescriptor* const s_keyDescriptorList[] = {
    &s_keyDescriptors[0],
};
gcoPropertyTable s_keyPropertyTable("KeyActEnableRigidBodyPhysic", &gciKeyActEnableRigidBodyPhysic::s_classDefinition,
                                    s_keyDescriptorList, 1);
} // namespace
} // namespace ZendelGame
