// The sample camp fought to its end as a player plays it: a new game in the
// sample level, the hero walked into the camp and made to strike with the
// pad as the runner's input script does, Mira fighting at his side on her
// own. The
// player only looks at the screen (where everyone stands and who still
// lives) to choose where to go and when to strike; nothing is placed,
// sided, credited or killed by hand. Frames run as the host runs them.
#include "PlayMain/SampleGameFixture.h"
#include "support/FightOffer.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Play/PlayGame/Actions/pgmGCoCharacterActionController.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmCharacterUtils.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Fights/pgmFightManager.h"
#include "Play/PlayGame/Fights/pgmFightingCharacter.h"
#include "Play/PlayGame/GameState/pgmGAcGameState.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayGame/Skills/pgmSkill.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "support/AnimationEvents.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace ZendelGame;
using CommonCore::zdVec3;

class BossFightRunTest : public ZendelTest::SampleGameTest
{
protected:
    // The hero strikes when the enemy's body is this near his.
    static constexpr float kStrikeReach = 60.0f;

    void prepareHost() override
    {
        const std::string data = ZENDEL_DATA_DIR;
        host.gui().setFolder(data + "/gui");
        std::string why;
        ASSERT_TRUE(host.localization().loadFile(data + "/texts/english.json", why)) << why;
        // The animation catalogue, read before the game plays any; the
        // starts, ends and markers go to the actor bound to the engine object.
        ASSERT_TRUE(host.animation().catalogue().loadFolder(data + "/animations"))
            << host.animation().catalogue().error();
        ZendelTest::sendAnimationEventsToActors(host);
        // The session's start and stop come back to the game's managers, as
        // an engine broadcasts them: the level script runs while a session
        // does, and binds the hero's attack as the level starts.
        host.setEventRelay(
            [this](const gcoGameEvent& event)
            {
                if (event.kind == gcoGameEventKind::GAMEPLAY && (event.code == gcoGameplayEventCode::SESSION_START ||
                                                                 event.code == gcoGameplayEventCode::SESSION_STOP))
                    game_interface.sendManagerMessage(nullptr, &event);
            });
    }

    void TearDown() override
    {
        level.reset();
        host.animation().setEventSink(nullptr);
        host.setEventRelay(nullptr);
        SampleGameTest::TearDown();
    }

