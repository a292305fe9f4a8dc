// The actors around the character: mobs made from their tag (with traders'
// inventories and the reward of their spawn point), players with their
// experience controller, triggers and library reloads, the interface's
// character model and the editor's test actor.
#include "PlayGame/GameStateFixture.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Game/GameCore/gcoGameEvent.h"
#include "Game/GameCore/gcoPropertyInterface.h"
#include "Game/GameCore/gcoStaticTriggerTarget.h"
#include "Game/GameLibrary/gliGameActorLibrary.h"
#include "Play/PlayGame/Characters/pgmCharacterState.h"
#include "Play/PlayGame/Characters/pgmGAcHUDCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcMob.h"
#include "Play/PlayGame/Characters/pgmGAcPlayer.h"
#include "Play/PlayGame/World/pgmGAcSpawnCharacter.h"
#include "Play/PlayGame/Characters/pgmGAcTestBodyPart.h"
#include "Play/PlayGame/Characters/pgmGCoExperienceController.h"
#include "Play/PlayGame/Characters/pgmGCoGraphicController.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Movement/pgmGCoMovementController.h"
#include "Play/PlayGame/Skills/pgmGCoSkillController.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/World/pliCollision.h"
#include "Play/PlayLibrary/Bodies/pliModel.h"
#include "Play/PlayLibrary/Bodies/pliRagdoll.h"
#include "Play/PlayLibrary/Items/pliItemDesc.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"
#include "Play/PlayLibrary/Items/pliTradeSettings.h"
#include "hostArchive.h"

#include <algorithm>

using namespace ZendelGame;

namespace
{
// A level with a party of two, and a game-actor library of characters (the
// orc, a seller without goods, a buyer whose stock names potions, of no item
// library yet, the two players) and a crate that is no character.
class ActorKindsTest : public ZendelTest::GameStateTest
{
protected:
    // Runs the base set-up first, then builds and loads the actor library before any actor is
    // made, since characters are looked up there by tag. A fatal assertion in SetUp keeps
    // GoogleTest from running the test body, so the tests use gameState and both players without
    // checking that set-up worked.
    void SetUp() override
    {
        GameStateTest::SetUp();
        const char* tags[] = {"orc", "seller", "buyer", "hero", "mage"};
        // Five characters fill slots 0 to 4 from tags; slot 5 is the crate. A new tag needs this
        // count, the loop bound and the crate's slot moved together.
        constexpr uint32_t kCount = 6;
        auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<gliGameActor>>(kCount);
        for (uint32_t i = 0; i < 5; ++i)
        {
            auto* character = m_builder.create<pliCharacter>();
            character->tag.setName(m_builder.text(tags[i]));
            // The file name is derived from the tag, so "orc" gives "chars/orc.mdl". Later tests
            // compare against names spelled out or built by the same rule.
            character->model->file.assign((std::string("chars/") + tags[i] + ".mdl").c_str());
            // A capsule, which the host makes a rigid body of.
            character->collision->capsuleRadius = 40.0f;
            // Of the five characters the orc alone gets a ragdoll file. The ragdoll, streaming and
            // template tests look for "chars/orc.rag", and the buyer serves as the character
            // without one.
            if (i == 0)
            {
                auto* ragdoll = m_builder.create<pliRagdoll>();
                ragdoll->file.assign("chars/orc.rag");
                character->ragdoll = ragdoll;
            }
            slots[i].set(character);
            if (i == 1 || i == 2)
            {
                auto* trade = m_builder.create<pliTradeSettings>();
                // Index 1, the seller, may sell but gets no goods; index 2, the buyer, may buy and
                // gets stock. The trader checks rest on exactly this split.
                trade->canSell = i == 1;
                trade->canBuy = i == 2;
                if (i == 2)
                {
                    // The buyer's stock lists potions twice: together more
                    // than an int32 holds.
                    auto* goods = m_builder.createArray<pliInventoryItem>(2);
                    for (int32_t g = 0; g < 2; ++g)
                    {
                        EXPECT_TRUE(goods[g].id.assign("potion"));
                        // The first row holds 2147483647 and the second 1, so the summed stock is
                        // 2147483648. A sum kept in int32_t would overflow, and the stock test
                        // depends on that.
                        goods[g].count = g == 0 ? INT32_MAX : 1;
                    }
                    trade->inventoryItems.set(goods, 2);
                }
                character->tradeSettings = trade;
            }
        }
        // The crate is a plain pliGameActor. A lookup by its tag can succeed while a demand for a
        // pliCharacter must still fail, which is a different case from an unknown tag.
        auto* crate = m_builder.create<pliGameActor>();
        crate->tag.setName(m_builder.text("Crate"));
        slots[5].set(crate);
        auto* library = m_builder.create<gliGameActorLibrary>();
        library->gameActors.getArray().set(slots, kCount);
        // The slots are set before the rebuild, and the rebuild must succeed before the library is
        // handed to load.
        ASSERT_TRUE(library->gameActors.rebuild());
        ASSERT_TRUE(load(library, gliGameActorLibrary::getStaticMetadata(), "library_gameactor.zli"));
        // The order fixes the player indices the tests use: 0 is the hero and 1 is the mage.
        loadPlayers({"hero", "mage"});
        gameState = newSessionState();
        ASSERT_NE(gameState, nullptr);
        // Spawning needs the session state made just above and the loaded library. The count check
        // then guarantees that player indices 0 and 1 both exist.
        gameState->spawnSessionCharacters(session, level);
        ASSERT_EQ(gameState->getPlayerCharacterCount(), 2u);
    }
    // Sets just kind and code. For LIBRARY events the tests use code 0 for unloading and 1 for
    // loaded; a test that needs param0 or param1 fills them in afterwards.
    static gcoGameEvent event(int32_t kind, int32_t code)
    {
        gcoGameEvent made;
        made.kind = kind;
        made.code = code;
        return made;
    }

