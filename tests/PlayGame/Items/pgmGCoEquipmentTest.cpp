// The equipment component and the player's equipment: equipping by id in
// both modes, composite items, the character's default and naked sets,
// weapon models through the host, body-mesh parts, and the player's sets.
#include "support/LibraryTest.h"

#include "Game/GameCore/gcoPropertyInterface.h"
#include "Play/PlayGame/Items/pgmEquipmentLinked.h"
#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Items/pgmItemPartCursor.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliEquipmentLibrary.h"
#include "Play/PlayLibrary/Items/pliCraftRecipeItem.h"
#include "Play/PlayLibrary/Items/pliCraftResult.h"
#include "Play/PlayLibrary/Items/pliEquipmentDeformation.h"
#include "Play/PlayLibrary/Items/pliItemCraftCompatibleRecipe.h"
#include "Play/PlayLibrary/Items/pliItemCraftSettings.h"
#include "Play/PlayLibrary/Items/pliItemCraftSlotUpgrade.h"
#include "Play/PlayLibrary/Items/pliEquipmentLinkedToSlot.h"
#include "Play/PlayLibrary/Items/pliEquipmentMerge.h"
#include "Play/PlayLibrary/Items/pliEquipmentWeaponDesc.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"

#include "hostArchive.h"

#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibPtr;

class EquipmentComponentTest : public ZendelTest::LibraryTest
{
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        auto* items = m_builder.create<pliItemLibrary>();
        std::vector<pliItemDesc*> records = {
            weapon("sword", pliLibEEquipmentSlot_WEA_MAIN, "sword.mdl", pliLibEEquipmentMode_IN_HAND),
            weapon("axe", pliLibEEquipmentSlot_WEA_MAIN, "axe.mdl", pliLibEEquipmentMode_NONE),
            weapon("shield", pliLibEEquipmentSlot_WEA_OFF, "shield.mdl", pliLibEEquipmentMode_IN_BODY),
            equipment<pliEquipmentMerge>("armour", pliLibEEquipmentSlot_BOD, "armour.mdl"),
            equipment<pliEquipmentMerge>("skin", pliLibEEquipmentSlot_BOD, "skin.mdl"),
            equipment<pliEquipmentMerge>("boots", pliLibEEquipmentSlot_BOO, "boots.mdl"),
            equipment<pliEquipmentItemDesc>("rune", pliLibEEquipmentSlot_WEA_MAIN, nullptr),
            linked<pliEquipmentLinked>("helm", pliLibEEquipmentSlot_HEA, "helm.mdl", "head"),
            linked<pliEquipmentLinkedToSlot>("gem", pliLibEEquipmentSlot_HIL, "gem.mdl", "pommel"),
            equipment<pliEquipmentDeformation>("cloak", pliLibEEquipmentSlot_SKIRT, "cloak.mdl"),
            gemRecipe(),
            m_builder.create<pliItemDesc>(),
        };
        // The axe's pommel takes the gem that the recipe makes.
        craftSlot(static_cast<pliEquipmentItemDesc*>(records[1]), "recipe_gem");
        records.back()->id.setName(m_builder.text("potion"));
        auto* slots = m_builder.createSlots<zdLibPtr<pliItemDesc>>(uint32_t(records.size()));
        for (size_t i = 0; i < records.size(); ++i)
            slots[i] = records[i];
        items->items.getArray().set(slots, uint32_t(records.size()));
        ASSERT_TRUE(items->items.rebuild());
        ASSERT_TRUE(load(items, "library_item.zli"));

        auto* sets = m_builder.create<pliEquipmentLibrary>();
        auto* set = m_builder.createArray<pliEquipmentSet>(1);
        set->id.setName(m_builder.text("fighter"));
        fillSet(*set, {"sword", "shield"});
        sets->sets.getArray().set(set, 1);
        ASSERT_TRUE(sets->sets.rebuild());
        ASSERT_TRUE(load(sets, "library_equipment.zli"));

