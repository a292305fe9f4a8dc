#include "Play/PlayMain/pmaMusicManager.h"

#include "Common/CommonCore/zdFileName.h"
#include "Common/CommonCore/zdStringUtil.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Interfaces/zdiWorld.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayCinematic/pciGacDialogPlayer.h"
#include "Play/PlayLibrary/Dialogs/pliDialogNodeText.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayLibrary/Sound/pliMusicLibrary.h"
#include "Play/PlayMain/pmaMixerSnapshotManager.h"

#include <algorithm>
#include <cstring>

namespace ZendelGame
{
namespace
{
// The lines that this class's factory and destroyInstance hook report to
// the host allocator.
constexpr uint32_t kMusicManagerFactoryLine = 18;
constexpr uint32_t kMusicManagerDestroyInstanceLine = 18;

// The fight manager's states of a fight being set up and running.
constexpr int32_t kFightStarting = 2;
constexpr int32_t kMusicManagerFightRunning = 3;

bool musicManagerIsEmptyText(const char* text) { return !text || !text[0]; }

// The level of a world in the music library: its level file name.
const char* levelOf(Zendel::zdiWorld* world) { return world ? world->getFileName() : nullptr; }

// The cue of a cutscene, found by its file name without the extension. The
// name is cut in a stack room (every cutscene start and end asks), in a
// string only when it is longer than any file name the game gives.
const pliCutsceneCue* cutsceneCue(Zendel::zdiWorld* world, const char* fileName)
{
    const char* extension = CommonCore::zdStringUtil::getExtension(fileName);
    const size_t length = extension ? static_cast<size_t>(extension - 1 - fileName) : std::strlen(fileName);
    char room[256];
    if (length > 0 && length < sizeof room)
    {
        std::memcpy(room, fileName, length);
        room[length] = '\0';
        return pliMusicLibrary::findCutsceneCue(levelOf(world), room);
    }
    CommonCore::zdString name(fileName);
    CommonCore::zdStringUtil::removeExtension(name);
    return pliMusicLibrary::findCutsceneCue(levelOf(world), name.c_str());
}

// The entry of a sub-record when it is a music (of any kind), else null.
const pliMusic* musicOf(const pliMusic* entry)
{
    return entry && entry->isKindOf(pliMusic::getStaticMetadata()) ? entry : nullptr;
}

void musicManagerActivateMixer(int32_t state, const char* snapshot)
{
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->activateState(state, snapshot);
}

// A save asks for the music at every snapshot, mostly unchanged: a name that
// holds the text already is left as it is rather than copied again.
void assignChanged(CommonCore::zdString& name, const char* text)
{
    if (std::strcmp(name.c_str() ? name.c_str() : "", text ? text : "") != 0)
        name = text;
}
} // namespace

GCO_DEFINE_SINGLETON(pmaMusicManager, gcoManager, "MusicManager", "PlayMain\\pmaMusicManager", kMusicManagerFactoryLine,
                     "playmain\\pmaMusicManager", kMusicManagerDestroyInstanceLine)

bool pmaMusicManager::copyInto(gcoGameObject*) const { return false; }

bool pmaMusicManager::isPlayable(const pliMusic* music) { return pliMusic::isPlayable(music); }

void pmaMusicManager::emptyCurrent()
{
    // The names keep their room for the next music.
    m_currentBank.clear();
    m_currentMusicId.clear();
}

void pmaMusicManager::makeNameRoom(Zendel::zdiWorld* world)
{
    const pliMusicLevel* level = world ? pliMusicLibrary::findLevel(levelOf(world)) : nullptr;
    if (!level)
        return;
    // The longest bank and sound names of the level's music, and the
    // longest squad name: the names kept as the level plays are written
    // into this room instead of new blocks in the frames of a fight.
    uint32_t bank = 0, sound = 0, squad = 0;
    const auto longest = [](uint32_t& most, const char* text)
    {
        if (text)
            most = std::max(most, uint32_t(std::strlen(text)) + 1);
    };
    const auto music = [&](const pliMusic* entry)
    {
        if (entry)
        {
            longest(bank, entry->bank.get());
            longest(sound, entry->sound.get());
        }
    };
    if (const pliLevelStartCue* start = level->levelStartCue.get())
        music(start->music.get());
    for (uint32_t i = 0; i < level->cues.getArray().getCount(); ++i)
        if (const pliSoundGenericCue* cue = level->cues.elementAt(i))
            music(cue->music.get());
    for (uint32_t i = 0; i < level->cutsceneCues.getArray().getCount(); ++i)
        if (const pliCutsceneCue* cue = level->cutsceneCues.elementAt(i))
        {
            music(cue->startCutscene.get());
            music(cue->endCutscene.get());
        }
    for (uint32_t i = 0; i < level->dialogCues.getArray().getCount(); ++i)
        if (const pliDialogCue* cue = level->dialogCues.elementAt(i))
        {
            music(cue->startDialogNode.get());
            music(cue->endDialogNode.get());
        }
    for (uint32_t i = 0; i < level->squadCues.getArray().getCount(); ++i)
        if (const pliSquadCue* cue = level->squadCues.elementAt(i))
        {
            longest(squad, cue->name.getName());
            music(cue->nextMusicExplo.get());
        }
    // A refusal leaves the names to grow as they are written, as before.
    const auto room = [](CommonCore::zdString& name, uint32_t size)
    {
        if (name.getBufsize() < size)
            name.reserve(size);
    };
    room(m_currentBank, bank);
    room(m_currentMusicId, sound);
    room(m_fightSquad, squad);
    room(m_playedSquadCue, squad);
}

void pmaMusicManager::dropPending()
{
    m_pendingMusic = nullptr;
    m_pendingCountdown = 0;
}

void pmaMusicManager::playMusic(const pliMusic* music)
{
    if (!music)
        return;
    if (music->clear)
    {
        // Through the guarded getter, as every caller reaches the manager.
        if (pmaMusicManager* manager = getInstance())
            manager->clearCurrentMusic();
    }
    if (!pliMusic::hasSound(music))
        return;
    Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
    if (!host)
        return;
    // The bank's file name is formed in a stack room; only a name longer
    // than any the game gives takes a string.
    char room[256];
    if (CommonCore::zdFileName::storeIn(music->bank.get(), room, sizeof room))
    {
        host->playMusic(room, music->sound.get(), music->transition.m_value);
        return;
    }
    const CommonCore::zdFileName bank(music->bank.get());
    host->playMusic(bank, music->sound.get(), music->transition.m_value);
}

void pmaMusicManager::storeAndPlay(const pliMusic* music)
{
    assignChanged(m_currentBank, music->bank.get());
    assignChanged(m_currentMusicId, music->sound.get());
    playMusic(music);
}

void pmaMusicManager::clearCurrentMusic()
{
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
        host->stopMusic();
    emptyCurrent();
    m_fightSquad.clear();
    m_playedSquadCue.clear();
    dropPending();
}

void pmaMusicManager::resumeMusic(const char* bank, const char* musicId)
{
    if (musicManagerIsEmptyText(bank) || musicManagerIsEmptyText(musicId))
        return;
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        const CommonCore::zdFileName bankFile(bank);
        host->playMusic(bankFile, musicId, 1);
        makeNameRoom(host->getCurrentWorld());
    }
    m_currentBank = bank;
    m_currentMusicId = musicId;
}

