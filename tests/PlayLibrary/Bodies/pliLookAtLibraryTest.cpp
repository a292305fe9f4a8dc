// The look-at library: registration, layouts and defaults of its types, and
// its find and resolve operations over libraries written by the stand-in
// host's writer and loaded by the module's loader.
#include "support/LibraryTest.h"

#include "Play/PlayLibrary/Bodies/pliLookAtLibrary.h"

#include <string>
#include <utility>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibAttributeMetadata;
using CommonCore::zdLibEAttributeKind;
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibPtr;

// Loads libraries straight from the stand-in host's library service.

TEST(LookAtLibraryTypes, AreRegisteredWithTheirNamesTagsSizesParentsAndFields)
{
    // Unlike a flat record, some of these types have a parent and are virtual, so a row names
    // both. The alignment is 4 for every row and is checked as a constant in the loop.
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        zdLibElementMetadata* parent;
        bool isVirtual;
    };
    // The two bases have no rows of their own; they serve as the expected parents of the Desc and
    // Link types.
    zdLibElementMetadata* definitionBase = pliBodyDefinitionBase::getStaticMetadata();
    zdLibElementMetadata* restrictionBase = pliBodyRestrictionBase::getStaticMetadata();
    // The sizes follow from 4-byte fields. An axis has five (lower, upper, speed, smoothTime,
    // flags), which makes 20, and the definition constraints embed two axes, 2 * 20 = 40. The
    // restriction constraints hold two 4-byte pointers, 8, and a restriction site adds its name, 4
    // + 8 = 12. A link is the type word plus its id, 4 + 4 = 8.
    const Row rows[] = {
        {pliBoneSiteAxisConstraints::getStaticMetadata(), "pliBoneSiteAxisConstraints", "axisConstraints", 20, nullptr,
         false},
        {pliBodyBoneSiteDefinitionConstraints::getStaticMetadata(), "pliBodyBoneSiteDefinitionConstraints",
         "constraints", 40, nullptr, false},
        {pliBodyBoneSiteDefinition::getStaticMetadata(), "pliBodyBoneSiteDefinition", "boneSite", 16, nullptr, false},
        {pliBodyBoneSiteRestrictionConstraints::getStaticMetadata(), "pliBodyBoneSiteRestrictionConstraints",
         "constraints", 8, nullptr, false},
        {pliBodyBoneSiteRestriction::getStaticMetadata(), "pliBodyBoneSiteRestriction", "boneSite", 12, nullptr, false},
        {pliLookAtLibrary::getStaticMetadata(), "pliLookAtLibrary", "pliLookAtLibrary", 64, nullptr, false},
        {pliBodyDefinitionDesc::getStaticMetadata(), "pliBodyDefinitionDesc", "bodyDefinitionDesc", 12, definitionBase,
         true},
        {pliBodyDefinitionEntry::getStaticMetadata(), "pliBodyDefinitionEntry", "bodyDefinitionEntry", 32,
         pliBodyDefinitionDesc::getStaticMetadata(), true},
        {pliBodyDefinitionLink::getStaticMetadata(), "pliBodyDefinitionLink", "bodyDefinitionLink", 8, definitionBase,
         true},
        {pliBodyRestrictionDesc::getStaticMetadata(), "pliBodyRestrictionDesc", "bodyRestrictionDesc", 12,
         restrictionBase, true},
        {pliBodyRestrictionEntry::getStaticMetadata(), "pliBodyRestrictionEntry", "bodyRestrictionEntry", 32,
         pliBodyRestrictionDesc::getStaticMetadata(), true},
        {pliBodyRestrictionLink::getStaticMetadata(), "pliBodyRestrictionLink", "bodyRestrictionLink", 8,
         restrictionBase, true},
    };
    for (const Row& row : rows)
    {
        // The type name is added to failure messages, since the loop runs the same checks for
        // twelve types.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->getParent(), row.parent);
        // A virtual type starts with a type word, which lets a record reached through a base
        // pointer report its real type; the resolve functions depend on telling a Desc from a Link
        // in this way.
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getAlignment(), 4u);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }

    // Both maps keep pointers to their entries and find the key after the
    // Desc's fields, not after the type word.
    for (const zdLibAttributeMetadata* map = pliLookAtLibrary::getStaticMetadata()->getAttributes(); map;
         map = map->getNext())
    {
        // The loop visits every attribute of the library, so adding a field that is not a hash map
        // would fail here.
        EXPECT_EQ(map->getKind(), zdLibEAttributeKind::HashMap);
        // The map arrays hold pointers, which is why makeLibrary fills slots instead of an array
        // of entries.
        EXPECT_EQ(map->getMapArrayKind(), zdLibEAttributeKind::PtrArray);
        // 12 is the size of the Desc types in the rows above. An entry derives from its Desc, so
        // its key begins right where the inherited part ends.
        EXPECT_EQ(map->getKeyOffset(), 12u);
    }
    // The definitions embed both axes; restrictions point to the axes they change.
    const zdLibAttributeMetadata* definitionAxis =
        pliBodyBoneSiteDefinitionConstraints::getStaticMetadata()->getAttributes();
    // getAttributes gives the head of the attribute list, so these checks look at the first axis
    // of each constraints type.
    EXPECT_EQ(definitionAxis->getKind(), zdLibEAttributeKind::SubElement);
    // The width of the embedded axis is the full 20 bytes of pliBoneSiteAxisConstraints, not the
    // width of a pointer.
    EXPECT_EQ(definitionAxis->getWidth(), 20u);
    EXPECT_EQ(pliBodyBoneSiteRestrictionConstraints::getStaticMetadata()->getAttributes()->getKind(),
              zdLibEAttributeKind::SubElementPtr);
}