    // Set by SetUp and asserted there, so it is not null once a test body runs.
    pgmGAcGameState* gameState = nullptr;
};

// Walks through the ways a mob can be made or refused, then through what changes its definition
// afterwards: a property write and a library unload and load.
TEST_F(ActorKindsTest, MobsComeFromTheirTagOrNotAtAll)
{
    // The last argument names a spawn point. This test spawns none of that name, and the mob must
    // come out complete all the same.
    pgmGAcMob* orc = pgmGAcMob::createMob(level, "orc_1", "orc", "OrcSpawn01");
    ASSERT_NE(orc, nullptr);
    EXPECT_STREQ(orc->getName(), "orc_1");
    ASSERT_NE(orc->getCharacterElement(), nullptr);
    EXPECT_NE(orc->getCharacterState(), nullptr);
    EXPECT_NE(orc->getGraphicController(), nullptr);
    EXPECT_EQ(orc->getInventory(), nullptr) << "no trader";

    // A taken name makes nothing; a tag that is no character is undone.
    const size_t made = scene().createdObjects().size();
    // The two refusals differ. For a taken name the count of created objects must not move, so
    // nothing was made at all; for the crate the check is that no object of that name remains.
    EXPECT_EQ(pgmGAcMob::createMob(level, "orc_1", "orc", ""), nullptr);
    EXPECT_EQ(scene().createdObjects().size(), made);
    EXPECT_EQ(pgmGAcMob::createMob(level, "crate_1", "Crate", ""), nullptr);
    EXPECT_EQ(scene().find(*level, "crate_1"), nullptr) << "despawned";
    EXPECT_EQ(pgmGAcMob::createMob(nullptr, "orc_2", "orc", ""), nullptr);

    // A mob whose tag is no character gets no character components.
    auto* crate = gcoInstanceAs<pgmGAcMob>(spawn(*level, "crate_2", "PlayMob"));
    // Spawned by class name, which bypasses the checks in createMob. The test therefore sets the
    // tag and initialises the components itself, the tag first because the components depend on
    // what it resolves to.
    ASSERT_NE(crate, nullptr);
    crate->setCharacterTag("Crate");
    crate->initComponents();
    EXPECT_EQ(crate->findComponentByName("CharacterState"), nullptr);

    // Traders: one that sells nothing listed has no inventory, a buyer has one.
    pgmGAcMob* seller = pgmGAcMob::createMob(level, "seller_1", "seller", "");
    pgmGAcMob* buyer = pgmGAcMob::createMob(level, "buyer_1", "buyer", "");
    ASSERT_TRUE(seller && buyer);
    // The seller has trade settings but an empty stock, so having the settings is not enough for
    // an inventory. The buyer gets one although no item library is loaded to resolve its potions.
    EXPECT_EQ(seller->getInventory(), nullptr);
    EXPECT_NE(buyer->getInventory(), nullptr);

    // The editor's tag write loads the other definition; a reload comes back.
    gcoPropertyInterface properties;
    gcoGameObject* object = orc;
    EXPECT_TRUE(properties.setFromText(object, "PLAYER\\CharacterTag", "seller", 0));
    char text[32];
    ASSERT_TRUE(properties.getText(text, sizeof(text), object, "PLAYER\\CharacterTag"));
    EXPECT_STREQ(text, "seller");
    // Compares pointers, so the mob must hold the very definition the library finds for the new
    // tag, not one with equal contents.
    EXPECT_EQ(orc->getCharacterElement(), pliGameActor::findByName("seller"));
    gcoGameEvent unloading = event(gcoGameEventKind::LIBRARY, 0);
    orc->onGameEvent(&unloading);
    EXPECT_EQ(orc->getCharacterElement(), nullptr);
    gcoGameEvent loaded = event(gcoGameEventKind::LIBRARY, 1);
    orc->onGameEvent(&loaded);
    // The mob was made as an orc but its tag now reads "seller". The reload looks up the current
    // tag, so the written value has to survive the unloading.
    EXPECT_EQ(orc->getCharacterElement(), pliGameActor::findByName("seller"));
}

// Follows one count through spawning, saving and reading. The stock is 2147483648, the trader
// holds 2147483647, and the saved difference is held minus stock, which is -1.
TEST_F(ActorKindsTest, ASpawnSavesItsTradersGoodsAsTheDifferenceFromAStockPastTheLargestCount)
{
    auto* potion = m_builder.create<pliItemDesc>();
    potion->id.setName(m_builder.text("potion"));
    // Stacking lets both stock rows gather under one count, which is what drives the inventory to
    // the int32_t limit.
    potion->stackMode = pliELibItemStackMode_STACK;
    auto* slots = m_builder.createSlots<CommonCore::zdLibPtr<pliItemDesc>>(1);
    slots[0].set(potion);
    auto* items = m_builder.create<pliItemLibrary>();
    items->items.getArray().set(slots, 1);
    ASSERT_TRUE(items->items.rebuild());
    // The item library is loaded before the spawn point makes its buyer, so that the stock's
    // "potion" can be resolved when the inventory is filled.
    ASSERT_TRUE(load(items, "library_item.zli"));

    auto* point = gcoInstanceAs<pgmGAcSpawnCharacter>(spawn(*level, "BuyerSpawn", "SpawnCharacter"));
    ASSERT_NE(point, nullptr);
    ASSERT_TRUE(point->setTag("buyer"));
    point->setActorName("buyer_1");
    // Fetched after both the tag and the actor name are set. Each of them makes the actor again,
    // so a pointer taken between the two would belong to a replaced actor.
    pgmGAcCharacter* buyer = point->getSpawnedCharacter();
    ASSERT_NE(buyer, nullptr);
    auto* inventory = gcoInstanceAs<pgmGCoInventory>(buyer->getInventory());
    ASSERT_NE(inventory, nullptr);
    // The stack stops at the largest count, one short of the stock's 2^31.
    ASSERT_EQ(inventory->getItemCount(pgmItemKey("potion")), INT32_MAX);

    ZendelHost::Archive save;
    save.startWriting();
    ASSERT_TRUE(point->serializeState(save));
    // One value for two stock rows: rows with the same item are summed before the difference is
    // taken.
    ASSERT_EQ(save.countValues("DiffCount"), 1u);
    // The casts keep the low 32 bits of the archived integer and read them as signed, so
    // 0xFFFFFFFF compares as -1 however wide the archive stores it.
    EXPECT_EQ(int32_t(uint32_t(save.findValue("DiffCount")->integer)), -1);
    save.startReading();
    // The same call now reads, because the archive decides the direction. The difference is
    // applied to what the inventory holds at that moment: 2147483647 - 1 = 2147483646.
    ASSERT_TRUE(point->serializeState(save));
    EXPECT_EQ(inventory->getItemCount(pgmItemKey("potion")), INT32_MAX - 1) << "the difference taken off once more";
}

// Takes a mob's body through disabling and enabling, and checks at each stage that the scene model
// comes and goes along with it.
TEST_F(ActorKindsTest, AMobsBodyLeavesTheWorldAndItsModelGoesWithItsResources)
{
    pgmGAcMob* orc = pgmGAcMob::createMob(level, "orc_1", "orc", "");
    ASSERT_NE(orc, nullptr);
    // The refresh comes before the handles are read, so that body and model exist for the checks
    // that follow.
    orc->refreshAppearance(true);
    // One handle is used for the whole test. Disabling deactivates the body without destroying it,
    // so the handle must still answer after each change.
    const Zendel::zdiBodyHandle body = orc->getRigidBody();
    ASSERT_NE(body, 0u);
    ZendelHost::PhysicsService::BodyState state;
    ASSERT_TRUE(host.physics().bodyState(body, state));
    EXPECT_TRUE(state.active);
    ASSERT_NE(orc->getGraphicController()->getSceneModel(), 0u);

    // Unloaded: out of the world (a move leaves it), without its model.
    orc->disablePhysicsBody();
    ASSERT_TRUE(host.physics().bodyState(body, state));
    EXPECT_FALSE(state.active);
    EXPECT_EQ(orc->getGraphicController()->getSceneModel(), 0u);
    uint8_t contacts[3] = {};
    // Asks for 100 units along x while the body is inactive. The host counts the moves of a body,
    // and a count still at 0 shows that the request did not reach it.
    host.physics().move(body, 100.0f, 0.0f, 0.0f, 0.0f, ~0u, 0.0f, contacts, false);
    ASSERT_TRUE(host.physics().bodyState(body, state));
    EXPECT_EQ(state.moves, 0);

    // Loaded again: back in the world with its model.
    orc->enablePhysicsBody();
    ASSERT_TRUE(host.physics().bodyState(body, state));
    EXPECT_TRUE(state.active);
    EXPECT_NE(orc->getGraphicController()->getSceneModel(), 0u);
}

// A player pushes and is pushed lightly: its body takes the player's factor
// of the LIGHT level, which the body had already been made with the
// default of; a mob's body keeps the default.
TEST_F(ActorKindsTest, APlayersBodyTakesThePlayersLightRepulsion)
{
    pgmGAcCharacter* hero = gameState->getPlayerCharacter(0);
    ASSERT_NE(hero, nullptr);
    pgmGAcMob* orc = pgmGAcMob::createMob(level, "orc_1", "orc", "");
    ASSERT_NE(orc, nullptr);
    struct Row
    {
        pgmGAcCharacter* character;
        float repulsion;
    };
    // Both characters report the same level, so the level alone cannot explain the different
    // factors. The player's 0.8 and the mob's 0 must come from the kind of character.
    for (const Row& row : {Row{hero, 0.8f}, Row{orc, 0.0f}})
    {
        SCOPED_TRACE(row.character->getName());
        ASSERT_NE(row.character->getMovementController(), nullptr);
        EXPECT_EQ(row.character->getMovementController()->getRepulsionLevel(), 1) << "LIGHT";
        ZendelHost::PhysicsService::BodyState state;
        ASSERT_TRUE(host.physics().bodyState(row.character->getRigidBody(), state));
        EXPECT_FLOAT_EQ(state.repulsion, row.repulsion);
    }
}

// A library reload names its file and carries 0 in the word after it; a
// file event that carries something there is not a reload of the
// definitions, and mobs and players keep theirs.
TEST_F(ActorKindsTest, OnlyLibraryReloadsDropAndReapplyTheDefinitions)
{
    pgmGAcCharacter* hero = gameState->getPlayerCharacter(0);
    pgmGAcMob* orc = pgmGAcMob::createMob(level, "orc_1", "orc", "");
    ASSERT_TRUE(hero && orc);
    // The event carries this pointer as an integer in param0, so the text has to outlive the
    // events that refer to it.
    static const char* kFile = "library_gameactor.zli";
    // The cast gives both list elements one type; a braced list of two different pointer types
    // could not be deduced.
    for (pgmGAcCharacter* character : {hero, static_cast<pgmGAcCharacter*>(orc)})
    {
        SCOPED_TRACE(character->getName());
        // Kept to compare by address. The test sends events without loading the library anew, so
        // reapplying must lead back to this same object.
        const pliCharacter* definition = character->getCharacterElement();
        ASSERT_NE(definition, nullptr);
        gcoGameEvent other = event(gcoGameEventKind::LIBRARY, 0);
        other.param0 = reinterpret_cast<intptr_t>(kFile);
        // This is the one difference from the unloading event below, so a definition that survives
        // here and is dropped there shows that param1 is what decides.
        other.param1 = 1;
        character->onGameEvent(&other);
        EXPECT_EQ(character->getCharacterElement(), definition) << "not a reload";
        gcoGameEvent unloading = event(gcoGameEventKind::LIBRARY, 0);
        unloading.param0 = reinterpret_cast<intptr_t>(kFile);
        character->onGameEvent(&unloading);
        EXPECT_EQ(character->getCharacterElement(), nullptr);
        // The copy keeps the file name and the untouched param1, so the code alone turns unloading
        // into loaded.
        gcoGameEvent loaded = unloading;
        loaded.code = 1;
        character->onGameEvent(&loaded);
        EXPECT_EQ(character->getCharacterElement(), definition);
    }
}

// Takes one streaming item through its stages: registered but inactive, reloaded and loading,
// loaded by the host, then unloaded. The body and the scene model must follow the last two.
TEST_F(ActorKindsTest, ACharactersStreamingItemCarriesItsModelAndItsBodyFollowsTheLoads)
{
    pgmGAcMob* orc = pgmGAcMob::createMob(level, "orc_1", "orc", "");
    ASSERT_NE(orc, nullptr);
    // Enabled up front, so that the later check that the orc stays enabled through a reload has
    // something to lose.
    orc->setEnabled(true);
    scene().find(*level, "orc_1")->setStreamingHandle(0x777);
    // A reference to the character's own item. The reload renews the handles inside it and not the
    // item itself, so it stays usable to the end of the test.
    pgmCharacterResources& item = orc->getResources();

    // Registered: the model's file, the item waiting until asked for.
    host.resources().clearItemCalls();
    orc->registerStreamingResources();
    ASSERT_EQ(item.getHandles().getCount(), 1);
    // The latest request is looked at, which works because registering has just been done and the
    // item holds a single handle.
    EXPECT_EQ(host.resources().requests().back().second, "chars/orc.mdl");
    EXPECT_FALSE(item.isActive());
    gcoGameActor::StreamingItemArray list, items;
    // Fills two arrays; the character's own item is expected in the second one, as the very object
    // and not a copy.
    orc->collectStreamingItems(list, items);
    ASSERT_EQ(items.getCount(), 1);
    EXPECT_EQ(items[0], &item);

    // A reload: what the definition needs beside its model comes at once,
    // the item registers afresh and is asked for; the orc stays enabled.
    const size_t before = host.resources().immediateLoads().size();
    orc->reloadResources();
    const std::vector<std::string>& loads = host.resources().immediateLoads();
    EXPECT_NE(std::find(loads.begin() + long(before), loads.end(), "chars/orc.rag"), loads.end());
    // The model must not be among the immediate loads: it comes through the streaming item, and
    // the ragdoll file, which the item does not carry, is loaded directly.
    EXPECT_EQ(std::find(loads.begin() + long(before), loads.end(), "chars/orc.mdl"), loads.end());
    EXPECT_TRUE(item.isActive());
    ASSERT_EQ(item.getHandles().getCount(), 1);
    EXPECT_TRUE(orc->isEnabled());
    // Being active means that the item was asked for, not that it has arrived. It stays in the
    // loading state until the test lets the host finish.
    EXPECT_EQ(host.resources().itemState(&item), Zendel::zdiItemLoading);

    // The host's answers move the body in and out of the world.
    ZendelHost::PhysicsService::BodyState state;
    // The test plays the host's part here. Finishing the load puts the body into the world with
    // its model, without any further call on the orc.
    ASSERT_TRUE(host.resources().finishItemLoad(&item));
    ASSERT_TRUE(host.physics().bodyState(orc->getRigidBody(), state));
    EXPECT_TRUE(state.active);
    EXPECT_NE(orc->getGraphicController()->getSceneModel(), 0u);
    ASSERT_TRUE(host.resources().unloadItem(&item));
    ASSERT_TRUE(host.physics().bodyState(orc->getRigidBody(), state));
    EXPECT_FALSE(state.active);
    EXPECT_EQ(orc->getGraphicController()->getSceneModel(), 0u);
}

// The names a template hands on.
class TemplateNames : public CommonCore::zdResourceHandler
{
public:
    // A null name is recorded as an empty string, because a std::string cannot be built from a
    // null pointer. Such a call still shows up when the tests ask whether the list is empty.
    void addResource(const char* name) override { names.push_back(name ? name : ""); }
    bool has(const std::string& name) const { return std::find(names.begin(), names.end(), name) != names.end(); }
    std::vector<std::string> names;
};

// Runs the same template with last argument 0 and 2. The 2 leaves out the model file but not the
// ragdoll file, while a crate and an unknown tag hand on nothing in either case tried with 0.
TEST_F(ActorKindsTest, ACharacterTemplateHandsOnItsFilesWithOrWithoutModels)
{
    TemplateNames withModels, withoutModels, crate, unknown;
    pgmApplyCharacterTemplate(withModels, "orc", level, nullptr, 0);
    pgmApplyCharacterTemplate(withoutModels, "orc", level, nullptr, 2);
    pgmApplyCharacterTemplate(crate, "Crate", level, nullptr, 0);
    pgmApplyCharacterTemplate(unknown, "nobody", level, nullptr, 0);
    EXPECT_TRUE(withModels.has("chars/orc.mdl"));
    EXPECT_TRUE(withModels.has("chars/orc.rag"));
    EXPECT_FALSE(withoutModels.has("chars/orc.mdl"));
    EXPECT_TRUE(withoutModels.has("chars/orc.rag"));
    EXPECT_TRUE(crate.names.empty()) << "no character";
    EXPECT_TRUE(unknown.names.empty());
}

// Drives 7 events from 3 starting modes each, 21 cases, then checks two side effects the table
// cannot show: forgotten aggressors and the exception for the controlled character.
TEST_F(ActorKindsTest, AutoAttackEventsMoveTheSkillControllersMode)
{
    pgmGAcMob* orc = pgmGAcMob::createMob(level, "orc_1", "orc", "");
    ASSERT_NE(orc, nullptr);
    pgmGCoSkillController* skills = orc->getSkillController();
    ASSERT_NE(skills, nullptr);
    constexpr int32_t A = pgmGCoSkillController::kAutoAttackAssist;
    constexpr int32_t ON = pgmGCoSkillController::kAutoAttackOn;
    constexpr int32_t OFF = pgmGCoSkillController::kAutoAttackOff;
    // Each row lists the resulting modes by starting mode. For TARGET_DEAD, starting from on picks
    // the second entry and expects off. The last row, with the bare 6, expects the mode to stay as
    // it was.
    const struct
    {
        int32_t event;
        int32_t from[3]; // the mode after the event from assist, on, off
    } cases[] = {
        {pgmAutoAttackEvent_FIGHT_ENGAGED, {A, A, A}},
        {pgmAutoAttackEvent_INPUT_STACK, {ON, ON, ON}},
        {pgmAutoAttackEvent_INPUT_DESTACK, {OFF, OFF, OFF}},
        {pgmAutoAttackEvent_RECEIVE_DAMAGE, {ON, ON, ON}},
        {pgmAutoAttackEvent_TARGET_DEAD, {A, OFF, OFF}},
        {pgmAutoAttackEvent_ASSIST_DEFENSIVE_ATTACK, {OFF, ON, OFF}},
        {6, {A, ON, OFF}},
    };
    for (const auto& each : cases)
        for (int32_t start : {A, ON, OFF})
        {
            // The mode is set anew for each case, so no result carries over into the next one.
            skills->setAutoAttack(start);
            orc->onAutoAttackEvent(each.event);
            // The starting mode itself is the array index, so the constants for assist, on and off
            // must have the values 0, 1 and 2. Changing their order would silently misread the
            // table.
            EXPECT_EQ(skills->getAutoAttack(), each.from[start]) << each.event << " from " << start;
        }

    // Engaging and stacking forget the aggressors; the controlled character
    // keeps its mode when a fight engages it.
    orc->setTargetByType(pgmTargetKind_LAST_AGGRESSOR, orc);
    orc->setTargetByType(pgmTargetKind_LAST_AGGRESSOR_OFF, orc);
    orc->onAutoAttackEvent(pgmAutoAttackEvent_INPUT_STACK);
    EXPECT_EQ(orc->getTargetByType(pgmTargetKind_LAST_AGGRESSOR), nullptr);
    EXPECT_EQ(orc->getTargetByType(pgmTargetKind_LAST_AGGRESSOR_OFF), nullptr);
    pgmGAcCharacter* hero = gameState->getControlledCharacter();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->getSkillController(), nullptr);
    // On is the telling start value: by the first table row, engaging would turn an ordinary mob's
    // mode to assist, so a mode still on shows the exception.
    hero->getSkillController()->setAutoAttack(ON);
    hero->onAutoAttackEvent(pgmAutoAttackEvent_FIGHT_ENGAGED);
    EXPECT_EQ(hero->getSkillController()->getAutoAttack(), ON);
}