bool pmaMusicManager::startLevelMusic(Zendel::zdiWorld* world)
{
    if (!world)
        return false;
    makeNameRoom(world);
    const pliLevelStartCue* cue = pliMusicLibrary::findLevelStartCue(levelOf(world));
    if (cue && cue->music.get())
        storeAndPlay(cue->music.get());
    return true;
}

void pmaMusicManager::playLevelMusic(Zendel::zdiWorld* world, const char* cueName)
{
    if (!world || !cueName)
        return;
    if (const pliSquadCue* squad = pliMusicLibrary::findSquadCue(levelOf(world), cueName))
    {
        m_playedSquadCue = cueName;
        playMusic(squad->music.get());
        return;
    }
    const pliSoundGenericCue* cue = pliMusicLibrary::findCue(levelOf(world), cueName);
    if (cue && cue->music.get())
        storeAndPlay(cue->music.get());
}

void pmaMusicManager::onDialogStart(Zendel::zdiWorld* world, const char* dialogName)
{
    if (!world || !dialogName || !dialogName[0] || !dialogName[1])
        return;
    const pliDialogCue* cue = pliMusicLibrary::findDialogCue(levelOf(world), dialogName + 1);
    if (cue && isPlayable(cue->startDialogNode.get()))
        storeAndPlay(cue->startDialogNode.get());
}

