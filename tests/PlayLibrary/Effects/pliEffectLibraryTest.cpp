// The effect library: lookups of its entries, every effect type written
// through the stand-in host's writer and read back field by field, the
// children of each kind, the tree walk with its flags, and walks over data
// that loops back on itself.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAdd.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectAttachNode.h"
#include "Play/PlayLibrary/Effects/pliEffectIterator.h"
#include "Play/PlayLibrary/Effects/pliEffectLibrary.h"
#include "Play/PlayLibrary/Effects/pliEffectLink.h"
#include "Play/PlayLibrary/EffectKinds/pliEffectRemove.h"
#include "Play/PlayLibrary/Effects/pliEffectStartStop.h"
#include "Play/PlayLibrary/Effects/pliEffectVisitor.h"

#include <string>
#include <utility>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// Builds effect trees; every node carries an id in its startFrame so that a
// walk can be followed.
class EffectLibraryTest : public ZendelTest::LibraryTest
{
protected:
    template <typename T> T* node(float id)
    {
        T* effect = m_builder.create<T>();
        effect->startFrame = id;
        return effect;
    }
    pliEffect* leaf(float id) { return node<pliEffect>(id); }
    pliEffectSet* set(float id, std::vector<pliEffect*> children)
    {
        pliEffectSet* effectSet = node<pliEffectSet>(id);
        setChildren(effectSet, children);
        return effectSet;
    }
    void setChildren(pliEffectSet* effectSet, const std::vector<pliEffect*>& children)
    {
        auto* slots = m_builder.createSlots<zdLibPtr<pliEffect>>(uint32_t(children.size()));
        for (size_t i = 0; i < children.size(); ++i)
            slots[i].set(children[i]);
        effectSet->effects.set(slots, uint32_t(children.size()));
    }
    template <typename T = pliEffectLink> T* link(float id, const char* name)
    {
        T* indirection = node<T>(id);
        EXPECT_TRUE(indirection->id_effect.assign(name));
        return indirection;
    }

