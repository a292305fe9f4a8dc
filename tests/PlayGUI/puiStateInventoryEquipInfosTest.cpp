// The item panel on the stand-in host: descriptions built from an item's
// equipment bonuses, shown alone or compared line by line with the item worn
// (bonus and malus marks, lines only the worn item has from their neutral
// value, at most seven rows), the weapon and armour icons, and the craft-slot
// icons of an item with and without its upgrade.
#include "PlayGUI/InGameFixture.h"

#include "Game/GameGUI/guiMessagesPool.h"
#include "Play/PlayGUI/puiItemDescription.h"
#include "Play/PlayGUI/puiStateInventoryEquipInfos.h"
#include "Play/PlayGUI/puiStateTop.h"
#include "Play/PlayGame/Items/pgmGCoInventory.h"
#include "Play/PlayGame/Items/pgmInventoryItemUserData.h"
#include "Play/PlayLibrary/Conditions/pliConditionContext.h"
#include "hostLibraryService.h"
#include "hostLibrarySource.h"

#include <memory>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
// Checks the item panel with two small libraries written as text and a scene put together in code.
// SetUp compiles and loads the libraries, sets the texts, loads the scene and binds a panel to it.
// A test then gets a description from describe, hands it to the panel's show and reads the visible
// rows back through rows, or single controls through control. The panel lives through the whole
// test, so each show also has to deal with what the one before left on screen.
constexpr const char* kPanelTags = R"({
  "library": "library_description_tags.zli",
  "pliDescriptionTagLibrary": {
    "descriptionTags": {},
    "descriptionEntries": {
      "strength": { "text": "#STR", "mainValueText": "#VAL", "values": [{ "$type": "attribute", "type": "STRENGTH" }] },
      "agility": { "text": "#AGI", "mainValueText": "#VAL", "values": [{ "$type": "attribute", "type": "AGILITY" }] },
      "endurance": { "text": "#END", "mainValueText": "#VAL", "values": [{ "$type": "attribute", "type": "ENDURANCE" }] }
    },
    "descriptionUnits": [{ "type": "ADD", "prefixPos": "", "prefixNeg": "", "suffix": "", "format": "%.0f" }]
  }
})";

