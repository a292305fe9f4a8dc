/*
 * Checks the run-time descriptions of library record types: the registry by name hash, the
 * attribute lists, creating and releasing records through them, kind tests, offset pointers,
 * destroy hooks and callback tables. The types, attributes and list nodes at the top are static
 * objects that enter themselves into lists when built, so some results depend on their order in
 * this source. createInstance allocates a record and writes its defaults; releaseInstance gives
 * back the texts, and destroyInstance the record as well. g_order is a log shared by the tests, so
 * it is cleared before the steps to be compared.
 */
#include "CommonCore/zdLibTestTypes.h"
#include "support/HostFixture.h"

#include "Common/CommonCore/zdLibMetadataGroupEntry.h"
#include "Common/CommonCore/zdLibMetadataLinkNode.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace CommonCore;

namespace ZendelTest
{
// A hierarchy whose attributes log the order of initDefault and release.
std::vector<std::string> g_order;

// Stands in a description as an Int attribute, but writes down its name when a default is written
// or a field released. The base constructor gets the owner, so building a probe is enough to put
// it on that type's list.
class OrderProbe : public zdLibAttributeMetadata
{
public:
    OrderProbe(zdLibElementMetadata* owner, uint32_t offset, const char* name)
        : zdLibAttributeMetadata(owner, offset, zdLibEAttributeKind::Int, 4), m_name(name)
    {
    }
    bool initDefault(void* field) const override
    {
        g_order.push_back(std::string("init ") + m_name);
        static_cast<zdLibInt*>(field)->m_value = 5;
        return true;
    }
    void release(void*) const override { g_order.push_back(std::string("release ") + m_name); }

private:
    const char* m_name;
};

// The field list is empty, so the probes below are the type's only attributes. Of its 12 bytes the
// first 4 hold the type word, which puts a at 4 and b at 8.
#define zdTestOrderBase_FIELDS(F)
ZD_LIB_VIRTUAL_TYPE(zdTestOrderBase, 12);
struct zdTestOrderBase : zdTestOrderBase_Base
{
    zdLibInt a, b;
};
ZD_LIB_DEFINE_TYPE(zdTestOrderBase, "orderBase")
#define zdTestOrderChild_FIELDS(F)
ZD_LIB_DERIVED_TYPE(zdTestOrderChild, zdTestOrderBase, 16);
// Begins where the base ends: c lies at 12 and brings the size to 16.
struct zdTestOrderChild : zdTestOrderChild_Base
{
    zdLibInt c;
};
ZD_LIB_DEFINE_TYPE(zdTestOrderChild, "orderChild")
// Built after both metadata objects (same source, so in this order).
OrderProbe g_baseB(zdTestOrderBase::getStaticMetadata(), 8, "base@8");
// Offset 8 is already listed, so this one has to be placed in front of it for the list to read 4,
// 8.
OrderProbe g_baseA(zdTestOrderBase::getStaticMetadata(), 4, "base@4");
OrderProbe g_childC(zdTestOrderChild::getStaticMetadata(), 12, "child@12");
// A second attribute at an offset the type already lists is ignored.
OrderProbe g_baseDuplicate(zdTestOrderBase::getStaticMetadata(), 4, "duplicate@4");

// Callback tables and group entries. The type names its table as its
// extension, so the order of static initialisers cannot undo the link.
void callbackOne() {}
void callbackTwo() {}
// Declared ahead because the type definition takes the table's address before the table itself is
// defined further down.
extern zdLibMetadataCallbackTable g_callbackTable;
#define zdTestWithCallbacks_FIELDS(F) F(8, value, zdLibInt, Required)
ZD_LIB_DERIVED_TYPE(zdTestWithCallbacks, zdTestShape, 12);
struct zdTestWithCallbacks : zdTestWithCallbacks_Base
{
};
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(zdTestWithCallbacks, "withCallbacks", &g_callbackTable)
zdLibMetadataLinkNode* g_callbacks = nullptr;
// Each node puts itself at the front of g_callbacks. After these three the list reads key 1 with
// callbackTwo, key 2 with callbackTwo, key 1 with callbackOne, so the last node hides the first.
zdLibMetadataLinkNode g_nodeOne(&g_callbacks, 1, &callbackOne);
zdLibMetadataLinkNode g_nodeTwo(&g_callbacks, 2, &callbackTwo);
zdLibMetadataLinkNode g_nodeOneAgain(&g_callbacks, 1, &callbackTwo);
zdLibMetadataCallbackTable g_callbackTable(zdTestWithCallbacks::getStaticMetadata(), &g_callbacks, 42);
zdLibMetadataGroupEntry g_groupA("zdTestGroupA");
zdLibMetadataGroupEntry g_groupB("zdTestGroupB");

// Records embedded in records, two levels deep, plain and virtual.
#define zdTestLining_FIELDS(F)                                                                                         \
    F(0, thread, zdLibFileName, Required)                                                                              \
    F(4, badge, zdLibSubElement<zdTestCube>)
ZD_LIB_PLAIN_TYPE(zdTestLining, 24);
struct zdTestLining : zdTestLining_Base
{
};
ZD_LIB_DEFINE_TYPE(zdTestLining, "lining")
#define zdTestCloak_FIELDS(F)                                                                                          \
    F(0, name, zdLibString, Optional, "cloak")                                                                         \
    F(4, lining, zdLibSubElement<zdTestLining>)                                                                        \
    F(32, shield, zdLibSubElement<zdTestShield>)
ZD_LIB_PLAIN_TYPE(zdTestCloak, 112);
// lining ends at 4 + 24 = 28 and shield starts at 32, so bytes 28 to 31 belong to no field.
struct zdTestCloak : zdTestCloak_Base
{
};
ZD_LIB_DEFINE_TYPE(zdTestCloak, "cloak")

namespace
{
using LibMetadataTest = HostTest;

std::vector<uint32_t> offsetsOf(zdLibElementMetadata* type)
{
    std::vector<uint32_t> offsets;
    // Follows the type's own list and does not climb to the parent, which lets the tests show that
    // inherited attributes are not repeated.
    for (const zdLibAttributeMetadata* a = type->getAttributes(); a; a = a->getNext())
        offsets.push_back(a->getOffset());
    return offsets;
}

TEST_F(LibMetadataTest, RegistryFindsTypesByNameHashIgnoringCaseAndRefusesEqualHashes)
{
    zdLibElementMetadata* shape = zdTestShape::getStaticMetadata();
    EXPECT_EQ(zdLibElementMetadata::findByName("zdTestShape"), shape);
    EXPECT_EQ(zdLibElementMetadata::findByName("ZDTESTSHAPE"), shape);
    EXPECT_EQ(zdLibElementMetadata::findByName("zdtestshape"), shape);
    // '8' (56) and 'x' (120) both leave 24 in their low five bits, so this name hashes like
    // "zdTestBox". A type is declared under this very name too, but it was refused, and the lookup
    // answers the one registered.
    EXPECT_EQ(zdLibElementMetadata::findByName("zdTestBo8"), zdTestBox::getStaticMetadata());
    EXPECT_EQ(zdLibElementMetadata::findByHash(nameHash("zdTestItem")), zdTestItem::getStaticMetadata());
    EXPECT_EQ(zdLibElementMetadata::findByName("zdTestNoSuchType"), nullptr);
    EXPECT_EQ(zdLibElementMetadata::findByName(nullptr), nullptr);

    // The refused type (zdLibTestTypesCollide.cpp) keeps its identity, and
    // kind tests on it still work: they follow parent words.
    zdLibElementMetadata* refused = nullptr;
    // A refused type cannot be reached by name, since its hash leads to the registered one. It
    // still has a type id, and ids run from 1 to the count, so the search goes through them and
    // compares the spelling exactly.
    for (uint32_t id = 1; id <= zdLibElementMetadata::getTypeCount(); ++id)
    {
        if (std::strcmp(zdLibElementMetadata::findByTypeId(id)->getTypeName(), "ZDTESTSHAPE") == 0)
            refused = zdLibElementMetadata::findByTypeId(id);
    }
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->getHash(), shape->getHash());
    EXPECT_FALSE(refused->isRegistered());
    EXPECT_TRUE(refused->isKindOf(refused));
    EXPECT_FALSE(refused->isKindOf(shape));
}

// Every declared type must have its own hash: a later type with the hash of
// an earlier one silently disappears from lookups. The two deliberate
// collisions of zdLibTestTypesCollide.cpp are the only ones allowed.
TEST_F(LibMetadataTest, EveryDeclaredTypeIsRegisteredUnderItsOwnHash)
{
    std::set<std::string> unregistered;
    for (uint32_t id = 1; id <= zdLibElementMetadata::getTypeCount(); ++id)
    {
        zdLibElementMetadata* type = zdLibElementMetadata::findByTypeId(id);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->getTypeId(), id);
        if (!type->isRegistered())
            unregistered.insert(type->getTypeName());
    }
    EXPECT_EQ(unregistered, (std::set<std::string>{"ZDTESTSHAPE", "zdTestBo8"}));
    EXPECT_LT(zdLibElementMetadata::getTypeCount(), zdLibElementMetadata::kMaxTypes);
}