        ASSERT_TRUE(gcoGameObjectDefinition::assignKindKeys());
        ASSERT_TRUE(gcoGameObjectDefinition::buildLevelObjectClassTable());
        table = gcoGameObjectDefinition::createInstanceListTable();
        world = &host.scene().createWorld("Level");
        world->setInstanceListTable(table);
        host.scene().setCurrentWorld(world);
    }
    void TearDown() override
    {
        for (pgmGCoEquipment* equipment : equipments)
            equipment->destroy(gcoGameObject::kDestroyFree);
        if (wearer)
        {
            wearer->release(true);
            wearer->destroy(gcoGameObject::kDestroyFree);
        }
        gcoGameObjectDefinition::destroyInstanceListTable(table);
        gcoGameObjectDefinition::freeLevelObjectClassTable();
        LibraryTest::TearDown();
    }

    template <typename T> T* equipment(const char* id, pliLibEEquipmentSlot slot, const char* model)
    {
        auto* record = m_builder.create<T>();
        record->id.setName(m_builder.text(id));
        record->slot = slot;
        if (model)
        {
            EXPECT_TRUE(record->model->file.assign(model));
        }
        return record;
    }
    pliItemDesc* gemRecipe()
    {
        auto* recipe = m_builder.create<pliCraftRecipeItem>();
        recipe->id.setName(m_builder.text("recipe_gem"));
        auto* made = m_builder.create<pliCraftResult>();
        EXPECT_TRUE(made->id.assign("gem"));
        recipe->result = made;
        return recipe;
    }
    void craftSlot(pliEquipmentItemDesc* item, const char* recipe)
    {
        auto* craft = m_builder.create<pliItemCraftSettings>();
        auto* slots = m_builder.createSlots<zdLibPtr<pliItemCraftSlot>>(1);
        auto* upgrade = m_builder.create<pliItemCraftSlotUpgrade>();
        auto* compatible = m_builder.createSlots<zdLibPtr<pliItemCraftCompatibleRecipe>>(1);
        compatible[0] = m_builder.create<pliItemCraftCompatibleRecipe>();
        EXPECT_TRUE(compatible[0]->id.assign(recipe));
        upgrade->compatibleRecipes.set(compatible, 1);
        slots[0] = upgrade;
        craft->craftSlots.set(slots, 1);
        item->craftSettings = craft;
    }
    template <typename T> T* linked(const char* id, pliLibEEquipmentSlot slot, const char* model, const char* bone)
    {
        auto* record = equipment<T>(id, slot, model);
        EXPECT_TRUE(record->attachment->bone.assign(bone));
        record->attachment->translation.z = 2.0f;
        if constexpr (std::is_same_v<T, pliEquipmentLinkedToSlot>)
            record->linkSlot = pliLibEEquipmentSlot_WEA_MAIN;
        return record;
    }
    pliEquipmentWeaponDesc* weapon(const char* id, pliLibEEquipmentSlot slot, const char* model,
                                   pliLibEEquipmentMode mode)
    {
        auto* record = equipment<pliEquipmentWeaponDesc>(id, slot, model);
        record->defaultMode = mode;
        EXPECT_TRUE(record->handAttachment->bone.assign("hand"));
        EXPECT_TRUE(record->bodyAttachment->bone.assign("back"));
        return record;
    }
    template <typename Set> void fillSet(Set& set, const std::vector<const char*>& ids)
    {
        auto* slots = m_builder.createSlots<zdLibPtr<pliEquipmentSetEntry>>(uint32_t(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i)
        {
            slots[i] = m_builder.create<pliEquipmentSetEntry>();
            EXPECT_TRUE(slots[i]->id.assign(ids[i]));
        }
        set.items.set(slots, uint32_t(ids.size()));
    }
    pliEquipmentDefaultSet* defaultSet(const char* libraryId, const std::vector<const char*>& ids)
    {
        auto* set = m_builder.create<pliEquipmentDefaultSet>();
        EXPECT_TRUE(set->id.assign(libraryId));
        fillSet(*set, ids);
        return set;
    }

    template <typename T = pgmGCoEquipment> T* make(const char* className = "Equipment")
    {
        T* equipment = gcoInstanceAs<T>(gcoGameObjectDefinition::createByNameWithArg(className, 0));
        EXPECT_NE(equipment, nullptr);
        if (equipment)
            equipments.push_back(equipment);
        return equipment;
    }
    // A wearer with a scene node and the two bones weapons hang on.
    gcoGameActor* makeWearer()
    {
        ZendelHost::EngineObject& object = host.scene().createObject(*world, "hero");
        host.scene().addSceneNode(object, {-1, -1, -1}, {1, 1, 1});
        hand = host.scene().addBone(object, "hand", {1, 0, 0});
        back = host.scene().addBone(object, "back", {0, 0, -1});
        wearer = gcoInstanceAs<gcoGameActor>(
            gcoGameObjectDefinition::createByNameWithArg("PlayCharacter", object.getHandle()));
        EXPECT_NE(wearer, nullptr);
        return wearer;
    }

    static std::string idOf(const pgmGCoEquipment* equipment, int32_t slot)
    {
        const pgmEquipmentItem* item = equipment->getItem(slot);
        return item && item->getDefinition() ? item->getDefinition()->getId() : "-";
    }

    gcoInstanceBucket* table = nullptr;
    ZendelHost::World* world = nullptr;
    gcoGameActor* wearer = nullptr;
    Zendel::zdiSceneNode hand = 0;
    Zendel::zdiSceneNode back = 0;
    std::vector<pgmGCoEquipment*> equipments;
};

TEST_F(EquipmentComponentTest, EquipsEveryEquipmentPartIntoItsSlotByMode)
{
    pgmGCoEquipment* equipment = make();
    ASSERT_NE(equipment, nullptr);
    for (int32_t slot = 0; slot < pgmGCoEquipment::kSlotCount; ++slot)
        EXPECT_TRUE(equipment->isSlotEmpty(slot));

    // A composite item: each equipment part goes to its own slot with the
    // whole key; the potion part is no equipment and is skipped.
    equipment->equipByName("sword#armour#potion", pgmGCoEquipment::kReplace);
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_WEA_MAIN), "sword");
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_BOD), "armour");
    EXPECT_TRUE(equipment->getItem(pliLibEEquipmentSlot_BOD)->getItemKey() == pgmItemKey("sword#armour#potion"));
    EXPECT_TRUE(equipment->getItem(pliLibEEquipmentSlot_WEA_MAIN)->isPrimaryPart());
    EXPECT_FALSE(equipment->getItem(pliLibEEquipmentSlot_BOD)->isPrimaryPart());
    EXPECT_NE(equipment->getWeapon(pgmGCoEquipment::kSlotMainHand), nullptr);
    EXPECT_EQ(equipment->getWeapon(pliLibEEquipmentSlot_BOD), nullptr); // no weapon item

    equipment->equipByName("skin", pgmGCoEquipment::kFillEmpty); // occupied: stays
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_BOD), "armour");
    equipment->equipByName("boots", pgmGCoEquipment::kFillEmpty);
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_BOO), "boots");
    equipment->equipByName("skin", 2); // no such mode
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_BOD), "armour");
    equipment->equipByName("skin", pgmGCoEquipment::kReplace);
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_BOD), "skin");

    // Two parts naming one slot: the later one stays when replacing.
    equipment->equipByName("sword#axe", pgmGCoEquipment::kReplace);
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_WEA_MAIN), "axe");
    // Unknown ids and keys that do not start with equipment change nothing.
    equipment->equipByName("nothing", pgmGCoEquipment::kReplace);
    equipment->equipKey(pgmItemKey("potion#sword"));
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_WEA_MAIN), "axe");
    equipment->equipKey(pgmItemKey("rune"));
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_WEA_MAIN), "rune");
    EXPECT_EQ(equipment->getWeapon(pgmGCoEquipment::kSlotMainHand), nullptr);

    equipment->destroySlot(pliLibEEquipmentSlot_BOO);
    EXPECT_TRUE(equipment->isSlotEmpty(pliLibEEquipmentSlot_BOO));
    EXPECT_EQ(equipment->getItem(-1), nullptr);
    EXPECT_EQ(equipment->getItem(pgmGCoEquipment::kSlotCount), nullptr);
}

