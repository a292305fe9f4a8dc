// The equipment library: equipment item kinds and their defaults, sets by
// name, equipment items by id, left-hand variants, resource gathering over
// items, item ids and sets, and hanging models on bones through the host.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdResourceHandler.h"
#include "Play/PlayGame/Utils/pgmMatrixFromEulerAngles.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttached.h"
#include "Play/PlayLibrary/Items/pliEquipmentDeformation.h"
#include "Play/PlayLibrary/Items/pliEquipmentDefaultSet.h"
#include "Play/PlayLibrary/Items/pliEquipmentLibrary.h"
#include "Play/PlayLibrary/Items/pliEquipmentLinkedToSlot.h"
#include "Play/PlayLibrary/Items/pliEquipmentMerge.h"
#include "Play/PlayLibrary/Items/pliEquipmentWeaponDesc.h"
#include "Play/PlayLibrary/Items/pliItemLibrary.h"

#include <cmath>
#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// Stands in for the resource loader and keeps the names in the order they arrive, repeats
// included, so tests can compare the exact sequence. A null name is stored as "(null)", because
// building a std::string from a null pointer is undefined.
class RecordingHandler final : public CommonCore::zdResourceHandler
{
public:
    void addResource(const char* name) override { names.emplace_back(name ? name : "(null)"); }
    std::vector<std::string> names;
};

// Beyond names and sizes, this checks alignment: the bone attachment needs 16 bytes, and so do the
// linked and weapon kinds. Their sizes (48, 144, 160, 208) are multiples of 16, which keeps
// neighbouring array elements aligned. Merge and deformation stay at the 88 bytes of their parent,
// so they add no storage.
TEST(EquipmentTypes, AreRegisteredWithTheirNamesTagsParentsSizesAndAlignment)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        bool isVirtual;
        zdLibElementMetadata* parent;
        uint32_t alignment;
    };
    zdLibElementMetadata* item = pliEquipmentItemDesc::getStaticMetadata();
    zdLibElementMetadata* setDesc = pliEquipmentSetDesc::getStaticMetadata();
    // Tags are not unique: "model" and "equipmentSet" each appear on two types. The type name is
    // what identifies a type, and the lookup in the loop below goes by it.
    const Row rows[] = {
        {pliEquipmentLibrary::getStaticMetadata(), "pliEquipmentLibrary", "pliEquipmentLibrary", 32, false, nullptr, 4},
        {pliEquipmentSetEntry::getStaticMetadata(), "pliEquipmentSetEntry", "itemId", 8, true, nullptr, 4},
        {setDesc, "pliEquipmentSetDesc", "equipmentSetDesc", 12, true, nullptr, 4},
        {pliEquipmentSet::getStaticMetadata(), "pliEquipmentSet", "equipmentSet", 32, true, setDesc, 4},
        {pliEquipmentDefaultSet::getStaticMetadata(), "pliEquipmentDefaultSet", "equipmentSet", 16, true, setDesc, 4},
        {pliEquipmentModel::getStaticMetadata(), "pliEquipmentModel", "model", 4, false, nullptr, 4},
        {pliEquipmentBoneAttachment::getStaticMetadata(), "pliEquipmentBoneAttachment", "model", 48, false, nullptr,
         16},
        {item, "pliEquipmentItemDesc", "equipmentItem", 88, true, pliItemDesc::getStaticMetadata(), 4},
        {pliEquipmentMerge::getStaticMetadata(), "pliEquipmentMerge", "merge", 88, true, item, 4},
        {pliEquipmentDeformation::getStaticMetadata(), "pliEquipmentDeformation", "deformation", 88, true, item, 4},
        {pliEquipmentLinked::getStaticMetadata(), "pliEquipmentLinked", "linked", 144, true, item, 16},
        {pliEquipmentLinkedToSlot::getStaticMetadata(), "pliEquipmentLinkedToSlot", "linkedToSlot", 160, true,
         pliEquipmentLinked::getStaticMetadata(), 16},
        {pliEquipmentWeaponDesc::getStaticMetadata(), "pliEquipmentWeaponDesc", "weapon", 208, true, item, 16},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_EQ(row.type->getAlignment(), row.alignment);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
    // A linked-to-slot item is both linked and an equipment item; its users
    // test the most derived kind first.
    EXPECT_TRUE(pliEquipmentLinkedToSlot::getStaticMetadata()->isKindOf(pliEquipmentLinked::getStaticMetadata()));
    // The kind test runs from derived to base. A linked item is not linked-to-slot, and a weapon,
    // though also an equipment item, is a sibling of the linked kind and fails the test for it.
    EXPECT_FALSE(pliEquipmentLinked::getStaticMetadata()->isKindOf(pliEquipmentLinkedToSlot::getStaticMetadata()));
    EXPECT_FALSE(pliEquipmentWeaponDesc::getStaticMetadata()->isKindOf(pliEquipmentLinked::getStaticMetadata()));

    // Each dictionary is checked by its count and by the name of a high value, here 27 entries and
    // value 26. A name inserted or dropped in the middle would shift the later values or change
    // the count, and break one of the two.
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(pliLibEEquipmentSlotEnumDict), 27u);
    EXPECT_STREQ(CommonCore::findEnumNameByValue(pliLibEEquipmentSlotEnumDict, 12), "WEA_BOOK");
    EXPECT_STREQ(CommonCore::findEnumNameByValue(pliLibEEquipmentSlotEnumDict, 26), "KNEE");
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(pliLibEEquipmentTypeEnumDict), 15u);
    EXPECT_STREQ(CommonCore::findEnumNameByValue(pliLibEEquipmentTypeEnumDict, 14), "FLESH");
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(pliLibEEquipmentModeEnumDict), 5u);
    EXPECT_STREQ(CommonCore::findEnumNameByValue(pliLibEEquipmentModeEnumDict, 4), "IN_WORLD");
}

