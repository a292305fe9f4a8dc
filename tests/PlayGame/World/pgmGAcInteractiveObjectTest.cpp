// Interactive objects: the definition taken by tag, the interactions built
// from it, the collision boxes the host carries, the animations built when
// the resources arrive, the saved stance, library reloads and tag changes;
// chests with their loot state, doors with their block mode; cross objects
// with their ways, markers, direction and the engine's cross controller.
#include "PlayGame/GameStateFixture.h"

#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/World/pgmGAcChest.h"
#include "Play/PlayGame/World/pgmGAcCrossObject.h"
#include "Play/PlayGame/World/pgmGAcDoor.h"
#include "Play/PlayGame/World/pgmGAcInteractiveObject.h"
#include "Play/PlayGame/Actions/pgmActionSimple.h"
#include "Play/PlayGame/Actions/pgmGCoActionController.h"
#include "Play/PlayGame/World/pgmGCoInteractionController.h"
#include "Play/PlayGame/Movement/pgmDisplacementOrder.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Items/pgmGCoLoot.h"
#include "Play/PlayGame/Skills/pgmSkillCross.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "Play/PlayGame/World/pgmInteraction.h"
#include "Play/PlayGame/World/pgmMoveLimiter.h"
#include "Play/PlayLibrary/Commands/pliComAction_LaunchAction.h"
#include "Play/PlayLibrary/Conditions/pliCommandCondition_OnFight.h"
#include "Play/PlayLibrary/TargetedConditions/pliCommandCondition_Targeted_Stance.h"
#include "Play/PlayLibrary/World/pliEMoveLimiterBlockMode.h"
#include "Play/PlayLibrary/World/pliInteractiveObject.h"
#include "Play/PlayLibrary/Actions/pliLibEActionStance.h"
#include "Play/PlayLibrary/World/pliLibEInteractionMarkerType.h"
#include "Play/PlayMain/pmaGameInterface.h"
#include "Interfaces/zdiSceneService.h"
#include "hostArchive.h"
#include "hostLibrarySource.h"
#include "hostScene.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// "Lever" offers its closed stance's two actions and has a turned camera
// box; "Statue" is an animated object without interactions; "Crate" lists
// its own interaction and has a gameplay box; "Gate" forces a block mode;
// "Window" has ways in and out (two START markers in, the first wins).
constexpr const char* kInteractiveActorsSource = R"({
  "library": "library_gameactor.zli",
  "gliGameActorLibrary": {
    "gameActors": {
      "Lever": {
        "$type": "interactiveObject",
        "startStance": "OBJECT_CLOSED",
        "animation": { "animSetFilename": "objects/lever/lever.zas", "animTreeId": "lever" },
        "stances": [
          {
            "type": "OBJECT_CLOSED", "fromAction": "lever_close",
            "actions": [
              { "name": "lever_open", "publicName": "#PULL" },
              {
                "name": "lever_shake", "publicName": "#SHAKE",
                "conditionSet": {
                  "conditions": [{ "$type": "pliCommandCondition_Targeted_Furtive", "onSelf": true }],
                  "mode": "AT_LEAST_ONE"
                }
              }
            ]
          },
          { "type": "OBJECT_OPEN", "fromAction": "lever_open" }
        ],
        "cameraCollisionBox": { "position": [0.0, 0.0, 50.0], "orientation": [0.0, 0.0, 90.0],
                                "dimensions": [20.0, 40.0, 100.0] }
      },
      "Statue": {
        "$type": "animatedObject", "startStance": "NORMAL",
        "animation": { "animSetFilename": "none", "animTreeId": "statue" },
        "stances": [{ "type": "NORMAL", "actions": [{ "name": "statue_turn" }] }]
      },
      "Crate": {
        "$type": "interactiveChest", "startStance": "OBJECT_CLOSED",
        "animation": { "animSetFilename": "none", "animTreeId": "crate" },
        "gameplayCollisionBox": { "dimensions": [90.0, 60.0, 70.0] },
        "interactions": [{ "publicName": "#LOOT", "validationType": "NEED_CONFIRMATION",
                           "markers": [{ "type": 0, "node": "lid", "translation": [0.0, 0.0, 10.0] }] }]
      },
      "Gate": {
        "$type": "interactiveDoor", "startStance": "OBJECT_CLOSED",
        "animation": { "animSetFilename": "none", "animTreeId": "gate" },
        "forceMoveLimiterBlockMode": true, "moveLimiterBlockMode": "PATH_BIG"
      },
      "Window": {
        "$type": "interactiveCrossObject", "startStance": "NORMAL",
        "animation": { "animSetFilename": "none", "animTreeId": "window" },
        "wayIn": { "markers": [
          { "type": "CROSS_START", "node": "ROOT", "translation": [-100.0, 0.0, 0.0] },
          { "type": "CROSS_END_COMPANION0", "node": "ROOT", "translation": [100.0, 50.0, 0.0] },
          { "type": "CROSS_END_COMPANION1", "node": "ROOT", "translation": [100.0, -50.0, 0.0] },
          { "type": "CROSS_START", "node": "ROOT", "translation": [-300.0, 0.0, 0.0] }
        ] },
        "wayOut": { "markers": [
          { "type": "CROSS_START", "node": "ROOT", "translation": [100.0, 0.0, 0.0] },
          { "type": "CROSS_END", "node": "ROOT", "translation": [-100.0, 0.0, 0.0] }
        ] }
      },
      "Hatch": {
        "$type": "interactiveCrossObject", "startStance": "NORMAL",
        "animation": { "animSetFilename": "none", "animTreeId": "hatch" },
        "wayIn": { "markers": [
          { "type": "CROSS_START", "node": "ROOT" },
          { "type": "CROSS_END_COMPANION0", "node": "ROOT", "translation": [0.0, 50.0, 0.0] },
          { "type": "CROSS_END_COMPANION1", "node": "ROOT", "translation": [0.0, -50.0, 0.0] }
        ] }
      }
    }
  }
})";