TEST_F(EquipmentComponentTest, ItemsOfEveryKindTakeTheBlocksOfTheItemsTheyReplace)
{
    auto* player = make<pgmGCoPlayerEquipment>("PlayerEquipment");
    ASSERT_NE(player, nullptr);
    const pgmItemKey first[] = {pgmItemKey("sword"), pgmItemKey("armour"), pgmItemKey("helm"), pgmItemKey("cloak")};
    const pgmItemKey second[] = {pgmItemKey("rune"), pgmItemKey("skin"), pgmItemKey("gem"), pgmItemKey("cloak")};
    // The first lists ask for the items' blocks; from then on each change
    // of what is worn (the preview's, at every item the book focuses) makes
    // its items in the blocks of those it replaces.
    player->equipItemList(first, 4);
    player->equipItemList(second, 4);
    const uint64_t allocations = memory().allocationCount();
    for (int round = 0; round < 2; ++round)
    {
        player->equipItemList(first, 4);
        EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_MAIN), "sword");
        EXPECT_NE(player->getWeapon(pgmGCoEquipment::kSlotMainHand), nullptr);
        EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_BOD), "armour");
        EXPECT_NE(gcoInstanceAs<pgmEquipmentLinked>(player->getItem(pliLibEEquipmentSlot_HEA)), nullptr);
        EXPECT_TRUE(player->isSlotEmpty(pliLibEEquipmentSlot_HIL));
        player->equipItemList(second, 4);
        EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_MAIN), "rune");
        EXPECT_EQ(player->getWeapon(pgmGCoEquipment::kSlotMainHand), nullptr);
        EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_HIL), "gem");
        EXPECT_TRUE(player->isSlotEmpty(pliLibEEquipmentSlot_HEA));
        EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_SKIRT), "cloak");
    }
    EXPECT_EQ(memory().allocationCount(), allocations);
}

TEST_F(EquipmentComponentTest, APlayersEquipmentKeepsTheBlocksOfItsChangesFromItsDefinitionOn)
{
    auto* player = make<pgmGCoPlayerEquipment>("PlayerEquipment");
    ASSERT_NE(player, nullptr);
    auto* character = m_builder.create<pliCharacter>();
    character->nakedSet = defaultSet("", {"skin"});
    player->setCharacterDefinition(character);
    // Made with the character, the blocks serve its first changes of what
    // it wears, up to a few items more than it wore.
    const pgmItemKey first[] = {pgmItemKey("sword"), pgmItemKey("armour"), pgmItemKey("helm"), pgmItemKey("cloak")};
    const pgmItemKey second[] = {pgmItemKey("rune"), pgmItemKey("skin"), pgmItemKey("gem"), pgmItemKey("cloak")};
    std::map<std::string, uint64_t> sources;
    memory().setSourceTally(&sources);
    player->equipItemList(first, 4);
    EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_MAIN), "sword");
    player->equipItemList(second, 4);
    EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_HIL), "gem");
    player->equipItemList(first, 4);
    memory().setSourceTally(nullptr);
    for (const auto& [where, count] : sources)
        EXPECT_NE(where.rfind("PlayGame\\pgmGCoEquipment.cpp", 0), 0u) << where << ": " << count;
}

TEST_F(EquipmentComponentTest, PartCursorsStopOnEquipmentPartsOrOnEveryPart)
{
    const pliItemId id("potion#sword##boots");
    for (bool all : {false, true})
    {
        std::vector<uint32_t> visited;
        for (pgmItemPartCursor cursor(id, all); cursor.isValid(); cursor.next())
            visited.push_back(cursor.getIndex());
        EXPECT_EQ(visited, (all ? std::vector<uint32_t>{0, 1, 2, 3} : std::vector<uint32_t>{1, 3}));
    }
}

TEST_F(EquipmentComponentTest, TheDefaultSetReplacesAndTheNakedSetFillsWhatIsLeft)
{
    pgmGCoEquipment* equipment = make();
    auto* character = m_builder.create<pliCharacter>();
    character->defaultSet = defaultSet("fighter", {"armour"});
    character->nakedSet = defaultSet("", {"skin", "boots"});
    equipment->equipByName("axe#rune", pgmGCoEquipment::kReplace);
    equipment->equipByName("shield", pgmGCoEquipment::kReplace);
    const pgmEquipmentItem* oldShield = equipment->getItem(pliLibEEquipmentSlot_WEA_OFF);

    equipment->setCharacterDefinition(character);
    EXPECT_EQ(equipment->getCharacterDefinition(), character);
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_WEA_MAIN), "sword"); // library set first
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_WEA_OFF), "shield");
    EXPECT_NE(equipment->getItem(pliLibEEquipmentSlot_WEA_OFF), oldShield); // a new item
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_BOD), "armour");         // not the naked skin
    EXPECT_EQ(idOf(equipment, pliLibEEquipmentSlot_BOO), "boots");

    // A definition without sets leaves every slot empty.
    auto* bare = m_builder.create<pliCharacter>();
    equipment->setCharacterDefinition(bare);
    for (int32_t slot = 0; slot < pgmGCoEquipment::kSlotCount; ++slot)
        EXPECT_TRUE(equipment->isSlotEmpty(slot)) << slot;
}

