#include "Game/GameCore/gcoGameInterface.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdString.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutscenePlayer.h"
#include "Game/GameCore/gcoGameActor.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameComponent.h"
#include "Game/GameCore/gcoUsedClassEntry.h"
#include "Game/GameLibrary/gliTracksDefinitionLibrary.h"
#include "Interfaces/zdiArchive.h"
#include "Interfaces/zdiEngineComponent.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiZendelInterface.h"

namespace ZendelGame
{
namespace
{
// The name a world object is saved under in the level state: an actor's
// engine object name, a component's engine component name; null for any
// other object.
const char* levelStateName(gcoGameLevelObject* object)
{
    if (object->isKindOf(&gcoGameActor::s_classDefinition))
        return static_cast<gcoGameActor*>(object)->getName();
    if (object->isKindOf(&gcoGameComponent::s_classDefinition))
    {
        Zendel::zdiEngineComponent* record = static_cast<gcoGameComponent*>(object)->getEngineRecord();
        return record ? record->getName() : nullptr;
    }
    return nullptr;
}

bool writeWorldObjects(Zendel::zdiArchive& archive, Zendel::zdiHandle world)
{
    for (gcoUsedClassEntry* entry = gcoUsedClassEntry::getListHead(); entry; entry = entry->getNext())
    {
        if (entry->getFlag() != gcoUsedClassEntry::kWorldObject)
            continue;
        gcoGameObjectDefinition* definition = entry->findDefinition();
        if (!definition)
            continue;
        for (gcoGameActorClassIterator it(world, definition); it.get(); it.next())
        {
            gcoGameLevelObject* object = it.get();
            const char* name = levelStateName(object);
            if (!name || !*name)
                return false;
            CommonCore::zdString chunkName(name);
            if (!archive.beginChunk(chunkName) || !object->serializeState(archive) || !archive.endChunk())
                return false;
        }
    }
    return true;
}

// The level object of the world that a chunk name stands for, or null.
gcoGameLevelObject* findLevelObject(Zendel::zdiHandle world, const char* name)
{
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene)
        return nullptr;
    gcoGameObject* object = scene->getObjectById(world, name);
    if (!object)
        object = scene->findNamedObject(world, name);
    if (!object || !object->isKindOf(&gcoGameLevelObject::s_classDefinition))
        return nullptr;
    return static_cast<gcoGameLevelObject*>(object);
}

bool readWorldObjects(Zendel::zdiArchive& archive, Zendel::zdiHandle world)
{
    while (!archive.isAtEnd())
    {
        CommonCore::zdString name;
        if (!archive.beginChunk(name))
        {
            if (!archive.skipChunk())
                return false;
            continue;
        }
        gcoGameLevelObject* object = name.isEmpty() ? nullptr : findLevelObject(world, name.c_str());
        if (object && object->serializeState(archive) && archive.endChunk())
            continue;
        // No such object any more, or its state did not read: step over the
        // rest of the chunk and go on with the next one.
        if (!archive.skipChunkContent() || !archive.endChunk())
            return false;
    }
    return true;
}
} // namespace

bool gcoGameInterface::serializeWorldObjects(Zendel::zdiArchive* archive, Zendel::zdiHandle world)
{
    return serializeLevelState(archive, world);
}

bool gcoGameInterface::serializeLevelState(Zendel::zdiArchive* archive, Zendel::zdiHandle world)
{
    if (!archive)
        return false;
    return archive->isReading() ? readWorldObjects(*archive, world) : writeWorldObjects(*archive, world);
}

// The game's level enters and leaves the editing mode of the cinematics.
void gcoGameInterface::enterCutsceneEditing(Zendel::zdiWorld*) {}

void gcoGameInterface::leaveCutsceneEditing(Zendel::zdiWorld*) {}

// --- cutscene editing: grows with the cinematics' cutscene model. Until
// then every operation finds no cutscene object: outputs are cleared and the
// answers are 0, false or null.

void gcoGameInterface::updateCutscenePlayerTime(gcoGameObject* /*player*/, uint32_t /*value*/) {}

uint32_t gcoGameInterface::getCutscenePlayerValue(gcoGameObject* /*player*/) { return 0; }

void gcoGameInterface::refreshCutscenePlayer(gcoGameObject* /*player*/) {}

void gcoGameInterface::rebuildCutscenePlayer(gcoGameObject* /*player*/) {}

void gcoGameInterface::resetCutscenePlayer(gcoGameObject* /*player*/) {}

// Called without records the count is the number of definitions; with
// records, at most *count of them are written.
void gcoGameInterface::listEngineObjectTrackDefinitions(Zendel::zdiHandle engineObject, uint32_t* count,
                                                        Zendel::zdiSCinTrackDefinition* out)
{
    if (!count)
        return;
    if (!out)
        *count = 0;
    gliTracksDefinitionLibrary::getTrackDefinitionsForEngineObject(engineObject, out, *count);
}

void gcoGameInterface::listGameObjectTrackDefinitions(gcoGameObject* object, uint32_t* count,
                                                      Zendel::zdiSCinTrackDefinition* out)
{
    if (!count)
        return;
    if (!out)
        *count = 0;
    gliTracksDefinitionLibrary::getTrackDefinitionsForGameObject(reinterpret_cast<gciBoundObject>(object), out, *count);
}