constexpr const char* kLeverAnimations = R"({
  "file": "objects/lever/lever.zas",
  "clips": { "lever_close": { "length": 1.0 }, "lever_open": { "length": 1.0 } }
})";

class InteractiveObjectTest : public ZendelTest::GameStateTest
{
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ASSERT_TRUE(source.compile(kInteractiveActorsSource, "library_gameactor.json", file)) << source.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));
    }

    // An object of the class at the position, tagged and with its components.
    template <typename T>
    T* place(const std::string& name, const char* className, const char* tag,
             const CommonCore::zdVec3& at = {0.0f, 0.0f, 0.0f})
    {
        T* object = gcoInstanceAs<T>(spawn(*level, name, className));
        EXPECT_NE(object, nullptr);
        if (!object)
            return nullptr;
        object->setPosition(at);
        ZendelHost::Archive design;
        design.startWriting();
        CommonCore::zdString text(tag);
        design.serializeString("tag", text);
        design.startReading();
        object->serialize(design);
        object->initComponents();
        object->setEnabled(true);
        return object;
    }

    static void libraryEvent(gcoGameActor* actor, int32_t code)
    {
        gcoGameEvent event;
        event.kind = gcoGameEventKind::LIBRARY;
        event.code = code;
        actor->onGameEvent(&event);
    }

    // Whether the host keeps the component's engine record savable.
    bool savable(const gcoGameComponent* component)
    {
        ZendelHost::EngineObject* object = scene().object(component->getEngineComponent());
        return object && object->componentRecord() && object->componentRecord()->isSavable();
    }

    static std::vector<std::string> ownConditionKinds(const pgmInteraction* interaction)
    {
        std::vector<std::string> kinds;
        for (int32_t i = 0; i < interaction->getConditions().getOwnCount(); ++i)
            if (const pliCommandCondition* condition = interaction->getConditions().getOwnCondition(i))
                kinds.emplace_back(condition->getMetadata()->getName());
        return kinds;
    }
};

// Without listed interactions, each stance with actions offers one
// interaction that plays them on the object (the last action's text wins),
// in that stance, out of fights, under the actions' own conditions. Listed
// interactions are taken as they are; an animated object without any offers
// nothing; an unknown tag leaves the object bare.
TEST_F(InteractiveObjectTest, TheInteractionsFollowTheDefinition)
{
    const struct
    {
        const char* className;
        const char* tag;
        std::vector<std::string> keys;
        bool hasDefinition;
    } cases[] = {
        {"InteractiveObject", "Lever", {"#SHAKE"}, true},
        {"InteractiveObject", "Statue", {}, true},
        {"Chest", "Crate", {"#LOOT"}, true},
        {"InteractiveObject", "Nowhere", {}, false},
        {"InteractiveObject", "", {}, false},
    };
    int index = 0;
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.tag);
        auto* object = place<pgmGAcInteractiveObject>("object" + std::to_string(index++), each.className, each.tag);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getDefinition() != nullptr, each.hasDefinition);
        const pgmGCoInteractionController* interactions = object->getInteractionController();
        ASSERT_NE(interactions, nullptr);
        std::vector<std::string> keys;
        for (int32_t i = 0; i < interactions->getInteractionCount(); ++i)
            keys.emplace_back(interactions->getInteraction(i)->getLocKey());
        EXPECT_EQ(keys, each.keys);
    }

    auto* lever = place<pgmGAcInteractiveObject>("lever", "InteractiveObject", "Lever");
    const pgmInteraction* pull = lever->getInteractionController()->getInteraction(0);
    ASSERT_NE(pull, nullptr);
    EXPECT_EQ(pull->getInteractionType(), pliLibEInteractionType_GENERAL_NEAR);
    EXPECT_EQ(pull->getValidationType(), pliLibEInteractValidationType_NEED_CONFIRMATION);
    ASSERT_EQ(pull->getActions().getOwnCount(), 2);
    for (int32_t i = 0; i < 2; ++i)
    {
        const auto* launch = static_cast<const pliComAction_LaunchAction*>(pull->getActions().getOwnAction(i));
        ASSERT_NE(launch, nullptr);
        EXPECT_STREQ(launch->actionName.get(), i == 0 ? "lever_open" : "lever_shake");
        EXPECT_EQ(launch->onObject.m_value, pliEActionEffectLauncherTarget_ACTOR);
    }
    EXPECT_EQ(ownConditionKinds(pull),
              (std::vector<std::string>{"pliCommandCondition_Targeted_Stance", "pliCommandCondition_OnFight"}));
    const auto* stance =
        static_cast<const pliCommandCondition_Targeted_Stance*>(pull->getConditions().getOwnCondition(0));
    EXPECT_EQ(stance->value.m_value, pliLibEActionStance_OBJECT_CLOSED);
    EXPECT_TRUE(stance->onSelf.m_value);
    EXPECT_TRUE(pull->getConditions().getOwnCondition(1)->isFalse.m_value);
    EXPECT_EQ(pull->getConditions().getExternalCount(), 1);
    EXPECT_EQ(pull->getConditions().getValidationType(), pgmConditionList::AT_LEAST_ONE);
}