// The helpers build records in m_builder and return plain pointers to them. Loading empties the
// builder, so these pointers are good until the next load or clear, and after that records have to
// be fetched through the library's find functions.
class LookAtLibraryTest : public ZendelTest::LibraryTest
{
protected:
    // The speed and the smoothing time keep their defaults of 0.5. Bits 0 to 3 of flags say which
    // of lower, upper, speed and smoothing time apply.
    pliBoneSiteAxisConstraints* makeAxis(float lower, float upper, uint32_t flags)
    {
        auto* axis = m_builder.create<pliBoneSiteAxisConstraints>();
        axis->lower = lower;
        axis->upper = upper;
        axis->flags = flags;
        return axis;
    }

    // A definition entry with one bone site per {name, node, parent}.
    pliBodyDefinitionEntry* makeDefinition(const char* id,
                                           const std::vector<std::pair<std::string, std::string>>& sites)
    {
        // An entry is a Desc with a key, so it can be stored in the library's map and be handed
        // out as a plain Desc.
        auto* entry = m_builder.create<pliBodyDefinitionEntry>();
        entry->id_definition.setName(m_builder.text(id));
        auto* records = m_builder.createArray<pliBodyBoneSiteDefinition>(uint32_t(sites.size()));
        for (size_t i = 0; i < sites.size(); ++i)
        {
            // The parent is not set here and keeps its default "NONE"; a test that needs a
            // hierarchy sets it afterwards, as loadHumans does for the head.
            records[i].name.assign(sites[i].first.c_str());
            records[i].node.assign(sites[i].second.c_str());
        }
        entry->boneSites.set(records, uint32_t(sites.size()));
        return entry;
    }

    // A restriction entry that narrows the yaw of each named site.
    pliBodyRestrictionEntry* makeRestriction(const char* id, const std::vector<std::string>& sites, float yaw)
    {
        // The key has the same form as a definition's key but belongs to the other map, so one id
        // may be used for both kinds.
        auto* entry = m_builder.create<pliBodyRestrictionEntry>();
        entry->id_restriction.setName(m_builder.text(id));
        auto* records = m_builder.createArray<pliBodyBoneSiteRestriction>(uint32_t(sites.size()));
        for (size_t i = 0; i < sites.size(); ++i)
        {
            records[i].name.assign(sites[i].c_str());
            // The constraints are embedded in the site and can be written at once, while yaw is a
            // pointer that needs an axis record. A yaw of 20 gives the range -20 to 20. Flags 3 is
            // 1 + 2, so lower and upper apply and the speed does not. The pitch pointer stays
            // null, meaning that the restriction has nothing for that axis.
            records[i].constraints->yaw = makeAxis(-yaw, yaw, 3);
        }
        entry->boneSites.set(records, uint32_t(sites.size()));
        return entry;
    }

