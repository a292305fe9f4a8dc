// Instanciable library elements over a three-level type chain of the tests'
// own: TestInstLeaf -> TestInstMid -> TestInstBase -> gliLibInstanciableElt.
#include "support/HostFixture.h"

#include "Common/CommonCore/zdString.h"
#include "Game/GameCore/gcoArchiveVersion.h"
#include "Game/GameCore/gcoGameLevelObject.h"
#include "Game/GameLibrary/gliLibInstanciableElt.h"
#include "Game/GameLibrary/gliLibInstanciableList.h"
#include "Interfaces/zdiWorld.h"
#include "hostArchive.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using ZendelGame::gliLibInstanciableElt;
using ZendelGame::gliLibInstanciableEltDef;

// Shared by the callbacks below, each of which adds one "action:Level" entry, so a test can
// compare the exact order of calls. It outlives a single test and is emptied in SetUp and again
// before each step whose order matters.
std::vector<std::string> g_log;

// Unchecked downcasts: the caller must already know that the record is a T or derived from it. The
// callbacks can rely on this because they run for records of their own level or below.
template <typename T> T* as(gliLibInstanciableElt* record) { return static_cast<T*>(record); }
template <typename T> const T* as(const gliLibInstanciableElt* record) { return static_cast<const T*>(record); }
} // namespace