// Builds the two libraries these tests need. Items and sets are loaded separately, and sets refer
// to items by id text, so a test that resolves set entries has to load both.
class EquipmentLibraryTest : public ZendelTest::LibraryTest
{
protected:
    // T has to be an equipment item kind, since slot and model are set on it. A null model leaves
    // the file name null, which resource gathering treats as an item without a model.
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

    pliItemDesc* plainItem(const char* id)
    {
        auto* record = m_builder.create<pliItemDesc>();
        record->id.setName(m_builder.text(id));
        return record;
    }

    // The slots are pointers to the base item kind, so weapons, armour and plain items can share
    // one library.
    bool loadItems(const std::vector<pliItemDesc*>& items)
    {
        auto* library = m_builder.create<pliItemLibrary>();
        auto* slots = m_builder.createSlots<zdLibPtr<pliItemDesc>>(uint32_t(items.size()));
        for (size_t i = 0; i < items.size(); ++i)
            slots[i] = items[i];
        library->items.getArray().set(slots, uint32_t(items.size()));
        // The lookup is rebuilt from the array as it stands, so the ids and slots have to be in
        // place by now.
        EXPECT_TRUE(library->items.rebuild());
        return load(library, "library_item.zli");
    }

    // A template because library sets and default sets are separate types that both have an items
    // array of entries.
    template <typename Set> void fillSet(Set& set, const std::vector<const char*>& ids)
    {
        auto* slots = m_builder.createSlots<zdLibPtr<pliEquipmentSetEntry>>(uint32_t(ids.size()));
        for (size_t i = 0; i < ids.size(); ++i)
        {
            slots[i] = m_builder.create<pliEquipmentSetEntry>();
            // A null id still takes up a slot: the entry exists with no id, which lets tests check
            // how gathering counts such entries.
            if (ids[i])
            {
                EXPECT_TRUE(slots[i]->id.assign(ids[i]));
            }
        }
        set.items.set(slots, uint32_t(ids.size()));
    }

