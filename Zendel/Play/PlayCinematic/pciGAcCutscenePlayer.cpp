/*
 * Wraps the core cutscene player's start, end and cinematic switch with the game's own work on
 * characters, music and post-processors. At the start that work runs before the core's
 * startPlayback; at the end the characters and the music cue are handled first, then the core
 * ends, and the post-processors go last. The bound cutscene, its object handles and the
 * post-processor set are shared by these steps. Without a cinematic manager there are no spares,
 * and post-processors are created and cleared directly.
 */
#include "Play/PlayCinematic/pciGAcCutscenePlayer.h"

#include "Game/GameCinematic/gciPlayerSpares.h"
#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCinematic/gciCutscene.h"
#include "Game/GameCinematic/gciGAcCutCamera.h"
#include "Game/GameCinematic/gciGacCutMaster.h"
#include "Game/GameCinematic/gciGacDialogPlayer.h"
#include "Game/GameCinematic/gciHandleInfo.h"
#include "Interfaces/zdiEngineObject.h"
#include "Interfaces/zdiSceneService.h"
#include "Interfaces/zdiStreamingTarget.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/World/pgmGAcSpawn.h"
#include "Play/PlayCinematic/pciCamPostProcessor.h"
#include "Play/PlayCinematic/pciChaPositionPostProcessor.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciInitCinematicPostProcessor.h"
#include "Play/PlayMain/pmaMusicManager.h"