TEST_F(LibMetadataTest, DescriptionsListOnlyTheirOwnAttributesInOffsetOrder)
{
    EXPECT_EQ(offsetsOf(zdTestItem::getStaticMetadata()), (std::vector<uint32_t>{4, 24, 28, 32, 48, 52, 56, 60}));
    // The weapon's list starts at 64, past the item's last attribute at 60; the item's own eight
    // offsets do not come back.
    EXPECT_EQ(offsetsOf(zdTestWeapon::getStaticMetadata()), (std::vector<uint32_t>{64, 68, 80, 84, 88}));
    EXPECT_EQ(offsetsOf(zdTestOrderBase::getStaticMetadata()), (std::vector<uint32_t>{4, 8}));

    zdLibElementMetadata* weapon = zdTestWeapon::getStaticMetadata();
    EXPECT_STREQ(weapon->getTypeName(), "zdTestWeapon");
    EXPECT_STREQ(weapon->getTag(), "weapon");
    EXPECT_EQ(weapon->getSize(), 96u);
    EXPECT_EQ(weapon->getAlignment(), 16u);
    EXPECT_EQ(weapon->getParent(), zdTestItem::getStaticMetadata());
    EXPECT_TRUE(weapon->isVirtual());
    EXPECT_FALSE(zdTestSettings::getStaticMetadata()->isVirtual());
    // The create callback installs the type word, and a plain record has none.
    EXPECT_EQ(zdTestSettings::getStaticMetadata()->getCreateCallback(), nullptr);
    EXPECT_EQ(zdTestWeapon::getSize(), 96u);

    const zdLibAttributeMetadata* map = zdTestLibrary::getStaticMetadata()->getAttributes();
    ASSERT_EQ(map->getKind(), zdLibEAttributeKind::HashMap);
    EXPECT_EQ(map->getMapArrayKind(), zdLibEAttributeKind::PtrArray);
    EXPECT_EQ(map->getKeyOffset(), 4u);
    EXPECT_EQ(map->getTarget().metadata, zdTestItem::getStaticMetadata());
    EXPECT_EQ(map->getNext()->getKeyOffset(), 0u); // plain records keyed at offset 0
}