void pmaMusicManager::onDialogEnd(Zendel::zdiWorld* world, const char* dialogName)
{
    if (!world || !dialogName || !dialogName[0] || !dialogName[1])
        return;
    const pliDialogCue* cue = pliMusicLibrary::findDialogCue(levelOf(world), dialogName + 1);
    if (cue && isPlayable(cue->endDialogNode.get()))
        storeAndPlay(cue->endDialogNode.get());
}

void pmaMusicManager::onCutsceneStart(Zendel::zdiWorld* world, const char* cutsceneFileName)
{
    if (!world || !cutsceneFileName)
        return;
    const pliCutsceneCue* cue = cutsceneCue(world, cutsceneFileName);
    if (cue && isPlayable(cue->startCutscene.get()))
        storeAndPlay(cue->startCutscene.get());
}

void pmaMusicManager::onCutsceneEnd(Zendel::zdiWorld* world, const char* cutsceneFileName)
{
    if (!world || !cutsceneFileName)
        return;
    const pliCutsceneCue* cue = cutsceneCue(world, cutsceneFileName);
    if (cue && isPlayable(cue->endCutscene.get()))
        storeAndPlay(cue->endCutscene.get());
}

void pmaMusicManager::startSquadFightMusic(Zendel::zdiWorld* world, const char* squadName)
{
    if (!world || !squadName)
        return;
    musicManagerActivateMixer(pmaMixerSnapshotManager::kFight, nullptr);
    const pliSquadCue* cue = pliMusicLibrary::findSquadCue(levelOf(world), squadName);
    // A running squad fight keeps its music.
    if (!cue || !m_fightSquad.isEmpty())
        return;
    emptyCurrent();
    m_fightSquad = squadName;
    const pliMusic* engaged = musicOf(cue->engaged.get());
    if (isPlayable(engaged))
        playMusic(engaged);
}

void pmaMusicManager::endSquadFightMusic(Zendel::zdiWorld* world, int32_t outcome)
{
    if (!world)
        return;
    if (pmaMixerSnapshotManager* mixer = pmaMixerSnapshotManager::getInstance())
        mixer->deactivateState(pmaMixerSnapshotManager::kFight);
    if (m_playedSquadCue.isEmpty() && m_fightSquad.isEmpty())
        return;
    if (m_playedSquadCue.isEmpty())
        emptyCurrent();
    if (outcome != 2 && outcome != 3)
    {
        const pliSquadCue* cue = pliMusicLibrary::findSquadCue(levelOf(world), m_fightSquad.c_str());
        // Without the cue the squad names stay, and a later end tries again.
        if (!cue)
            return;
        dropPending();
        const pliMusic* next = musicOf(cue->nextMusicExplo.get());
        if (!isPlayable(next))
            next = nullptr;
        const pliMusic* jingle = musicOf(cue->winJingle.get());
        if (outcome == kOutcomeWon && !m_fightSquad.isEmpty() && isPlayable(jingle))
        {
            playMusic(jingle);
            // The jingle may clear the music, and with it the pending one:
            // the next music waits from here on.
            m_pendingMusic = next;
            m_pendingCountdown = next ? kWinJingleFrames : 0;
        }
        else if (next)
            storeAndPlay(next);
        else
            clearCurrentMusic();
    }
    m_fightSquad.clear();
    m_playedSquadCue.clear();
}

