/*
 * Moves the context's owner across an object that has two marked ends. The subject supplies the
 * name of that object, the scene service finds it in the subject's world, and the transforms of
 * its two end nodes decide where the owner lands. Both ends must resolve before anything is moved;
 * otherwise the owner stays where it is. The stop is requested in either case.
 */
#include "Play/PlayGame/EffectKinds/pgmEffectCrossDelimiter.h"

#include "Common/CommonCore/zdAngles.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdMatrix44.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Effects/pgmEffectInstanceContext.h"

namespace ZendelGame
{
gcoGameObjectDefinition pgmEffectCrossDelimiter::s_classDefinition;

const char* pgmEffectCrossDelimiter::getRegisteredName() { return "EffectCrossDelimiter"; }

gcoGameObject* pgmEffectCrossDelimiter::create()
{
    return CommonCore::create<pgmEffectCrossDelimiter>("PlayGame\\pgmEffectCrossDelimiter.cpp", __LINE__);
}

[[maybe_unused]] static const bool s_effectCrossDelimiterRegistered =
    pgmEffectCrossDelimiter::s_classDefinition.initWithFactory(
        &pgmEffect::s_classDefinition, sizeof(pgmEffectCrossDelimiter), &pgmEffectCrossDelimiter::getRegisteredName,
        &pgmEffectCrossDelimiter::create);

namespace
{
// The world transform of the object's node of that name.
bool crossEndTransform(Zendel::zdiSceneService& scene, Zendel::zdiHandle object, const char* name,
                       CommonCore::zdMatrix44& out)
{
    const Zendel::zdiSceneNode node = scene.findBone(object, name);
    float matrix[16];
    // Fails when the object has no such node or the scene gives no transform for it; out is then
    // left untouched.
    if (!node || !scene.getNodeTransform(node, matrix))
        return false;
    // The 16 floats are taken as four rows of four, so the third argument group starts at matrix +
    // 8.
    out = CommonCore::zdMatrix44(matrix, matrix + 4, matrix + 8, matrix + 12);
    return true;
}
} // namespace

void pgmEffectCrossDelimiter::onStart()
{
    pgmEffect::onStart();
    gcoGameActor* subject = m_context ? m_context->getSubject() : nullptr;
    gcoGameActor* owner = m_context ? m_context->getOwner() : nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    const char* name = subject ? subject->getAssociatedObject().c_str() : nullptr;
    // A non-null name implies a subject, so reading the subject's world is covered by the tests
    // before it.
    const Zendel::zdiHandle crossing =
        scene && owner && name && *name ? scene->findObjectByNameInWorld(subject->getWorld(), name) : 0;
    CommonCore::zdMatrix44 first;
    CommonCore::zdMatrix44 second;
    if (crossing && crossEndTransform(*scene, crossing, "action1", first) &&
        crossEndTransform(*scene, crossing, "action2", second))
    {
        const CommonCore::zdVec3 at = owner->getPosition();
        const float toFirst = (first.getTranslation() - at).squaredLength();
        const float toSecond = (second.getTranslation() - at).squaredLength();
        // Squared lengths order the ends as the lengths would, without a root. With the first end
        // 10 away and the second 3, 9 < 100 picks the first; at equal distances the second is
        // taken.
        const CommonCore::zdMatrix44& end = toSecond < toFirst ? first : second;
        owner->setPosition(end.getTranslation());
        // Only the heading of the end's first row is kept; the other two angles become 0, so a
        // tilted end node does not tilt the owner.
        owner->setRotation({0.0f, 0.0f, CommonCore::yawOfDirection(end.getRowVec3(0).normalized())});
    }
    requestStop(kStopOwnDuration);
}

void pgmEffectCrossDelimiter::getDebugText(CommonCore::zdString& out) const { out = "CROSSDELIMITER"; }
} // namespace ZendelGame