TEST_F(LibMetadataTest, CreateInstanceZeroFillsInstallsTheTypeAndWritesDefaultsParentFirst)
{
    g_order.clear();
    auto* child = static_cast<zdTestOrderChild*>(zdTestOrderChild::getStaticMetadata()->createInstance());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(g_order, (std::vector<std::string>{"init base@4", "init base@8", "init child@12"}));
    EXPECT_EQ(child->getMetadata(), zdTestOrderChild::getStaticMetadata());
    g_order.clear();
    zdTestOrderChild::getStaticMetadata()->destroyInstance(child);
    // Release goes from the child to the parent, the reverse of creation, but within one type both
    // run by ascending offset.
    EXPECT_EQ(g_order, (std::vector<std::string>{"release child@12", "release base@4", "release base@8"}));

    // createInstance is allocation plus initInstance; a block full of garbage
    // shows that bytes without a default come out as zeros.
    auto* weapon = static_cast<zdTestWeapon*>(memoryAlloc(sizeof(zdTestWeapon), "test", __LINE__, nullptr));
    ASSERT_NE(weapon, nullptr);
    std::memset(static_cast<void*>(weapon), 0xAB, sizeof(zdTestWeapon));
    ASSERT_TRUE(zdTestWeapon::getStaticMetadata()->initInstance(weapon));
    EXPECT_TRUE(weapon->isKindOf(zdTestItem::getStaticMetadata()));
    EXPECT_STREQ(weapon->label, "NONE");
    // The default text is a block of its own in host memory, not a pointer to a constant, so the
    // record can release its label.
    EXPECT_TRUE(host.memory().find(weapon->label.get()) != nullptr);
    EXPECT_EQ(weapon->icon.get(), nullptr);
    EXPECT_EQ(weapon->position.x, 0.0f);
    EXPECT_EQ(weapon->position.y, 1.0f);
    EXPECT_EQ(weapon->position.z, 0.0f);
    EXPECT_EQ(weapon->count, -1);
    EXPECT_TRUE(weapon->enabled);
    EXPECT_EQ(weapon->mode, zdTestMode_Fast);
    EXPECT_EQ(weapon->weight, 2.5f);
    EXPECT_EQ(weapon->damage, 10.0f);
    // Bytes no default covers are zeros: the key, the embedded sub-record, padding.
    EXPECT_EQ(weapon->key.getHash(), 0u);
    EXPECT_EQ(weapon->key.getName(), nullptr);
    EXPECT_EQ(weapon->settings->mask, 0u);
    EXPECT_EQ(weapon->settings->shapes.getCount(), 0u);
    EXPECT_EQ(weapon->position.m_padding, 0u);
    EXPECT_EQ(weapon->ammo.get(), nullptr);
    EXPECT_EQ(weapon->parts.getCount(), 0u);
    // Release has to come first, as it reads the text pointers out of the record. It leaves the
    // record's own block, which came from memoryAlloc here and is freed to match.
    zdTestWeapon::getStaticMetadata()->releaseInstance(weapon);
    memoryFree(weapon, "test", __LINE__);

    auto* shield = static_cast<zdTestShield*>(zdTestShield::getStaticMetadata()->createInstance());
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->armor, 4294967295u);
    EXPECT_EQ(shield->motto.get(), nullptr); // required text: null
    EXPECT_TRUE(shield->label.assign("Aegis"));
    EXPECT_TRUE(shield->motto.assign("Hold"));
    // destroyInstance releases every owned text (the fixture fails on a leak).
    zdTestShield::getStaticMetadata()->destroyInstance(shield);
    zdTestShield::getStaticMetadata()->destroyInstance(nullptr);
}