TEST_F(EquipmentComponentTest, WeaponsShowTheirModelsInTheirModeAndHandThemOn)
{
    gcoGameActor* hero = makeWearer();
    pgmGCoEquipment* equipment = make();
    equipment->setOwner(hero);
    equipment->equipByName("sword", pgmGCoEquipment::kReplace);
    equipment->equipByName("armour", pgmGCoEquipment::kReplace);
    equipment->updateItems(true);

    pgmEquipmentWeapon* sword = equipment->getWeapon(pgmGCoEquipment::kSlotMainHand);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getOwner(), hero);
    const Zendel::zdiSceneNode model = sword->getModel();
    ASSERT_NE(model, 0u);
    const ZendelHost::SceneModel* built = host.scene().sceneModel(model);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->parts, std::vector<std::string>{"sword.mdl"});
    EXPECT_TRUE(built->persistent);
    EXPECT_EQ(equipment->getItem(pliLibEEquipmentSlot_BOD)->getModel(), 0u); // merged: no model of its own

    // The default mode (IN_HAND) hangs it on the hand; modes move the same model.
    struct Step
    {
        uint32_t mode;
        const char* bone;
        bool visible;
    };
    const Step steps[] = {{0, "hand", true},
                          {pliLibEEquipmentMode_IN_BODY, "back", true},
                          {pliLibEEquipmentMode_HIDDEN, "", false},
                          {pliLibEEquipmentMode_IN_HAND, "hand", true}};
    for (const Step& step : steps)
    {
        if (step.mode != 0)
            sword->setMode(step.mode, false);
        SCOPED_TRACE(step.mode);
        EXPECT_EQ(host.scene().attachment(model).bone, step.bone);
        EXPECT_EQ(host.scene().node(model)->visible, step.visible);
        EXPECT_EQ(sword->getModel(), model);
    }
    EXPECT_TRUE(sword->isModeAttached());
    // Dropped in the world: free of the wearer, still shown.
    sword->setMode(pliLibEEquipmentMode_IN_WORLD, false);
    EXPECT_EQ(host.scene().attachment(model).attachedTo, 0u);
    EXPECT_TRUE(host.scene().node(model)->visible);
    EXPECT_FALSE(sword->isModeAttached());
    sword->setMode(pliLibEEquipmentMode_IN_HAND, false);

    // An axe replacing the sword takes the model and mode over.
    equipment->equipByName("axe", pgmGCoEquipment::kReplace);
    pgmEquipmentWeapon* axe = equipment->getWeapon(pgmGCoEquipment::kSlotMainHand);
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->getModel(), model);
    EXPECT_EQ(axe->getMode(), int32_t(pliLibEEquipmentMode_IN_HAND));
    EXPECT_EQ(axe->getDefaultMode(), int32_t(pliLibEEquipmentMode_IN_BODY)); // its default is NONE

    // release(true) destroys the models; a released weapon ignores modes.
    equipment->release(true);
    EXPECT_EQ(axe->getModel(), 0u);
    EXPECT_EQ(host.scene().sceneModel(model), nullptr);
    axe->setMode(pliLibEEquipmentMode_IN_BODY, true);
    EXPECT_EQ(axe->getMode(), int32_t(pliLibEEquipmentMode_IN_HAND));
}

// A weapon dropped in the world or hidden hangs on nothing that would take
// its model away: unbinding its wearer for good destroys it. One in the hand
// goes with the wearer's node and is only forgotten.
TEST_F(EquipmentComponentTest, ADroppedWeaponsModelGoesWhenItsWearerIsUnbound)
{
    gcoGameActor* hero = makeWearer();
    for (const uint32_t mode : {uint32_t(pliLibEEquipmentMode_IN_WORLD), uint32_t(pliLibEEquipmentMode_HIDDEN),
                                uint32_t(pliLibEEquipmentMode_IN_HAND)})
    {
        SCOPED_TRACE(mode);
        pgmGCoEquipment* equipment = make();
        equipment->setOwner(hero);
        equipment->equipByName("sword", pgmGCoEquipment::kReplace);
        equipment->updateItems(true);
        pgmEquipmentWeapon* sword = equipment->getWeapon(pgmGCoEquipment::kSlotMainHand);
        ASSERT_NE(sword, nullptr);
        const Zendel::zdiSceneNode model = sword->getModel();
        ASSERT_NE(host.scene().sceneModel(model), nullptr);
        sword->setMode(mode, false);

        equipment->attachToEngineActor(0, 0);
        EXPECT_NE(host.scene().sceneModel(model), nullptr) << "a passing unbind keeps it";
        EXPECT_EQ(sword->getModel(), model);
        equipment->attachToEngineActor(0, 1);
        EXPECT_EQ(sword->getModel(), 0u);
        const bool dropped = mode != pliLibEEquipmentMode_IN_HAND;
        EXPECT_EQ(host.scene().sceneModel(model) == nullptr, dropped);
    }
}