    struct Entry
    {
        const char* name;
        std::vector<pliEffect*> children;
        float id = 0;
    };
    pliEffectLibrary* library(const std::vector<Entry>& entries)
    {
        auto* root = m_builder.create<pliEffectLibrary>();
        auto* records = m_builder.createArray<pliEffectLibraryEntry>(uint32_t(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i)
        {
            records[i].id_effect.setName(m_builder.text(entries[i].name));
            records[i].startFrame = entries[i].id;
            setChildren(&records[i], entries[i].children);
        }
        root->effects.getArray().set(records, uint32_t(entries.size()));
        EXPECT_TRUE(root->effects.rebuild());
        return root;
    }
    bool loadLibrary(const std::vector<Entry>& entries) { return load(library(entries), pliEffectLibrary::kFileName); }
};

// Records the id of every visited node; answers `answers[id]` when given, else 3.
class RecordingVisitor final : public pliEffectVisitor
{
public:
    uint32_t visit(const pliEffect* effect) override
    {
        ids.push_back(effect->startFrame);
        for (const auto& [id, flags] : answers)
            if (id == effect->startFrame)
                return flags;
        return kDescend | kNext;
    }
    std::vector<float> ids;
    std::vector<std::pair<float, uint32_t>> answers;
};

std::vector<float> walkIds(const pliEffect* effect, std::vector<std::pair<float, uint32_t>> answers = {})
{
    RecordingVisitor visitor;
    visitor.answers = std::move(answers);
    visitor.walk(effect);
    return visitor.ids;
}

std::vector<float> childIds(const pliEffect* effect)
{
    std::vector<float> ids;
    for (pliEffectIterator it(effect); it.isValid(); it.next())
        ids.push_back(it.current() ? float(it.current()->startFrame) : -1.0f);
    return ids;
}

TEST_F(EffectLibraryTest, WithoutALibraryNothingIsFound)
{
    EXPECT_EQ(pliEffectLibrary::getCurrent(), nullptr);
    for (const char* name : {"fire", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(pliEffectLibrary::findEntry(name), nullptr);
    pliEffectLink* toFire = link(1, "fire");
    EXPECT_EQ(toFire->getTarget(), nullptr);
    EXPECT_TRUE(childIds(toFire).empty());
    EXPECT_EQ(walkIds(toFire), std::vector<float>{1});
}

TEST_F(EffectLibraryTest, EntriesAreFoundByTheirExactNameInTheCurrentLibrary)
{
    // "fire" and "Fire" share their hash and are still two entries.
    ASSERT_TRUE(loadLibrary({{"fire", {}, 1}, {"Fire", {}, 2}, {"ice_shard", {}, 3}}));
    const pliEffectLibrary* current = pliEffectLibrary::getCurrent();
    ASSERT_NE(current, nullptr);
    ASSERT_EQ(current->effects.getArray().getCount(), 3u);

    const struct
    {
        const char* name;
        float id; // 0: not found
    } cases[] = {{"fire", 1}, {"Fire", 2}, {"ice_shard", 3}, {"FIRE", 0}, {"fir", 0}, {"fire ", 0}, {"", 0}};
    for (const auto& c : cases)
    {
        const pliEffectLibraryEntry* entry = pliEffectLibrary::findEntry(c.name);
        if (c.id == 0)
        {
            EXPECT_EQ(entry, nullptr) << '"' << c.name << '"';
            continue;
        }
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_STREQ(entry->getName(), c.name);
        EXPECT_EQ(entry->startFrame, c.id);
        EXPECT_TRUE(entry->isKindOf(pliEffectLibraryEntry::getStaticMetadata()));
    }
    EXPECT_EQ(pliEffectLibrary::findEntry(nullptr), nullptr);
    // A key over the first characters of a longer text.
    EXPECT_EQ(pliEffectLibrary::find("fireball", 4), pliEffectLibrary::findEntry("fire"));
    EXPECT_EQ(pliEffectLibrary::find("ice_shard", 0), pliEffectLibrary::findEntry("ice_shard"));

    // Every lookup reads the library loaded last; an unload leaves none.
    ASSERT_TRUE(loadLibrary({{"ice_shard", {}, 7}}));
    EXPECT_EQ(pliEffectLibrary::findEntry("fire"), nullptr);
    ASSERT_NE(pliEffectLibrary::findEntry("ice_shard"), nullptr);
    EXPECT_EQ(pliEffectLibrary::findEntry("ice_shard")->startFrame, 7.0f);
    m_manager->unloadAll();
    EXPECT_EQ(pliEffectLibrary::findEntry("ice_shard"), nullptr);
}

// --- every type through a library file ----------------------------------------------------------

// Writes a value that differs from every default into each field of a record
// (texts, numbers, vectors, embedded and pointed-to records), through the
// type's metadata, level by level.
class Filler
{
public:
    explicit Filler(ZendelHost::LibraryBuilder& builder) : m_builder(builder) {}

    void fill(void* record, const zdLibElementMetadata* type)
    {
        for (const zdLibElementMetadata* level = type; level; level = level->getParent())
            for (const CommonCore::zdLibAttributeMetadata* a = level->getAttributes(); a; a = a->getNext())
                fillField(static_cast<uint8_t*>(record) + a->getOffset(), *a);
    }

private:
    using Kind = CommonCore::zdLibEAttributeKind;

    void fillField(uint8_t* field, const CommonCore::zdLibAttributeMetadata& a)
    {
        const int32_t seed = ++m_seed;
        switch (a.getKind())
        {
        case Kind::Float:
            *reinterpret_cast<float*>(field) = float(seed) + 0.25f;
            break;
        case Kind::Int:
        case Kind::UnsignedInt:
        case Kind::Enum:
            *reinterpret_cast<int32_t*>(field) = seed;
            break;
        case Kind::Bool:
            *reinterpret_cast<uint32_t*>(field) = uint32_t(seed & 1);
            break;
        case Kind::String:
        case Kind::FileName:
            EXPECT_TRUE(
                reinterpret_cast<CommonCore::zdLibString*>(field)->assign(("text_" + std::to_string(seed)).c_str()));
            break;
        case Kind::Vector3:
            reinterpret_cast<CommonCore::zdLibVector3*>(field)->set(float(seed), float(seed) + 0.5f, -float(seed));
            break;
        case Kind::SubElement:
            fill(field, a.getTarget().metadata);
            break;
        case Kind::SubElementPtr:
        case Kind::SubElementDerived:
            // A condition set (any record) stays null: no condition type exists here.
            if (zdLibElementMetadata* target = a.getTarget().metadata)
            {
                void* pointed = m_builder.create(target);
                fill(pointed, target);
                reinterpret_cast<CommonCore::zdLibPtr<CommonCore::zdLibBaseElement>*>(field)->set(
                    static_cast<CommonCore::zdLibBaseElement*>(pointed));
            }
            break;
        default: // arrays, keys and maps keep what the test gives them
            break;
        }
    }

    ZendelHost::LibraryBuilder& m_builder;
    int32_t m_seed = 0;
};

// Every type derived from pliEffect (the library entry aside), in registration order.
std::vector<zdLibElementMetadata*> effectKinds()
{
    std::vector<zdLibElementMetadata*> kinds;
    for (uint32_t id = 1; id <= zdLibElementMetadata::getTypeCount(); ++id)
    {
        zdLibElementMetadata* type = zdLibElementMetadata::findByTypeId(id);
        if (type && type->isKindOf(pliEffect::getStaticMetadata()) &&
            type != pliEffectLibraryEntry::getStaticMetadata())
            kinds.push_back(type);
    }
    return kinds;
}

TEST_F(EffectLibraryTest, EveryEffectTypeLoadsAndReadsBackFieldByField)
{
    const std::vector<zdLibElementMetadata*> kinds = effectKinds();
    ASSERT_FALSE(kinds.empty());

    Filler filler(m_builder);
    std::vector<std::string> names;
    std::vector<Entry> entries;
    std::vector<pliEffect*> originals;
    for (zdLibElementMetadata* kind : kinds)
    {
        auto* effect = static_cast<pliEffect*>(m_builder.create(kind));
        ASSERT_NE(effect, nullptr) << kind->getTypeName();
        filler.fill(effect, kind);
        // The kinds that are sets or indirections stay without children.
        if (pliEffectSet* asSet = pliEffectSet::cast(effect))
            asSet->effects.set(nullptr, 0);
        originals.push_back(effect);
        names.push_back(std::string("entry_") + kind->getTypeName());
    }
    for (size_t i = 0; i < kinds.size(); ++i)
        entries.push_back({names[i].c_str(), {originals[i]}});

    std::vector<uint8_t> file;
    ASSERT_TRUE(write(library(entries), pliEffectLibrary::getStaticMetadata(), pliEffectLibrary::kFileName, file));
    ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size())));