TEST_F(LibMetadataTest, DestroyInstanceReleasesTheTextsOfEmbeddedRecordsAtEveryDepth)
{
    zdLibElementMetadata* cloakType = zdTestCloak::getStaticMetadata();
    auto* cloak = static_cast<zdTestCloak*>(cloakType->createInstance());
    ASSERT_NE(cloak, nullptr);
    // Embedded records get no defaults of their own type: they start as zeros.
    EXPECT_STREQ(cloak->name, "cloak");
    EXPECT_EQ(cloak->shield->label.get(), nullptr);
    EXPECT_EQ(cloak->shield->m_type, 0u);
    EXPECT_EQ(cloak->lining->badge->label.get(), nullptr);

    // Texts given to the embedded records belong to the cloak.
    ASSERT_TRUE(cloak->lining->thread.assign("silk.pgz"));
    // The badge never gets a type word in this test, so the release has to go by the declared type
    // of the field to find this label.
    ASSERT_TRUE(cloak->lining->badge->label.assign("lion"));
    ASSERT_TRUE(cloak->shield->label.assign("Aegis"));
    ASSERT_TRUE(cloak->shield->motto.assign("Hold"));
    // An embedded virtual record with its type installed is released the same way.
    zdTestShield::getStaticMetadata()->getCreateCallback()(cloak->shield.get());
    EXPECT_EQ(cloak->shield->getMetadata(), zdTestShield::getStaticMetadata());
    cloakType->destroyInstance(cloak); // the fixture fails the test on any text left behind

    // The same through an array of records released one by one.
    auto* cloaks = static_cast<zdTestCloak*>(memoryAlloc(2 * sizeof(zdTestCloak), "test", __LINE__, nullptr));
    ASSERT_NE(cloaks, nullptr);
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(cloakType->initInstance(&cloaks[i]));
        ASSERT_TRUE(cloaks[i].lining->badge->label.assign("eagle"));
    }
    // Both records share one block, so each gives up only its texts and the block is freed once;
    // destroyInstance would also try to free each record by itself.
    for (int i = 0; i < 2; ++i)
        cloakType->releaseInstance(&cloaks[i]);
    memoryFree(cloaks, "test", __LINE__);
}