// Compares a character without a ragdoll file, where just the flag changes, with one that has it,
// where physics, movement and look-at are all handed over and later given back.
TEST_F(ActorKindsTest, TheRagdollTakesTheBodyOverOnlyWithARagdollFile)
{
    pgmGAcMob* orc = pgmGAcMob::createMob(level, "orc_1", "orc", "");
    pgmGAcMob* buyer = pgmGAcMob::createMob(level, "buyer_1", "buyer", "");
    ASSERT_TRUE(orc && buyer);
    ZendelHost::PhysicsService::BodyState state;

    // No ragdoll in the definition: the flag alone.
    buyer->setRagdollEnabled(true);
    EXPECT_TRUE(buyer->isRagdollEnabled());
    ASSERT_TRUE(host.physics().bodyState(buyer->getRigidBody(), state));
    EXPECT_FALSE(state.ragdollActive);
    EXPECT_TRUE(state.ragdollFile.empty());
    // Movement must stay enabled here. With no ragdoll to take over, switching it off would leave
    // the character unable to move.
    EXPECT_TRUE(buyer->getMovementController()->isMoveEnabled());

    // The editor's switch brings the bodies up to date, then hands the orc
    // over to its ragdoll, loaded once.
    gcoPropertyInterface properties;
    gcoGameObject* object = orc;
    // Taken just before the switch, so that the comparison shows exactly one world sync from this
    // call, whatever set-up caused earlier.
    const int syncs = host.physics().worldSyncs();
    EXPECT_TRUE(properties.setBool(object, "PLAYER\\RagdollEnable", true));
    EXPECT_EQ(host.physics().worldSyncs(), syncs + 1);
    EXPECT_TRUE(orc->isRagdollEnabled());
    ASSERT_TRUE(host.physics().bodyState(orc->getRigidBody(), state));
    EXPECT_TRUE(state.ragdollActive);
    EXPECT_EQ(state.ragdollFile, "chars/orc.rag");
    EXPECT_FALSE(orc->getMovementController()->isMoveEnabled());
    EXPECT_FALSE(orc->getGraphicController()->isLookAtEnabled());

    // Revival gives the body back to the game.
    orc->setDead(true);
    orc->setDead(false);
    EXPECT_FALSE(orc->isRagdollEnabled());
    ASSERT_TRUE(host.physics().bodyState(orc->getRigidBody(), state));
    EXPECT_FALSE(state.ragdollActive);
    EXPECT_TRUE(orc->getMovementController()->isMoveEnabled());
    EXPECT_TRUE(orc->getGraphicController()->isLookAtEnabled());
}