// Each box of the definition becomes a body of its kind carried by the
// object (its pose turned by the box's orientation in degrees); the bodies go
// with the object.
TEST_F(InteractiveObjectTest, TheCollisionBoxesAreBodiesTheHostCarries)
{
    auto* lever = place<pgmGAcInteractiveObject>("lever", "InteractiveObject", "Lever", {1000.0f, 0.0f, 0.0f});
    auto* crate = place<pgmGAcChest>("crate", "Chest", "Crate", {0.0f, 500.0f, 0.0f});
    ZendelHost::PhysicsService& physics = host.physics();

    ASSERT_EQ(lever->getCollisionBodies().getCount(), 1);
    const ZendelHost::PhysicsService::BoxBody* camera = physics.boxBody(lever->getCollisionBodies()[0]);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->kind, pgmGAcInteractiveObject::kCameraBodyKind);
    EXPECT_EQ(camera->halfExtent, (ZendelHost::PhysicsService::Vector{10.0f, 20.0f, 50.0f}));
    EXPECT_FLOAT_EQ(camera->world[12], 1000.0f);
    EXPECT_FLOAT_EQ(camera->world[14], 50.0f);
    // A quarter turn about z: the box's first axis runs along y.
    EXPECT_NEAR(std::fabs(camera->world[1]), 1.0f, 1e-5f);

    ASSERT_EQ(crate->getCollisionBodies().getCount(), 1);
    EXPECT_EQ(physics.getBodyShapeKind(crate->getCollisionBodies()[0]), pgmGAcInteractiveObject::kGameplayBodyKind);

    const Zendel::zdiEngineId leverId = lever->getEngineId();
    scene().destroyObject(leverId);
    EXPECT_TRUE(physics.boxBodiesOf(leverId).empty());
}

// The object streams what its scene node lists; the streamed resources
// give it its animation set and tree; when they leave, the animations go.
TEST_F(InteractiveObjectTest, ResourcesBuildAndReleaseTheAnimations)
{
    ASSERT_TRUE(host.animation().catalogue().loadText(kLeverAnimations, "lever.json"));
    auto* lever = place<pgmGAcInteractiveObject>("lever", "InteractiveObject", "Lever");
    scene().setNodeResources(lever->getSceneNode(), 0, {"objects/lever/lever.mdl"});
    scene().setNodeResources(lever->getSceneNode(), 1, {"objects/lever/lever.zas", "objects/lever/lever.pgz"});
    lever->registerStreamingResources();
    std::vector<std::string> requested;
    for (const auto& [handle, name] : host.resources().requests())
        requested.push_back(name);
    EXPECT_EQ(requested, (std::vector<std::string>{"objects/lever/lever.mdl", "objects/lever/lever.zas",
                                                   "objects/lever/lever.pgz"}));
    EXPECT_EQ(lever->getResources().getHandles().getCount(), 3);

    EXPECT_FALSE(lever->areResourcesLoaded());
    lever->getResources().onLoaded();
    EXPECT_TRUE(lever->areResourcesLoaded());
    EXPECT_EQ(host.animation().animationFile(lever->getEngineId()), "objects/lever/lever.zas");
    EXPECT_EQ(host.animation().animationTree(lever->getEngineId()), "lever");
    lever->getResources().onUnloaded();
    EXPECT_FALSE(lever->areResourcesLoaded());
    EXPECT_EQ(host.animation().animationFile(lever->getEngineId()), "");
}

// The saved stance is restored; a save without it reads NORMAL.
TEST_F(InteractiveObjectTest, TheCurrentStanceIsSaved)
{
    auto* lever = place<pgmGAcInteractiveObject>("lever", "InteractiveObject", "Lever");
    EXPECT_EQ(lever->getCurrentStance(), pliLibEActionStance_OBJECT_CLOSED);
    lever->getActionController()->setStance(pliLibEActionStance_OBJECT_OPEN);
    ZendelHost::Archive save;
    save.startWriting();
    lever->serializeState(save);

    auto* other = place<pgmGAcInteractiveObject>("other", "InteractiveObject", "Lever");
    save.startReading();
    other->serializeState(save);
    EXPECT_EQ(other->getCurrentStance(), pliLibEActionStance_OBJECT_OPEN);

    save.eraseValues("Stance");
    save.startReading();
    other->serializeState(save);
    EXPECT_EQ(other->getCurrentStance(), pliLibEActionStance_NORMAL);
}

// A library reload drops the definition before and finds it again after;
// an empty tag leaves the interactions to the level (savable controller).
TEST_F(InteractiveObjectTest, ReloadsAndTagChangesRebuildTheObject)
{
    auto* lever = place<pgmGAcInteractiveObject>("lever", "InteractiveObject", "Lever");
    const pliInteractiveObject* definition = lever->getDefinition();
    ASSERT_NE(definition, nullptr);
    libraryEvent(lever, 0);
    EXPECT_EQ(lever->getDefinition(), nullptr);
    libraryEvent(lever, 1);
    EXPECT_EQ(lever->getDefinition(), definition);
    EXPECT_EQ(lever->getInteractionController()->getInteractionCount(), 1);
    EXPECT_EQ(lever->getCollisionBodies().getCount(), 1);

    lever->setTag("");
    EXPECT_EQ(lever->getDefinition(), nullptr);
    EXPECT_EQ(lever->getInteractionController()->getInteractionCount(), 0);
    EXPECT_EQ(lever->getCollisionBodies().getCount(), 0);
    EXPECT_TRUE(savable(lever->getInteractionController()));

    lever->setTag("Crate");
    EXPECT_FALSE(savable(lever->getInteractionController()));
    EXPECT_EQ(lever->getInteractionController()->getInteractionCount(), 1);
}