namespace ZendelGame
{
// The field starts at byte 4, behind the type word, and defaults to 7. The tests use that 7 to
// tell a level that was never read from one that was.
#define TestInstBase_FIELDS(F) F(4, baseValue, zdLibInt, Optional, 7)
ZD_LIB_DERIVED_TYPE(TestInstBase, gliLibInstanciableElt, 8);
struct TestInstBase : TestInstBase_Base
{
};
// Its field begins where TestInstBase ends, at byte 8. The default "mid" serves as the mark of an
// untouched label.
#define TestInstMid_FIELDS(F) F(8, label, zdLibString, Optional, "mid")
ZD_LIB_DERIVED_TYPE(TestInstMid, TestInstBase, 12);
struct TestInstMid : TestInstMid_Base
{
};
// The child has no default, so a new leaf starts without one and makeLeaf adds it. A leaf owns its
// child: copyLeaf makes a separate one and releaseLeaf destroys it.
#define TestInstLeaf_FIELDS(F)                                                                                         \
    F(12, child, zdLibSubElementPtr<TestInstBase>)                                                                     \
    F(16, amount, zdLibFloat, Optional, 1.5f)
ZD_LIB_DERIVED_TYPE(TestInstLeaf, TestInstMid, 20);
struct TestInstLeaf : TestInstLeaf_Base
{
};
// An instanciable type outside the TestInstBase family.
#define TestInstOther_FIELDS(F) F(4, otherValue, zdLibInt, Optional, 3)
// Shares only the root type with TestInstBase, so it can be created but must be turned down where
// a TestInstBase is expected.
ZD_LIB_DERIVED_TYPE(TestInstOther, gliLibInstanciableElt, 8);
struct TestInstOther : TestInstOther_Base
{
};
// A virtual type that is not instanciable.
#define TestNotInstanciable_FIELDS(F) F(4, value, zdLibInt, Optional, 0)
// Has a type word but does not descend from gliLibInstanciableElt, so create refuses it even
// though its type is registered.
ZD_LIB_VIRTUAL_TYPE(TestNotInstanciable, 8);
struct TestNotInstanciable : TestNotInstanciable_Base
{
};

namespace
{
// Each level's section is named the way the kinds name theirs.
bool serializeBase(Zendel::zdiArchive& archive, gliLibInstanciableElt* record)
{
    g_log.push_back("serialize:Base");
    // The section object stays open until the function returns, so the values below fall inside
    // it. Its name comes from getSerialTypeName, which is why the format decides whether this
    // level appears as TestInstBase or under the record's own type.
    gcoArchiveVersion section(
        archive, 1, gliLibInstanciableElt::getSerialTypeName(archive, TestInstBase::getStaticMetadata(), record));
    // Works on a local copy and stores it back only if the archive reports success, so a failed
    // read leaves the field's default in place.
    int32_t value = as<TestInstBase>(record)->baseValue;
    if (archive.serializeInt("baseValue", value))
        as<TestInstBase>(record)->baseValue = value;
    return true;
}
bool serializeMid(Zendel::zdiArchive& archive, gliLibInstanciableElt* record)
{
    g_log.push_back("serialize:Mid");
    gcoArchiveVersion section(
        archive, 1, gliLibInstanciableElt::getSerialTypeName(archive, TestInstMid::getStaticMetadata(), record));
    CommonCore::zdString label(as<TestInstMid>(record)->label.c_str());
    // A successful write answers true as well, so isReading keeps the label from being assigned to
    // itself while writing.
    if (archive.serializeString("label", label) && archive.isReading())
        as<TestInstMid>(record)->label.assign(label.c_str());
    return true;
}
bool serializeLeaf(Zendel::zdiArchive& archive, gliLibInstanciableElt* record)
{
    g_log.push_back("serialize:Leaf");
    gcoArchiveVersion section(
        archive, 1, gliLibInstanciableElt::getSerialTypeName(archive, TestInstLeaf::getStaticMetadata(), record));
    TestInstLeaf* leaf = as<TestInstLeaf>(record);
    float amount = leaf->amount;
    if (archive.serializeFloat("amount", amount))
        leaf->amount = amount;
    // The child goes through the whole object form again, with its own type name and levels. That
    // puts its "serialize:Base" entry between the leaf's and the mid's in the logs.
    gliLibInstanciableElt::serializeObjectType(archive, leaf->child);
    return true;
}

// Copies this level's field alone. Each copy callback does the same for its own type, and clone or
// copy runs them from the most derived level up.
void copyBase(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    g_log.push_back("copy:Base");
    as<TestInstBase>(target)->baseValue = as<TestInstBase>(source)->baseValue;
}
void copyMid(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    g_log.push_back("copy:Mid");
    as<TestInstMid>(target)->label.assign(as<TestInstMid>(source)->label.get());
}
void copyLeaf(const gliLibInstanciableElt* source, gliLibInstanciableElt* target)
{
    g_log.push_back("copy:Leaf");
    TestInstLeaf* leaf = as<TestInstLeaf>(target);
    leaf->amount = as<TestInstLeaf>(source)->amount;
    // Releases a child the target may already hold before the pointer is overwritten, or it would
    // leak. In a fresh clone there is none, and destroy accepts null.
    gliLibInstanciableElt::destroy(leaf->child);
    // Clones the child rather than sharing the pointer, since each leaf destroys its own. A source
    // without a child gives null here, because clone answers null for null.
    leaf->child.set(as<TestInstBase>(gliLibInstanciableElt::clone(as<TestInstLeaf>(source)->child.get())));
}

// The init callbacks only log. Field values come from the type's defaults, so a test can check
// whether init ran without any effect on the values.
void initBase(gliLibInstanciableElt*) { g_log.push_back("init:Base"); }
void initMid(gliLibInstanciableElt*) { g_log.push_back("init:Mid"); }
void initLeaf(gliLibInstanciableElt*) { g_log.push_back("init:Leaf"); }
void releaseBase(gliLibInstanciableElt*) { g_log.push_back("release:Base"); }
// The child is destroyed from within the leaf's release, so the child's own "release:Base" is
// logged before the chain moves on to the leaf's upper levels.
void releaseLeaf(gliLibInstanciableElt* record)
{
    g_log.push_back("release:Leaf");
    gliLibInstanciableElt::destroy(as<TestInstLeaf>(record)->child);
    // Clears the pointer so that the dying record no longer refers to the freed child.
    as<TestInstLeaf>(record)->child.set(nullptr);
}
// Registered second for a kind that already has a callback. If it ever ran, "copy:shadowed" would
// turn up in a log and break the comparison.
void copyShadowed(const gliLibInstanciableElt*, gliLibInstanciableElt*) { g_log.push_back("copy:shadowed"); }

// Base and Leaf build their tables from entry lists (Base registers two copy
// callbacks: the first registered wins); Mid directly. Mid has no release.
gliLibInstanciableEltDef::Entry* s_baseEntries = nullptr;
// The list is linked through these entries, which are provided by the caller, so they are static
// and last as long as the table built from them.
gliLibInstanciableEltDef::Entry s_baseCopy, s_baseCopyLater, s_baseSerialize, s_baseInit, s_baseRelease, s_baseIgnored;
// The comma expression runs the registrations during static initialization. Copy and serialize
// callbacks are told apart by their signatures; init and release share one, so their kind is
// passed along. Kind 9 is none of the known ones and must end up in no slot.
[[maybe_unused]] const bool s_baseListed =
    (gliLibInstanciableEltDef::addCallback(s_baseCopy, s_baseEntries, &copyBase),
     gliLibInstanciableEltDef::addCallback(s_baseCopyLater, s_baseEntries, &copyShadowed),
     gliLibInstanciableEltDef::addCallback(s_baseSerialize, s_baseEntries, &serializeBase),
     gliLibInstanciableEltDef::addCallback(s_baseInit, s_baseEntries, gliLibInstanciableEltDef::INIT, &initBase),
     gliLibInstanciableEltDef::addCallback(s_baseRelease, s_baseEntries, gliLibInstanciableEltDef::RELEASE,
                                           &releaseBase),
     gliLibInstanciableEltDef::addCallback(s_baseIgnored, s_baseEntries, 9, &initLeaf), true);
// Must stay below the registrations: objects in one source file are initialized from top to
// bottom, so the list is complete only from here on.
gliLibInstanciableEltDef s_baseDef(s_baseEntries);
// The null is the release slot. Destroying a leaf or a mid therefore logs nothing for this level
// and goes on to the base.
gliLibInstanciableEltDef s_midDef(&copyMid, &serializeMid, &initMid, nullptr);
gliLibInstanciableEltDef::Entry* s_leafEntries = nullptr;
gliLibInstanciableEltDef::Entry s_leafEntry[4];
// Only its address matters. It is the extra pointer of s_otherDef, although the name speaks of the
// leaf.
int s_leafExtra = 0;
[[maybe_unused]] const bool s_leafListed =
    (gliLibInstanciableEltDef::addCallback(s_leafEntry[0], s_leafEntries, &copyLeaf),
     gliLibInstanciableEltDef::addCallback(s_leafEntry[1], s_leafEntries, &serializeLeaf),
     gliLibInstanciableEltDef::addCallback(s_leafEntry[2], s_leafEntries, gliLibInstanciableEltDef::INIT, &initLeaf),
     gliLibInstanciableEltDef::addCallback(s_leafEntry[3], s_leafEntries, gliLibInstanciableEltDef::RELEASE,
                                           &releaseLeaf),
     true);
// Reads the leaf's list, which the line above has just filled, so the same order applies as for
// the base table.
gliLibInstanciableEltDef s_leafDef(s_leafEntries);
// A table without callbacks but with an extra pointer, showing that getExtra works when nothing
// else is set.
gliLibInstanciableEltDef s_otherDef(nullptr, nullptr, nullptr, nullptr, &s_leafExtra);
} // namespace

// Ties each table to its type, where getDef finds it. TestNotInstanciable is defined without one.
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(TestInstBase, "TestInstBase", &s_baseDef)
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(TestInstMid, "TestInstMid", &s_midDef)
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(TestInstLeaf, "TestInstLeaf", &s_leafDef)
ZD_LIB_DEFINE_TYPE_WITH_EXTENSION(TestInstOther, "TestInstOther", &s_otherDef)
ZD_LIB_DEFINE_TYPE(TestNotInstanciable, "TestNotInstanciable")
} // namespace ZendelGame