namespace ZendelGame
{
namespace
{
constexpr const char* kGAcCutscenePlayerSource = "PlayCinematic\\pciGAcCutscenePlayer";
// The allocation line of the post-processors the player makes.
constexpr int32_t kPostProcessorLine = 1;
// The engine sub-object that carries a character's node.
constexpr int32_t kGAcCutscenePlayerCharacterNodeKind = 17;

} // namespace

gcoGameObjectDefinition pciGAcCutscenePlayer::s_classDefinition;

const char* pciGAcCutscenePlayer::getRegisteredName() { return "CutscenePlayer"; }

gcoGameObject* pciGAcCutscenePlayer::createWithArg(uintptr_t handle)
{
    return createAroundHandle<pciGAcCutscenePlayer>(handle, "PlayCinematic\\pciGAcCutscenePlayer.h", __LINE__,
                                                    &gciPlayerSpares::takeActorBlock,
                                                    &gciPlayerSpares::lendActorNameRoom);
}

// The flag exists so that its initialiser registers the class during static initialisation. It has
// to stay below the definition of s_classDefinition, because statics of one source file are
// initialised in order of definition.
[[maybe_unused]] static const bool s_gAcCutscenePlayerRegistered =
    pciGAcCutscenePlayer::s_classDefinition.initWithArgFactory(
        &gciGAcCutscenePlayer::s_classDefinition, sizeof(pciGAcCutscenePlayer),
        &pciGAcCutscenePlayer::getRegisteredName, &pciGAcCutscenePlayer::createWithArg);

pciGAcCutscenePlayer* pciGAcCutscenePlayer::fromObject(gcoGameObject* object)
{
    return gcoInstanceAs<pciGAcCutscenePlayer>(object);
}

// Null when there is no cinematic manager, so each caller needs a path without spares.
gciPlayerSpares* pciGAcCutscenePlayer::getSpares() const
{
    pciCinematicManager* manager = pciCinematicManager::getInstanceGuarded();
    return manager ? &manager->getPlayerSpares() : nullptr;
}

// Gives the same type from either source: a block from the spares when there are some, else a new
// allocation under the same source tag.
template <typename T> T* pciGAcCutscenePlayer::makePostProcessor(gciPlayerSpares* spares)
{
    return spares ? spares->make<T>(kGAcCutscenePlayerSource, kPostProcessorLine)
                  : CommonCore::create<T>(kGAcCutscenePlayerSource, kPostProcessorLine);
}

// Runs once with true before the core starts and once with false before it ends. It needs the
// cutscene still bound, as both the type and the handles are read here.
void pciGAcCutscenePlayer::handCharacters(bool starting)
{
    if (!m_cutscene)
        return;
    Zendel::zdiSceneService* scene = Zendel::zdiHostService(&Zendel::zdiZendelInterface::getSceneService);
    if (!scene)
        return;
    // The editor's preview shows the characters whatever their spawns
    // decide; a dialogue shows its own speakers.
    const bool preview = !CommonCore::isGameMode() && isInEditionMode();
    // In a story cutscene the engine streams around the one who launched it.
    gcoGameActor* launcher = m_settings.launchingActor;
    const bool story = m_cutscene->CutsceneType == gciCutscene::CINEMATIC;
    // Stays 0 for a cutscene that is not a story one or has no launcher, which makes the loop
    // below skip the streaming step for every character.
    const Zendel::zdiHandle launcherNode =
        story && launcher ? launcher->getEngineComponent(kGAcCutscenePlayerCharacterNodeKind) : 0;
    for (int32_t i = 0; i < m_boundObjects.getCount(); ++i)
    {
        // The bound values are of several kinds. The kind is tested before the cast because only
        // an engine object's value can be looked up as a scene handle.
        if (getHandleType(i) != gciHandleInfo::ENGINE_OBJECT || m_boundObjects[i] == 0)
            continue;
        Zendel::zdiEngineObject* object = scene->getObjectLink(static_cast<Zendel::zdiHandle>(m_boundObjects[i]));
        pgmGAcCharacter* character = object ? pgmGAcCharacter::fromActor(object->getGameObject()) : nullptr;
        if (!character)
            continue;
        // The spawn follows the flag: switched on at the start of a preview and off again at its
        // end. Speakers held by the dialogue player are left out at both ends.
        if (preview && !(m_dialogPlayer && m_dialogPlayer->holdsSpeaker(character)))
            if (pgmGAcSpawn* spawn = character->getSpawn())
                spawn->setActive(starting);
        // No step the game asked for before is walked during the cutscene,
        // nor after it.
        if (auto* actions = gcoInstanceAs<pgmGCoCharacterActionController>(
                character->findComponent(&pgmGCoCharacterActionController::s_classDefinition)))
        {
            actions->cancelDisplacement(nullptr);
            if (starting)
                actions->clearPendingMoves();
            else
                actions->resetMoveState();
        }
        const Zendel::zdiHandle node = character->getEngineComponent(kGAcCutscenePlayerCharacterNodeKind);
        // The launcher is skipped so that its node is never told to follow itself.
        if (!node || !launcherNode || character == launcher)
            continue;
        Zendel::zdiStreamingTarget* own = scene->getCharacterNode(node);
        Zendel::zdiStreamingTarget* theirs = scene->getCharacterNode(launcherNode);
        if (own && theirs)
            own->follow(theirs);
    }
}

// The cue is found by the cutscene's name, so a cutscene without one starts and ends in silence as
// far as the music manager is told.
void pciGAcCutscenePlayer::notifyMusic(bool starting)
{
    pmaMusicManager* music = pmaMusicManager::getInstance();
    const char* name = m_cutscene ? m_cutscene->getNameText() : nullptr;
    if (!music || !name)
        return;
    if (starting)
        music->onCutsceneStart(getWorld(), name);
    else
        music->onCutsceneEnd(getWorld(), name);
}

void pciGAcCutscenePlayer::preparePostProcessors()
{
    const pciCinematicManager* manager = pciCinematicManager::getInstanceGuarded();
    // Post-processing counts as enabled when no manager exists to say otherwise.
    m_postProcessors.setEnabled(!manager || manager->isPostProcessEnabled());
    gciPlayerSpares* spares = getSpares();
    if (spares)
        spares->lendPostProcessorRoom(m_postProcessors);
    // Looked up before being made, so a set that already holds one gets neither a duplicate nor a
    // second round of bindings.
    if (!m_postProcessors.findByClass(&pciChaPositionPostProcessor::s_classDefinition))
    {
        auto* positions = makePostProcessor<pciChaPositionPostProcessor>(spares);
        if (m_postProcessors.add(positions))
        {
            m_postProcessors.bindParameter(positions, pgmGAcCharacter::s_classDefinition.getName(), "PLAYER\\Position");
            m_postProcessors.bindEngineParameter(positions, "ACTOR", "Position");
        }
    }
    auto* cuts =
        static_cast<pciCamPostProcessor*>(m_postProcessors.findByClass(&pciCamPostProcessor::s_classDefinition));
    if (!cuts)
    {
        cuts = makePostProcessor<pciCamPostProcessor>(spares);
        // A processor the set refused is forgotten here, so the cut request at the end of this
        // method passes it by.
        if (!m_postProcessors.add(cuts))
            cuts = nullptr;
        const char* camera = gciGAcCutCamera::s_classDefinition.getName();
        const char* master = gciGacCutMaster::s_classDefinition.getName();
        // Three camera paths and two master paths, five bindings in all, feed the same processor;
        // the class name given with each path tells the two sources apart.
        for (const char* path : {"CAM\\Position", "CAM\\Orientation", "CAM\\LookAt"})
            m_postProcessors.bindParameter(cuts, camera, path);
        for (const char* path : {"M\\Position", "M\\Orientation"})
            m_postProcessors.bindParameter(cuts, master, path);
    }
    // A cutscene opens with a cut, unless it plays a dialogue line that
    // shows through the camera the line before showed.
    if (cuts && hasCameraPostProcessing())
    {
        if (m_dialogPlayer && m_dialogPlayer->keepsCamera())
            cuts->cancelCut(nullptr);
        else
            cuts->requestCut(nullptr, true);
    }
}

void pciGAcCutscenePlayer::startPlayback(const gcoFrameData* frame)
{
    // The set has to be filled before the core starts playing, and the opening cut is requested in
    // this same step.
    preparePostProcessors();
    handCharacters(true);
    notifyMusic(true);
    gciGAcCutscenePlayer::startPlayback(frame);
}

void pciGAcCutscenePlayer::endPlayback()
{
    // Characters and music come before the core's end because both read the bound cutscene, and
    // the characters also need its object handles.
    handCharacters(false);
    notifyMusic(false);
    gciGAcCutscenePlayer::endPlayback();
    // Done after the core's end, so the processors stay in the set while it runs. The spares take
    // them back for a later player; without spares the set is simply cleared.
    if (gciPlayerSpares* spares = getSpares())
        spares->keepPostProcessors(m_postProcessors);
    else
        m_postProcessors.clear();
}

void pciGAcCutscenePlayer::onCinematicStart()
{
    gciGAcCutscenePlayer::onCinematicStart();
    gciPlayerSpares* spares = getSpares();
    // The room is lent here as well, since this call does not rely on preparePostProcessors having
    // run first.
    if (spares)
        spares->lendPostProcessorRoom(m_postProcessors);
    m_postProcessors.add(makePostProcessor<pciInitCinematicPostProcessor>(spares));
    // The search names the core class, not the one just added, and the cast matches that class.
    // Activation depends on what the set really holds, so a refused processor is not activated.
    if (auto* init = static_cast<gciInitCinematicPostProcessor*>(
            m_postProcessors.findByClass(&gciInitCinematicPostProcessor::s_classDefinition)))
        init->setActivation(this, nullptr, true);
}
} // namespace ZendelGame
