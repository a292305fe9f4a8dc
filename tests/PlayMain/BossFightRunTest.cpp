// The sample camp fought to its end as a player plays it: a new game in the
// sample level, the hero walked into the camp and made to strike with the
// pad as the runner's input script does, Mira at his side on her own. The
// player only looks at the screen (where everyone stands and who still
// lives) to choose where to go and when to strike; nothing is placed,
// sided, credited or killed by hand. Frames run as the host runs them.
#include "PlayMain/SessionFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/Fights/pgmSurroundingSlotBehaviour.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayMain/pmaSessionManager.h"
#include "Play/PlayMain/pmaWorldGameStateScope.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using CommonCore::zdVec3;

class BossFightRunTest : public ZendelTest::SessionTest
{
protected:
    static constexpr float kCampFrameDt = 1.0f / 30.0f;
    // The hero strikes when the enemy's body is this near his.
    static constexpr float kStrikeReach = 60.0f;

    void SetUp() override
    {
        SessionTest::SetUp();
        const std::string data = ZENDEL_DATA_DIR;
        host.gui().setFolder(data + "/gui");
        std::string why;
        ASSERT_TRUE(host.localization().loadFile(data + "/texts/english.json", why)) << why;
        // The animation catalogue, read before the game plays any; the
        // starts, ends and markers go to the actor bound to the engine object.
        ASSERT_TRUE(host.animation().catalogue().loadFolder(data + "/animations"))
            << host.animation().catalogue().error();
        host.animation().setEventSink(
            [this](Zendel::zdiEngineId id, const gcoGameEvent& event)
            {
                ZendelHost::EngineObject* object = host.scene().object(id);
                if (auto* actor = gcoInstanceAs<gcoGameActor>(object ? object->getGameObject() : nullptr))
                    actor->onGameEvent(&event);
            });
        host.libraries().setFolder(data);
        host.worlds().setLevelFolder(data + "/levels");
        game_interface.loadGameLibraries();
        // The player holds a pad: without a connected device the in-game
        // screens pause the game as they do when a player's pad goes.
        host.devices().connect("pad0", "pad", 0);
    }

    void TearDown() override
    {
        level.reset();
        host.animation().setEventSink(nullptr);
        SessionTest::TearDown();
    }

    // A new game in the sample level, played until it runs, the host's view
    // following the game camera and the pad given to the followed member,
    // as the runner sets them up.
    pgmGAcGameState* newGame()
    {
        pmaSessionManager* sessions = pmaSessionManager::getInstance();
        if (!sessions)
            return nullptr;
        bool done = false;
        sessions->requestNewGame("sample.zle", nullptr, &done);
        for (int i = 0; i < 600 && !(done && host.worlds().getActiveWorld()); ++i)
            play();
        if (!done)
            return nullptr;
        level = std::make_unique<pmaWorldGameStateScope>(host.worlds().getActiveWorld());
        ZendelHost::World* hostWorld = host.worlds().find(host.worlds().getActiveWorld());
        if (!hostWorld)
            return nullptr;
        ZendelHost::EngineObject& view = host.scene().createObject(*hostWorld, "HostView");
        host.setActiveCamera(view.getId());
        host.parameters().setFloat(view.getId(), "VIEW\\FOV", 60.0f);
        pgmGAcGameState* gameState = level->getGameState();
        Zendel::zdiPropertyInterface* properties = game_interface.getPropertyInterface();
        if (!gameState || !properties ||
            !properties->setBool(gameState->getControlledCharacter(), "PLAYER\\IsInputTarget", true))
            return nullptr;
        return gameState;
    }

    // The pad's steps of the next frame, in the input script's form.
    void hand(const std::string& steps)
    {
        std::string why;
        ASSERT_TRUE(pad.parse("[" + steps + "]", why)) << why;
        padFrame = 0;
    }

    void play()
    {
        host.advanceTime(kCampFrameDt);
        host.beginInputFrame(&pad, padFrame++);
        frame.time = *host.getTime();
        frame.durations[0] = frame.durations[1] = kCampFrameDt;
        game_interface.update(&frame);
        game_interface.processSessionRequests(0);
        host.animation().update();
        host.deliverMovement(game_interface);
        host.deliverPreview(game_interface, frame);
        host.async().runPending();
        host.endFrame();
        host.recordCamera(++frames);
    }