namespace
{
using ZendelGame::TestInstBase;
using ZendelGame::TestInstLeaf;
using ZendelGame::TestInstMid;
using ZendelGame::TestInstOther;

class InstanciableTest : public ZendelTest::HostTest
{
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The log is a global and would otherwise still hold the entries of the previous test.
        g_log.clear();
    }

    // A leaf with a child and values that differ from the defaults.
    TestInstLeaf* makeLeaf()
    {
        // Leaves four entries in the log: "init:Leaf", "init:Mid" and "init:Base" for the leaf,
        // then "init:Base" for the child. Tests that look at later steps clear the log first.
        auto* leaf = as<TestInstLeaf>(gliLibInstanciableElt::create(TestInstLeaf::getStaticMetadata()));
        leaf->baseValue = 11;
        leaf->label.assign("leaf label");
        leaf->amount = 4.25f;
        auto* child = as<TestInstBase>(gliLibInstanciableElt::create(TestInstBase::getStaticMetadata()));
        child->baseValue = 99;
        // The leaf takes over the child, so the caller only has to destroy the leaf.
        leaf->child.set(child);
        return leaf;
    }

    // Compares two leaves by value and insists that they have separate children. The fatal
    // assertions leave only this helper; the calling test carries on.
    static void expectSameLeaf(const TestInstLeaf* a, const TestInstLeaf* b)
    {
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->baseValue, b->baseValue);
        EXPECT_STREQ(a->label.c_str(), b->label.c_str());
        EXPECT_EQ(a->amount, b->amount);
        ASSERT_TRUE(b->child.get());
        // Equal pointers would mean a shared child, which the two leaves would each destroy.
        EXPECT_NE(a->child.get(), b->child.get());
        EXPECT_EQ(a->child->baseValue, b->child->baseValue);
    }
};