// Follows a reward from the definition to the spawn point and, at the mob's death, to both
// players, then checks that neither a second death nor a player's death adds to it.
TEST_F(ActorKindsTest, AMobsDeathBanksItsSpawnRewardForThePartyOnce)
{
    auto* spawnPoint = gcoInstanceAs<pgmGAcSpawnCharacter>(spawn(*level, "OrcSpawn01", "SpawnCharacter"));
    ASSERT_NE(spawnPoint, nullptr);
    // The reward is the controlled character's level + 1 times the
    // definition's experience factor.
    auto* definition = static_cast<pliCharacter*>(pliGameActor::findByName("orc"));
    ASSERT_NE(definition, nullptr);
    // The expected 50 comes from 25 * (1 + 1), with the controlled character at level 1. The
    // factor is set before the spawn point makes its actor.
    definition->attributes->rewardExperience = 25.0f;
    // A refused tag must leave the spawn point's tag empty, not half changed.
    EXPECT_FALSE(spawnPoint->setTag("Crate")) << "no character definition";
    EXPECT_TRUE(spawnPoint->getTag().isEmpty());
    // A tag and an actor name each make the actor again.
    ASSERT_TRUE(spawnPoint->setTag("orc"));
    spawnPoint->setActorName("orc_1");
    pgmGAcCharacter* orc = spawnPoint->getSpawnedCharacter();
    ASSERT_NE(orc, nullptr);
    EXPECT_TRUE(orc->isKindOf(&pgmGAcMob::s_classDefinition));
    EXPECT_STREQ(orc->getName(), "orc_1");
    EXPECT_EQ(orc->getSpawnCharacter(), spawnPoint);
    EXPECT_FLOAT_EQ(spawnPoint->getRewardExperience(), 50.0f);
    // The clock is set before the death so that the stamp written with the reward is known.
    host.setTime(3.0);
    orc->setDead(true);
    for (uint32_t i = 0; i < 2; ++i)
    {
        pgmCharacterState* state = gameState->getPlayerCharacter(i)->getCharacterState();
        // Both players get the full 50; the reward is not split between them.
        EXPECT_EQ(state->getIntermediateExperience(), 50.0f) << i;
        EXPECT_EQ(state->getIntermediateStamp(), 3.0) << i;
    }
    EXPECT_EQ(spawnPoint->getRewardExperienceState(), pgmGAcSpawnCharacter::GIVEN_AS_INTERMEDIATE);
    orc->revive(1.0f);
    // The orc is revived so that it can die a second time. A reward banked again would bring the
    // total to 100, while 50 shows that the spawn point's given state held it back.
    orc->setDead(true);
    EXPECT_EQ(gameState->getPlayerCharacter(0)->getCharacterState()->getIntermediateExperience(), 50.0f)
        << "given once";
    // A player's death rewards nothing.
    gameState->getPlayerCharacter(1)->setDead(true);
    EXPECT_EQ(gameState->getPlayerCharacter(0)->getCharacterState()->getIntermediateExperience(), 50.0f);
    definition->attributes->rewardExperience = 0.0f;
}