// A sword of strength 10 and agility 5, one of strength 12 and endurance 3,
// an armour of eight lines, and the hilt that upgrades the first sword.
constexpr const char* kPanelItems = R"({
  "library": "library_item.zli",
  "pliItemLibrary": {
    "items": {
      "sword_a": { "$type": "weapon", "type": "SWORD", "slot": "WEA_MAIN",
        "eventEffectSets": [{ "eventType": "PASSIVE", "effects": [
          { "$type": "addBonus", "onSelf": true, "type": "STRENGTH", "value": 10.0, "operator_": "ADD" },
          { "$type": "addBonus", "onSelf": true, "type": "AGILITY", "value": 5.0, "operator_": "ADD" } ] }],
        "descEntries": [{ "$type": "line_id", "id": "strength" }, { "$type": "line_id", "id": "agility" }],
        "craftSettings": { "craftSlots": [
          { "$type": "upgradeSlot", "type": "HILT", "compatibleRecipes": [{ "id": "recipe_hilt" }] },
          { "$type": "upgradeSlot", "type": "TIP" } ] } },
      "sword_b": { "$type": "weapon", "type": "SWORD", "slot": "WEA_MAIN",
        "eventEffectSets": [{ "eventType": "PASSIVE", "effects": [
          { "$type": "addBonus", "onSelf": true, "type": "STRENGTH", "value": 12.0, "operator_": "ADD" },
          { "$type": "addBonus", "onSelf": true, "type": "ENDURANCE", "value": 3.0, "operator_": "ADD" } ] }],
        "descEntries": [{ "$type": "line_id", "id": "strength" }, { "$type": "line_id", "id": "endurance" }] },
      "armour": { "$type": "equipmentItem", "type": "LEATHER", "slot": "BOD",
        "eventEffectSets": [{ "eventType": "PASSIVE", "effects": [
          { "$type": "addBonus", "onSelf": true, "type": "STRENGTH", "value": 1.0, "operator_": "ADD" } ] }],
        "descEntries": [
          { "$type": "line", "text": "#L1", "mainValueText": "#VAL", "values": [{ "$type": "staticUnit", "unit": "ADD", "value": 1.0 }] },
          { "$type": "line", "text": "#L2", "mainValueText": "#VAL", "values": [{ "$type": "staticUnit", "unit": "ADD", "value": 2.0 }] },
          { "$type": "line", "text": "#L3", "mainValueText": "#VAL", "values": [{ "$type": "staticUnit", "unit": "ADD", "value": 3.0 }] },
          { "$type": "line", "text": "#L4", "mainValueText": "#VAL", "values": [{ "$type": "staticUnit", "unit": "ADD", "value": 4.0 }] },
          { "$type": "line", "text": "#L5", "mainValueText": "#VAL", "values": [{ "$type": "staticUnit", "unit": "ADD", "value": 5.0 }] },
          { "$type": "line", "text": "#L6", "mainValueText": "#VAL", "values": [{ "$type": "staticUnit", "unit": "ADD", "value": 6.0 }] },
          { "$type": "line", "text": "#L7", "mainValueText": "#VAL", "values": [{ "$type": "staticUnit", "unit": "ADD", "value": 7.0 }] },
          { "$type": "line", "text": "#L8", "mainValueText": "#VAL", "values": [{ "$type": "staticUnit", "unit": "ADD", "value": 8.0 }] } ] },
      "hilt": { "$type": "equipmentItem", "type": "METAL", "slot": "HIL" },
      "recipe_hilt": { "$type": "recipe", "itemType": "RECIPE", "result": { "id": "hilt", "count": 1 } }
    }
  }
})";

// Writes the scene with the controls the tests look up by name, so a name changed here must change
// in rows() and in the checks as well. The seven attribute rows match the most the panel shows.
std::string rowsScene()
{
    std::string rows;
    // A row starts with a comma because it is appended after the last fixed control. The index
    // ends its name, so the first row is ctrl_inventory_choice_attributes0.
    for (int i = 0; i < 7; ++i)
        rows += R"(,{ "name": "ctrl_inventory_choice_attributes)" + std::to_string(i) +
                R"(", "kind": "label", "children": [
                   { "name": "lab_value_text", "kind": "label" },
                   { "name": "img_bonus", "kind": "image" }, { "name": "img_malus", "kind": "image" } ] })";
    // This text stops inside the children list of scn_desc. The rows continue that list, and the
    // last piece closes the list, the scene, the list of controls and the whole object.
    return R"({ "size": [1280, 720], "controls": [ { "name": "scn_desc", "kind": "scene", "children": [
               { "name": "lab_inventory_choice_name", "kind": "label" },
               { "name": "img_weapon", "kind": "image" }, { "name": "img_armor", "kind": "image" },
               { "name": "scn_craft_slots", "kind": "scene" }, { "name": "lab_craft_slots", "kind": "label" })" +
           rows + "] } ] }";
}