TEST_F(InstanciableTest, CreateRunsInitAndCloneRunsCopyMostDerivedFirst)
{
    TestInstLeaf* leaf = makeLeaf();
    ASSERT_NE(leaf, nullptr);
    // Callbacks run from the most derived level up to the base. The last entry belongs to the
    // child that makeLeaf creates after the leaf.
    EXPECT_EQ(g_log, (std::vector<std::string>{"init:Leaf", "init:Mid", "init:Base", "init:Base"}));
    EXPECT_EQ(leaf->getMetadata(), TestInstLeaf::getStaticMetadata());

    g_log.clear();
    auto* copy = as<TestInstLeaf>(gliLibInstanciableElt::clone(leaf));
    // The clone's own init, then its copy chain (the child is cloned by the leaf level).
    EXPECT_EQ(g_log, (std::vector<std::string>{"init:Leaf", "init:Mid", "init:Base", "copy:Leaf", "init:Base",
                                               "copy:Base", "copy:Mid", "copy:Base"}));
    expectSameLeaf(leaf, copy);

    g_log.clear();
    EXPECT_TRUE(gliLibInstanciableElt::destroy(copy));
    // The first "release:Base" is the child, destroyed inside the leaf's release; the second is
    // the leaf's own base level. Mid adds nothing because it has no release callback.
    EXPECT_EQ(g_log, (std::vector<std::string>{"release:Leaf", "release:Base", "release:Base"}));
    EXPECT_TRUE(gliLibInstanciableElt::destroy(leaf));
    // Null is accepted but reported as false, so code may pass on a slot that could be empty.
    EXPECT_FALSE(gliLibInstanciableElt::destroy(nullptr));
}

TEST_F(InstanciableTest, CreateAndCopyRefuseWhatIsNotInstanciable)
{
    EXPECT_EQ(gliLibInstanciableElt::create(nullptr), nullptr);
    EXPECT_EQ(gliLibInstanciableElt::create(ZendelGame::TestNotInstanciable::getStaticMetadata()), nullptr);
    EXPECT_EQ(gliLibInstanciableElt::clone(nullptr), nullptr);
    // A record whose type word names no type.
    TestInstBase broken{};
    // With a type word of 0 no metadata can be found, so clone has nothing to create a copy from.
    // The record sits on the stack and is not destroyed through the library.
    broken.m_type = 0;
    EXPECT_EQ(gliLibInstanciableElt::clone(&broken), nullptr);

    // The copy callbacks of a leaf would write fields a mid record lacks.
    TestInstLeaf* leaf = makeLeaf();
    auto* mid = as<TestInstMid>(gliLibInstanciableElt::create(TestInstMid::getStaticMetadata()));
    g_log.clear();
    // The target must be of the source's type or derived from it. A mid is not a leaf, so the
    // whole copy is dropped, including the levels they share.
    gliLibInstanciableElt::copy(leaf, mid);
    EXPECT_TRUE(g_log.empty());
    gliLibInstanciableElt::copy(mid, leaf); // a leaf is a mid: the mid levels are copied
    EXPECT_EQ(g_log, (std::vector<std::string>{"copy:Mid", "copy:Base"}));
    // The default of the fresh mid has replaced "leaf label", so the copy really reached the leaf.
    EXPECT_STREQ(leaf->label.c_str(), "mid");
    gliLibInstanciableElt::destroy(mid);
    gliLibInstanciableElt::destroy(leaf);

    // A type without callback table: a fresh record with its defaults.
    auto* plain = gliLibInstanciableElt::create(gliLibInstanciableElt::getStaticMetadata());
    ASSERT_NE(plain, nullptr);
    auto* plainCopy = gliLibInstanciableElt::clone(plain);
    ASSERT_NE(plainCopy, nullptr);
    gliLibInstanciableElt::destroy(plainCopy);
    gliLibInstanciableElt::destroy(plain);
}

TEST_F(InstanciableTest, CreateAnswersNullWhenTheHostRefusesTheBlock)
{
    // Makes the host turn down the allocation. create must then return null before any init
    // callback runs, as there is no record to pass to it.
    memory().refuseFrom(1);
    EXPECT_EQ(gliLibInstanciableElt::create(TestInstLeaf::getStaticMetadata()), nullptr);
    memory().clearRefusals();
    EXPECT_TRUE(g_log.empty());
}

// Writes the leaf in the "ObjectType" form and reads it back into an empty slot.
struct RoundTrip
{
    uint32_t format;
    // Whether a "gliLibInstanciableEltHelper" version section is expected around the levels; it is
    // written once per record.
    bool helperSection;
    // Version keys that must occur at least once. From 19 down to 15 the levels share the leaf's
    // name, so a single key stands for three sections.
    std::vector<std::string> levelKeys;
    // Expected order of the serialize callbacks while writing, the child's included.
    std::vector<std::string> writeLog;
};