// The editor reads and sets the tag, reads the start stance and picks the
// current stance among the definition's stances (only NORMAL without one);
// a stance set while the engine is paused is played at once.
TEST_F(InteractiveObjectTest, TheEditorsTagAndStances)
{
    auto* lever = place<pgmGAcInteractiveObject>("lever", "InteractiveObject", "Lever");
    gcoGameObject* object = lever;
    gcoPropertyInterface properties;
    char text[32] = {};
    ASSERT_TRUE(properties.getText(text, sizeof(text), object, "OBJECT\\Tag"));
    EXPECT_STREQ(text, "Lever");
    int32_t position = -1;
    ASSERT_TRUE(properties.getEnum(object, "STANCE\\StartStance", &position));
    EXPECT_EQ(pliLibEActionStanceEnumDict[position].value, pliLibEActionStance_OBJECT_CLOSED);

    auto stanceNames = [&]()
    {
        int32_t first = 0;
        int32_t count = 0;
        const char* const* names = nullptr;
        std::vector<std::string> out;
        if (properties.getEnumNames(object, "STANCE\\CurrentStance", &first, &count, &names))
            for (int32_t i = 0; i < count; ++i)
                out.emplace_back(names[first + i]);
        return out;
    };
    ASSERT_TRUE(properties.getEnum(object, "STANCE\\CurrentStance", &position));
    EXPECT_EQ(position, 0);
    EXPECT_EQ(stanceNames(), (std::vector<std::string>{"OBJECT_CLOSED", "OBJECT_OPEN"}));
    host.setPauseRequested(true);
    ASSERT_TRUE(properties.setEnum(object, "STANCE\\CurrentStance", 1));
    EXPECT_EQ(lever->getCurrentStance(), pliLibEActionStance_OBJECT_OPEN);

    ASSERT_TRUE(properties.setFromText(object, "OBJECT\\Tag", "", 0));
    EXPECT_EQ(lever->getDefinition(), nullptr);
    ASSERT_TRUE(properties.getEnum(object, "STANCE\\CurrentStance", &position));
    EXPECT_EQ(stanceNames(), std::vector<std::string>{"NORMAL"});
    ASSERT_TRUE(properties.getEnum(object, "STANCE\\StartStance", &position));
    EXPECT_EQ(pliLibEActionStanceEnumDict[position].value, pliLibEActionStance_NORMAL);
}

// A chest's loot state is part of its saved state from archive format 24 on.
TEST_F(InteractiveObjectTest, AChestSavesItsLootStateFromFormat24)
{
    for (const uint32_t format : {23u, 24u})
    {
        SCOPED_TRACE(format);
        auto* crate = place<pgmGAcChest>("crate" + std::to_string(format), "Chest", "Crate");
        ASSERT_NE(crate->getLoot(), nullptr);
        crate->getLoot()->setLootState(pgmGCoLoot::kGiven);
        ZendelHost::Archive save(format);
        save.startWriting();
        crate->serializeState(save);
        crate->getLoot()->setLootState(pgmGCoLoot::kNotGiven);
        save.startReading();
        crate->serializeState(save);
        EXPECT_EQ(crate->getLoot()->getLootState(), format >= 24 ? pgmGCoLoot::kGiven : pgmGCoLoot::kNotGiven);
    }
}

// A door takes its block mode from a door definition; without definition it
// no longer forces one.
TEST_F(InteractiveObjectTest, ADoorKeepsItsDefinitionsBlockMode)
{
    auto* gate = place<pgmGAcDoor>("gate", "Door", "Gate");
    EXPECT_TRUE(gate->getForceMoveLimiterBlockMode());
    EXPECT_EQ(gate->getMoveLimiterBlockMode(), pliEMoveLimiterBlockMode_PATH_BIG);
    gate->setDefinition(pliInteractiveObject::findByName("Lever"));
    EXPECT_TRUE(gate->getForceMoveLimiterBlockMode());
    gate->setDefinition(nullptr);
    EXPECT_FALSE(gate->getForceMoveLimiterBlockMode());
}

// A move limiter's body group follows its enabled flag, state, dynamic
// switch and block mode; only a dynamic limiter turns passable, and turning
// it static blocks again.
TEST_F(InteractiveObjectTest, AMoveLimitersGroupFollowsItsModeAndState)
{
    auto* limiter = gcoInstanceAs<pgmMoveLimiter>(spawn(*level, "limiter", "MoveLimiter"));
    ASSERT_NE(limiter, nullptr);
    limiter->initComponents();
    ASSERT_NE(limiter->getBody(), 0u);
    const auto group = [&] { return host.physics().getCollisionGroup(limiter->getBody()); };
    EXPECT_EQ(group(), 1) << "not enabled yet";
    limiter->setEnabled(true);
    const struct
    {
        int32_t mode;
        int32_t blocking, passable;
    } cases[] = {
        {pliEMoveLimiterBlockMode_PATH, 2, 14},     {pliEMoveLimiterBlockMode_PATH_IA, 4, 14},
        {pliEMoveLimiterBlockMode_PATH_BIG, 3, 14}, {pliEMoveLimiterBlockMode_PATH_PLAYER, 5, 14},
        {pliEMoveLimiterBlockMode_GAMEPLAY, 6, 16}, {pliEMoveLimiterBlockMode_PHYSIC, 0, 14},
        {pliEMoveLimiterBlockMode_CAMERA, 15, 1},   {9, 2, 2},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.mode);
        limiter->setDynamic(false);
        limiter->setBlockMode(each.mode);
        limiter->setLimiterState(pgmMoveLimiter::kPassable);
        EXPECT_EQ(limiter->getLimiterState(), pgmMoveLimiter::kBlocking) << "a static limiter keeps blocking";
        EXPECT_EQ(group(), each.blocking);
        limiter->setDynamic(true);
        limiter->setLimiterState(pgmMoveLimiter::kPassable);
        EXPECT_EQ(group(), each.passable);
    }
    limiter->setDynamic(false);
    EXPECT_EQ(limiter->getLimiterState(), pgmMoveLimiter::kBlocking);
    limiter->setEnabled(false);
    EXPECT_EQ(group(), 1);
}