TEST_F(EquipmentComponentTest, ImpactMasksSelectItemsByTheirSlot)
{
    pgmGCoEquipment* equipment = make();
    equipment->equipByName("sword#armour#boots", pgmGCoEquipment::kReplace);
    struct Case
    {
        int32_t slot;
        uint32_t matching, other;
    };
    // Main hand 1, body 4; a slot without a flag of its own answers to 8.
    const Case cases[] = {{pliLibEEquipmentSlot_WEA_MAIN, 1, 2 | 4 | 8},
                          {pliLibEEquipmentSlot_BOD, 4 | 1, 1 | 2 | 8},
                          {pliLibEEquipmentSlot_BOO, 8, 1 | 2 | 4 | 16}};
    for (const Case& each : cases)
    {
        const pgmEquipmentItem* item = equipment->getItem(each.slot);
        ASSERT_NE(item, nullptr) << each.slot;
        EXPECT_TRUE(item->matchesImpactSlots(each.matching)) << each.slot;
        EXPECT_FALSE(item->matchesImpactSlots(each.other & ~each.matching)) << each.slot;
        EXPECT_FALSE(item->matchesImpactSlots(0)) << each.slot;
    }
    auto* bare = gcoInstanceAs<pgmEquipmentItem>(gcoGameObjectDefinition::createByName("EquipmentItem"));
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->matchesImpactSlots(0xff)); // no definition
    bare->destroy(gcoGameObject::kDestroyFree);
}

TEST_F(EquipmentComponentTest, MergedItemsGiveTheBodyMeshParts)
{
    pgmGCoEquipment* equipment = make();
    pgmMeshFileLists lists;
    EXPECT_FALSE(equipment->collectMeshFiles(lists));
    equipment->equipByName("sword#boots#armour", pgmGCoEquipment::kReplace);
    CommonCore::zdVector<const char*> parts;
    parts.pushBack("body.mdl");
    equipment->collectModelParts(parts);
    std::vector<std::string> names(parts.begin(), parts.end());
    EXPECT_EQ(names, (std::vector<std::string>{"body.mdl", "armour.mdl", "boots.mdl"})); // slot order
    EXPECT_TRUE(equipment->collectMeshFiles(lists));
}

TEST_F(EquipmentComponentTest, PlayerSetsCycleWithWrapAroundAndKeepTheSavedList)
{
    auto* player = make<pgmGCoPlayerEquipment>("PlayerEquipment");
    ASSERT_NE(player, nullptr);
    auto* character = m_builder.create<pliCharacter>();
    character->defaultSet = defaultSet("", {"axe"});
    character->nakedSet = defaultSet("", {"skin"});
    pliEquipmentDefaultSet* cycling[] = {defaultSet("fighter", {}), defaultSet("", {"armour"}),
                                         defaultSet("", {"rune", "boots"})};
    auto* slots = m_builder.createSlots<zdLibPtr<pliEquipmentDefaultSet>>(3);
    for (int i = 0; i < 3; ++i)
        slots[i] = cycling[i];
    character->cyclingSets.set(slots, 3);

    // The saved list (here empty) and the naked set, not the default set.
    player->setCharacterDefinition(character);
    EXPECT_EQ(player->getCyclingSetCount(), 3);
    EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_MAIN), "-");
    EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_BOD), "skin");
    EXPECT_TRUE(player->isReloadRequested());

    struct Step
    {
        int32_t delta;
        int32_t selected;
        const char* mainHand;
        const char* body;
        int32_t saved;
    };
    // From the default selection (-1) a cycle starts at 0.
    const Step steps[] = {{+1, 1, "-", "armour", 1},
                          {+1, 2, "rune", "skin", 2},
                          {+1, 0, "sword", "skin", 2},
                          {-1, 2, "rune", "skin", 2},
                          {-2, 0, "sword", "skin", 2}};
    for (const Step& step : steps)
    {
        player->cycleSet(step.delta);
        SCOPED_TRACE(step.selected);
        EXPECT_EQ(player->getSelectedSet(), step.selected);
        EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_MAIN), step.mainHand);
        EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_BOD), step.body);
        EXPECT_EQ(player->getSavedItemCount(), step.saved); // the naked set is not saved
    }
    player->setSelectedSet(5); // out of range: the first set
    EXPECT_EQ(player->getSelectedSet(), 0);
    player->selectSet(-1); // the default set
    EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_MAIN), "axe");

    // The saved list is what comes back with the definition.
    player->setCharacterDefinition(nullptr);
    EXPECT_EQ(player->getCyclingSetCount(), 0);
    player->setCharacterDefinition(character);
    EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_MAIN), "axe");
    ASSERT_EQ(player->getSavedItemCount(), 1);
    EXPECT_STREQ(player->getSavedItem(0).id.getIdText(), "axe");
}

TEST_F(EquipmentComponentTest, AnEmptySlotOfTheCyclingSetsIsNoSetToCycleTo)
{
    // A library file may hold a null entry in the list: the cycle skips it.
    auto* player = make<pgmGCoPlayerEquipment>("PlayerEquipment");
    auto* character = m_builder.create<pliCharacter>();
    character->defaultSet = defaultSet("", {"axe"});
    auto* slots = m_builder.createSlots<zdLibPtr<pliEquipmentDefaultSet>>(3);
    slots[0] = defaultSet("", {"sword"});
    slots[1] = nullptr;
    slots[2] = defaultSet("", {"rune"});
    character->cyclingSets.set(slots, 3);
    player->setCharacterDefinition(character);
    EXPECT_EQ(player->getCyclingSetCount(), 2);
    const char* mainHands[] = {"rune", "sword", "rune"};
    for (const char* mainHand : mainHands)
    {
        player->cycleSet(+1);
        EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_MAIN), mainHand);
    }
}