void gcoGameInterface::setCutsceneName(gcoGameObject* /*cutscene*/, const char* /*name*/) {}

void gcoGameInterface::getCutsceneValue(gcoGameObject** out, gcoGameObject* /*cutscene*/)
{
    if (out)
        *out = nullptr;
}

void gcoGameInterface::createCutscene(gcoGameObject** out, uint32_t /*value*/)
{
    if (out)
        *out = nullptr;
}

void gcoGameInterface::getPlayerCutscene(gcoGameObject** out, gcoGameObject* player)
{
    if (!out)
        return;
    const ZendelGame::gciGAcCutscenePlayer* cutscenePlayer = gcoInstanceAs<gciGAcCutscenePlayer>(player);
    *out = cutscenePlayer ? cutscenePlayer->getCutscene() : nullptr;
}

void gcoGameInterface::bindCutsceneToEngineObject(gcoGameObject** out, Zendel::zdiHandle engineObject,
                                                  gcoGameObject* cutscene)
{
    if (!out)
        return;
    *out = nullptr;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    Zendel::zdiEngineObject* object = scene && engineObject ? scene->getObjectLink(engineObject) : nullptr;
    gciGAcCutscenePlayer* player = object ? gcoInstanceAs<gciGAcCutscenePlayer>(object->getGameObject()) : nullptr;
    gciCutscene* model = gcoInstanceAs<gciCutscene>(cutscene);
    if (!player || !model)
        return;
    player->loadCutscene(model, gciCutscenePlaySettings());
    *out = player;
}

void gcoGameInterface::stopCutscenePlayer(gcoGameObject* /*player*/) {}

// 3 while the editor previews, else 0 playing, 1 paused, 2 any other state.
int32_t gcoGameInterface::getCutscenePlayState(gcoGameObject* player)
{
    const gciGAcCutscenePlayer* cutscenePlayer = gcoInstanceAs<gciGAcCutscenePlayer>(player);
    if (!cutscenePlayer)
        return 0;
    if (cutscenePlayer->isEditorPreview())
        return 3;
    switch (cutscenePlayer->getState())
    {
    case gciGAcCutscenePlayer::PLAYING:
        return 0;
    case gciGAcCutscenePlayer::PAUSED:
        return 1;
    default:
        return 2;
    }
}

// 0 play looping, 1 pause, 2 end without loop, 3 preview, 4 leave the
// preview, 5 stop (jump to the end).
void gcoGameInterface::setCutscenePlayMode(gcoGameObject* player, int32_t mode)
{
    gciGAcCutscenePlayer* cutscenePlayer = gcoInstanceAs<gciGAcCutscenePlayer>(player);
    if (!cutscenePlayer || mode < 0 || mode > 5)
        return;
    cutscenePlayer->setEditorPreview(mode == 3);
    switch (mode)
    {
    case 0:
        cutscenePlayer->setLoop(true);
        cutscenePlayer->play();
        break;
    case 1:
        cutscenePlayer->pause();
        break;
    case 2:
        cutscenePlayer->setLoop(false);
        cutscenePlayer->reachEnd();
        break;
    case 3:
        cutscenePlayer->play();
        break;
    case 5:
        cutscenePlayer->requestStop();
        break;
    default:
        break;
    }
}

void gcoGameInterface::getCutsceneTimes(gcoGameObject* /*player*/, float* /*first*/, float* /*second*/) {}

void gcoGameInterface::setCutscenePlayerMode(gcoGameObject* /*player*/, int32_t /*mode*/, uintptr_t /*data*/) {}

float gcoGameInterface::getCutsceneStartTime(gcoGameObject* /*player*/) { return 0.0f; }

void gcoGameInterface::setCutsceneStartTime(gcoGameObject* /*player*/, float /*time*/) {}

float gcoGameInterface::getCutsceneEndTime(gcoGameObject* /*player*/) { return 0.0f; }

void gcoGameInterface::setCutsceneEndTime(gcoGameObject* /*player*/, float /*time*/) {}

float gcoGameInterface::getPlayerFloatA(gcoGameObject* /*player*/) { return 0.0f; }

void gcoGameInterface::setPlayerFloatA(gcoGameObject* /*player*/, float /*value*/) {}

float gcoGameInterface::getPlayerFloatB(gcoGameObject* /*player*/) { return 0.0f; }

void gcoGameInterface::setPlayerFloatB(gcoGameObject* /*player*/, float /*value*/) {}

float gcoGameInterface::getPlayerFloatC(gcoGameObject* /*player*/) { return 0.0f; }

void gcoGameInterface::setPlayerFloatC(gcoGameObject* /*player*/, float /*value*/) {}

void gcoGameInterface::refreshPlayerOutput(gcoGameObject** out, gcoGameObject* /*player*/)
{
    if (out)
        *out = nullptr;
}

void gcoGameInterface::addAnimatedObject(gcoGameObject** out, gcoGameObject* /*player*/,
                                         Zendel::zdiHandle /*engineObject*/, const char* /*name*/, uint32_t /*kind*/)
{
    if (out)
        *out = nullptr;
}