    bool loadSets(const std::vector<std::pair<const char*, std::vector<const char*>>>& sets)
    {
        auto* library = m_builder.create<pliEquipmentLibrary>();
        // Unlike items, sets lie in the array by value, so each record is filled in place through
        // its index.
        auto* records = m_builder.createArray<pliEquipmentSet>(uint32_t(sets.size()));
        for (size_t i = 0; i < sets.size(); ++i)
        {
            records[i].id.setName(m_builder.text(sets[i].first));
            fillSet(records[i], sets[i].second);
        }
        library->sets.getArray().set(records, uint32_t(sets.size()));
        EXPECT_TRUE(library->sets.rebuild());
        return load(library, "library_equipment.zli");
    }

    // The standard items: a weapon pair, armour, a potion and an upgrade.
    bool loadStandardItems()
    {
        // The ids, slots and models are chosen to reach one rule each. "club_r" has no "club_l"
        // beside it, "ring" has no model, and "x" sits in the main-hand slot so that its short id,
        // not its slot, rules out a variant.
        return loadItems({
            equipment<pliEquipmentWeaponDesc>("sword_r", pliLibEEquipmentSlot_WEA_MAIN, "sword.mdl"),
            equipment<pliEquipmentWeaponDesc>("sword_l", pliLibEEquipmentSlot_WEA_OFF, "sword_l.mdl"),
            equipment<pliEquipmentWeaponDesc>("axe_r_free", pliLibEEquipmentSlot_WEA_MAIN, "axe.mdl"),
            equipment<pliEquipmentWeaponDesc>("axe_l", pliLibEEquipmentSlot_WEA_OFF, "axe_l.mdl"),
            equipment<pliEquipmentWeaponDesc>("club_r", pliLibEEquipmentSlot_WEA_MAIN, "club.mdl"),
            equipment<pliEquipmentMerge>("armour_body", pliLibEEquipmentSlot_BOD, "armour.mdl"),
            equipment<pliEquipmentLinked>("hilt_gold", pliLibEEquipmentSlot_HIL, "hilt.mdl"),
            equipment<pliEquipmentItemDesc>("ring", pliLibEEquipmentSlot_ITEM, nullptr),
            equipment<pliEquipmentItemDesc>("x", pliLibEEquipmentSlot_WEA_MAIN, nullptr),
            plainItem("potion_life"),
        });
    }
};

TEST_F(EquipmentLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* item = m_builder.create<pliEquipmentItemDesc>();
    EXPECT_EQ(item->stackMode.get(), pliELibItemStackMode_MULTIPLE); // an item's own defaults first
    EXPECT_EQ(item->type.get(), pliLibEEquipmentType_NONE);
    EXPECT_EQ(item->slot.get(), pliLibEEquipmentSlot_NONE);
    EXPECT_TRUE(bool(item->displayInInventory));
    EXPECT_EQ(float(item->upgradeCost), 1.0f);
    EXPECT_TRUE(item->model->file.isNull());
    EXPECT_TRUE(item->eventEffectSets.isEmpty());

    auto* weapon = m_builder.create<pliEquipmentWeaponDesc>();
    // A new weapon is shown on the body, and its two attachments have no bone and no offset or
    // rotation until data fills them in.
    EXPECT_EQ(weapon->defaultMode.get(), pliLibEEquipmentMode_IN_BODY);
    EXPECT_TRUE(weapon->duplicateAttachment.isNull());
    for (const pliEquipmentBoneAttachment* attachment : {weapon->handAttachment.get(), weapon->bodyAttachment.get()})
    {
        EXPECT_TRUE(attachment->bone.isNull());
        EXPECT_EQ(attachment->translation.x + attachment->translation.y + attachment->translation.z, 0.0f);
        EXPECT_EQ(attachment->rotation.x + attachment->rotation.y + attachment->rotation.z, 0.0f);
    }
    EXPECT_EQ(m_builder.create<pliEquipmentLinkedToSlot>()->linkSlot.get(), pliLibEEquipmentSlot_NONE);
    // Unset ids do not all read alike: a default set's id is an empty text, while a set entry's id
    // and a library set's getId() are null.
    EXPECT_STREQ(m_builder.create<pliEquipmentDefaultSet>()->id.get(), "");
    EXPECT_TRUE(m_builder.create<pliEquipmentDefaultSet>()->items.isEmpty());
    EXPECT_TRUE(m_builder.create<pliEquipmentSetEntry>()->id.isNull());
    EXPECT_EQ(m_builder.create<pliEquipmentSet>()->getId(), nullptr);
}