    for (size_t i = 0; i < kinds.size(); ++i)
    {
        SCOPED_TRACE(kinds[i]->getTypeName());
        const pliEffectLibraryEntry* entry = pliEffectLibrary::findEntry(names[i].c_str());
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->effects.getCount(), 1u);
        const pliEffect* loaded = entry->effects[0];
        ASSERT_NE(loaded, nullptr);
        EXPECT_NE(loaded, originals[i]);
        EXPECT_EQ(loaded->getMetadata(), kinds[i]);
        std::string difference;
        EXPECT_TRUE(ZendelHost::recordsEqual(originals[i], loaded, kinds[i], &difference)) << difference;
    }
}

// --- children and walks --------------------------------------------------------------------------

TEST_F(EffectLibraryTest, EachKindListsItsChildren)
{
    ASSERT_TRUE(loadLibrary({{"burn", {leaf(11), leaf(12)}, 10}, {"empty", {}, 20}}));

    EXPECT_EQ(childIds(set(1, {leaf(2), set(3, {}), leaf(4)})), (std::vector<float>{2, 3, 4}));
    EXPECT_TRUE(childIds(set(1, {})).empty());
    EXPECT_TRUE(childIds(leaf(1)).empty());
    EXPECT_TRUE(childIds(nullptr).empty());
    // An indirection has its entry as one child, or none.
    EXPECT_EQ(childIds(link(1, "burn")), std::vector<float>{10});
    EXPECT_EQ(childIds(link<pliEffectIndirection>(1, "empty")), std::vector<float>{20});
    EXPECT_TRUE(childIds(link(1, "freeze")).empty());
    EXPECT_TRUE(childIds(link<pliEffectIndirection>(1, "Burn")).empty());

    pliEffectIterator done(leaf(1));
    EXPECT_FALSE(done.isValid());
    EXPECT_EQ(done.current(), nullptr);
}