TEST_F(LibMetadataTest, CreateInstanceAnswersNullAndKeepsNothingWhenTheHostRefuses)
{
    zdLibElementMetadata* cube = zdTestCube::getStaticMetadata();
    memory().refuseNth(1); // the record
    EXPECT_EQ(cube->createInstance(), nullptr);
    // The record is granted and its text refused, so createInstance has to give the record back
    // before it answers null; the block count below shows whether it did.
    memory().refuseNth(2); // the default text "cube"
    EXPECT_EQ(cube->createInstance(), nullptr);
    memory().clearRefusals();
    EXPECT_EQ(blocksSinceStart(), 0u);

    auto* made = static_cast<zdTestCube*>(cube->createInstance());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->height, 2.0f);
    EXPECT_STREQ(made->label, "cube");
    cube->destroyInstance(made);
}

TEST_F(LibMetadataTest, KindTestsAndDerivedSearchFollowTheHierarchy)
{
    zdLibElementMetadata* shape = zdTestShape::getStaticMetadata();
    zdLibElementMetadata* sphere = zdTestSphere::getStaticMetadata();
    zdLibElementMetadata* box = zdTestBox::getStaticMetadata();
    zdLibElementMetadata* cube = zdTestCube::getStaticMetadata();
    EXPECT_TRUE(cube->isKindOf(cube));
    EXPECT_TRUE(cube->isKindOf(box));
    EXPECT_TRUE(cube->isKindOf(shape));
    EXPECT_FALSE(cube->isKindOf(sphere));
    EXPECT_FALSE(box->isKindOf(cube));
    EXPECT_FALSE(sphere->isKindOf(box));
    EXPECT_FALSE(sphere->isKindOf(nullptr));

    EXPECT_EQ(shape->findDerivedByTag("shape"), shape);
    EXPECT_EQ(shape->findDerivedByTag("sphere"), sphere);
    EXPECT_EQ(shape->findDerivedByTag("cube"), cube);
    EXPECT_EQ(box->findDerivedByTag("cube"), cube);
    EXPECT_EQ(sphere->findDerivedByTag("cube"), nullptr);
    EXPECT_EQ(shape->findDerivedByTag("Cube"), nullptr); // tags compare exactly
    EXPECT_EQ(shape->findDerivedByTag(nullptr), nullptr);

    // Derived lists run in descending hash order.
    uint32_t previous = 0xFFFFFFFFu;
    int count = 0;
    // Walks direct children only; the cube hangs under box and is not counted.
    for (zdLibElementMetadata* d = shape->getFirstDerived(); d; d = d->getNextSibling(), ++count)
    {
        EXPECT_LT(d->getHash(), previous);
        previous = d->getHash();
    }
    EXPECT_EQ(count, 3); // sphere, box and zdTestWithCallbacks

    auto* record = static_cast<zdTestCube*>(cube->createInstance());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isKindOf(shape));
    EXPECT_FALSE(record->isKindOf(sphere));
    cube->destroyInstance(record);
}