TEST_F(ActorKindsTest, APlayerSpawnedIntoALevelWearsTheModelOfItsDefinition)
{
    // The host animates a character through its model instance: a party
    // member spawned without one never plays a clip and never moves.
    for (uint32_t i = 0; i < 2; ++i)
    {
        pgmGAcCharacter* player = gameState->getPlayerCharacter(i);
        ASSERT_NE(player, nullptr);
        const Zendel::zdiHandle model = player->getGraphicController()->getSceneModel();
        ASSERT_NE(model, 0u) << player->getName();
        // The file can be built from the player's name because the fixture's players are named
        // like their tags.
        EXPECT_EQ(scene().modelInstance(model)->file, std::string("chars/") + player->getName() + ".mdl");
        // Two different things are checked: getSceneModel gives the instance in the scene,
        // getBuiltModel the model that was built for it, and the persistent mark sits on the
        // latter.
        const ZendelHost::SceneModel* built = scene().sceneModel(player->getGraphicController()->getBuiltModel());
        ASSERT_NE(built, nullptr) << player->getName();
        EXPECT_TRUE(built->persistent);
    }
    // Stored and spawned again: one instance, the same file.
    gameState->storeCharactersInSession(level, session);
    gameState->spawnSessionCharacters(session, level);
    const Zendel::zdiHandle again = gameState->getPlayerCharacter(0)->getGraphicController()->getSceneModel();
    ASSERT_NE(again, 0u);
    EXPECT_EQ(scene().modelInstance(again)->file, "chars/hero.mdl");
}