// Writes the same leaf in each format and reads it back. Formats 20, 15 and their lower neighbours
// 19 and 14 mark the two changes: how the sections are named, and whether levels above the
// record's own are stored at all.
TEST_F(InstanciableTest, ArchiveRoundTripFollowsTheFormatRules)
{
    const RoundTrip cases[] = {
        {22,
         true,
         {"TestInstLeafClassVersion", "TestInstMidClassVersion", "TestInstBaseClassVersion"},
         {"serialize:Leaf", "serialize:Base", "serialize:Mid", "serialize:Base"}},
        {20,
         true,
         {"TestInstLeafClassVersion", "TestInstMidClassVersion", "TestInstBaseClassVersion"},
         {"serialize:Leaf", "serialize:Base", "serialize:Mid", "serialize:Base"}},
        // Before 20 every level's section takes the record's own type name.
        {19,
         true,
         {"TestInstLeafClassVersion"},
         {"serialize:Leaf", "serialize:Base", "serialize:Mid", "serialize:Base"}},
        {15,
         true,
         {"TestInstLeafClassVersion"},
         {"serialize:Leaf", "serialize:Base", "serialize:Mid", "serialize:Base"}},
        // Before 15 only the record's own level, without the helper section.
        {14, false, {"TestInstLeafClassVersion"}, {"serialize:Leaf", "serialize:Base"}},
    };
    for (const RoundTrip& c : cases)
    {
        SCOPED_TRACE(c.format);
        TestInstLeaf* leaf = makeLeaf();
        ZendelHost::Archive archive(c.format);
        archive.startWriting();
        // serializeObjectType takes the slot by reference and with the root type, hence this
        // separate pointer to the leaf.
        gliLibInstanciableElt* slot = leaf;
        g_log.clear();
        EXPECT_TRUE(gliLibInstanciableElt::serializeObjectType(archive, slot, TestInstLeaf::getStaticMetadata()));
        EXPECT_EQ(g_log, c.writeLog);
        ASSERT_NE(archive.findValue("ObjectType"), nullptr);
        EXPECT_EQ(archive.findValue("ObjectType")->text, "TestInstLeaf");
        EXPECT_EQ(archive.countValues("gliLibInstanciableEltHelperClassVersion"),
                  c.helperSection ? 2u : 0u); // leaf and child
        for (const std::string& key : c.levelKeys)
            EXPECT_GE(archive.countValues(key), 1u) << key;
        // The total stays the same when only the names change. Format 20 writes Leaf, Mid and Base
        // plus the child's Base, format 19 writes Leaf three times plus the child's Base: 4 in
        // both. Format 14 has one section for the leaf and one for the child, so 2.
        EXPECT_EQ(archive.countValues("TestInstMidClassVersion") + archive.countValues("TestInstBaseClassVersion") +
                      archive.countValues("TestInstLeafClassVersion"),
                  c.helperSection ? 4u : 2u); // the child writes its own base level

        archive.startReading();
        gliLibInstanciableElt* read = nullptr;
        g_log.clear();
        // Asks for a TestInstBase while the archive names TestInstLeaf. A derived type is
        // accepted, and the record is created as the stored type, not the requested one.
        EXPECT_TRUE(gliLibInstanciableElt::serializeObjectType(archive, read, TestInstBase::getStaticMetadata()));
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "init:Leaf"), 0); // defaults only, no init
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->getMetadata(), TestInstLeaf::getStaticMetadata());
        if (c.helperSection)
            expectSameLeaf(leaf, as<TestInstLeaf>(read));
        else
        {
            // Only the leaf level was stored: the upper levels keep their defaults.
            EXPECT_EQ(as<TestInstLeaf>(read)->amount, 4.25f);
            // makeLeaf had stored 11 in the original, so the 7 shows that the base level was not
            // in the archive.
            EXPECT_EQ(as<TestInstLeaf>(read)->baseValue, 7);
            EXPECT_STREQ(as<TestInstLeaf>(read)->label.c_str(), "mid");
            ASSERT_NE(as<TestInstLeaf>(read)->child.get(), nullptr);
        }
        // Both leaves are freed in each round, each together with its own child.
        gliLibInstanciableElt::destroy(read);
        gliLibInstanciableElt::destroy(leaf);
    }
}