void gcoGameInterface::duplicateAnimatedObject(gcoGameObject** out, gcoGameObject* /*player*/,
                                               gcoGameObject* /*object*/)
{
    if (out)
        *out = nullptr;
}

void gcoGameInterface::removeAnimatedObject(gcoGameObject* /*player*/, gcoGameObject* /*object*/) {}

void gcoGameInterface::getCutsceneRange(gcoGameObject* /*player*/, float* /*start*/, float* /*end*/) {}

void gcoGameInterface::getAnimatedObjectBinding(gcoGameObject* /*player*/, gcoGameObject* /*object*/,
                                                uintptr_t* /*first*/, uintptr_t* /*second*/)
{
}

void gcoGameInterface::animatedObjectPlayerHook(gcoGameObject* /*player*/, gcoGameObject* /*object*/) {}

void gcoGameInterface::getCutsceneMaster(gcoGameObject** out, gcoGameObject* /*cutscene*/)
{
    if (out)
        *out = nullptr;
}

bool gcoGameInterface::isAnimatedObjectInCutscene(gcoGameObject* /*player*/, gcoGameObject* /*object*/)
{
    return false;
}

void gcoGameInterface::getPlayerNames(gcoGameObject* /*player*/, uint32_t* count, const char** /*names*/)
{
    if (count)
        *count = 0;
}

void gcoGameInterface::addTrackInterpolation(gcoGameObject** out, gcoGameObject* /*player*/, gcoGameObject* /*object*/,
                                             uint32_t /*kind*/)
{
    if (out)
        *out = nullptr;
}

void gcoGameInterface::addTrackCopy(gcoGameObject** out, gcoGameObject* /*player*/, gcoGameObject* /*track*/)
{
    if (out)
        *out = nullptr;
}

void gcoGameInterface::removeTrack(gcoGameObject* /*player*/, gcoGameObject* /*track*/) {}

void gcoGameInterface::getAnimatedObjectRange(gcoGameObject* /*object*/, float* /*start*/, float* /*end*/) {}

void gcoGameInterface::moveAnimatedObjectTracks(gcoGameObject* /*player*/, gcoGameObject* /*object*/,
                                                uint32_t /*value*/, float* /*outValue*/,
                                                gcoGameObject** outInterpolation)
{
    if (outInterpolation)
        *outInterpolation = nullptr;
}

void gcoGameInterface::trackOperation(gcoGameObject* /*player*/, gcoGameObject* /*track*/, uint32_t /*first*/,
                                      uint32_t /*second*/, uint32_t /*third*/, uint32_t /*fourth*/)
{
}

void gcoGameInterface::trackPlayerHook(gcoGameObject* /*player*/, gcoGameObject* /*track*/) {}

void gcoGameInterface::addKey(gcoGameObject** out, gcoGameObject* /*player*/, gcoGameObject* /*track*/,
                              const char* /*name*/, float /*time*/)
{
    if (out)
        *out = nullptr;
}

void gcoGameInterface::copyKey(gcoGameObject** out, gcoGameObject* /*track*/, gcoGameObject* /*key*/)
{
    if (out)
        *out = nullptr;
}

void gcoGameInterface::removeKey(gcoGameObject* /*key*/) {}

bool gcoGameInterface::moveKey(gcoGameObject* /*key*/, gcoGameObject* /*otherKey*/, float /*time*/) { return false; }

bool gcoGameInterface::canPlaceKey(gcoGameObject* /*player*/, gcoGameObject* /*track*/, float /*time*/)
{
    return false;
}

const char* gcoGameInterface::getKeyName(gcoGameObject* /*key*/) { return nullptr; }

void gcoGameInterface::getTrackRange(gcoGameObject* /*track*/, float* /*start*/, float* /*end*/) {}

void gcoGameInterface::getKeyTiming(gcoGameObject* /*player*/, gcoGameObject* /*key*/, int32_t* /*kind*/,
                                    float* /*time*/, float* /*end*/)
{
}

void gcoGameInterface::registerKey(gcoGameObject* /*player*/, gcoGameObject* /*track*/, gcoGameObject* /*key*/) {}

bool gcoGameInterface::animatedObjectCheck(gcoGameObject* /*player*/, gcoGameObject* /*object*/) { return false; }

void gcoGameInterface::setAnimatedObjectName(gcoGameObject* /*player*/, gcoGameObject* /*object*/, const char* /*name*/)
{
}

void gcoGameInterface::setAnimatedObjectFlag(gcoGameObject* /*player*/, gcoGameObject* /*object*/, uint32_t /*value*/)
{
}

void gcoGameInterface::setTrackFlag(gcoGameObject* /*player*/, gcoGameObject* /*track*/, uint32_t /*value*/) {}

void gcoGameInterface::destroy(uint32_t flags)
{
    // Every level that derives overrides destroy, so this ends exactly this
    // class; the qualified call says so.
    this->gcoGameInterface::~gcoGameInterface();
    freeDestroyed(this, flags);
}
} // namespace ZendelGame