TEST_F(LibMetadataTest, RecordPointersAreWindowOffsetsAndForeignPointersStoreNull)
{
    auto* weapon = static_cast<zdTestWeapon*>(zdTestWeapon::getStaticMetadata()->createInstance());
    auto* ammo = static_cast<zdTestItem*>(zdTestItem::getStaticMetadata()->createInstance());
    ASSERT_TRUE(weapon && ammo);
    weapon->ammo = ammo;
    EXPECT_EQ(weapon->ammo.getOffset(), pointerToOffset(ammo));
    EXPECT_EQ(weapon->ammo->weight, 2.5f);
    zdTestItem* asPointer = weapon->ammo;
    EXPECT_EQ(asPointer, ammo);

    // The stack lies outside the window that offsets can reach. The assignment then stores null
    // instead of keeping the old target, and reports one error.
    zdTestItem onTheStack{};
    size_t errors = host.errors().size();
    weapon->ammo = &onTheStack;
    EXPECT_TRUE(weapon->ammo.isNull());
    EXPECT_EQ(host.errors().size(), errors + 1);

    zdTestItem::getStaticMetadata()->destroyInstance(ammo);
    zdTestWeapon::getStaticMetadata()->destroyInstance(weapon);
}

// Logs the type the record carries at the moment of the call, which shows whether the type word is
// still in place; "?" stands for a record without one.
void destroyHook(zdLibBaseElement* record)
{
    g_order.push_back(record->getMetadata() ? record->getMetadata()->getTypeName() : "?");
}

TEST_F(LibMetadataTest, DeletingDestructorRunsTheHooksOfTheChainAndFreesOnlyWhenAsked)
{
    zdLibElementMetadata* base = zdTestOrderBase::getStaticMetadata();
    zdLibElementMetadata* child = zdTestOrderChild::getStaticMetadata();
    base->setDestroyHook(&destroyHook);
    child->setDestroyHook(&destroyHook);

    void* block = classAlloc(child->getSize());
    ASSERT_TRUE(child->initInstance(block));
    g_order.clear();
    static_cast<zdLibBaseElement*>(block)->destroy(0);
    // Two hooks ran, the child's and the base's, and the record still carried the child type both
    // times. The log holds no release entries, so destroy runs hooks but not the release of
    // attributes.
    EXPECT_EQ(g_order, (std::vector<std::string>{"zdTestOrderChild", "zdTestOrderChild"}));
    EXPECT_EQ(static_cast<zdLibBaseElement*>(block)->getMetadata(), nullptr);
    EXPECT_EQ(blocksSinceStart(), 1u);

    // destroy(0) took the type word away but kept the block, so the record must be initialised
    // again before it can be destroyed a second time.
    ASSERT_TRUE(child->initInstance(block));
    static_cast<zdLibBaseElement*>(block)->destroy(1);
    EXPECT_EQ(blocksSinceStart(), 0u);
    // The descriptions are static objects and outlive the test, so a hook left here would run for
    // later records too.
    base->setDestroyHook(nullptr);
    child->setDestroyHook(nullptr);
}

TEST_F(LibMetadataTest, CallbackTablesAndGroupEntries)
{
    // Named sphere, but this is the description of zdTestWithCallbacks.
    zdLibElementMetadata* sphere = zdTestWithCallbacks::getStaticMetadata();
    EXPECT_EQ(sphere->getExtension(), &g_callbackTable);
    EXPECT_EQ(g_callbackTable.getExtra(), 42u);
    // The first node of the list with the key: the one pushed last.
    EXPECT_EQ(zdLibMetadataCallbackTable::findCallback(sphere, 1), &callbackTwo);
    EXPECT_EQ(zdLibMetadataCallbackTable::findCallback(sphere, 2), &callbackTwo);
    EXPECT_EQ(zdLibMetadataCallbackTable::findCallback(sphere, 3), nullptr);
    EXPECT_EQ(zdLibMetadataCallbackTable::findCallback(zdTestBox::getStaticMetadata(), 1), nullptr);
    EXPECT_EQ(zdLibMetadataCallbackTable::findCallback(nullptr, 1), nullptr);

    EXPECT_EQ(zdLibMetadataGroupEntry::find("zdTestGroupA"), &g_groupA);
    EXPECT_EQ(g_groupB.getNext(), &g_groupA);
    g_groupA.setCursor(&g_groupB);
    // reset points the cursor back at the entry itself, whatever it was set to before.
    g_groupA.reset();
    EXPECT_EQ(g_groupA.getCursor(), &g_groupA);
}
} // namespace
} // namespace ZendelTest