// An asked mode other than NONE wins, even over a different default. NONE falls back to the
// weapon's default mode, and if that is NONE too, to IN_BODY.
TEST_F(EquipmentLibraryTest, WeaponModesFallBackToTheDefaultThenToTheBody)
{
    auto* weapon = m_builder.create<pliEquipmentWeaponDesc>();
    struct Case
    {
        pliLibEEquipmentMode defaultMode;
        pliLibEEquipmentMode asked;
        pliLibEEquipmentMode shown;
    };
    const Case cases[] = {
        {pliLibEEquipmentMode_IN_BODY, pliLibEEquipmentMode_NONE, pliLibEEquipmentMode_IN_BODY},
        {pliLibEEquipmentMode_IN_HAND, pliLibEEquipmentMode_NONE, pliLibEEquipmentMode_IN_HAND},
        {pliLibEEquipmentMode_NONE, pliLibEEquipmentMode_NONE, pliLibEEquipmentMode_IN_BODY},
        {pliLibEEquipmentMode_IN_HAND, pliLibEEquipmentMode_HIDDEN, pliLibEEquipmentMode_HIDDEN},
        {pliLibEEquipmentMode_NONE, pliLibEEquipmentMode_IN_WORLD, pliLibEEquipmentMode_IN_WORLD},
    };
    for (const Case& c : cases)
    {
        // The same weapon is reused, so the result has to come from the default mode it holds at
        // the time of the call.
        weapon->defaultMode = c.defaultMode;
        EXPECT_EQ(weapon->resolveMode(c.asked), c.shown) << c.defaultMode << " " << c.asked;
    }
    // The attachment returned is the weapon's own member, not a copy. A hidden weapon hangs
    // nowhere and gets null, which callers have to expect.
    EXPECT_EQ(weapon->getAttachment(pliLibEEquipmentMode_IN_HAND), weapon->handAttachment.get());
    EXPECT_EQ(weapon->getAttachment(pliLibEEquipmentMode_IN_BODY), weapon->bodyAttachment.get());
    EXPECT_EQ(weapon->getAttachment(pliLibEEquipmentMode_HIDDEN), nullptr);
}

TEST_F(EquipmentLibraryTest, SetsAreFoundByWholeIdsOrByALengthInTheLoadedLibrary)
{
    EXPECT_EQ(pliEquipmentLibrary::findSet("hero_start"), nullptr); // nothing loaded
    // Two ids differ only in case, so a lookup that ignored case would confuse them. The entries
    // are read back as text here, and no item library is loaded to resolve them.
    ASSERT_TRUE(loadSets({{"hero_start", {"sword_r", "armour_body"}}, {"Hero_Start", {}}, {"guard", {"club_r"}}}));
    const pliEquipmentLibrary* library = pliEquipmentLibrary::getCurrent();
    ASSERT_NE(library, nullptr);

    const pliEquipmentSet* start = pliEquipmentLibrary::findSet("hero_start");
    ASSERT_NE(start, nullptr);
    EXPECT_STREQ(start->getId(), "hero_start");
    ASSERT_EQ(start->items.getCount(), 2u);
    EXPECT_STREQ(start->items[1]->id.get(), "armour_body");
    EXPECT_NE(pliEquipmentLibrary::findSet("Hero_Start"), start);
    // Other casing, a prefix, a longer id and an empty text all miss: the whole id has to match.
    for (const char* name : {"HERO_START", "hero", "hero_start_2", ""})
        EXPECT_EQ(pliEquipmentLibrary::findSet(name), nullptr) << '"' << name << '"';
    EXPECT_EQ(pliEquipmentLibrary::findSet(nullptr), nullptr);

    // A longer text with the length of a set's id finds that set.
    EXPECT_EQ(library->find("hero_start#extra", 10), start);
    EXPECT_EQ(pliEquipmentLibrary::findSet("hero_start#extra"), nullptr);
    // Of "guardian" the first 5 characters count, which spell "guard". The length has to cover the
    // whole id: "hero_st" with 7 characters begins "hero_start" but does not match its 10.
    EXPECT_EQ(library->find("guardian", 5), pliEquipmentLibrary::findSet("guard"));
    EXPECT_EQ(library->find("hero_st", 7), nullptr);
    EXPECT_EQ(library->find(nullptr, 3), nullptr);
}