    // Both lists may be empty, as the reload test does with its restrictions; the rebuild is
    // expected to succeed then too.
    pliLookAtLibrary* makeLibrary(const std::vector<pliBodyDefinitionEntry*>& definitions,
                                  const std::vector<pliBodyRestrictionEntry*>& restrictions)
    {
        auto* library = m_builder.create<pliLookAtLibrary>();
        // The entries were created one by one, so the map gets an array of pointers to them and
        // the entries stay where they are.
        auto* definitionSlots = m_builder.createSlots<zdLibPtr<pliBodyDefinitionEntry>>(uint32_t(definitions.size()));
        for (size_t i = 0; i < definitions.size(); ++i)
            definitionSlots[i].set(definitions[i]);
        library->bodyDefinitions.getArray().set(definitionSlots, uint32_t(definitions.size()));
        // The rebuild needs the array and the entries' keys in place. It is checked with EXPECT
        // because a fatal ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(library->bodyDefinitions.rebuild());
        auto* restrictionSlots =
            m_builder.createSlots<zdLibPtr<pliBodyRestrictionEntry>>(uint32_t(restrictions.size()));
        for (size_t i = 0; i < restrictions.size(); ++i)
            restrictionSlots[i].set(restrictions[i]);
        library->bodyRestrictions.getArray().set(restrictionSlots, uint32_t(restrictions.size()));
        EXPECT_TRUE(library->bodyRestrictions.rebuild());
        // The caller still has to pass the result to load; until then the find functions do not
        // see this library.
        return library;
    }

    // Writes the records reachable from the library and loads them.
    bool load(pliLookAtLibrary* library)
    {
        // The qualified call reaches the inherited load, whose name is hidden by this overload.
        return LibraryTest::load(library, pliLookAtLibrary::getStaticMetadata(), "library_lookat.zli");
    }

    // The usual library: "human" (with constraints on its head) and "Human"
    // definitions, and "calm" and "human" restrictions.
    bool loadHumans()
    {
        // Spine and head get indices 0 and 1, and the lines below as well as the tests rely on
        // that order.
        pliBodyDefinitionEntry* human =
            makeDefinition("human", {{"spine", "Bip01_Spine-node"}, {"head", "Bip01_Head-node"}});
        human->boneSites[1].parent.assign("spine");
        // In a definition site the constraints are a pointer, null by default, so a record has to
        // be created for the head. Its two axes are embedded, so their fields can be set directly.
        // The spine gets no constraints and is later expected to have none.
        auto* headLimits = m_builder.create<pliBodyBoneSiteDefinitionConstraints>();
        headLimits->yaw->lower = -70.0f;
        headLimits->yaw->upper = 70.0f;
        // 15 is 1 + 2 + 4 + 8, so all four values of the yaw apply, the smoothing time included.
        // The pitch keeps the default flags of 7, under which its changed speed applies as well.
        headLimits->yaw->flags = 15u;
        headLimits->pitch->lower = -30.0f;
        headLimits->pitch->upper = 40.0f;
        headLimits->pitch->speed = 0.25f;
        human->boneSites[1].constraints = headLimits;
        // This definition differs from "human" by one capital letter and has one site instead of
        // two, so a lookup that mixes them up is noticed.
        pliBodyDefinitionEntry* upperHuman = makeDefinition("Human", {{"head", "Head"}});
        // No definition here has a site called "tail". It is included to show that loading keeps a
        // restriction site without a counterpart.
        pliBodyRestrictionEntry* calm = makeRestriction("calm", {"head", "tail"}, 20.0f);
        pliBodyRestrictionEntry* humanRestriction = makeRestriction("human", {"spine"}, 5.0f);
        // The key "human" stands in both maps on purpose, and "calm" in one of them, so that a
        // search in the wrong map gives a visible result.
        return load(makeLibrary({human, upperHuman}, {calm, humanRestriction}));
    }
};