// Covers what a player has beyond a mob, its experience controller, trigger volume and streaming
// target, and then its answers to library and equipment events.
TEST_F(ActorKindsTest, PlayersCarryTheirTriggersAndFollowLibraryReloads)
{
    auto* hero = gcoInstanceAs<pgmGAcPlayer>(gameState->getPlayerCharacter(0));
    ASSERT_NE(hero, nullptr);
    EXPECT_NE(hero->findComponent(&pgmGCoExperienceController::s_classDefinition), nullptr);
    auto* target = gcoInstanceAs<gcoStaticTriggerTarget>(hero->findComponentByName("StaticTriggerTarget"));
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target->getVolume(), nullptr);
    EXPECT_EQ(static_cast<ZendelHost::TriggerVolume*>(target->getVolume())->filterMask(), 2u);

    auto* volume = static_cast<ZendelHost::TriggerVolume*>(hero->getTriggerVolume());
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->filterMask(), pgmGAcPlayer::kFilterPlayer);
    EXPECT_TRUE(volume->isEnabled());
    // The volume follows the player's enabled state in both directions, so a disabled player is
    // not left with an active trigger.
    hero->setEnabled(false);
    EXPECT_FALSE(volume->isEnabled());
    hero->setEnabled(true);
    EXPECT_TRUE(volume->isEnabled());
    ZendelHost::EngineObject* streaming = scene().find(*level, "streamingTriggerTarget_hero");
    ASSERT_NE(streaming, nullptr);
    EXPECT_EQ(streaming->parent(), scene().find(*level, "hero"));
    EXPECT_NE(streaming->getSubObject(ZendelHost::Scene::kStreamingTargetKind), 0u);
    // The streaming target and the volume hang on the player's engine
    // object: they follow its moves.
    ZendelHost::EngineObject* heroObject = scene().find(*level, "hero");
    ASSERT_NE(heroObject, nullptr);
    const std::vector<Zendel::zdiEngineId>& attached = heroObject->attachedObjects();
    // The order matters to the next two checks: the streaming target is attached first and the
    // trigger volume second.
    ASSERT_EQ(attached.size(), 2u);
    EXPECT_EQ(attached[0], streaming->getId());
    EXPECT_EQ(scene().object(attached[1])->triggerVolume(), volume);
    // Copied as a number before the move, so the later comparison measures the shift of 250
    // whatever the starting position is.
    const float streamingX = streaming->getPosition()[0];
    hero->setPosition(hero->getPosition() + CommonCore::zdVec3(250.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(streaming->getPosition()[0], streamingX + 250.0f);
    EXPECT_TRUE(hero->getGraphicController()->getModelFlag());

    gcoPropertyInterface properties;
    gcoGameObject* object = hero;
    char text[32];
    ASSERT_TRUE(properties.getText(text, sizeof(text), object, "PLAYER\\CharacterTag"));
    EXPECT_STREQ(text, "hero");
    // The same property could be written on a mob. On a player it can be read, but a write has to
    // report failure.
    EXPECT_FALSE(properties.setFromText(object, "PLAYER\\CharacterTag", "mage", 0)) << "read only";

    // Unloading drops the definition; loading applies it with the look.
    gcoGameEvent unloading = event(gcoGameEventKind::LIBRARY, 0);
    hero->onGameEvent(&unloading);
    EXPECT_EQ(hero->getCharacterElement(), nullptr);
    // The graphic controller holds a definition pointer of its own. It must be cleared together
    // with the player's, or it would go on pointing into an unloaded library.
    EXPECT_EQ(hero->getGraphicController()->getCharacterElement(), nullptr);
    gcoGameEvent loaded = event(gcoGameEventKind::LIBRARY, 1);
    hero->onGameEvent(&loaded);
    ASSERT_NE(hero->getCharacterElement(), nullptr);
    const std::vector<std::string>& loadedNow = host.resources().immediateLoads();
    EXPECT_NE(std::find(loadedNow.begin(), loadedNow.end(), "chars/hero.mdl"), loadedNow.end())
        << "the definition's files load at once";
    const Zendel::zdiHandle model = hero->getGraphicController()->getSceneModel();
    ASSERT_NE(model, 0u);
    EXPECT_EQ(scene().modelInstance(model)->file, "chars/hero.mdl");
    const ZendelHost::SceneModel* built = scene().sceneModel(hero->getGraphicController()->getBuiltModel());
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->persistent);

    // An equipment change rebuilds the scene model and keeps the instance.
    const Zendel::zdiSceneNode before = hero->getGraphicController()->getBuiltModel();
    gcoGameEvent equipped = event(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::EQUIPMENT_CHANGED);
    hero->onGameEvent(&equipped);
    EXPECT_NE(hero->getGraphicController()->getBuiltModel(), before);
    EXPECT_EQ(hero->getGraphicController()->getSceneModel(), model);
    // ... and has the engine bring the world's physics shape up to date.
    EXPECT_EQ(scene().physicsShapeRequests(), std::vector<Zendel::zdiWorld*>{level});
}