// Lookup by name filters on kind, so an item that exists but is no equipment gives null just like
// an unknown id. The variant search derives the left-hand id from the right-hand one and looks
// that up in the same library.
TEST_F(EquipmentLibraryTest, EquipmentItemsAndLeftHandVariantsAreFoundById)
{
    ASSERT_TRUE(loadStandardItems());
    EXPECT_EQ(pliEquipmentItemDesc::findByName("potion_life"), nullptr); // an item of another kind
    EXPECT_EQ(pliEquipmentItemDesc::findByName("missing"), nullptr);
    EXPECT_EQ(pliEquipmentItemDesc::findByName(nullptr), nullptr);
    const pliEquipmentItemDesc* armour = pliEquipmentItemDesc::findByName("armour_body");
    ASSERT_NE(armour, nullptr);
    EXPECT_TRUE(armour->isKindOf(pliEquipmentMerge::getStaticMetadata()));

    // "axe_r_free" loses "_free" to become "axe_r", then the hand suffix turns it into "axe_l",
    // which is loaded. "club_r" leads to "club_l" in the same way, but no such item exists, so the
    // answer is null.
    const std::pair<const char*, const char*> cases[] = {
        {"sword_r", "sword_l"},   // _r becomes _l
        {"axe_r_free", "axe_l"},  // _free goes first
        {"club_r", nullptr},      // no left-hand club
        {"sword_l", nullptr},     // an off-hand weapon has no variant
        {"armour_body", nullptr}, // another slot
        {"x", nullptr},           // too short to hold a hand suffix
    };
    for (const auto& [id, variant] : cases)
    {
        const pliEquipmentItemDesc* found =
            pliEquipmentItemDesc::findLeftHandVariant(pliEquipmentItemDesc::findByName(id));
        // EXPECT_STREQ takes two null pointers as equal and a null against a text as different, so
        // a null variant in the table means nothing may be found.
        EXPECT_STREQ(found ? found->getId() : nullptr, variant) << id;
    }
    EXPECT_EQ(pliEquipmentItemDesc::findLeftHandVariant(nullptr), nullptr);
}