// Helpers and tests in this file set some fields and count on these defaults for the rest, such as
// the parent "NONE" and the flags of 7.
TEST_F(LookAtLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* axis = m_builder.create<pliBoneSiteAxisConstraints>();
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(float(axis->lower), -3.0f);
    EXPECT_EQ(float(axis->upper), 3.0f);
    EXPECT_EQ(float(axis->speed), 0.5f);
    EXPECT_EQ(float(axis->smoothTime), 0.5f);
    // 7 is 1 + 2 + 4, that is bits 0, 1 and 2.
    EXPECT_EQ(uint32_t(axis->flags), 7u);
    // The default bit set applies lower, upper and speed, not the smoothing time.
    EXPECT_TRUE(axis->applies(0) && axis->applies(1) && axis->applies(2));
    EXPECT_FALSE(axis->applies(3));
    // Index 4 is the first one past the four values and is answered with false.
    EXPECT_FALSE(axis->applies(4));
    // This clears bits 0 to 2 and sets bits 3 to 31. Index 3 therefore applies, while index 31
    // must still be refused although its bit is set, which shows that the index is checked and not
    // just the bit.
    axis->flags = 0xFFFFFFF8u;
    EXPECT_FALSE(axis->applies(0) || axis->applies(1) || axis->applies(2));
    EXPECT_TRUE(axis->applies(3));
    EXPECT_FALSE(axis->applies(31)); // only the four value bits count

    auto* site = m_builder.create<pliBodyBoneSiteDefinition>();
    ASSERT_NE(site, nullptr);
    // The parent is the one text of a site with a default; name and node start as null, which is
    // different from an empty text.
    EXPECT_STREQ(site->parent, "NONE");
    EXPECT_TRUE(site->name.isNull());
    EXPECT_TRUE(site->node.isNull());
    EXPECT_TRUE(site->constraints.isNull());

    auto* restrictionSite = m_builder.create<pliBodyBoneSiteRestriction>();
    EXPECT_TRUE(restrictionSite->name.isNull());
    // The embedded constraints exist from the start, so they can be followed on a new record; it
    // is the axis pointers inside them that are null.
    EXPECT_TRUE(restrictionSite->constraints->yaw.isNull());
    EXPECT_TRUE(restrictionSite->constraints->pitch.isNull());

    auto* definitionLink = m_builder.create<pliBodyDefinitionLink>();
    // getMetadata has to report the created type itself and not its base, since isKindOf and the
    // resolve functions work from it.
    EXPECT_EQ(definitionLink->getMetadata(), pliBodyDefinitionLink::getStaticMetadata());
    EXPECT_TRUE(definitionLink->id_definition.isNull());
    auto* restrictionLink = m_builder.create<pliBodyRestrictionLink>();
    EXPECT_TRUE(restrictionLink->id_restriction.isNull());

    auto* entry = m_builder.create<pliBodyDefinitionEntry>();
    EXPECT_EQ(entry->getMetadata(), pliBodyDefinitionEntry::getStaticMetadata());
    EXPECT_TRUE(entry->boneSites.isEmpty());
    // The id is null until a key is set, which has to happen before the entry goes into a map that
    // is rebuilt.
    EXPECT_EQ(entry->getId(), nullptr);

    auto* library = m_builder.create<pliLookAtLibrary>();
    EXPECT_TRUE(library->bodyDefinitions.getTree().isEmpty());
    EXPECT_TRUE(library->bodyRestrictions.getArray().isEmpty());
}

// The expectations come from the inheritance: an entry counts as its Desc and as its base, while a
// link shares the base and is not a Desc.
TEST_F(LookAtLibraryTest, KindsFollowTheirFamilies)
{
    struct Row
    {
        // The common base type lets records of both families stand in one table; the checks go
        // through the record's own metadata.
        const CommonCore::zdLibBaseElement* record;
        bool isDefinitionDesc, isDefinitionLink, isRestrictionDesc, isRestrictionLink;
    };
    // The bare definition base has false in all four columns, because it is neither data nor a
    // link.
    const Row rows[] = {
        {m_builder.create<pliBodyDefinitionBase>(), false, false, false, false},
        {m_builder.create<pliBodyDefinitionDesc>(), true, false, false, false},
        {m_builder.create<pliBodyDefinitionEntry>(), true, false, false, false},
        {m_builder.create<pliBodyDefinitionLink>(), false, true, false, false},
        {m_builder.create<pliBodyRestrictionDesc>(), false, false, true, false},
        {m_builder.create<pliBodyRestrictionEntry>(), false, false, true, false},
        {m_builder.create<pliBodyRestrictionLink>(), false, false, false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.record->getMetadata()->getTypeName());
        // The bare definition base cannot be recognised by its flags, so it is compared by its
        // metadata. There is no row for a bare restriction base, so whatever is not a definition
        // here belongs to the restriction family. Adding such a row would need a further
        // condition.
        const bool definition = row.isDefinitionDesc || row.isDefinitionLink ||
                                row.record->getMetadata() == pliBodyDefinitionBase::getStaticMetadata();
        EXPECT_EQ(row.record->isKindOf(pliBodyDefinitionBase::getStaticMetadata()), definition);
        EXPECT_EQ(row.record->isKindOf(pliBodyRestrictionBase::getStaticMetadata()), !definition);
        // Example: an entry gives true here through its parent type, while a link gives false
        // although both derive from pliBodyDefinitionBase.
        EXPECT_EQ(row.record->isKindOf(pliBodyDefinitionDesc::getStaticMetadata()), row.isDefinitionDesc);
        EXPECT_EQ(row.record->isKindOf(pliBodyDefinitionLink::getStaticMetadata()), row.isDefinitionLink);
        EXPECT_EQ(row.record->isKindOf(pliBodyRestrictionDesc::getStaticMetadata()), row.isRestrictionDesc);
        EXPECT_EQ(row.record->isKindOf(pliBodyRestrictionLink::getStaticMetadata()), row.isRestrictionLink);
    }
}