// Follows an interface character from its name to a shown model, through a name that is no
// character, and back. It has a graphic controller but no CharacterState component.
TEST_F(ActorKindsTest, TheInterfaceCharacterShowsADefinitionWithoutLogic)
{
    auto* hud = gcoInstanceAs<pgmGAcHUDCharacter>(spawn(*level, "hud", "HudCharacter"));
    ASSERT_NE(hud, nullptr);
    // The name is set before the components are initialised, so the definition is already there
    // when they are checked.
    ASSERT_TRUE(hud->setCharacterName("orc"));
    hud->initComponents();
    pgmGCoGraphicController* graphic = hud->getGraphicController();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(hud->getDefinition(), pliGameActor::findByName("orc"));
    EXPECT_FALSE(graphic->isLookAtEnabled());
    EXPECT_TRUE(graphic->getModelFlag());
    // Initialising finds the definition but does not load the model; the equipment event below is
    // what brings it in.
    EXPECT_FALSE(hud->isLoaded());
    EXPECT_EQ(hud->findComponentByName("CharacterState"), nullptr);

    gcoGameEvent equipped = event(gcoGameEventKind::GAMEPLAY, gcoGameplayEventCode::EQUIPMENT_CHANGED);
    hud->onGameEvent(&equipped);
    EXPECT_TRUE(hud->isLoaded());
    EXPECT_EQ(scene().physicsShapeRequests(), std::vector<Zendel::zdiWorld*>{level});
    ASSERT_NE(graphic->getSceneModel(), 0u);
    EXPECT_EQ(scene().modelInstance(graphic->getSceneModel())->file, "chars/orc.mdl");

    // A name that is no character: no definition, and the graphic controller
    // keeps none either (a crate has no character's model to read).
    ASSERT_TRUE(hud->setCharacterName("Crate"));
    hud->reloadDefinition();
    EXPECT_EQ(hud->getDefinition(), nullptr);
    EXPECT_EQ(graphic->getCharacterElement(), nullptr);
    // Carries no expectation: the refresh just has to get through with neither a definition nor a
    // model to read.
    hud->refreshModel();

    // Setting the name is followed by a library event, which makes the character look up its
    // definition again.
    ASSERT_TRUE(hud->setCharacterName("orc"));
    gcoGameEvent loaded = event(gcoGameEventKind::LIBRARY, 1);
    hud->onGameEvent(&loaded);
    EXPECT_NE(hud->getDefinition(), nullptr);
    gcoGameEvent unloading = event(gcoGameEventKind::LIBRARY, 0);
    hud->onGameEvent(&unloading);
    EXPECT_EQ(hud->getDefinition(), nullptr);
    EXPECT_EQ(hud->getPreview(), nullptr);
}