// Before format 20 the record's type names the section, from 20 on the level's type does. If only
// one of the two is given, that one is used in either format; with neither, the result is null.
TEST_F(InstanciableTest, GetSerialTypeNameSwitchesAtFormat20)
{
    TestInstLeaf* leaf = makeLeaf();
    ZendelHost::Archive archive19(19), archive20(20);
    EXPECT_STREQ(gliLibInstanciableElt::getSerialTypeName(archive19, TestInstBase::getStaticMetadata(), leaf),
                 "TestInstLeaf");
    EXPECT_STREQ(gliLibInstanciableElt::getSerialTypeName(archive20, TestInstBase::getStaticMetadata(), leaf),
                 "TestInstBase");
    EXPECT_STREQ(gliLibInstanciableElt::getSerialTypeName(archive20, nullptr, leaf), "TestInstLeaf");
    EXPECT_STREQ(gliLibInstanciableElt::getSerialTypeName(archive19, TestInstMid::getStaticMetadata(), nullptr),
                 "TestInstMid");
    EXPECT_EQ(gliLibInstanciableElt::getSerialTypeName(archive19, nullptr, nullptr), nullptr);
    gliLibInstanciableElt::destroy(leaf);
}

// Distinguishes a type name that is present but not usable, which succeeds with a null slot, from
// an absent key, which fails and leaves the slot alone.
TEST_F(InstanciableTest, ObjectTypeOfAnUnknownOrForeignTypeLeavesTheSlotNull)
{
    struct Case
    {
        const char* stored;
        // Whether a record is expected in the slot after reading.
        bool created;
    };
    const Case cases[] = {
        {"", false},
        {"NoSuchType", false},
        {"TestInstOther", false},       // instanciable, but not a TestInstBase
        {"TestNotInstanciable", false}, // not instanciable at all
        {"gliLibInstanciableElt", false},
        {"TestInstMid", true},
        {"testinstmid", true}, // type names are found by their hash
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // The entries are written by hand so that names which serializeObjectType would not write
        // for a TestInstBase can be stored too.
        ZendelHost::Archive archive;
        archive.startWriting();
        CommonCore::zdString name(c.stored);
        archive.serializeString("ObjectType", name);
        int32_t value = 5;
        archive.serializeInt("baseValue", value);
        archive.startReading();

        // The slot's previous record is replaced (and freed: the fixture sees leaks).
        gliLibInstanciableElt* slot = gliLibInstanciableElt::create(TestInstBase::getStaticMetadata());
        // Still true for the refused names: the key was read, and a null slot is its result.
        // Callers have to check the slot and not just the return value.
        EXPECT_TRUE(gliLibInstanciableElt::serializeObjectType(archive, slot, TestInstBase::getStaticMetadata()));
        EXPECT_EQ(slot != nullptr, c.created);
        // The refused cases leave slot null here, which destroy accepts.
        gliLibInstanciableElt::destroy(slot);
    }

    // A missing key: false and the slot as it was (empty, or its record kept).
    ZendelHost::Archive empty;
    empty.startReading();
    gliLibInstanciableElt* slot = nullptr;
    EXPECT_FALSE(gliLibInstanciableElt::serializeObjectType(empty, slot, nullptr));
    EXPECT_EQ(slot, nullptr);
    gliLibInstanciableElt* kept = gliLibInstanciableElt::create(TestInstBase::getStaticMetadata());
    ASSERT_NE(kept, nullptr);
    // A second pointer to the same record, so the test can tell that the slot was not replaced by
    // another one.
    gliLibInstanciableElt* held = kept;
    EXPECT_FALSE(gliLibInstanciableElt::serializeObjectType(empty, held, nullptr));
    EXPECT_EQ(held, kept);
    gliLibInstanciableElt::destroy(held);

    // Writing a null slot writes an empty name and nothing else.
    ZendelHost::Archive archive;
    archive.startWriting();
    // slot is still null from the failed read above. The empty name it writes is the first row of
    // the table above, which reads back as a null slot.
    EXPECT_TRUE(gliLibInstanciableElt::serializeObjectType(archive, slot, nullptr));
    ASSERT_EQ(archive.entries().size(), 1u);
    EXPECT_EQ(archive.entries()[0].text, "");
}

class FakeWorld final : public Zendel::zdiWorld
{
public:
    bool isActive() override { return active; }
    void* getInstanceListTable() override { return nullptr; }
    Zendel::zdiHandle getHandle() override { return 0; }
    const char* getName() override { return "FakeWorld"; }
    uint32_t getMaterialMask() override { return 0; }
    // No night-and-day cutscenes in this world.
    int32_t getNightDayCutsceneCount() override { return 0; }
    const char* getNightDayCutsceneName(int32_t) override { return nullptr; }
    bool isNightDayRestartRequested() override { return false; }
    void setNightDayRestartRequested(bool) override {}
    void setNightDayCutsceneActive(int32_t, bool) override {}
    bool active = true;
};