// A door forces its block mode on the limiter it names, and has it make a
// path node: deeper than the limiter along its thinnest axis, narrower along
// the others, open while the limiter is passable. A limiter saved with the
// old block-mode numbering reads it in today's.
TEST_F(InteractiveObjectTest, ADoorRulesItsMoveLimiterAndItsPathNode)
{
    auto* limiter = gcoInstanceAs<pgmMoveLimiter>(spawn(*level, "GateLimiter", "MoveLimiter"));
    ASSERT_NE(limiter, nullptr);
    limiter->setAreaShape({400.0f, 400.0f, 20.0f});
    limiter->initComponents();
    limiter->setEnabled(true);
    auto* gate = gcoInstanceAs<pgmGAcDoor>(spawn(*level, "gate", "Door"));
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(gate->setAssociatedObject("GateLimiter"));
    gate->setTag("Gate");
    gate->initComponents();
    gate->setEnabled(true);
    EXPECT_EQ(gate->findMoveLimiter(), limiter);
    EXPECT_EQ(limiter->getBlockMode(), pliEMoveLimiterBlockMode_PATH_BIG);
    EXPECT_EQ(host.physics().getCollisionGroup(limiter->getBody()), 3);

    gcoPropertyInterface properties;
    gcoGameObject* door = gate;
    ASSERT_TRUE(properties.setBool(door, "DOOR\\GeneratePathNode", true));
    const ZendelHost::PathService::PathNode* node = host.paths().pathNode("PATHNODE_GateLimiter");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->minimum, (ZendelHost::PathService::Point{-140.0f, -140.0f, -20.0f}));
    EXPECT_EQ(node->maximum, (ZendelHost::PathService::Point{140.0f, 140.0f, 20.0f}));
    EXPECT_STREQ(limiter->getAssociatedObject().c_str(), "PATHNODE_GateLimiter");
    EXPECT_TRUE(limiter->isDynamic());
    EXPECT_FALSE(node->passable);
    limiter->setLimiterState(pgmMoveLimiter::kPassable);
    EXPECT_TRUE(node->passable);
    EXPECT_EQ(pgmGenerateDoorPathNodes(level), 1);

    ZendelHost::Archive design;
    design.startWriting();
    limiter->serialize(design);
    // Version 4 wrote the mode as a number after the dynamic switch.
    std::vector<ZendelHost::Archive::Entry> entries;
    for (ZendelHost::Archive::Entry entry : design.entries())
    {
        if (entry.key == "MoveLimiterClassVersion")
            entry.integer = 4;
        if (entry.key == "BlockMode" || entry.key == "LimiterState")
            continue;
        entries.push_back(entry);
        if (entry.key == "IsDynamic")
            entries.push_back(ZendelHost::Archive::Entry::integerValue("BlockMode", 3));
    }
    ZendelHost::Archive aged;
    aged.assign(std::move(entries));
    aged.startReading();
    auto* old = gcoInstanceAs<pgmMoveLimiter>(spawn(*level, "old", "MoveLimiter"));
    old->serialize(aged);
    EXPECT_EQ(old->getBlockMode(), pliEMoveLimiterBlockMode_PHYSIC);
    EXPECT_EQ(old->getAreaShape().z, 20.0f);
}

// The editor's rebuild of every door's path node, through the game
// interface: each door tied to a move limiter has it make its node; a door
// tied to something else, or to nothing, makes none.
class DoorPathsInterface : public pmaGameInterface
{
};

TEST_F(InteractiveObjectTest, TheEditorRebuildsEveryDoorsPathNode)
{
    auto* limiter = gcoInstanceAs<pgmMoveLimiter>(spawn(*level, "HallLimiter", "MoveLimiter"));
    ASSERT_NE(limiter, nullptr);
    limiter->setAreaShape({200.0f, 40.0f, 20.0f});
    limiter->initComponents();
    limiter->setEnabled(true);
    const struct
    {
        const char* door;
        const char* associated;
    } doors[] = {{"hall", "HallLimiter"}, {"cellar", "hall"}, {"attic", ""}};
    for (const auto& row : doors)
    {
        auto* door = gcoInstanceAs<pgmGAcDoor>(spawn(*level, row.door, "Door"));
        ASSERT_NE(door, nullptr);
        door->setAssociatedObject(row.associated);
        door->initComponents();
        door->setEnabled(true);
    }
    EXPECT_EQ(host.paths().pathNode("PATHNODE_HallLimiter"), nullptr);
    DoorPathsInterface game;
    game.rebuildDoorMoveLimiterPaths(nullptr);
    EXPECT_EQ(host.paths().pathNode("PATHNODE_HallLimiter"), nullptr) << "no world, nothing";
    game.rebuildDoorMoveLimiterPaths(level);
    EXPECT_NE(host.paths().pathNode("PATHNODE_HallLimiter"), nullptr);
    EXPECT_STREQ(limiter->getAssociatedObject().c_str(), "PATHNODE_HallLimiter");
}