    // A new game in the sample level, played until it runs, the host's view
    // following the game camera and the pad given to the followed member,
    // as the runner sets them up.
    pgmGAcGameState* newCampGame()
    {
        pgmGAcGameState* gameState = newGame();
        ZendelHost::World* hostWorld = host.worlds().find(host.worlds().getActiveWorld());
        if (!gameState || !hostWorld)
            return nullptr;
        ZendelHost::EngineObject& view = host.scene().createObject(*hostWorld, "HostView");
        host.setActiveCamera(view.getId());
        host.parameters().setFloat(view.getId(), "VIEW\\FOV", 60.0f);
        Zendel::zdiPropertyInterface* properties = game_interface.getPropertyInterface();
        if (!properties || !properties->setBool(gameState->getControlledCharacter(), "PLAYER\\IsInputTarget", true))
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
};

// The whole camp fought as a player fights it: the hero walks to the nearest
// enemy still standing and strikes while it is within reach, Mira fights on
// her own: the fight takes her in as an ally, she readies herself and
// strikes the camp's fighters. The party beats both orcs and the warlord;
// the dead play their deaths, the fight ends, its music is the camp's and
// the spawns' rewards reach the party's experience.
TEST_F(BossFightRunTest, ThePartyBeatsTheCampAndItsWarlordAndEarnsTheirRewards)
{
    pgmGAcGameState* gameState = newCampGame();
    ASSERT_NE(gameState, nullptr);
    pgmGAcCharacter* hero = gameState->getControlledCharacter();
    ASSERT_NE(hero, nullptr);
    std::vector<pgmGAcCharacter*> camp;
    for (const char* name : {"OrcSpawn01", "OrcSpawn02", "OrcWarlordSpawn"})
    {
        auto* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(pgmFindGameActor(gameState->getWorld(), name));
        ASSERT_NE(spawn, nullptr) << name;
        ASSERT_NE(spawn->getSpawnedCharacter(), nullptr) << name;
        camp.push_back(spawn->getSpawnedCharacter());
    }
    pgmGAcCharacter* mira = gameState->getPlayerCharacter(1);
    ASSERT_NE(mira, nullptr);
    ASSERT_NE(mira->getActionController(), nullptr);
    pgmCharacterState* heroState = pgmGetCharacterState(hero);
    ASSERT_NE(heroState, nullptr);
    const float experienceBefore = heroState->getExperience();
    pgmFightManager* fights = pgmFightManager::getInstance();
    const size_t eventsBefore = host.postedEvents().size();
    // The host hands the game the pad the player took, as after its start screen.
    hand(R"({"frame": 0, "pick": true})");
    for (int i = 0; i < 20; ++i)
        play();
    pgmGAcCharacter* warlord = camp.back();
    EXPECT_FALSE(warlord->isEnabled()) << "the warlord sleeps until his camp wakes";
    bool warlordSwung = false;

    bool engaged = false, ended = false;
    bool miraAlly = false, miraReady = false;
    std::set<pgmGAcCharacter*> struck, struckByMira;
    int strikeFrame = 0;
    for (int i = 0; i < 3000 && !ended && !hero->isDead(); ++i)
    {
        pgmGAcCharacter* nearest = nullptr;
        float best = 0.0f;
        for (pgmGAcCharacter* enemy : camp)
        {
            const float apart = (enemy->getPosition() - hero->getPosition()).length();
            if (enemy->isEnabled() && !enemy->isDead() && (!nearest || apart < best))
                nearest = enemy, best = apart;
        }
        const ZendelHost::CameraRecord::Frame& view = host.cameraRecord().frames().back();
        if (!nearest)
        {
            // Nobody awake yet: into the camp, past its trigger.
            const zdVec3 fire(520.0f, -150.0f, 0.0f);
            hand(stickTowards(view, hero->getPosition(), fire, 1.0f));
        }
        else
        {
            // Towards the nearest enemy; within reach, a strike every sixth frame.
            const bool near = best <= kStrikeReach + 40.0f;
            const bool press = near && (strikeFrame++ % 6) == 0;
            hand(stickTowards(view, hero->getPosition(), nearest->getPosition(), near ? 0.0f : 1.0f) +
                 (press ? R"(, {"frame": 0, "device": "pad0", "press": "a"})"
                        : R"(, {"frame": 0, "device": "pad0", "release": "a"})"));
        }
        // Whom an enemy holds a grudge against: a blow of Mira's raises
        // the enemy's aggression towards her.
        const auto grudgeAgainstMira = [&](const pgmGAcCharacter* enemy)
        {
            const pgmFightingCharacter* theirs = pgmGetFightingCharacter(enemy);
            const pgmFightingCharacter* hers = pgmGetFightingCharacter(mira);
            return theirs && hers ? theirs->getAggroFor(hers) : 0.0f;
        };
        std::vector<float> lives, grudges;
        for (pgmGAcCharacter* enemy : camp)
        {
            lives.push_back(pgmGetCharacterState(enemy) ? pgmGetCharacterState(enemy)->getLife() : 0.0f);
            grudges.push_back(grudgeAgainstMira(enemy));
        }
        play();
        for (size_t c = 0; c < camp.size(); ++c)
            if (pgmGetCharacterState(camp[c]) && pgmGetCharacterState(camp[c])->getLife() < lives[c])
            {
                struck.insert(camp[c]);
                if (grudgeAgainstMira(camp[c]) > grudges[c])
                    struckByMira.insert(camp[c]);
            }
        if (const pgmFightingCharacter* hers = pgmGetFightingCharacter(mira); hers && fights->isActorInFight(mira))
            miraAlly = miraAlly || hers->getSide() == pgmFightSide_ALLY;
        miraReady = miraReady || (fights->isFightRunning() &&
                                  mira->getActionController()->getStance() == pliLibEActionStance_OFFENSIVE);
        engaged = engaged || fights->isFightRunning();
        if (pgmGCoSkillController* skills = warlord->getSkillController())
            warlordSwung = warlordSwung || (skills->getCurrentSkill() && fights->isActorInFight(warlord));
        const auto& events = host.postedEvents();
        for (size_t e = eventsBefore; e < events.size(); ++e)
            ended = ended ||
                    (events[e].kind == gcoGameEventKind::GAMEPLAY && events[e].code == gcoGameplayEventCode::FIGHT_END);
    }
    EXPECT_TRUE(engaged);
    EXPECT_TRUE(warlordSwung) << "the warlord woke with his camp and fought";
    EXPECT_FALSE(hero->isDead()) << "the hero stands at the end";
    for (pgmGAcCharacter* enemy : camp)
    {
        EXPECT_TRUE(struck.count(enemy)) << enemy->getName() << " was struck; "
                                         << (enemy->getPosition() - hero->getPosition()).length() << " away, enabled "
                                         << enemy->isEnabled() << " in fight " << fights->isActorInFight(enemy);
        EXPECT_TRUE(enemy->isDead()) << enemy->getName() << " life " << pgmGetCharacterState(enemy)->getLife()
                                     << " hero life " << heroState->getLife() << " apart "
                                     << (enemy->getPosition() - hero->getPosition()).length();
        // The fallen lie in their death pose.
        bool fell = false;
        for (const ZendelHost::AnimationService::Playing& clip : host.animation().playing(enemy->getEngineId()))
            fell = fell || clip.clip == "death";
        EXPECT_TRUE(fell) << enemy->getName() << " played its death";
    }
    EXPECT_TRUE(miraAlly) << "Mira fought on the party's side";
    EXPECT_TRUE(miraReady) << "Mira readied herself for the fight";
    EXPECT_FALSE(struckByMira.empty()) << "Mira struck one of the camp's fighters";
    EXPECT_FALSE(mira->isDead()) << "Mira stands at the end";
    EXPECT_TRUE(ended) << "the fight ended";
    EXPECT_FALSE(fights->isFightRunning());
    EXPECT_GT(heroState->getExperience(), experienceBefore) << "the camp's rewards banked";
    bool campMusic = false;
    for (const auto& call : host.sound().musicCalls())
        campMusic = campMusic || call.id == "orcs_fight";
    EXPECT_TRUE(campMusic) << "the camp's fight music";
}

// Mira's fireball, thrown at an orc of the camp once the fight is on (her
// data puts her on the party's side): it flies from her hand, bursts on the orc it hits
// and burns him with her art damage; the orc holds the burn against her.
TEST_F(BossFightRunTest, MirasFireballBurnsTheOrcItHits)
{
    pgmGAcGameState* gameState = newCampGame();
    ASSERT_NE(gameState, nullptr);
    pgmGAcCharacter* hero = gameState->getControlledCharacter();
    pgmGAcCharacter* mira = gameState->getPlayerCharacter(1);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(mira, nullptr);
    std::vector<pgmGAcCharacter*> orcs;
    for (const char* name : {"OrcSpawn01", "OrcSpawn02"})
    {
        auto* spawn = gcoInstanceAs<pgmGAcSpawnCharacter>(pgmFindGameActor(gameState->getWorld(), name));
        ASSERT_NE(spawn, nullptr) << name;
        orcs.push_back(spawn->getSpawnedCharacter());
    }
    pgmFightManager* fights = pgmFightManager::getInstance();
    hand(R"({"frame": 0, "pick": true})");
    for (int i = 0; i < 20; ++i)
        play();
    // Into the camp until an orc of the fight stands within her throw.
    pgmGAcCharacter* orc = nullptr;
    for (int i = 0; i < 600 && !orc; ++i)
    {
        const ZendelHost::CameraRecord::Frame& view = host.cameraRecord().frames().back();
        hand(stickTowards(view, hero->getPosition(), zdVec3(520.0f, -150.0f, 0.0f),
                          fights->isFightRunning() ? 0.0f : 1.0f));
        play();
        for (pgmGAcCharacter* candidate : orcs)
        {
            const float apart = candidate ? (candidate->getPosition() - mira->getPosition()).length() : 0.0f;
            if (candidate && fights->isActorInFight(candidate) && apart > 250.0f && apart < 450.0f)
                orc = candidate;
        }
    }
    ASSERT_NE(orc, nullptr) << "an orc came within her throw";
    pgmCharacterState* orcState = pgmGetCharacterState(orc);
    ASSERT_NE(orcState, nullptr);
    const float life = orcState->getLife();
    const auto grudge = [&]()
    {
        const pgmFightingCharacter* theirs = pgmGetFightingCharacter(orc);
        const pgmFightingCharacter* hers = pgmGetFightingCharacter(mira);
        return theirs && hers ? theirs->getAggroFor(hers) : 0.0f;
    };
    const float grudgeBefore = grudge();
    // Thrown from where she stands, as an order of the player's.
    pgmGCoSkillController* skills = mira->getSkillController();
    ASSERT_NE(skills, nullptr);
    skills->stopAllSkills(pgmSkillEndReason_SKILL_CANCEL);
    ASSERT_TRUE(skills->launchSkillByName("ranged_attack", pliConditionContext(gameState->getWorld(), mira, orc),
                                          pgmGCoSkillController::kPlayerLaunchFlags));
    for (int i = 0; i < 60 && orcState->getLife() == life; ++i)
        play();
    EXPECT_FLOAT_EQ(orcState->getLife(), life - 5.0f) << "the burn of her art damage";
    EXPECT_GT(grudge(), grudgeBefore) << "the orc holds the burn against her";
}

} // namespace