// Fixture that holds the loaded libraries, the scene and one panel bound to it.
class EquipInfosTest : public ZendelTest::GuiTest
{
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Built on the library service of the host, which belongs to the base fixture, so TearDown
        // resets it before the base class cleans up.
        libraries = std::make_unique<ZendelHost::LibraryServiceManager>(host.libraries());
        for (const auto& [text, name] :
             {std::pair{kPanelTags, "library_description_tags.json"}, std::pair{kPanelItems, "library_item.json"}})
        {
            ZendelHost::LibrarySource source;
            std::vector<uint8_t> file;
            // The text has to be compiled to a library image before it can be loaded; a mistake in
            // the text ends SetUp here with the compiler's message.
            ASSERT_TRUE(source.compile(text, name, file)) << source.error();
            ASSERT_TRUE(libraries->loadLibraryImage(file.data(), uint32_t(file.size())));
        }
        // The lines of both libraries name #VAL as their value text, so this one template prints a
        // line's first value in place of @VALUE0.
        host.localization().setText("#VAL", std::string("@VALUE0"));
        // The text of a key is the key without its leading #, so #STR reads STR in a row and the
        // expected strings stay short.
        for (const char* key : {"#STR", "#AGI", "#END", "#L1", "#L2", "#L3", "#L4", "#L5", "#L6", "#L7", "#L8"})
            host.localization().setText(key, std::string(key + 1));
        // Registers the scene under its name, which must happen before loadScene asks for it.
        host.gui().addSceneText("test_desc.gui", rowsScene());
        createInterface(nullptr, false);
        scene = host.gui().loadScene("test_desc.gui");
        host.gui().prepareScene(scene);
        ASSERT_NE(scene, 0u);
        host.gui().showScene(scene, true);
        panel = CommonCore::create<puiStateInventoryEquipInfos>("Test\\panel", 1, "ItemSelected", 56);
        // The panel joins the top state, then gets its scene, then loads, so its controls can be
        // found by then. It is not deleted in TearDown, as it goes with the interface.
        puiStateTop::getInstance()->addChild(panel);
        panel->bindSceneByName(scene, "scn_desc");
        panel->load();
    }
    void TearDown() override
    {
        // The interface and its panel go while the libraries behind the descriptions are still
        // loaded.
        destroyInterface();
        libraries->unloadAll();
        libraries.reset();
        GuiTest::TearDown();
    }
    // Describes one item and passes the id as the name key too. The id may carry an upgrade after
    // a #, as in sword_a#hilt.
    puiItemDescription describe(const char* id)
    {
        const pgmInventoryEntry entry(pgmItemKey(id), 1, true);
        auto* data = static_cast<pgmInventoryItemUserData*>(pgmInventoryItemUserData::create());
        data->getEntry() = entry;
        pliConditionContext context;
        // The context gets the user data as a pointer, so the data must live until build is done;
        // it is destroyed right after.
        context.addObjectParam(data);
        puiItemDescription description;
        description.build(entry, id, context);
        data->destroy(1);
        return description;
    }
    // Searches in scn_desc when no parent is given. Names such as lab_value_text and img_bonus
    // repeat in the seven rows, so they need the row's handle as parent.
    Zendel::zdiGuiHandle control(const char* name, Zendel::zdiGuiHandle parent = 0)
    {
        return host.gui().findControl(name, parent ? parent : host.gui().findControl("scn_desc", scene));
    }
    // Each shown row: "text value mark", the mark "+" for a bonus, "-" for
    // a malus, "=" otherwise.
    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        for (int i = 0; i < 7; ++i)
        {
            const std::string name = "ctrl_inventory_choice_attributes" + std::to_string(i);
            const Zendel::zdiGuiHandle row = control(name.c_str());
            // Hidden rows are skipped, so the size of the result is the number of rows in use.
            if (!host.gui().isVisible(row))
                continue;
            const bool bonus = host.gui().isVisible(control("img_bonus", row));
            const bool malus = host.gui().isVisible(control("img_malus", row));
            // The bonus mark is tested first and decides if both marks are visible.
            out.push_back(ZendelTest::narrowText(host.gui().getText(row)) + " " +
                          ZendelTest::narrowText(host.gui().getText(control("lab_value_text", row))) + " " +
                          (bonus   ? "+"
                           : malus ? "-"
                                   : "="));
        }
        return out;
    }

    std::unique_ptr<ZendelHost::LibraryServiceManager> libraries;
    Zendel::zdiGuiHandle scene = 0;
    puiStateInventoryEquipInfos* panel = nullptr;
};
} // namespace

