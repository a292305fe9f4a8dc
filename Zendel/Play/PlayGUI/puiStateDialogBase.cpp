/*
 * Finds the dialogue player a screen should follow and guards the raw pointer it keeps to it. Each
 * search asks the cinematic manager first and walks the actors of the current world only when the
 * manager has none to give. skip and queueEvent reach the player through livePlayer, which clears
 * the pointer once neither source holds it, whereas codeForPlayer only compares addresses.
 * Subclasses also get their subtitles child from here.
 */
#include "Play/PlayGUI/puiStateDialogBase.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Game/GameCore/gcoGameActorClassIterator.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoWorldHelpers.h"
#include "Play/PlayCinematic/pciCinematicManager.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayGUI/puiStateDialogSubtitles.h"

namespace ZendelGame
{
gcoGameObjectDefinition puiStateDialogBase::s_classDefinition;
const char* puiStateDialogBase::getRegisteredName() { return "puiStateDialogBase"; }
[[maybe_unused]] static const bool s_registeredPuiStateDialogBase = puiStateDialogBase::s_classDefinition.initAbstract(
    &puiState::s_classDefinition, sizeof(puiStateDialogBase), &puiStateDialogBase::getRegisteredName);

namespace
{
constexpr uint32_t kSubtitlesLine = 20;

// The first enabled, playing dialogue player of the current world, of the
// type (any type for a negative one).
pciGacDialogPlayer* findWorldPlayer(int32_t type)
{
    for (gcoGameActorClassIterator it(gcoWorldHelpers::getCurrentWorld(), &pciGacDialogPlayer::s_classDefinition);
         it.get(); it.next())
    {
        pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(it.get());
        if (player && player->isEnabled() && player->isPlaying() && (type < 0 || player->getDialogType() == type))
            return player;
    }
    return nullptr;
}

pciGacDialogPlayer* findManagedPlayer(int32_t type)
{
    pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded();
    return cinematics ? cinematics->findDialogPlayerOfType(type) : nullptr;
}
} // namespace

void puiShowDialogScene(Zendel::zdiGuiHandle scene, bool shown)
{
    Zendel::zdiGuiService* service = guiGuiService();
    if (!service || !scene)
        return;
    service->showScene(scene, shown);
    service->setVisible(scene, shown);
}

pciGacDialogPlayer* puiStateDialogBase::findCinematicPlayer()
{
    // Type comes before source: a staged player found only in the world still wins over a
    // following one the manager lists.
    for (int32_t type : {pciGacDialogPlayer::kStaged, pciGacDialogPlayer::kFollowing})
    {
        if (pciGacDialogPlayer* player = findManagedPlayer(type))
            return player;
        if (pciGacDialogPlayer* player = findWorldPlayer(type))
            return player;
    }
    return nullptr;
}

pciGacDialogPlayer* puiStateDialogBase::findAmbiancePlayer()
{
    if (pciGacDialogPlayer* player = findManagedPlayer(pciGacDialogPlayer::kAmbient))
        return player;
    return findWorldPlayer(-1);
}

bool puiStateDialogBase::isPlayerAlive(const pciGacDialogPlayer* player)
{
    if (!player)
        return false;
    if (pciCinematicManager* cinematics = pciCinematicManager::getInstanceGuarded())
        for (const pciGacDialogPlayer* listed : cinematics->getDialogPlayers())
            if (listed == player)
                return true;
    for (gcoGameActorClassIterator it(gcoWorldHelpers::getCurrentWorld(), &pciGacDialogPlayer::s_classDefinition);
         it.get(); it.next())
        if (pciGacDialogPlayer::fromObject(it.get()) == player)
            return true;
    return false;
}

pciGacDialogPlayer* puiStateDialogBase::livePlayer()
{
    // Clearing the member means later calls return null without searching again. While a player is
    // set, each call repeats the search.
    if (m_player && !isPlayerAlive(m_player))
        m_player = nullptr;
    return m_player;
}

void puiStateDialogBase::updateClosing(const gcoFrameData*)
{
    m_player = nullptr;
    nextTransitionPhase();
}

bool puiStateDialogBase::skip()
{
    pciGacDialogPlayer* player = livePlayer();
    return player && player->skipSentence();
}

void puiStateDialogBase::queueEvent(int32_t kind)
{
    PendingEvent pending;
    pending.kind = kind;
    pciGacDialogPlayer* player = livePlayer();
    // The line is taken now because the player may have moved on by the time the queue is worked
    // off. Without a player the event is still queued, with a null node.
    pending.node = player ? player->getCurrentNodeText() : nullptr;
    m_pendingEvents.pushBack(pending);
}

int32_t puiStateDialogBase::codeForPlayer(const gcoGameEvent* event) const
{
    // A result of 0 covers a null event, no player, another event kind and another sender alike.
    if (!event || !m_player || event->kind != gcoGameEventKind::GAMEPLAY)
        return 0;
    const auto* object = reinterpret_cast<const gcoGameObject*>(event->param0);
    // Both sides are brought to the same base type, so the comparison holds even if that base does
    // not start the player object.
    return object == static_cast<const gcoGameObject*>(m_player) ? event->code : 0;
}

void puiStateDialogBase::createSubtitles(const char* guiFile)
{
    // A second call keeps the first subtitles and their file name.
    if (m_subtitles)
        return;
    m_subtitles = CommonCore::create<puiStateDialogSubtitles>("PlayGUI\\puiStateDialogBase", kSubtitlesLine);
    if (!m_subtitles)
        return;
    addChild(m_subtitles);
    // The subtitles' load reads this name to find its scene, so it has to be set before that load
    // runs.
    m_subtitles->setGuiFile(guiFile);
}
} // namespace ZendelGame