TEST_F(EffectLibraryTest, TheWalkVisitsParentsFirstAndFollowsTheFlags)
{
    ASSERT_TRUE(loadLibrary({{"burn", {leaf(11), link(12, "smoke")}, 10}, {"smoke", {leaf(21)}, 20}}));
    // 1 { 2 { 3, 4 }, 5 -> burn { 11, 12 -> smoke { 21 } }, 6 }
    pliEffectSet* root = set(1, {set(2, {leaf(3), leaf(4)}), link(5, "burn"), leaf(6)});

    EXPECT_EQ(walkIds(root), (std::vector<float>{1, 2, 3, 4, 5, 10, 11, 12, 20, 21, 6}));
    // Without 1 a node's children are skipped; without 2 its later siblings.
    EXPECT_EQ(walkIds(root, {{2, pliEffectVisitor::kNext}}), (std::vector<float>{1, 2, 5, 10, 11, 12, 20, 21, 6}));
    EXPECT_EQ(walkIds(root, {{3, pliEffectVisitor::kDescend}}),
              (std::vector<float>{1, 2, 3, 5, 10, 11, 12, 20, 21, 6}));
    EXPECT_EQ(walkIds(root, {{11, 0}}), (std::vector<float>{1, 2, 3, 4, 5, 10, 11, 6}));
    EXPECT_EQ(walkIds(root, {{1, pliEffectVisitor::kNext}}), std::vector<float>{1});

    // The walk answers the visitor's flags of the node it started on; 7 for none.
    RecordingVisitor visitor;
    visitor.answers = {{1, pliEffectVisitor::kDescend | pliEffectVisitor::kMark}, {3, 0}};
    EXPECT_EQ(visitor.walk(root), pliEffectVisitor::kDescend | pliEffectVisitor::kMark);
    EXPECT_EQ(visitor.walk(nullptr), pliEffectVisitor::kAll);
    EXPECT_FALSE(visitor.wasCut());
}

TEST_F(EffectLibraryTest, AWalkThatLoopsBackOnItselfEnds)
{
    // loopA -> loopB -> loopA; self -> self; twice -> 4 links to chain1 -> ... -> chain12.
    std::vector<Entry> entries = {{"loopA", {link(2, "loopB"), leaf(3)}, 1},
                                  {"loopB", {link(5, "loopA"), leaf(6)}, 4},
                                  {"self", {link(8, "self")}, 7}};
    std::vector<std::string> chain;
    for (int i = 0; i <= 12; ++i)
        chain.push_back("chain" + std::to_string(i));
    for (int i = 0; i < 12; ++i)
    {
        const char* next = chain[i + 1].c_str();
        entries.push_back({chain[i].c_str(), {link(100, next), link(100, next), link(100, next), link(100, next)}});
    }
    entries.push_back({chain[12].c_str(), {leaf(200)}});
    ASSERT_TRUE(loadLibrary(entries));

    // The way back to an entry already being walked is left out; its
    // siblings are walked.
    RecordingVisitor visitor;
    EXPECT_EQ(visitor.walk(pliEffectLibrary::findEntry("loopA")), pliEffectVisitor::kDescend | pliEffectVisitor::kNext);
    EXPECT_EQ(visitor.ids, (std::vector<float>{1, 2, 4, 5, 6, 3}));
    EXPECT_TRUE(visitor.wasCut());
    EXPECT_EQ(walkIds(pliEffectLibrary::findEntry("self")), (std::vector<float>{7, 8}));

    // Data without a loop can still fan out beyond any sensible tree (4^12
    // paths here): the walk stops after its budget of visits.
    RecordingVisitor fan;
    fan.walk(pliEffectLibrary::findEntry("chain0"));
    EXPECT_TRUE(fan.wasCut());
    EXPECT_EQ(fan.getVisitCount(), pliEffectVisitor::kMaxVisits);
    EXPECT_EQ(fan.ids.size(), size_t(pliEffectVisitor::kMaxVisits));

    // A set that lists itself (a pointer of the file back to its own record).
    pliEffectSet* selfish = set(30, {leaf(31)});
    setChildren(selfish, {leaf(31), selfish, leaf(32)});
    EXPECT_EQ(walkIds(selfish), (std::vector<float>{30, 31, 32}));
}