TEST_F(EquipmentComponentTest, WithoutCyclingSetsEveryCycleSelectsTheDefaultSet)
{
    auto* player = make<pgmGCoPlayerEquipment>("PlayerEquipment");
    auto* character = m_builder.create<pliCharacter>();
    character->defaultSet = defaultSet("", {"axe"});
    player->setCharacterDefinition(character);
    for (int32_t delta : {+1, -1})
    {
        player->cycleSet(delta);
        EXPECT_EQ(player->getSelectedSet(), 0);
        EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_MAIN), "axe");
    }
}
} // namespace

// Saved items by key: an item takes the place of the saved item of its slot,
// others join at the end; every edit asks for one step of loading.
TEST_F(EquipmentComponentTest, SavedItemsReplaceTheirSlotsEntryAndAreWornAtOnce)
{
    auto* player = make<pgmGCoPlayerEquipment>("PlayerEquipment");
    ASSERT_NE(player, nullptr);
    auto* character = m_builder.create<pliCharacter>();
    character->nakedSet = defaultSet("", {"skin"});
    player->setCharacterDefinition(character);
    // One edit: the machine starts a load, and is idle again once the host
    // has done its work (the load, then the unload of the context before).
    auto loadsOnce = [&]
    {
        EXPECT_FALSE(player->updateLoading());
        for (int i = 0; i < 4 && !player->updateLoading(); ++i)
            host.async().runPending();
        EXPECT_TRUE(player->updateLoading());
    };
    loadsOnce();

    auto saved = [&]
    {
        std::vector<std::string> ids;
        for (int32_t i = 0; i < player->getSavedItemCount(); ++i)
            ids.push_back(player->getSavedItem(i).id.getIdText());
        return ids;
    };
    struct Step
    {
        bool add;
        const char* id;
        std::vector<std::string> saved;
        const char* mainHand;
    };
    const Step steps[] = {
        {true, "sword", {"sword"}, "sword"},        {true, "shield", {"sword", "shield"}, "sword"},
        {true, "axe", {"axe", "shield"}, "axe"}, // the main hand's entry
        {false, "sword", {"axe", "shield"}, "axe"}, {false, "axe", {"shield"}, "-"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.id);
        if (step.add)
            player->equipSavedItem(pgmItemKey(step.id));
        else
            player->removeSavedItem(pgmItemKey(step.id));
        EXPECT_EQ(saved(), step.saved);
        EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_MAIN), step.mainHand);
        EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_BOD), "skin");
        loadsOnce();
    }
    player->releaseActiveContext();
}