// The ways hold their definition's markers in order, found first by type;
// the direction runs from the way in's START to the middle of its companion
// markers and reaches the engine's controller while the resources are in.
TEST_F(InteractiveObjectTest, ACrossObjectsWaysDirectionAndController)
{
    auto* window = place<pgmGAcCrossObject>("window", "CrossObject", "Window", {500.0f, 0.0f, 0.0f});
    ZendelHost::EngineObject* engineObject = scene().object(window->getEngineId());
    ZendelHost::CrossController* controller = scene().crossControllerOf(*engineObject);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(window->getCrossController(), controller);

    const pgmCrossObjectWay& in = window->getWay(pgmGAcCrossObject::kWayIn);
    const pgmCrossObjectWay& out = window->getWay(pgmGAcCrossObject::kWayOut);
    EXPECT_EQ(in.getIndex(), 0);
    EXPECT_EQ(out.getIndex(), 1);
    EXPECT_EQ(in.getMarkerCount(), 4);
    EXPECT_EQ(in.getOwner(), window);
    const pgmSInteractionMarker* start = in.findMarker(pliLibEInteractionMarkerType_CROSS_START);
    ASSERT_NE(start, nullptr);
    EXPECT_FLOAT_EQ(start->computeWorldPosition().x, 400.0f);
    EXPECT_EQ(in.findMarker(pliLibEInteractionMarkerType_CROSS_END), nullptr);
    ASSERT_NE(out.findMarker(pliLibEInteractionMarkerType_CROSS_END), nullptr);

    const CommonCore::zdVec3 direction = window->computeCrossDirection();
    EXPECT_NEAR(direction.x, 1.0f, 1e-6f);
    EXPECT_NEAR(direction.y, 0.0f, 1e-6f);

    EXPECT_EQ(controller->direction(), (std::array<float, 4>{0.0f, 0.0f, 0.0f, 0.0f}));
    window->getResources().onLoaded();
    EXPECT_NEAR(controller->direction()[0], 1.0f, 1e-6f);
    window->getResources().onUnloaded();
    EXPECT_EQ(controller->direction(), (std::array<float, 4>{0.0f, 0.0f, 0.0f, 0.0f}));

    EXPECT_TRUE(window->startCrossing(pgmGAcCrossObject::kWayOut));
    EXPECT_TRUE(window->startCrossing(pgmGAcCrossObject::kWayIn));
    EXPECT_EQ(controller->calls(), (std::vector<std::string>{"direction", "direction", "out", "in"}));
    EXPECT_EQ(controller->current(), ZendelHost::CrossController::Crossing::In);

    // Without a cross-object definition (no companions either), or with the
    // companions' middle on START, no direction (never NaN).
    for (const char* tag : {"Gate", "Hatch"})
    {
        SCOPED_TRACE(tag);
        auto* other = place<pgmGAcCrossObject>(std::string("other") + tag, "CrossObject", tag);
        const CommonCore::zdVec3 none = other->computeCrossDirection();
        EXPECT_EQ(none.x * none.x + none.y * none.y + none.z * none.z, 0.0f);
    }
}

// The editor's placement check lists what stands across a way's walk from
// START to END (objects that block crossings), leaving out what holds START
// or END and what does not block; the host hears the list.
TEST_F(InteractiveObjectTest, ThePlacementCheckListsWhatStandsInAWay)
{
    auto* window = place<pgmGAcCrossObject>("window", "CrossObject", "Window", {500.0f, 0.0f, 0.0f});
    // The way out walks from x 600 to x 400 at the window's height.
    struct Obstacle
    {
        const char* name;
        int32_t kind; // 0: none
        ZendelHost::Vec3 position, minimum, maximum;
        const char* gameClass;
    };
    const Obstacle obstacles[] = {
        {"Bars", 15, {500, 0, 0}, {-10, -100, 0}, {10, 100, 200}, "Chest"},
        {"Beam", 16, {450, 0, 0}, {-5, -5, -5}, {5, 5, 5}, nullptr},
        {"Wall", 13, {600, 0, 0}, {-50, -50, -50}, {50, 50, 50}, nullptr},
        {"Rock", 13, {500, 800, 0}, {-50, -50, -50}, {50, 50, 50}, nullptr},
        {"Crate", 0, {500, 0, 0}, {-50, -50, -50}, {50, 50, 50}, nullptr},
    };
    for (const Obstacle& each : obstacles)
    {
        ZendelHost::EngineObject& object = scene().createObject(*level, each.name);
        object.setPosition(&each.position[0]);
        scene().addSceneNode(object, each.minimum, each.maximum);
        if (each.kind)
            object.setSubObject(each.kind, 0x7f00 + each.kind);
        if (each.gameClass)
        {
            ASSERT_NE(gcoGameObjectDefinition::createByNameWithArg(each.gameClass, object.getHandle()), nullptr);
        }
    }
    CommonCore::zdVector<CommonCore::zdString> blockers;
    ASSERT_TRUE(pgmGAcCrossObject::collectPlacementBlockers(level, blockers));
    EXPECT_EQ(scene().liveQueryShapeCount(), 0u) << "the host's query shape is given back";
    std::vector<std::string> listed;
    for (int32_t i = 0; i < blockers.getCount(); ++i)
        listed.emplace_back(blockers[i].c_str());
    EXPECT_EQ(listed, (std::vector<std::string>{"Bars\t\t[Chest]", "Beam\t\t[]"}));

    host.clearErrors();
    gcoPropertyInterface properties;
    gcoGameObject* object = window;
    ASSERT_TRUE(properties.setBool(object, "CROSS\\CheckPlacement", true));
    ASSERT_EQ(host.errors().size(), 1u);
    EXPECT_EQ(host.errors()[0].type, Zendel::zdErrorInfo);
    EXPECT_NE(host.errors()[0].message.find("Beam\t\t[]"), std::string::npos) << host.errors()[0].message;
    EXPECT_FALSE(properties.getBool(object, "CROSS\\CheckPlacement"));
}