    // The stick pushed towards a point of the ground, as seen through the
    // camera (forward up the screen, right to the right); 0 lets it go.
    static std::string stickTowards(const ZendelHost::CameraRecord::Frame& view, const zdVec3& from, const zdVec3& to,
                                    float push)
    {
        float fx = view.lookAt[0] - view.position[0], fy = view.lookAt[1] - view.position[1];
        const float fl = std::hypot(fx, fy);
        float dx = to.x - from.x, dy = to.y - from.y;
        const float dl = std::hypot(dx, dy);
        float x = 0.0f, y = 0.0f;
        if (fl > 0.0f && dl > 0.0f && push > 0.0f)
        {
            fx /= fl, fy /= fl, dx /= dl, dy /= dl;
            y = push * (dx * fx + dy * fy);
            x = push * (dx * fy - dy * fx);
        }
        return R"({"frame": 0, "device": "pad0", "axis": "left_x", "value": )" + std::to_string(x) +
               R"(}, {"frame": 0, "device": "pad0", "axis": "left_y", "value": )" + std::to_string(y) + "}";
    }

    int64_t frames = 0;
    ZendelHost::InputScript pad;
    int64_t padFrame = 0;
    std::unique_ptr<pmaWorldGameStateScope> level;
};

// The warlord sleeps until the camp's trigger wakes his squad; once he
// notices the party he joins the camp's fight, takes his swing against it
// and walks from the fire towards the hero, who waits past the trigger.
TEST_F(BossFightRunTest, TheCampsTriggerWakesTheWarlordWithHisSquadAndHeComesAtTheParty)
{
    pgmGAcGameState* gameState = newGame();
    ASSERT_NE(gameState, nullptr);
    pgmGAcCharacter* hero = gameState->getControlledCharacter();
    ASSERT_NE(hero, nullptr);
    auto* warlordSpawn =
        gcoInstanceAs<pgmGAcSpawnCharacter>(pgmFindGameActor(gameState->getWorld(), "OrcWarlordSpawn"));
    ASSERT_NE(warlordSpawn, nullptr);
    pgmGAcCharacter* warlord = warlordSpawn->getSpawnedCharacter();
    ASSERT_NE(warlord, nullptr);
    pgmGCoSkillController* swings = warlord->getSkillController();
    ASSERT_NE(swings, nullptr);
    for (int i = 0; i < 20; ++i)
        play();
    EXPECT_FALSE(warlord->isEnabled()) << "asleep until the party comes";
    EXPECT_FALSE(warlordSpawn->isSpawned());

    const zdVec3 wait(520.0f, -150.0f, 0.0f);
    const zdVec3 home = warlord->getPosition();
    pgmFightManager* fights = pgmFightManager::getInstance();
    bool joined = false, swung = false;
    float first = -1.0f, closest = -1.0f;
    for (int i = 0; i < 240; ++i)
    {
        const ZendelHost::CameraRecord::Frame& view = host.cameraRecord().frames().back();
        const float left = (wait - hero->getPosition()).length();
        hand(stickTowards(view, hero->getPosition(), wait, left > 30.0f ? 1.0f : 0.0f));
        play();
        joined = joined || fights->isActorInFight(warlord);
        swung = swung || swings->getCurrentSkill() != nullptr;
        // Measured while both stand in the fight.
        if (fights->isActorInFight(warlord) && fights->isActorInFight(hero))
        {
            const float apart = (warlord->getPosition() - hero->getPosition()).length();
            first = first < 0.0f ? apart : first;
            closest = closest < 0.0f ? apart : std::min(closest, apart);
        }
    }
    EXPECT_TRUE(warlordSpawn->isSpawned());
    EXPECT_TRUE(warlord->isEnabled());
    EXPECT_TRUE(joined) << "he saw the party and joined the fight";
    EXPECT_TRUE(swung) << "his fight took a skill against the party";
    EXPECT_GT((warlord->getPosition() - home).length(), 40.0f) << "he left the fire";
    EXPECT_LT(closest, first - 40.0f) << "towards the party";
}
} // namespace