TEST_F(LookAtLibraryTest, FindAnswersExactKeysOfItsOwnMapFromTheLoadedLibraryOnly)
{
    // With no library loaded the find functions answer null, so a caller has to expect null even
    // for a key that exists in the file.
    EXPECT_EQ(pliLookAtLibrary::getLoaded(), nullptr);
    EXPECT_EQ(pliLookAtLibrary::findBodyDefinition("human"), nullptr); // nothing loaded
    EXPECT_EQ(pliLookAtLibrary::findBodyRestriction("calm"), nullptr);

    ASSERT_TRUE(loadHumans());
    ASSERT_NE(pliLookAtLibrary::getLoaded(), nullptr);

    // "human" and "Human" share their name hash; only the text tells them apart.
    pliBodyDefinitionDesc* human = pliLookAtLibrary::findBodyDefinition("human");
    ASSERT_NE(human, nullptr);
    // The find function returns the Desc type, which has no id to compare. The kind is asserted
    // first because the static_cast to the entry in the next line checks nothing by itself.
    ASSERT_TRUE(human->isKindOf(pliBodyDefinitionEntry::getStaticMetadata()));
    EXPECT_STREQ(static_cast<pliBodyDefinitionEntry*>(human)->getId(), "human");
    pliBodyDefinitionDesc* upperHuman = pliLookAtLibrary::findBodyDefinition("Human");
    ASSERT_NE(upperHuman, nullptr);
    EXPECT_STREQ(static_cast<pliBodyDefinitionEntry*>(upperHuman)->getId(), "Human");
    // One site, against two in "human", confirms that the data belongs to the capitalised entry
    // and not just its id.
    EXPECT_EQ(upperHuman->boneSites.getCount(), 1u);

    // Each map answers for its own keys: "calm" is only a restriction, and the
    // restriction "human" is not the definition "human".
    EXPECT_EQ(pliLookAtLibrary::findBodyDefinition("calm"), nullptr);
    pliBodyRestrictionDesc* humanRestriction = pliLookAtLibrary::findBodyRestriction("human");
    ASSERT_NE(humanRestriction, nullptr);
    // The two types are unrelated, so their pointers can be compared only as void pointers.
    EXPECT_NE(static_cast<void*>(humanRestriction), static_cast<void*>(human));
    EXPECT_STREQ(humanRestriction->boneSites[0].name, "spine");
    // "Human" exists as a definition, so this would fail if the restriction search looked in the
    // other map or ignored case.
    EXPECT_EQ(pliLookAtLibrary::findBodyRestriction("Human"), nullptr);

    // These cover another case, a prefix, a trailing space, an empty text and a key with one
    // character too many. None of them is a key in either map, so both searches must refuse them.
    for (const char* name : {"HUMAN", "huma", "human ", "", "calm2"})
    {
        EXPECT_EQ(pliLookAtLibrary::findBodyDefinition(name), nullptr) << '"' << name << '"';
        EXPECT_EQ(pliLookAtLibrary::findBodyRestriction(name), nullptr) << '"' << name << '"';
    }
    EXPECT_EQ(pliLookAtLibrary::findBodyDefinition(nullptr), nullptr);
    EXPECT_EQ(pliLookAtLibrary::findBodyRestriction(nullptr), nullptr);

    // The loaded records carry what was written.
    ASSERT_EQ(human->boneSites.getCount(), 2u);
    // The references point into the loaded library and are used only before the unload at the end
    // of the test.
    const pliBodyBoneSiteDefinition& spine = human->boneSites[0];
    EXPECT_STREQ(spine.name, "spine");
    EXPECT_STREQ(spine.node, "Bip01_Spine-node");
    EXPECT_STREQ(spine.parent, "NONE");
    EXPECT_TRUE(spine.constraints.isNull());
    const pliBodyBoneSiteDefinition& head = human->boneSites[1];
    EXPECT_STREQ(head.parent, "spine");
    EXPECT_STREQ(head.node, "Bip01_Head-node");
    // This is asserted because the next lines follow the pointer; the spine shows that it may be
    // null.
    ASSERT_FALSE(head.constraints.isNull());
    EXPECT_EQ(float(head.constraints->yaw->lower), -70.0f);
    EXPECT_EQ(float(head.constraints->yaw->upper), 70.0f);
    EXPECT_EQ(uint32_t(head.constraints->yaw->flags), 15u);
    EXPECT_EQ(float(head.constraints->pitch->upper), 40.0f);
    EXPECT_EQ(float(head.constraints->pitch->speed), 0.25f);

    pliBodyRestrictionDesc* calm = pliLookAtLibrary::findBodyRestriction("calm");
    ASSERT_NE(calm, nullptr);
    // The count is asserted before the sites are indexed.
    ASSERT_EQ(calm->boneSites.getCount(), 2u);
    EXPECT_STREQ(calm->boneSites[1].name, "tail"); // kept even though no definition has it
    ASSERT_FALSE(calm->boneSites[0].constraints->yaw.isNull());
    EXPECT_EQ(float(calm->boneSites[0].constraints->yaw->upper), 20.0f);
    // The flags of 3 come from makeRestriction, so the default of 7 has been overwritten and not
    // combined with it.
    EXPECT_EQ(uint32_t(calm->boneSites[0].constraints->yaw->flags), 3u);
    EXPECT_TRUE(calm->boneSites[0].constraints->pitch.isNull());

    // human, calm and the references taken from them are not used after this point.
    m_manager->unloadAll();
    EXPECT_EQ(pliLookAtLibrary::getLoaded(), nullptr);
    EXPECT_EQ(pliLookAtLibrary::findBodyDefinition("human"), nullptr);
    EXPECT_EQ(pliLookAtLibrary::findBodyRestriction("calm"), nullptr);
}