void pmaMusicManager::playGameOver()
{
    clearCurrentMusic();
    musicManagerActivateMixer(pmaMixerSnapshotManager::kMenu, "game_over");
    if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
    {
        uint32_t handle = 0;
        const CommonCore::zdFileName bank("bk_ui.pgz");
        host->playSound(&handle, 0, bank, "ui_ingame_game_over", 0);
    }
}

void pmaMusicManager::getCurrentMusic(CommonCore::zdString& bank, CommonCore::zdString& musicId) const
{
    if (m_pendingMusic)
    {
        assignChanged(bank, m_pendingMusic->bank.get());
        assignChanged(musicId, m_pendingMusic->sound.get());
    }
    else if (!m_currentBank.isEmpty() && !m_currentMusicId.isEmpty())
    {
        assignChanged(bank, m_currentBank.c_str());
        assignChanged(musicId, m_currentMusicId.c_str());
    }
    else
    {
        bank.destroy();
        musicId.destroy();
    }
}

void pmaMusicManager::getCurrentMusicOfWorld(Zendel::zdiWorld* world, CommonCore::zdString& bank,
                                             CommonCore::zdString& musicId) const
{
    const pliLevelStartCue* cue = world ? pliMusicLibrary::findLevelStartCue(levelOf(world)) : nullptr;
    const pliMusic* music = cue ? cue->music.get() : nullptr;
    if (!music)
        return;
    bank = music->bank.get();
    musicId = music->sound.get();
}

void pmaMusicManager::update(const gcoFrameData*)
{
    if (!m_fightSquad.isEmpty())
    {
        // The fight is over once the fight manager is past setting up and
        // running a fight and no side of it is engaged any more.
        pgmFightManager* fights = pgmFightManager::getInstance();
        if (fights && fights->getFightState() != kFightStarting &&
            fights->getFightState() != kMusicManagerFightRunning && fights->getEngagedSides() == 0)
        {
            Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
            endSquadFightMusic(host ? host->getCurrentWorld() : nullptr, 0);
        }
    }
    if (m_pendingMusic)
    {
        if (--m_pendingCountdown <= 0)
        {
            const pliMusic* next = m_pendingMusic;
            dropPending();
            storeAndPlay(next);
        }
    }
}

void pmaMusicManager::onGameEvent(const gcoGameEvent* event)
{
    if (!event)
        return;
    if (event->kind == gcoGameEventKind::LEVEL && event->code == 8)
    {
        if (Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface())
            host->stopMusic();
        return;
    }
    if (event->kind == gcoGameEventKind::LIBRARY && event->code == 0)
    {
        // A library about to be replaced: the pending music points into it.
        dropPending();
        return;
    }
    if (event->kind != gcoGameEventKind::GAMEPLAY)
        return;
    switch (event->code)
    {
    case gcoGameplayEventCode::DIALOG_START_SENTENCE:
    case gcoGameplayEventCode::DIALOG_END_SENTENCE:
    {
        gcoGameObject* object = reinterpret_cast<gcoGameObject*>(event->param0);
        const pciGacDialogPlayer* player = pciGacDialogPlayer::fromObject(object);
        const pliDialogNodeText* line = player ? player->getCurrentNodeText() : nullptr;
        const char* name = line ? line->text.get() : nullptr;
        if (!name || std::strlen(name) <= 2)
            return;
        const pliDialogCue* cue = pliMusicLibrary::findDialogCue(levelOf(player->getWorld()), name + 1);
        if (!cue)
            return;
        const pliMusic* music = event->code == gcoGameplayEventCode::DIALOG_START_SENTENCE ? cue->startSentence.get()
                                                                                           : cue->endSentence.get();
        if (isPlayable(music))
            storeAndPlay(music);
        return;
    }
    case gcoGameplayEventCode::FIGHT_END:
    {
        Zendel::zdiZendelInterface* host = Zendel::zdiGetZendelInterface();
        endSquadFightMusic(host ? host->getCurrentWorld() : nullptr, static_cast<int32_t>(event->param1));
        return;
    }
    default:
        return;
    }
}
} // namespace ZendelGame