// Items with a model of their own: a linked item hangs on its bone of the
// wearer, a linked-to-slot item on the model of the item of its linked slot
// (created before any is placed, so the slot order does not matter); a
// deformation item hands its file to the body's deformations.
TEST_F(EquipmentComponentTest, LinkedItemsHangOnTheirBonesAndDeformationsFillTheirList)
{
    host.scene().setComponentsOnDemand(true);
    gcoGameActor* hero = makeWearer();
    // The wearer's own component: a linked-to-slot item finds the other
    // slot through it.
    pgmGCoEquipment* equipment = gcoInstanceAs<pgmGCoEquipment>(hero->getOrCreateComponent("Equipment", true, false));
    ASSERT_NE(equipment, nullptr);
    ASSERT_EQ(pgmGCoEquipment::fromActor(hero), equipment);
    // The gem's slot (HIL) comes before the sword's: it is placed on a
    // model created in the same pass.
    equipment->equipByName("helm#gem", pgmGCoEquipment::kReplace);
    equipment->equipByName("sword", pgmGCoEquipment::kReplace);
    equipment->equipByName("cloak#armour", pgmGCoEquipment::kReplace);
    equipment->updateItems(false);

    const pgmEquipmentItem* helm = equipment->getItem(pliLibEEquipmentSlot_HEA);
    const pgmEquipmentItem* gem = equipment->getItem(pliLibEEquipmentSlot_HIL);
    ASSERT_NE(gcoInstanceAs<pgmEquipmentLinked>(const_cast<pgmEquipmentItem*>(helm)), nullptr);
    ASSERT_NE(gem, nullptr);
    EXPECT_STREQ(gem->getClassName(), "EquipmentLinkedToSlot");
    const Zendel::zdiSceneNode helmModel = helm->getModel();
    const Zendel::zdiSceneNode gemModel = gem->getModel();
    const Zendel::zdiSceneNode swordModel = equipment->getItem(pliLibEEquipmentSlot_WEA_MAIN)->getModel();
    ASSERT_NE(helmModel, 0u);
    ASSERT_NE(gemModel, 0u);
    ASSERT_NE(host.scene().sceneModel(helmModel), nullptr);
    EXPECT_EQ(host.scene().sceneModel(helmModel)->parts, std::vector<std::string>{"helm.mdl"});
    EXPECT_FALSE(host.scene().sceneModel(helmModel)->persistent) << "created while the wearer streams";
    struct Hanging
    {
        Zendel::zdiSceneNode model, carrier;
        const char* bone;
    };
    for (const Hanging& each :
         {Hanging{helmModel, hero->getSceneNode(), "head"}, Hanging{gemModel, swordModel, "pommel"}})
    {
        SCOPED_TRACE(each.bone);
        EXPECT_EQ(host.scene().attachment(each.model).attachedTo, each.carrier);
        EXPECT_EQ(host.scene().attachment(each.model).bone, each.bone);
        EXPECT_FLOAT_EQ(host.scene().attachment(each.model).local[14], 2.0f) << "the attachment's offset";
    }

    // The body mesh: merged files, then deformations.
    pgmMeshFileLists lists;
    EXPECT_TRUE(equipment->collectMeshFiles(lists));
    EXPECT_EQ(std::vector<std::string>(lists.merged.begin(), lists.merged.end()),
              std::vector<std::string>{"armour.mdl"});
    EXPECT_EQ(std::vector<std::string>(lists.deformations.begin(), lists.deformations.end()),
              std::vector<std::string>{"cloak.mdl"});

    // The models' resources, in slot order, in the host's two lists.
    host.scene().setNodeResources(helmModel, 0, {"helm.mdl", "helm.tex"});
    host.scene().setNodeResources(swordModel, 0, {"sword.mdl"});
    host.scene().setNodeResources(swordModel, 1, {"sword.fx"});
    pgmModelResourceLists resources;
    equipment->collectModelResources(resources);
    EXPECT_EQ(std::vector<std::string>(resources.models.begin(), resources.models.end()),
              (std::vector<std::string>{"helm.mdl", "helm.tex", "sword.mdl"}));
    EXPECT_EQ(std::vector<std::string>(resources.others.begin(), resources.others.end()),
              std::vector<std::string>{"sword.fx"});

    // Without the sword the gem has nothing to hang on and stays free. (A
    // new pass makes new models: those made before are the wearer's.)
    equipment->release(true);
    EXPECT_EQ(host.scene().sceneModel(helmModel), nullptr) << "release(true) destroys the linked models";
    equipment->destroySlot(pliLibEEquipmentSlot_WEA_MAIN);
    equipment->equipByName("gem", pgmGCoEquipment::kReplace);
    equipment->updateItems(true);
    const Zendel::zdiSceneNode looseGem = equipment->getItem(pliLibEEquipmentSlot_HIL)->getModel();
    ASSERT_NE(looseGem, 0u);
    EXPECT_EQ(host.scene().attachment(looseGem).attachedTo, 0u);
    const Zendel::zdiSceneNode newHelm = equipment->getItem(pliLibEEquipmentSlot_HEA)->getModel();
    ASSERT_NE(newHelm, 0u);

    // Unbound for a moment the models stay; for good they are forgotten
    // (they go with the wearer's engine object) and plain items lose their
    // owner with the handle.
    equipment->attachToEngineActor(0, 0);
    EXPECT_EQ(equipment->getItem(pliLibEEquipmentSlot_HEA)->getModel(), newHelm);
    EXPECT_EQ(equipment->getItem(pliLibEEquipmentSlot_BOD)->getOwner(), nullptr);
    equipment->attachToEngineActor(hero->getHandle(), 0);
    EXPECT_EQ(equipment->getItem(pliLibEEquipmentSlot_BOD)->getOwner(), hero);
    EXPECT_EQ(equipment->getItem(pliLibEEquipmentSlot_HEA)->getOwner(), hero);
    equipment->attachToEngineActor(0, 1);
    EXPECT_EQ(equipment->getItem(pliLibEEquipmentSlot_HEA)->getModel(), 0u);
    EXPECT_NE(host.scene().sceneModel(newHelm), nullptr) << "forgotten, not destroyed";
    for (Zendel::zdiSceneNode left : {newHelm, looseGem})
        host.scene().destroyModel(left);
    // The engine object goes, then the game object bound to it.
    hero->destroyComponent(equipment);
    equipment->destroy(gcoGameObject::kDestroyFree);
    host.scene().setComponentsOnDemand(false);
}

// A weapon's display mode travels in the "Equipment" section: read into a
// slot that holds a weapon, the weapon takes it (the model moves at the next
// placing); read into an empty slot, a weapon item keeps it until the slot
// is equipped, which hands it on.
TEST_F(EquipmentComponentTest, AWeaponsModeIsSavedAndRestored)
{
    gcoGameActor* hero = makeWearer();
    pgmGCoEquipment* saved = make();
    saved->setOwner(hero);
    saved->equipByName("sword", pgmGCoEquipment::kReplace);
    saved->updateItems(true);
    saved->getWeapon(pgmGCoEquipment::kSlotMainHand)->setMode(pliLibEEquipmentMode_HIDDEN, false);
    ZendelHost::Archive archive;
    archive.startWriting();
    ASSERT_TRUE(saved->serializeItemStates(archive));
    EXPECT_EQ(archive.findValue("slot")->integer, 2);
    EXPECT_EQ(archive.findValue("slot_element_1")->integer, pgmGCoEquipment::kSlotOffHand);
    saved->release(true);

    // Into a worn weapon of the same class.
    pgmGCoEquipment* wearing = make();
    wearing->setOwner(hero);
    wearing->equipByName("sword", pgmGCoEquipment::kReplace);
    wearing->updateItems(true);
    pgmEquipmentWeapon* sword = wearing->getWeapon(pgmGCoEquipment::kSlotMainHand);
    const Zendel::zdiSceneNode model = sword->getModel();
    archive.startReading();
    ASSERT_TRUE(wearing->serializeItemStates(archive));
    EXPECT_TRUE(archive.missingKeys().empty());
    ASSERT_EQ(wearing->getWeapon(pgmGCoEquipment::kSlotMainHand), sword) << "the same item";
    EXPECT_EQ(sword->getMode(), int32_t(pliLibEEquipmentMode_HIDDEN));
    EXPECT_TRUE(host.scene().node(model)->visible) << "not moved yet";
    wearing->updateItems(true);
    EXPECT_FALSE(host.scene().node(sword->getModel())->visible);
    EXPECT_TRUE(wearing->isSlotEmpty(pgmGCoEquipment::kSlotOffHand)) << "an empty slot stays empty";
    wearing->release(true);

    // Into an empty slot: a weapon item without definition keeps the mode
    // until the slot is equipped.
    pgmGCoEquipment* empty = make();
    empty->setOwner(hero);
    archive.startReading();
    ASSERT_TRUE(empty->serializeItemStates(archive));
    pgmEquipmentWeapon* placeholder = empty->getWeapon(pgmGCoEquipment::kSlotMainHand);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->getDefinition(), nullptr);
    EXPECT_EQ(placeholder->getLifeUserData(), empty->getLifeUserData(pgmGCoEquipment::kSlotMainHand));
    empty->equipByName("axe", pgmGCoEquipment::kReplace);
    EXPECT_EQ(empty->getWeapon(pgmGCoEquipment::kSlotMainHand)->getMode(), int32_t(pliLibEEquipmentMode_HIDDEN));
}