// Gathering works in layers: a set passes on the item ids of its entries, an item id is split at
// '#' into parts, and each part found as equipment adds its files. Both libraries are loaded
// because the default set below names a library set whose entries are items.
TEST_F(EquipmentLibraryTest, ResourcesAreGatheredPerItemPerItemIdAndPerSet)
{
    ASSERT_TRUE(loadStandardItems());
    ASSERT_TRUE(loadSets({{"hero_start", {"sword_r", "armour_body"}}}));

    struct Case
    {
        const char* itemId;
        bool withModel;
        std::vector<std::string> files;
    };
    // Parts are handled from left to right, and empty, unknown or non-equipment parts are passed
    // over without stopping the rest. "#armour_body##sword_r" has two empty fields and still gives
    // armour.mdl, then sword.mdl.
    const Case cases[] = {
        {"sword_r", true, {"sword.mdl"}},
        {"sword_r", false, {}},
        {"ring", true, {}}, // asked with its model but has none
        {"sword_r#hilt_gold", true, {"sword.mdl", "hilt.mdl"}},
        {"potion_life#hilt_gold", true, {"hilt.mdl"}}, // the part of another kind is skipped
        {"sword_r#missing#hilt_gold", true, {"sword.mdl", "hilt.mdl"}},
        {"#armour_body##sword_r", true, {"armour.mdl", "sword.mdl"}},
        {"missing", true, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.itemId);
        // A fresh handler for each case, since names pile up in it and the comparison covers the
        // full list.
        RecordingHandler handler;
        pliEquipmentItemDesc::collectResourcesOfItemId(handler, c.itemId, c.withModel);
        EXPECT_EQ(handler.names, c.files);
    }
    RecordingHandler none;
    // A null item id and a null item both add nothing.
    pliEquipmentItemDesc::collectResourcesOfItemId(none, nullptr, true);
    pliEquipmentItemDesc::collectResources(none, nullptr, true);
    EXPECT_TRUE(none.names.empty());

    // A default set: the named library set first, then its own entries
    // (an entry without id is skipped but counted).
    auto* defaultSet = m_builder.create<pliEquipmentDefaultSet>();
    ASSERT_TRUE(defaultSet->id.assign("hero_start"));
    fillSet(*defaultSet, {"club_r", nullptr, "sword_r#hilt_gold"});
    RecordingHandler handler;
    pliEquipmentDefaultSet::collectResources(handler, defaultSet, true);
    // "hero_start" gives sword.mdl and armour.mdl, then the set's own entries give club.mdl,
    // sword.mdl and hilt.mdl. sword.mdl arrives twice because gathering does not remove repeats.
    EXPECT_EQ(handler.names,
              (std::vector<std::string>{"sword.mdl", "armour.mdl", "club.mdl", "sword.mdl", "hilt.mdl"}));
    RecordingHandler own;
    // The base class's version walks the set's own entries and returns their number: 3, with the
    // entry that has no id included. A null set counts as 0.
    EXPECT_EQ(pliEquipmentSetDesc::collectResources(own, defaultSet, true), 3u);
    EXPECT_EQ(pliEquipmentSetDesc::collectResources(own, nullptr, true), 0u);

    // An unknown base set contributes nothing.
    ASSERT_TRUE(defaultSet->id.assign("no_such_set"));
    RecordingHandler unknown;
    // The set's own entries are still gathered when the base set is not found, so the list is the
    // earlier one without its first two files.
    pliEquipmentDefaultSet::collectResources(unknown, defaultSet, true);
    EXPECT_EQ(unknown.names, (std::vector<std::string>{"club.mdl", "sword.mdl", "hilt.mdl"}));
}

