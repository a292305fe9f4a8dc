/*
 * Records where an engine object stands and puts an object back there later. createFromObject
 * fills Position and Orientation from the live object, serialize and copyInto carry them, and
 * apply writes them out. Both engine-facing methods look the object up anew from its handle, so no
 * engine pointer is held between calls.
 */
#include "Game/GameCinematic/gciSkipInfo.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
gcoGameObjectDefinition gciSkipInfo::s_classDefinition;

const char* gciSkipInfo::getRegisteredName() { return "SkipInfo"; }

gcoGameObject* gciSkipInfo::create() { return CommonCore::create<gciSkipInfo>("GameCinematic\\gciSkipInfo", 1); }

[[maybe_unused]] static const bool s_skipInfoRegistered = gciSkipInfo::s_classDefinition.initWithFactory(
    &gcoGameObject::s_classDefinition, sizeof(gciSkipInfo), &gciSkipInfo::getRegisteredName, &gciSkipInfo::create);

namespace
{
// Gives null for a zero handle, without a scene service, or when the scene has no object for the
// handle; callers turn that into false.
Zendel::zdiEngineObject* objectOf(Zendel::zdiHandle handle)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    return scene && handle ? scene->getObjectLink(handle) : nullptr;
}

// A vector is three floats under one key, in order.
void serializeVec3(Zendel::zdiArchive& archive, const char* key, CommonCore::zdVec3& value)
{
    archive.serializeFloat(key, value.x);
    archive.serializeFloat(key, value.y);
    archive.serializeFloat(key, value.z);
}
} // namespace

bool gciSkipInfo::copyInto(gcoGameObject* target) const
{
    if (!gcoGameObject::copyInto(target))
        return false;
    // A target of another class still gets the base copy and the result stays true.
    if (gciSkipInfo* copy = gcoInstanceAs<gciSkipInfo>(target))
    {
        copy->Position = Position;
        copy->Orientation = Orientation;
    }
    return true;
}

bool gciSkipInfo::serialize(Zendel::zdiArchive& archive)
{
    gcoArchiveVersion version(archive, 1, "SkipInfo");
    serializeVec3(archive, "Position", Position);
    serializeVec3(archive, "Orientation", Orientation);
    return gcoGameObject::serialize(archive);
}

bool gciSkipInfo::apply(Zendel::zdiHandle engineObject)
{
    Zendel::zdiEngineObject* object = objectOf(engineObject);
    if (!object)
        return false;
    const float position[3] = {Position.x, Position.y, Position.z};
    const float orientation[3] = {Orientation.x, Orientation.y, Orientation.z};
    object->setPosition(position);
    object->setRotation(orientation);
    return true;
}

bool gciSkipInfo::createFromObject(Zendel::zdiHandle engineObject)
{
    Zendel::zdiEngineObject* object = objectOf(engineObject);
    if (!object)
        return false;
    const float* position = object->getPosition();
    // Without a position pointer the earlier Position is kept, while the orientation is still
    // taken.
    if (position)
        Position = CommonCore::zdVec3(position[0], position[1], position[2]);
    // Zeroed first, so the angles are defined even if getRotation writes nothing.
    float orientation[3] = {0.0f, 0.0f, 0.0f};
    object->getRotation(orientation);
    Orientation = CommonCore::zdVec3(orientation[0], orientation[1], orientation[2]);
    return true;
}
} // namespace ZendelGame