// The editor sees every slot but WEA_BOOK by name and item, and a weapon's
// display mode, which it can set.
TEST_F(EquipmentComponentTest, TheEditorSeesEverySlotAndAWeaponsMode)
{
    gcoGameActor* hero = makeWearer();
    pgmGCoEquipment* equipment = make();
    equipment->setOwner(hero);
    equipment->equipByName("sword#helm", pgmGCoEquipment::kReplace);
    equipment->updateItems(true);
    gcoPropertyInterface properties;
    char text[64] = "";
    ASSERT_TRUE(properties.getText(text, sizeof(text), equipment, "EQUIPMENT\\Name_WEA_MAIN"));
    EXPECT_STREQ(text, "sword");
    ASSERT_TRUE(properties.getText(text, sizeof(text), equipment, "EQUIPMENT\\Name_HEA"));
    EXPECT_STREQ(text, "helm");
    gcoGameObject* item = nullptr;
    const auto* itemProperty = properties.findPropertyOfObject(equipment, "EQUIPMENT\\Item_WEA_MAIN");
    ASSERT_TRUE(properties.getObjectReference(&item, equipment, itemProperty, 0));
    EXPECT_EQ(item, equipment->getItem(pliLibEEquipmentSlot_WEA_MAIN));
    EXPECT_EQ(properties.getPropertyTypeByName(equipment, "EQUIPMENT\\Name_WEA_BOOK"), -1);
    EXPECT_EQ(properties.getPropertyTypeByName(equipment, "EQUIPMENT\\Item_KNEE"), int32_t(gcoPropertyType::OBJECT));
    EXPECT_EQ(properties.getPropertyTypeByName(equipment, "EQUIPMENT\\Name_ITEM"), int32_t(gcoPropertyType::TEXT));

    // The mode: read, set, moving the model.
    int32_t mode = -1;
    ASSERT_TRUE(properties.getEnum(item, "WEAPON\\Mode", &mode));
    EXPECT_EQ(mode, int32_t(pliLibEEquipmentMode_NONE));
    ASSERT_TRUE(properties.setEnum(item, "WEAPON\\Mode", pliLibEEquipmentMode_IN_BODY));
    ASSERT_TRUE(properties.getEnum(item, "WEAPON\\Mode", &mode));
    EXPECT_EQ(mode, int32_t(pliLibEEquipmentMode_IN_BODY));
    const Zendel::zdiSceneNode model = static_cast<pgmEquipmentItem*>(item)->getModel();
    EXPECT_EQ(host.scene().attachment(model).bone, "back");
    // A weapon not worn only remembers it.
    auto* loose = gcoInstanceAs<pgmEquipmentWeapon>(gcoGameObjectDefinition::createByName("WeaponItem"));
    ASSERT_NE(loose, nullptr);
    ASSERT_TRUE(properties.setEnum(loose, "WEAPON\\Mode", pliLibEEquipmentMode_IN_WORLD));
    EXPECT_EQ(loose->getMode(), int32_t(pliLibEEquipmentMode_IN_WORLD));
    loose->destroy(gcoGameObject::kDestroyFree);
    equipment->release(true);
}

// The editor's best equipment: for the body and both hands, every item of
// the slot is worn and loaded in turn (a recipe's result crafted on when it
// measures best) and the host measures what shows; the best stays worn.
TEST_F(EquipmentComponentTest, TheBestEquipmentIsWhatTheHostMeasuresBest)
{
    auto* player = make<pgmGCoPlayerEquipment>("PlayerEquipment");
    auto* character = m_builder.create<pliCharacter>();
    character->tag.setName(m_builder.text("hero"));
    player->setCharacterDefinition(character);
    const std::pair<const char*, uint32_t> ratings[] = {{"axe.mdl", 5},    {"gem.mdl", 4},  {"sword.mdl", 3},
                                                        {"armour.mdl", 2}, {"skin.mdl", 1}, {"shield.mdl", 1}};
    for (const auto& [file, rating] : ratings)
        host.rateResource(file, rating);
    player->equipBestItems(7);

    EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_BOD), "armour");
    EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_MAIN), "axe");
    EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_HIL), "gem") << "the recipe's result measured best on the axe";
    EXPECT_EQ(idOf(player, pliLibEEquipmentSlot_WEA_OFF), "shield");
    ASSERT_FALSE(host.measures().empty());
    EXPECT_EQ(host.measures().back(), (std::pair<uint32_t, uint32_t>{7, 5 + 4 + 2 + 1}));
    // Every measure saw its item loaded: the sword alone with the armour.
    EXPECT_NE(std::find(host.measures().begin(), host.measures().end(), std::pair<uint32_t, uint32_t>{7, 3 + 2}),
              host.measures().end());
    EXPECT_EQ(player->getLoadingState(), 0);
    player->releaseActiveContext();
}