// Resolving has three outcomes: a Desc comes back as the same pointer, a link is looked up by its
// id in the loaded library, and anything else gives null.
TEST_F(LookAtLibraryTest, ResolveGivesDescsUnchangedAndFollowsLinksOnce)
{
    // Embedded data resolves to itself with or without a loaded library.
    auto* embeddedDefinition = m_builder.create<pliBodyDefinitionDesc>();
    // These records carry no id and are in no library, so getting the same pointer back shows that
    // no lookup is involved.
    auto* embeddedRestriction = m_builder.create<pliBodyRestrictionDesc>();
    EXPECT_EQ(pliLookAtLibrary::resolveBodyDefinition(embeddedDefinition), embeddedDefinition);
    EXPECT_EQ(pliLookAtLibrary::resolveBodyRestriction(embeddedRestriction), embeddedRestriction);
    EXPECT_EQ(pliLookAtLibrary::resolveBodyDefinition(nullptr), nullptr);
    EXPECT_EQ(pliLookAtLibrary::resolveBodyRestriction(nullptr), nullptr);
    // A bare base is neither data nor a link.
    EXPECT_EQ(pliLookAtLibrary::resolveBodyDefinition(m_builder.create<pliBodyDefinitionBase>()), nullptr);
    EXPECT_EQ(pliLookAtLibrary::resolveBodyRestriction(m_builder.create<pliBodyRestrictionBase>()), nullptr);

    // The same kind of link is tried before and after loading. Here its id is a key that
    // loadHumans will add later, so null is due to the missing library and not to the id.
    auto* definitionLink = m_builder.create<pliBodyDefinitionLink>();
    definitionLink->id_definition.assign("human");
    auto* restrictionLink = m_builder.create<pliBodyRestrictionLink>();
    restrictionLink->id_restriction.assign("calm");
    EXPECT_EQ(pliLookAtLibrary::resolveBodyDefinition(definitionLink), nullptr); // nothing loaded
    EXPECT_EQ(pliLookAtLibrary::resolveBodyRestriction(restrictionLink), nullptr);
    // The links and embedded records made so far are dropped before the library is built; the
    // pointers to them are not used again.
    m_builder.clear();

    ASSERT_TRUE(loadHumans());
    // These pointers into the loaded library are the expected results below, so resolving a link
    // must give the library's own record and not a copy.
    pliBodyDefinitionDesc* human = pliLookAtLibrary::findBodyDefinition("human");
    pliBodyRestrictionDesc* calm = pliLookAtLibrary::findBodyRestriction("calm");
    ASSERT_NE(human, nullptr);
    ASSERT_NE(calm, nullptr);
    // An entry of the library resolves to itself.
    EXPECT_EQ(pliLookAtLibrary::resolveBodyDefinition(human), human);
    EXPECT_EQ(pliLookAtLibrary::resolveBodyRestriction(calm), calm);

    // The expected value is compared as a pointer, and null stands for a link that leads nowhere.
    struct DefinitionCase
    {
        const char* id;
        pliBodyDefinitionDesc* expected;
    };
    const DefinitionCase definitionCases[] = {
        {"human", human},   {"Human", pliLookAtLibrary::findBodyDefinition("Human")},
        {"HUMAN", nullptr}, {"calm", nullptr}, // a restriction key
        {"", nullptr},      {nullptr, nullptr},
    };
    for (const DefinitionCase& c : definitionCases)
    {
        // The links are created after the load and are not part of the loaded library; resolving
        // needs just the id they hold.
        auto* link = m_builder.create<pliBodyDefinitionLink>();
        link->id_definition.assign(c.id);
        EXPECT_EQ(pliLookAtLibrary::resolveBodyDefinition(link), c.expected) << (c.id ? c.id : "(null)");
    }
    // The restriction "human" is fetched separately, because the variable human above is the
    // definition with the same key. "Calm" fails by its case alone.
    const std::pair<const char*, pliBodyRestrictionDesc*> restrictionCases[] = {
        {"calm", calm},
        {"human", pliLookAtLibrary::findBodyRestriction("human")},
        {"Calm", nullptr},
        {nullptr, nullptr},
    };
    for (const auto& [id, expected] : restrictionCases)
    {
        auto* link = m_builder.create<pliBodyRestrictionLink>();
        link->id_restriction.assign(id);
        EXPECT_EQ(pliLookAtLibrary::resolveBodyRestriction(link), expected) << (id ? id : "(null)");
    }
    // The loaded library is reached through static functions, and the find test begins by
    // expecting that nothing is loaded, so the library is not left behind.
    m_manager->unloadAll();
}