// Uses the host's scene to see what attaching does: which node carries the model, on which bone,
// and with which local matrix.
TEST_F(EquipmentLibraryTest, ModelsHangOnBonesWithTheAttachmentsTransform)
{
    ZendelHost::Scene& scene = host.scene();
    ZendelHost::World& world = scene.createWorld("Level");
    ZendelHost::EngineObject& hero = scene.createObject(world, "hero");
    ZendelHost::EngineObject& sword = scene.createObject(world, "sword");
    Zendel::zdiSceneNode heroNode = scene.addSceneNode(hero, {0, 0, 0}, {1, 1, 1});
    Zendel::zdiSceneNode swordNode = scene.addSceneNode(sword, {0, 0, 0}, {1, 1, 1});

    auto* attachment = m_builder.create<pliEquipmentBoneAttachment>();
    ASSERT_TRUE(attachment->bone.assign("hand_r"));
    attachment->translation.set(1.0f, 2.0f, 3.0f);
    // The attachment's rotation is in degrees, while pgmMatrixFromEulerAngles takes radians, so
    // attaching has to convert on the way.
    attachment->rotation.set(0.0f, 0.0f, 90.0f);
    // The node to hang comes first and its carrier second. Swapping them would hang the hero on
    // the sword.
    ASSERT_TRUE(pliEquipmentBoneAttachment::attach(swordNode, heroNode, attachment));

    ZendelHost::ModelAttachment hung = scene.attachment(swordNode);
    EXPECT_EQ(hung.attachedTo, heroNode);
    EXPECT_EQ(hung.bone, "hand_r");
    // A quarter turn about z: x goes to y, y to -x; the translation in row 3.
    const float expected[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    // The comparison needs a tolerance because the cosine of a quarter turn in float is a tiny
    // number instead of exactly 0. Elements 12 to 14 hold the translation 1, 2, 3 unrotated.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(hung.local[i], expected[i], 1e-6f) << "element " << i;

    // Hanging it elsewhere takes it off the first carrier; a refused attach answers false.
    ASSERT_TRUE(attachment->bone.assign("back"));
    // No detach is needed before moving the model to another bone of the same carrier.
    ASSERT_TRUE(pliEquipmentBoneAttachment::attach(swordNode, heroNode, attachment));
    EXPECT_EQ(scene.attachment(swordNode).bone, "back");
    // A failed attach is not without effect: with carrier 0 the call answers false, yet the sword
    // has already left the hero and hangs on nothing.
    EXPECT_FALSE(pliEquipmentBoneAttachment::attach(swordNode, 0, attachment));
    EXPECT_EQ(scene.attachment(swordNode).attachedTo, 0u);
    EXPECT_FALSE(pliEquipmentBoneAttachment::attach(swordNode, heroNode, nullptr));
}

TEST(EquipmentRotation, EulerAnglesGiveTheRowsOfTheirRotation)
{
    // Three different angles in radians, one of them negative, so that swapped axes or a wrong
    // sign change the result.
    const float x = 0.3f, y = -0.7f, z = 1.1f;
    CommonCore::zdMatrix44 m = pgmMatrixFromEulerAngles(x, y, z);
    const float sx = std::sin(x), cx = std::cos(x), sy = std::sin(y), cy = std::cos(y), sz = std::sin(z),
                cz = std::cos(z);
    // The rows are those of a rotation about x, then y, then z, applied to row vectors. With x and
    // y at 0 the first two rows become (cos z, sin z, 0) and (-sin z, cos z, 0), which is the
    // quarter turn expected of the attachment above.
    const float expected[4][4] = {{cy * cz, cy * sz, -sy, 0},
                                  {sx * sy * cz - cx * sz, sx * sy * sz + cx * cz, sx * cy, 0},
                                  {cx * sy * cz + sx * sz, cx * sy * sz - sx * cz, cx * cy, 0},
                                  {0, 0, 0, 1}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(m.m[r][c], expected[r][c], 1e-6f) << r << "," << c;
}
} // namespace

namespace
{
// The flag decides more than the model file. Without it an item's effects are gathered alone; with
// it a missing model ends the gathering before the effects are reached.
TEST_F(EquipmentLibraryTest, AnItemsEffectSetsFollowItsModel)
{
    // Each call builds a new torch with one effect set holding one effect. It goes straight to
    // collectResources, so no library has to be loaded.
    auto itemWithSpark = [&](const char* model)
    {
        auto* record = equipment<pliEquipmentItemDesc>("torch", pliLibEEquipmentSlot_WEA_OFF, model);
        auto* sets = m_builder.createArray<pliEventEffectSet>(1);
        // Effect sets lie in their array by value, but the effects inside are pointers, so a
        // derived kind such as the attached effect fits in.
        auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(1);
        auto* spark = m_builder.create<pliEffectAttached>();
        EXPECT_TRUE(spark->filename.assign("spark.fx"));
        slots[0] = spark;
        sets[0].effects.set(slots, 1);
        record->eventEffectSets.set(sets, 1);
        return record;
    };
    struct Case
    {
        const char* model;
        bool withModel;
        std::vector<std::string> files;
    };
    // The second and third cases give the same list: when the model is not asked for, it makes no
    // difference whether the item has one.
    const Case cases[] = {
        {"torch.mdl", true, {"torch.mdl", "spark.fx"}},
        {"torch.mdl", false, {"spark.fx"}},
        {nullptr, false, {"spark.fx"}},
        {nullptr, true, {}}, // asked with its model but has none: not even its effects
    };
    for (const Case& c : cases)
    {
        RecordingHandler handler;
        pliEquipmentItemDesc::collectResources(handler, itemWithSpark(c.model), c.withModel);
        // The model is replaced by "(none)" when null, since writing a null character pointer to a
        // stream is undefined.
        EXPECT_EQ(handler.names, c.files) << (c.model ? c.model : "(none)") << " " << c.withModel;
    }
}
} // namespace