// Owner whose world the test can set, change or leave null. It does not own the world it points
// to.
class Owner final : public ZendelGame::gcoGameLevelObject
{
public:
    Zendel::zdiHandle* getEngineHandle(Zendel::zdiHandle* out) const override { return out; }
    Zendel::zdiWorld* getWorld() const override { return world; }
    void onGameEvent(const ZendelGame::gcoGameEvent*) override {}
    Zendel::zdiWorld* world = nullptr;
};

TEST_F(InstanciableTest, DestroyTellsTheHostWhenTheOwnersWorldIsActive)
{
    FakeWorld world;
    Owner owner;
    owner.world = &world;

    gliLibInstanciableElt* record = gliLibInstanciableElt::create(TestInstMid::getStaticMetadata());
    // With an owner in an active world, destroy posts one event besides freeing the record. The
    // event is kept by the host, so it can be examined afterwards.
    EXPECT_TRUE(gliLibInstanciableElt::destroy(record, &owner));
    ASSERT_EQ(host.postedEvents().size(), 1u);
    const ZendelGame::gcoGameEvent& event = host.postedEvents()[0];
    EXPECT_EQ(event.kind, 6);
    EXPECT_EQ(event.code, 3);
    EXPECT_EQ(event.param0, 0);
    EXPECT_EQ(event.param1, 0);
    // The event carries the record's address as a number. The record is already gone, so the value
    // may be compared but not followed.
    EXPECT_EQ(event.param2, reinterpret_cast<intptr_t>(record));

    host.clearPostedEvents();
    // An inactive world and, below, an owner with no world both suppress the event. The records
    // are still destroyed, and destroy still answers true.
    world.active = false;
    EXPECT_TRUE(
        gliLibInstanciableElt::destroy(gliLibInstanciableElt::create(TestInstMid::getStaticMetadata()), &owner));
    owner.world = nullptr;
    EXPECT_TRUE(
        gliLibInstanciableElt::destroy(gliLibInstanciableElt::create(TestInstMid::getStaticMetadata()), &owner));
    EXPECT_TRUE(host.postedEvents().empty());
}

TEST_F(InstanciableTest, CallbackTablesKeepTheFirstRegistrationOfAKind)
{
    // getDef returns the table given at the type's definition, so it can be compared by address.
    gliLibInstanciableEltDef* base = gliLibInstanciableElt::getDef(TestInstBase::getStaticMetadata());
    ASSERT_EQ(base, &ZendelGame::s_baseDef);
    // copyBase was registered ahead of copyShadowed and keeps the slot.
    EXPECT_EQ(base->getCopy(), &ZendelGame::copyBase);
    EXPECT_EQ(base->getInit(), &ZendelGame::initBase);
    EXPECT_EQ(base->getExtra(), nullptr); // the kind-9 entry went nowhere
    EXPECT_EQ(gliLibInstanciableElt::getDef(TestInstOther::getStaticMetadata())->getExtra(), &ZendelGame::s_leafExtra);
    // No table gives null, both for a type outside the family and for the root type on the next
    // line. Null from getDef alone therefore does not tell whether a type can be created.
    EXPECT_EQ(gliLibInstanciableElt::getDef(ZendelGame::TestNotInstanciable::getStaticMetadata()), nullptr);
    EXPECT_EQ(gliLibInstanciableElt::getDef(gliLibInstanciableElt::getStaticMetadata()), nullptr);
}

TEST_F(InstanciableTest, CreateByNameFormatsTheKindsPattern)
{
    // The pattern and the name are joined to "TestInstMid", which is then looked up as a type
    // name.
    gliLibInstanciableElt* mid = gliLibInstanciableElt::createByName("TestInst%s", "Mid");
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->getMetadata(), TestInstMid::getStaticMetadata());
    gliLibInstanciableElt::destroy(mid);
    EXPECT_EQ(gliLibInstanciableElt::createByName("TestInst%s", "Nothing"), nullptr);
    // The joined name would have 208 characters, 8 from the pattern and 200 from the argument.
    // Such a name has to end in null like an unknown one.
    EXPECT_EQ(gliLibInstanciableElt::createByName("TestInst%s", std::string(200, 'x').c_str()), nullptr);
    EXPECT_EQ(gliLibInstanciableElt::createByName(nullptr, "Mid"), nullptr);
}

// --- static lists ---------------------------------------------------------------------------

struct TestKind
{
    // Head of the registration list that the static lists read through getTypeNodes. Each kind has
    // its own head, so its lists see only its own nodes.
    static ZendelGame::gliLibInstanciableTypeNode* head;
    static ZendelGame::gliLibInstanciableTypeNode* getTypeNodes() { return head; }
};
ZendelGame::gliLibInstanciableTypeNode* TestKind::head = nullptr;