// The test actor starts with a default tag this library lacks, so it must exist and be enabled
// without a definition until a tag that can be found is written.
TEST_F(ActorKindsTest, TheTestActorShowsTheModelOfItsTag)
{
    pgmGAcTestBodyPart* tester = pgmGAcTestBodyPart::create(level, "tester");
    ASSERT_NE(tester, nullptr);
    EXPECT_STREQ(tester->getCharacterTag().c_str(), "imperium_1h_1");
    EXPECT_EQ(tester->getDefinition(), nullptr) << "not in this library";
    EXPECT_TRUE(tester->isEnabled());
    EXPECT_EQ(pgmGAcTestBodyPart::create(level, "tester"), nullptr) << "the name is taken";

    gcoPropertyInterface properties;
    gcoGameObject* object = tester;
    // The property write alone brings both the definition and the scene model; no event or refresh
    // call follows it here.
    EXPECT_TRUE(properties.setFromText(object, "TESTBODYPART\\CharacterTag", "mage", 0));
    EXPECT_EQ(tester->getDefinition(), pliGameActor::findByName("mage"));
    pgmGCoGraphicController* graphic = tester->getGraphicController();
    ASSERT_NE(graphic, nullptr);
    ASSERT_NE(graphic->getSceneModel(), 0u);
    EXPECT_EQ(scene().modelInstance(graphic->getSceneModel())->file, "chars/mage.mdl");
}
} // namespace