namespace
{
TEST_F(EquipInfosTest, ComparesLineByLineWithTheWornItem)
{
    const puiItemDescription focused = describe("sword_a");
    const puiItemDescription worn = describe("sword_b");
    // Strength gives 10 - 12 = -2 and endurance 0 - 3 = -3, both a malus, while agility gives 5 -
    // 0 = 5, a bonus. The worn sword's lines come first, which puts endurance before agility.
    panel->show(focused, &worn);
    // Strength 10 against 12, endurance only on the worn sword (from 0), then
    // agility only on the focused one.
    EXPECT_EQ(rows(), (std::vector<std::string>{"STR 10.000 -", "END 0.000 -", "AGI 5.000 +"}));

    // Alone, every line is plain.
    panel->show(focused, nullptr);
    // The endurance row and the marks of the comparison before must be gone, so this also checks
    // that show clears what it no longer needs.
    EXPECT_EQ(rows(), (std::vector<std::string>{"STR 10.000 =", "AGI 5.000 ="}));
    // A value that is not compared has the normal label style as well.
    EXPECT_EQ(host.gui().visual(control("lab_value_text", control("ctrl_inventory_choice_attributes0"))),
              "XuiLabel_normal_right_top_enable");
}

TEST_F(EquipInfosTest, ShowsSevenLinesAtMostAndTheIconsOfTheItem)
{
    const puiItemDescription armour = describe("armour");
    panel->show(armour, nullptr);
    EXPECT_EQ(rows().size(), 7u);
    // The armour has eight lines for seven rows: the first seven stay in their order, L8 is
    // dropped, and the last row is L7 with its static value 7.
    EXPECT_EQ(rows().back(), "L7 7 =");
    EXPECT_TRUE(host.gui().isVisible(control("img_armor")));
    EXPECT_FALSE(host.gui().isVisible(control("img_weapon")));
    // The armour has no craftSettings in kPanelItems, hence no slots to show.
    EXPECT_FALSE(host.gui().isVisible(control("scn_craft_slots")));

    // The sword's two slots: the hilt filled once the sword holds it.
    panel->show(describe("sword_a"), nullptr);
    EXPECT_TRUE(host.gui().isVisible(control("img_weapon")));
    EXPECT_TRUE(host.gui().isVisible(control("scn_craft_slots")));
    // One icon per craft slot in the library's order, HILT then TIP. The plain id carries no
    // upgrade, so both are empty.
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(control("lab_craft_slots"))),
              " @ICONE(img_craft_slot_empty)@ICONE(img_craft_slot_empty)");
    // The part after the # is the upgrade. It fills the first slot, whose recipe_hilt has the hilt
    // as its result; the TIP slot lists no recipe and stays empty.
    panel->show(describe("sword_a#hilt"), nullptr);
    EXPECT_EQ(ZendelTest::narrowText(host.gui().getText(control("lab_craft_slots"))),
              " @ICONE(img_craft_slot_crafted)@ICONE(img_craft_slot_empty)");
    // A recipe is no equipment: the weapon icon stays, the craft slots go.
    panel->show(describe("recipe_hilt"), nullptr);
    // This depends on the sword having been shown just before, since the recipe leaves the icon as
    // it was. Right after the armour there would be no weapon icon to keep.
    EXPECT_TRUE(host.gui().isVisible(control("img_weapon")));
    EXPECT_FALSE(host.gui().isVisible(control("scn_craft_slots")));

    // A name key shorter than two characters shows the identifier.
    puiItemDescription unnamed;
    // Calls build directly because describe passes the id as the name key, and hilt with its four
    // characters would be long enough to count as one.
    unnamed.build(pgmInventoryEntry(pgmItemKey("hilt"), 1, true), "", pliConditionContext());
    EXPECT_EQ(ZendelTest::narrowText(unnamed.name.c_str()), "ERR:hilt###");
}
} // namespace
