/*
 * Implements the extra data that holds two hand-set tangent vectors for a key. It only copies and
 * stores them; the curve is computed elsewhere. Unlike its abstract parent it registers a factory,
 * so it can be created from its class definition.
 */
#include "Game/GameCinematic/gciKeyExtraDataTangente3D.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciArchiveHelper.h"
#include "Game/GameCore/gcoArchiveVersion.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciKeyExtraDataTangente3D::s_classDefinition;

const char* gciKeyExtraDataTangente3D::getRegisteredName() { return "gciKeyExtraDataTangente3D"; }

gcoGameObject* gciKeyExtraDataTangente3D::create()
{
    return CommonCore::create<gciKeyExtraDataTangente3D>("GameCinematic\\gciKeyExtraDataTangente3D", 1);
}

[[maybe_unused]] static const bool s_keyExtraDataTangente3DRegistered =
    gciKeyExtraDataTangente3D::s_classDefinition.initWithFactory(
        &gciKeyExtraData::s_classDefinition, sizeof(gciKeyExtraDataTangente3D),
        &gciKeyExtraDataTangente3D::getRegisteredName, &gciKeyExtraDataTangente3D::create);

bool gciKeyExtraDataTangente3D::copyInto(gcoGameObject* target) const
{
    // If the parent copy fails, the target's tangents stay unchanged.
    if (!gciKeyExtraData::copyInto(target))
        return false;
    if (gciKeyExtraDataTangente3D* copy = gcoInstanceAs<gciKeyExtraDataTangente3D>(target))
    {
        copy->TangLowerOut = TangLowerOut;
        copy->TangUpperOut = TangUpperOut;
    }
    return true;
}

bool gciKeyExtraDataTangente3D::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "gciKeyExtraDataTangente3D");
    if (!archive.isReading() || version.getStoredVersion() >= 1)
    {
        // The upper tangent is stored before the lower one, the reverse of their declaration, and
        // this order must stay. Passing the address of x with 3 relies on x, y and z lying next to
        // each other as floats.
        gciArchiveHelper::serializeFloats(archive, "TangUpperOut", &TangUpperOut.x, 3);
        gciArchiveHelper::serializeFloats(archive, "TangLowerOut", &TangLowerOut.x, 3);
    }
    return gciKeyExtraData::serialize(archive);
}
} // namespace ZendelGame