using TestList = ZendelGame::gliLibInstanciableList<TestKind, 4>::StaticList;

class StaticListTest : public InstanciableTest
{
protected:
    void TearDown() override
    {
        // The nodes are members of the fixture and die with it, so the static head must be cleared
        // or it would point at freed nodes in the next test.
        TestKind::head = nullptr;
        InstanciableTest::TearDown();
    }
    ZendelGame::gliLibInstanciableTypeNode nodes[6];
};

// With a size of 4 the values run from 0 to 3 and entry 4 closes the dictionary. Before a refresh,
// valid values read "None" and the first value past the end reads "UNKNOWN", and asking does not
// build the list.
TEST_F(StaticListTest, ListUsedBeforeRefreshNamesEveryValueNone)
{
    TestList list("TestList");
    EXPECT_FALSE(list.isReset());
    for (int32_t value = 0; value < 4; ++value)
        EXPECT_STREQ(list.getTypeName(value), "None");
    EXPECT_STREQ(list.getTypeName(4), "UNKNOWN");
    EXPECT_EQ(list.getEntries()[4].name, nullptr);
    EXPECT_FALSE(list.isBuilt());
    list.refresh(false); // nothing registered: not built
    EXPECT_FALSE(list.isBuilt());
}

TEST_F(StaticListTest, RefreshListsTheFirstNamesInRegistrationOrder)
{
    // Six names for three places, as value 0 is taken by "None". The empty one is skipped without
    // using up a value, so "Mid", "Leaf" and "Base" become 1, 2 and 3, and "Other" and "Extra" no
    // longer fit.
    const char* names[] = {"Mid", "", "Leaf", "Base", "Other", "Extra"};
    for (int i = 0; i < 6; ++i)
        ZendelGame::gliLibInstanciableTypeNode::append(TestKind::head, nodes[i], names[i]);

    TestList list("TestList");
    // Takes no list as argument, yet reaches the one constructed just above.
    ZendelGame::gliLibInstanciableStaticList::refreshAll(false);
    ASSERT_TRUE(list.isBuilt());
    const CommonCore::zdEnumDictionaryEntry* entries = list.getEntries();
    EXPECT_STREQ(entries[0].name, "None");
    EXPECT_STREQ(entries[1].name, "Mid");
    EXPECT_STREQ(entries[2].name, "Leaf"); // the empty name takes no entry
    EXPECT_STREQ(entries[3].name, "Base");
    EXPECT_EQ(entries[3].value, 3);
    EXPECT_EQ(entries[4].name, nullptr); // entry N ends the full dictionary
    bool found = true;
    // An unknown name gives 0, the same value as "None". The found flag is the only way to tell
    // the two apart.
    EXPECT_EQ(list.getTypeValue("Other", &found), 0);
    EXPECT_FALSE(found);
    // Names are matched without regard to case, unlike the actor and component lookups by name.
    EXPECT_EQ(list.getTypeValue("leaf"), 2);
    EXPECT_STREQ(list.getTypeName(3), "Base");

    // Built: a refresh without force keeps the entries.
    nodes[0].name = "Changed";
    list.refresh(false);
    EXPECT_STREQ(list.getEntries()[1].name, "Mid");
    list.refresh(true);
    EXPECT_STREQ(list.getEntries()[1].name, "Changed");

    // Value 2 is "Leaf", which the pattern turns into "TestInstLeaf". Value 0 and the out-of-range
    // 7 below create nothing.
    gliLibInstanciableElt* created = list.createByValue("TestInst%s", 2);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getMetadata(), TestInstLeaf::getStaticMetadata());
    gliLibInstanciableElt::destroy(created);
    EXPECT_EQ(list.createByValue("TestInst%s", 0), nullptr); // "None"
    EXPECT_EQ(list.createByValue("TestInst%s", 7), nullptr);
}

// A single name ends the dictionary early: "None" at 0, "Mid" at 1 and the null name at 2, which
// gives a count of 2.
TEST_F(StaticListTest, FewerNamesEndTheDictionaryAfterTheLastOne)
{
    ZendelGame::gliLibInstanciableTypeNode::append(TestKind::head, nodes[0], "Mid");
    TestList list("TestList");
    list.refresh(false);
    EXPECT_STREQ(list.getEntries()[1].name, "Mid");
    EXPECT_EQ(list.getEntries()[2].name, nullptr);
    EXPECT_EQ(CommonCore::getEnumDictionaryCount(list.getEntries()), 2u);
}
} // namespace