// Design data: "AutosaveOnCross" from version 2 on; a version 1 section
// leaves the switch on.
TEST_F(InteractiveObjectTest, ACrossObjectsAutosaveSwitchIsDesignData)
{
    auto* window = place<pgmGAcCrossObject>("window", "CrossObject", "Window");
    EXPECT_TRUE(window->getAutosaveOnCross());
    window->setAutosaveOnCross(false);
    ZendelHost::Archive design;
    design.startWriting();
    window->serialize(design);

    for (const int32_t version : {2, 1})
    {
        SCOPED_TRACE(version);
        ZendelHost::Archive aged;
        aged.assign(design.entries());
        aged.setIntegers("CrossObjectClassVersion", version);
        aged.startReading();
        auto* copy = place<pgmGAcCrossObject>("copy" + std::to_string(version), "CrossObject", "Window");
        copy->serialize(aged);
        EXPECT_EQ(copy->getAutosaveOnCross(), version == 1);
        EXPECT_STREQ(copy->getTag().c_str(), "Window");
    }
}
// The crossing skill takes the way its launch context carries: it walks to
// the way's START marker, and once there starts the crossing of that way on
// the object's controller; the object's autosave switch goes with it.
TEST_F(InteractiveObjectTest, TheCrossingSkillWalksToTheStartAndCrosses)
{
    auto* window = place<pgmGAcCrossObject>("window", "CrossObject", "Window", {500.0f, 0.0f, 0.0f});
    window->setAutosaveOnCross(false);
    auto* hero = pgmGAcCharacter::fromActor(spawn(*level, "hero", "PlayCharacter"));
    ASSERT_NE(hero, nullptr);
    hero->initComponents();
    ZendelHost::CrossController* controller = scene().crossControllerOf(*scene().object(window->getEngineId()));

    for (const int32_t way : {pgmGAcCrossObject::kWayOut, pgmGAcCrossObject::kWayIn})
    {
        SCOPED_TRACE(way);
        pliConditionContext context(level, hero, window);
        ASSERT_TRUE(context.addCrossWayParam(&window->getWay(way)));
        auto* skill =
            CommonCore::create<pgmSkillCross>("PlayGame\\pgmGAcInteractiveObjectTest", __LINE__, nullptr, context);
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->getWay(), &window->getWay(way));
        EXPECT_FALSE(skill->getAutosaveOnCross());

        pgmDisplacementOrder order;
        int32_t mode = -1;
        skill->computeDisplacement(order, mode);
        EXPECT_EQ(mode, 1);
        const float startX = way == pgmGAcCrossObject::kWayIn ? 400.0f : 600.0f;
        EXPECT_FLOAT_EQ(order.request.target.getPosition().x, startX);

        // The hero stands where the order leads: the crossing starts.
        hero->setPosition({startX, 0.0f, 0.0f});
        EXPECT_TRUE(skill->canStart());
        EXPECT_EQ(skill->getStep(), pgmSkillCross::kCrossing);
        EXPECT_EQ(controller->current(), way == pgmGAcCrossObject::kWayIn ? ZendelHost::CrossController::Crossing::In
                                                                          : ZendelHost::CrossController::Crossing::Out);
        skill->computeDisplacement(order, mode);
        EXPECT_EQ(mode, 0);
        CommonCore::destroy(skill, "PlayGame\\pgmGAcInteractiveObjectTest", __LINE__);
    }

    // A skill outliving its object forgets the way.
    pliConditionContext context(level, hero, window);
    ASSERT_TRUE(context.addCrossWayParam(&window->getWay(pgmGAcCrossObject::kWayIn)));
    auto* orphan =
        CommonCore::create<pgmSkillCross>("PlayGame\\pgmGAcInteractiveObjectTest", __LINE__, nullptr, context);
    scene().destroyObject(window->getEngineId());
    EXPECT_EQ(orphan->getWay(), nullptr);
    EXPECT_TRUE(orphan->canStart());
    CommonCore::destroy(orphan, "PlayGame\\pgmGAcInteractiveObjectTest", __LINE__);
}
} // namespace

// An object still playing an action (a door or chest on the move) offers
// nothing; once it stands still it offers again.
TEST_F(InteractiveObjectTest, AMovingObjectOffersNothing)
{
    auto* lever = place<pgmGAcInteractiveObject>("lever", "InteractiveObject", "Lever");
    pgmInteraction* pull = lever->getInteractionController()->getInteraction(0);
    ASSERT_NE(pull, nullptr);
    ASSERT_TRUE(pull->isAvailable(nullptr));
    // The lever is moving: an action of its controller is playing.
    pgmActionSimple opening;
    lever->getActionController()->setCurrentAction(&opening, false);
    EXPECT_FALSE(pull->isAvailable(nullptr));
    EXPECT_TRUE(pull->getConditions().getLastResult()) << "the conditions themselves hold";
    lever->getActionController()->setCurrentAction(nullptr, false);
    EXPECT_TRUE(pull->isAvailable(nullptr));
}

// The markers name nodes that come with the object's resources: when they
// arrive the interaction's volume moves onto its marker, where the host
// reports it to a trigger looking for confirmed interactions.
TEST_F(InteractiveObjectTest, TheMarkersFollowTheNodesThatArriveWithTheResources)
{
    auto* crate = place<pgmGAcChest>("crate", "Chest", "Crate", {300.0f, 0.0f, 0.0f});
    ASSERT_NE(crate, nullptr);
    pgmGCoInteractionController* interactions = crate->getInteractionController();
    ASSERT_EQ(interactions->getInteractionCount(), 1);
    ASSERT_EQ(interactions->getVolumeCount(), 2);
    EXPECT_FALSE(interactions->areMarkersResolvable());

    scene().addBone(*scene().object(crate->getEngineId()), "lid", {0.0f, 0.0f, 40.0f});
    crate->getResources().onLoaded();
    EXPECT_TRUE(interactions->areMarkersResolvable());
    auto* volume = static_cast<ZendelHost::TriggerVolume*>(scene().getTriggerShape(interactions->getVolume(1)));
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->localPosition(), (ZendelHost::Vec3{0.0f, 0.0f, 50.0f}));
    EXPECT_EQ(volume->flags(), 8u);
    EXPECT_TRUE(volume->isEnabled());

    ZendelHost::EngineObject& probe = scene().createObject(*level, "probe");
    const float above[3] = {300.0f, 0.0f, 50.0f};
    probe.setPosition(above);
    Zendel::zdiEngineId probeId = 0;
    Zendel::zdiTriggerVolume* probeVolume = nullptr;
    ASSERT_TRUE(scene().createTriggerShape(&probeId, probe.getHandle(), &probeVolume));
    probeVolume->setSphere(5.0f);
    probeVolume->setFilterMask(8);
    const Zendel::zdiEngineObjectArray* found = probeVolume->getOverlaps();
    ASSERT_EQ(found->count, 1u);
    EXPECT_EQ(found->items[0]->getGameObject(), crate);
}

