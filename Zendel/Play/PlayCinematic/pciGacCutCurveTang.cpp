/*
 * Draws a tangent handle as a coloured marker and gives it a small pick box. The tangent is only
 * stored here: the key handle places this actor from it and writes it back after a drag.
 */
#include "Play/PlayCinematic/pciGacCutCurveTang.h"

#include "Common/CommonCore/zdWholeNumber.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiDebugDrawService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
// The editor's marker kind of a tangent handle, and the half edge of its box.
constexpr int32_t kTangentMarker = 5;
constexpr float kTangentHalfSize = 4.0f;
} // namespace

gcoGameObjectDefinition pciGacCutCurveTang::s_classDefinition;

const char* pciGacCutCurveTang::getRegisteredName() { return "pciGacCutCurveTang"; }

pciGacCutCurveTang::pciGacCutCurveTang(const char* label) : pgmWaypoint(label) { m_color = {100.0f, 255.0f, 100.0f}; }

gcoGameObject* pciGacCutCurveTang::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pciGacCutCurveTang>(handle, "PlayCinematic\\pciGacCutCurveTang.h", __LINE__);
}

[[maybe_unused]] static const bool s_gacCutCurveTangRegistered =
    pciGacCutCurveTang::s_classDefinition.initWithArgFactory(
        &pgmWaypoint::s_classDefinition, sizeof(pciGacCutCurveTang), &pciGacCutCurveTang::getRegisteredName,
        &pciGacCutCurveTang::createWithArg);

bool pciGacCutCurveTang::serialize(Zendel::zdiArchive& archive)
{
    {
        // The inner block ends the version object's life before the waypoint's part is handled,
        // which keeps this section empty.
        gcoArchiveVersion version(archive, 1, "pciGacCutCurveTang");
    }
    return pgmWaypoint::serialize(archive);
}

bool pciGacCutCurveTang::drawDebugDetails(const float*, uint32_t*)
{
    Zendel::zdiDebugDrawService* draw = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getDebugDrawService);
    if (!draw)
        return true;
    const CommonCore::zdVec3 at = getPosition();
    draw->drawMarker(&at.x, kTangentMarker, CommonCore::clampToByte(m_color.x), CommonCore::clampToByte(m_color.y),
                     CommonCore::clampToByte(m_color.z), 255);
    return true;
}

// Shared with the key handle, which passes its own half edge. A half edge of 4 gives -4..4 on each
// axis in mode 0 and zeros in mode 1. Any other mode also writes zeros but returns false, so the
// output is filled in either way.
bool pciGacCutCurveTang::cubeBounds(float half, int32_t mode, float minimum[3], float maximum[3])
{
    for (int i = 0; i < 3; ++i)
    {
        minimum[i] = mode == 0 ? -half : 0.0f;
        maximum[i] = mode == 0 ? half : 0.0f;
    }
    return mode == 0 || mode == 1;
}

bool pciGacCutCurveTang::getBounds(int32_t mode, float minimum[3], float maximum[3]) const
{
    return cubeBounds(kTangentHalfSize, mode, minimum, maximum);
}
} // namespace ZendelGame
