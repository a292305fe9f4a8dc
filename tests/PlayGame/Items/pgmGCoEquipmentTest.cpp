// The equipment component and the player's equipment: equipping by id in
// both modes, composite items, the character's default and naked sets,
// weapon models through the host, body-mesh parts, and the player's sets.
#include "support/LibraryTest.h"

#include "Play/PlayGame/Items/pgmEquipmentWeapon.h"
#include "Play/PlayGame/Characters/pgmGAcCharacter.h"
#include "Play/PlayGame/Items/pgmGCoEquipment.h"
#include "Play/PlayGame/Items/pgmGCoPlayerEquipment.h"
#include "Play/PlayGame/Items/pgmItemPartCursor.h"
#include "Play/PlayLibrary/Characters/pliCharacter.h"
#include "Play/PlayLibrary/Items/pliEquipmentLibrary.h"
#include "Play/PlayLibrary/Items/pliEquipmentMerge.h"
#include "Play/PlayLibrary/Items/pliEquipmentWeaponDesc.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"

#include <string>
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
            m_builder.create<pliItemDesc>(),
        };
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
    EXPECT_FALSE(player->updateLoading()) << "the definition's equipment loads";
    EXPECT_TRUE(player->updateLoading());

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
        EXPECT_FALSE(player->updateLoading());
        EXPECT_TRUE(player->updateLoading());
    }
}