// The editor's view of a limiter: its box filled in the colour of its state
// over a black outline, in the limiter's frame, its grid when asked, its
// upper face for a physics limiter without ground; the box is handed to the
// navigation's view. The properties write through the limiter's setters.
TEST_F(InteractiveObjectTest, AMoveLimitersBoxIsDrawnAndShownWithTheNavigation)
{
    auto* limiter = gcoInstanceAs<pgmMoveLimiter>(spawn(*level, "limiter", "MoveLimiter"));
    ASSERT_NE(limiter, nullptr);
    limiter->setPosition({100.0f, 0.0f, 0.0f});
    limiter->initComponents();
    limiter->setEnabled(true);
    gcoPropertyInterface properties;
    gcoGameObject* object = limiter;
    ASSERT_TRUE(properties.setVector3(object, "AREA\\AreaShape", 200.0f, 100.0f, 50.0f));
    EXPECT_EQ(limiter->getAreaShape(), (CommonCore::zdVec3{200.0f, 100.0f, 50.0f}));
    ASSERT_TRUE(properties.setBool(object, "LIMITER\\Dynamic", true));
    ASSERT_TRUE(properties.setEnum(object, "LIMITER\\LimiterState", pgmMoveLimiter::kPassable));
    EXPECT_EQ(limiter->getLimiterState(), pgmMoveLimiter::kPassable);
    EXPECT_EQ(host.physics().getCollisionGroup(limiter->getBody()), 14);

    const float view[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_FALSE(limiter->drawDebug(view, nullptr));
    const auto& boxes = host.debugDraw().frameBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].filled);
    EXPECT_EQ((std::array<int, 4>{boxes[0].red, boxes[0].green, boxes[0].blue, boxes[0].alpha}),
              (std::array<int, 4>{0, 150, 0, 100}));
    EXPECT_EQ(boxes[0].size, (ZendelHost::Vec3{199.0f, 99.0f, 49.0f}));
    EXPECT_EQ(boxes[0].matrix[12], 100.0f);
    EXPECT_FALSE(boxes[1].filled);
    EXPECT_EQ((std::array<int, 4>{boxes[1].red, boxes[1].green, boxes[1].blue, boxes[1].alpha}),
              (std::array<int, 4>{0, 0, 0, 255}));

    // The grid: every 2 units across each face, the first line black.
    host.debugDraw().clear();
    ASSERT_TRUE(properties.setFloat(object, "AREA\\AreaShapeGridUnit", 25.0f));
    ASSERT_TRUE(properties.setBool(object, "AREA\\AreaShapeGrid", true));
    limiter->drawDebug(view, nullptr);
    // Along x 5 lines, along y 3, along z 2; each on the four faces around its axis.
    EXPECT_EQ(host.debugDraw().lines().size(), size_t((5 + 3 + 2) * 4));
    EXPECT_EQ(host.debugDraw().lines().front().red, 0);
    EXPECT_EQ(host.debugDraw().lines().back().red, 200);

    // Far away from the view: nothing.
    host.debugDraw().clear();
    const float far[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 9000, 0, 0, 1};
    limiter->drawDebug(far, nullptr);
    EXPECT_TRUE(host.debugDraw().frameBoxes().empty());

    // A physics limiter without ground shows its upper face in the details.
    ASSERT_TRUE(properties.setEnum(object, "LIMITER\\BlockMode", pliEMoveLimiterBlockMode_PHYSIC));
    ASSERT_TRUE(properties.setEnum(object, "LIMITER\\PhysicalMaterial", 0));
    host.debugDraw().clear();
    limiter->drawDebugDetails(view, nullptr);
    ASSERT_FALSE(host.debugDraw().frameBoxes().empty());
    const auto& face = host.debugDraw().frameBoxes().back();
    EXPECT_EQ((std::array<int, 3>{face.red, face.green, face.blue}), (std::array<int, 3>{255, 120, 120}));
    EXPECT_EQ(face.center, (ZendelHost::Vec3{0.0f, 0.0f, 25.0f}));
    EXPECT_EQ(face.size[2], 0.1f);

    ASSERT_TRUE(limiter->hasDebugVolume());
    EXPECT_TRUE(limiter->drawDebugVolume(view));
    ASSERT_EQ(host.paths().navigationBoxes().size(), 1u);
    EXPECT_EQ(host.paths().navigationBoxes()[0].size, (std::array<float, 3>{200.0f, 100.0f, 50.0f}));
}

// The editor's overlay names each marker of both ways where it stands.
TEST_F(InteractiveObjectTest, ACrossObjectsOverlayLabelsItsMarkers)
{
    auto* window = place<pgmGAcCrossObject>("window", "CrossObject", "Window", {500.0f, 0.0f, 0.0f});
    ASSERT_NE(window, nullptr);
    window->drawDebugDetails(nullptr, nullptr);
    std::vector<std::string> labels;
    for (const auto& text : host.debugDraw().texts())
        labels.push_back(text.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"START", "COMPANION0", "COMPANION1", "START", "START", "END"}));
    const auto& first = host.debugDraw().texts().front();
    EXPECT_EQ(first.position, (ZendelHost::Vec3{400.0f, 0.0f, 0.0f}));
    EXPECT_EQ((std::array<int, 3>{first.red, first.green, first.blue}), (std::array<int, 3>{0, 255, 0}));
}