TEST_F(EffectLibraryTest, LeafEffectsAreTheNonSetsDepthFirst)
{
    ASSERT_TRUE(loadLibrary({{"burn", {leaf(11)}, 10}})); // loading empties the builder: first
    pliEffectSet* inner = set(2, {leaf(3), link(4, "burn")});
    pliEffectSet* root = set(1, {leaf(5), inner, set(6, {}), leaf(7)});
    // The inner set also lists itself: it is not walked twice.
    setChildren(inner, {leaf(3), inner, link(4, "burn")});

    CommonCore::zdVector<pliEffect*> leaves;
    ASSERT_TRUE(pliEffectSet::collectLeafEffects(root, leaves));
    std::vector<float> ids;
    for (pliEffect* effect : leaves)
        ids.push_back(effect->startFrame);
    EXPECT_EQ(ids, (std::vector<float>{5, 3, 4, 7})); // the link is a leaf here
    EXPECT_TRUE(pliEffectSet::collectLeafEffects(nullptr, leaves));
    EXPECT_EQ(leaves.getCount(), 4);

    // A vector the host refuses to grow ends the collection with false.
    CommonCore::zdVector<pliEffect*> refused;
    memory().refuseFrom(1);
    EXPECT_FALSE(pliEffectSet::collectLeafEffects(root, refused));
    memory().clearRefusals();
    EXPECT_TRUE(refused.isEmpty());

    EXPECT_EQ(pliEffectSet::cast(root), root);
    EXPECT_EQ(pliEffectSet::cast(leaf(1)), nullptr);
    EXPECT_EQ(pliEffectIndirection::cast(root), nullptr);
    EXPECT_EQ(pliEffectSet::cast(nullptr), nullptr);
}

TEST_F(EffectLibraryTest, AnAddEffectLeadsToItsEntryARemovalAndAStartStopDoNot)
{
    ASSERT_TRUE(loadLibrary({{"burn", {leaf(11)}, 10}}));
    EXPECT_EQ(childIds(link<pliEffectAdd>(1, "burn")), std::vector<float>{10});
    EXPECT_EQ(walkIds(link<pliEffectAdd>(1, "burn")), (std::vector<float>{1, 10, 11}));
    // A removal names an entry but does not lead to it; the sets of a
    // start-stop effect are not its children.
    pliEffectRemove* removal = node<pliEffectRemove>(1);
    ASSERT_TRUE(removal->id_effect.assign("burn"));
    EXPECT_TRUE(childIds(removal).empty());
    pliEffectStartStop* startStop = node<pliEffectStartStop>(1);
    startStop->onStart = set(2, {leaf(3)});
    startStop->onStop = set(4, {leaf(5)});
    EXPECT_TRUE(childIds(startStop).empty());
    EXPECT_EQ(walkIds(set(0, {removal, startStop})), (std::vector<float>{0, 1, 1}));
}
} // namespace
