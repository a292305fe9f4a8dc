#include "GameFuzzSession.h"

#include "support/AnimationEvents.h"
#include "support/SessionTeardown.h"

#include "Game/GameCore/gcoGameObjectDefinition.h"
#include "Interfaces/zdiZendelInterface.h"
#include "Play/PlayMain/pmaGameDataDLL.h"
#include "Play/PlayMain/pmaGameManager.h"
#include "Play/PlayMain/pmaSessionManager.h"

namespace ZendelFuzz
{
namespace
{
constexpr float kDt = 1.0f / 30.0f;
// A save is written, and a load ends, within these frames on the sample
// level; a load still busy after them is left to the next input.
constexpr int kSessionFrameLimit = 600;
// Frames played once a load is done, so the loaded state is run, not only read.
constexpr int kFramesAfterLoad = 4;
// Frames of the new game before its save: the party has its place and the
// level's actors have woken.
constexpr int kFramesBeforeSave = 30;
constexpr size_t kGameHeaderSize = 104;
constexpr size_t kFileHeaderSize = 16;
} // namespace

bool GameFuzzSession::fail(std::string reason)
{
    m_error = std::move(reason);
    return false;
}

void GameFuzzSession::play()
{
    m_host.advanceTime(kDt);
    m_frame.time = *m_host.getTime();
    m_frame.durations[0] = m_frame.durations[1] = kDt;
    m_host.playGameFrame(m_game, m_frame);
}

void GameFuzzSession::playFrames(int count)
{
    for (int i = 0; i < count; ++i)
        play();
}

bool GameFuzzSession::start(const std::string& level)
{
    using namespace ZendelGame;
    // As an engine runs the game: the animation catalogue read before the
    // module starts (the characters' walks and swings move them and time
    // their blows), each animation's start and end handed to the actor bound
    // to its engine object (else no action ends and a fighter waits on its
    // first swing for good), and every event the game posts handed back to
    // its managers.
    if (!m_host.animation().catalogue().loadFolder(std::string(ZENDEL_DATA_DIR) + "/animations"))
        return fail("the animation catalogue was not read");
    ZendelTest::sendAnimationEventsToActors(m_host);
    m_host.setEventRelay([this](const gcoGameEvent& event) { m_game.sendManagerMessage(nullptr, &event); });
    Zendel::zdiSetZendelInterface(&m_host);
    auto* data = static_cast<pmaGameDataDLL*>(pmaGameDataDLL::create());
    if (!data)
        return fail("the game data object was not made");
    gcoGameDataDLL::setInstance(data);
    data->bindSingletons();
    pmaGameManager* game = pmaGameManager::getInstance();
    if (!game)
        return fail("no game manager");
    game->startUp();
    m_host.worlds().setGame(&m_game);
    m_host.worlds().setComponentsOnDemand(true);
    m_host.worlds().setInstanceTables(
        []() -> void* { return gcoGameObjectDefinition::createInstanceListTable(); },
        [](void* table) { gcoGameObjectDefinition::destroyInstanceListTable(static_cast<gcoInstanceBucket*>(table)); });
    m_host.libraries().setFolder(ZENDEL_DATA_DIR);
    m_host.worlds().setLevelFolder(std::string(ZENDEL_DATA_DIR) + "/levels");
    m_game.loadGameLibraries();

    pmaSessionManager* sessions = pmaSessionManager::getInstance();
    bool done = false;
    if (!sessions || !sessions->requestNewGame(level.c_str(), nullptr, &done))
        return fail("no new game");
    for (int i = 0; i < kSessionFrameLimit && !(done && m_host.worlds().getActiveWorld()); ++i)
        play();
    if (!done)
        return fail("the new game did not start");
    for (int i = 0; i < kFramesBeforeSave; ++i)
        play();

    int32_t result = -1;
    done = false;
    if (!sessions->requestSave(m_slot, &result, &done, false))
        return fail("the save was not requested");
    for (int i = 0; i < kSessionFrameLimit && !done; ++i)
        play();
    if (!done || result != 0)
        return fail("the save did not finish (result " + std::to_string(result) + ")");
    const auto& history = m_host.saves().history();
    if (history.empty() || !history.back().write)
        return fail("the host recorded no save");
    m_user = history.back().user;
    m_slot = history.back().slot;
    const std::vector<uint8_t>& bytes = history.back().bytes;
    if (bytes.size() < kFileHeaderSize + kGameHeaderSize)
        return fail("the save is shorter than its headers");
    m_header.assign(bytes.begin() + kFileHeaderSize, bytes.begin() + kFileHeaderSize + kGameHeaderSize);
    m_content.assign(bytes.begin() + kFileHeaderSize + kGameHeaderSize, bytes.end());
    m_host.saves().clearHistory();
    // The game's own save must load, or the target fuzzes nothing.
    if (!loadSave(m_content.data(), m_content.size()) || m_stuck)
        return fail("the game's own save does not load: " + m_host.saves().lastRefusal());
    return true;
}

void GameFuzzSession::settle()
{
    ZendelGame::pmaSessionManager* sessions = ZendelGame::pmaSessionManager::getInstance();
    for (int i = 0; i < kSessionFrameLimit && sessions->isBusy(); ++i)
        play();
    m_stuck = sessions->isBusy();
    for (int i = 0; i < kFramesAfterLoad; ++i)
        play();
    // The host's logs of saves read and resources loaded would keep growing.
    m_host.saves().clearHistory();
    m_host.resources().clearLog();
}

void GameFuzzSession::finish()
{
    using namespace ZendelGame;
    ZendelTest::endSessionAndWorlds(m_host);
    m_host.worlds().setGame(nullptr);
    m_host.setEventRelay(nullptr);
    m_host.animation().setEventSink(nullptr);
    gcoGameObjectDefinition::freeLevelObjectClassTable();
    gcoGameDataDLL::destroyInstance();
    Zendel::zdiSetZendelInterface(nullptr);
}

bool GameFuzzSession::loadSave(const uint8_t* content, size_t size)
{
    ZendelGame::pmaSessionManager* sessions = ZendelGame::pmaSessionManager::getInstance();
    m_host.saves().setSlotBytes(m_user, m_slot,
                                ZendelHost::SaveService::sealSave(m_header.data(), {content, content + size}));
    const size_t readsBefore = m_host.saves().history().size();
    sessions->loadSaveSlot(m_slot);
    const auto& history = m_host.saves().history();
    const bool read = history.size() > readsBefore && history.back().result == 0;
    settle();
    return read;
}

bool GameFuzzSession::loadLevel(const uint8_t* text, size_t size)
{
    ZendelGame::pmaSessionManager* sessions = ZendelGame::pmaSessionManager::getInstance();
    m_host.worlds().addLevel(kLevelName, std::string(reinterpret_cast<const char*>(text), size));
    bool done = false;
    sessions->requestLoadLevel(kLevelName, nullptr, &done, true);
    settle();
    return done;
}
} // namespace ZendelFuzz