TEST_F(LookAtLibraryTest, AReloadAnswersFromTheNewLibrary)
{
    ASSERT_TRUE(loadHumans());
    // The entry is shown to exist first, so that the null after the reload can be put down to the
    // new library.
    ASSERT_NE(pliLookAtLibrary::findBodyDefinition("Human"), nullptr);

    // This entry is built after the first load, because that load emptied the builder.
    pliBodyDefinitionEntry* human = makeDefinition("human", {{"neck", "Bip01_Neck-node"}});
    ASSERT_TRUE(load(makeLibrary({human}, {})));
    // "Human" and "calm" were in the first library and are absent from the second, so an answer
    // here would mean that old entries had been kept.
    EXPECT_EQ(pliLookAtLibrary::findBodyDefinition("Human"), nullptr);
    EXPECT_EQ(pliLookAtLibrary::findBodyRestriction("calm"), nullptr);
    pliBodyDefinitionDesc* found = pliLookAtLibrary::findBodyDefinition("human");
    ASSERT_NE(found, nullptr);
    // The key "human" is in both libraries. One site called "neck", instead of spine and head,
    // shows that the entry was replaced and its sites were not merged.
    ASSERT_EQ(found->boneSites.getCount(), 1u);
    EXPECT_STREQ(found->boneSites[0].name, "neck");
    m_manager->unloadAll();
}
} // namespace
