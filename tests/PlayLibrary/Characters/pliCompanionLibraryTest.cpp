// The companion and footstep libraries: registration, layouts and defaults of
// their types, and their lookups over libraries written by the stand-in
// host's writer and loaded by the module's loader.
#include "support/LibraryTest.h"

#include "Common/CommonCore/zdLibraryManagerBase.h"
#include "Play/PlayLibrary/Characters/pliCompanionLibrary.h"
#include "Play/PlayLibrary/Bodies/pliFootstepLibrary.h"

#include <string>
#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;

// None of these types has a parent, so the table has no column for it and the loop compares with
// null directly. The companion records are not virtual, while the footstep records are, and carry
// a type word.
TEST(CompanionAndFootstepTypes, AreRegisteredWithTheirNamesTagsSizesAndFields)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        bool isVirtual;
    };
    // The sizes are written as numbers, so a change in a record's layout fails here and has to be
    // made on purpose.
    const Row rows[] = {
        {pliCompanion::getStaticMetadata(), "pliCompanion", "companion", 32, false},
        {pliCompanionScript::getStaticMetadata(), "pliCompanionScript", "companionScript", 28, false},
        {pliCompanionLibrary::getStaticMetadata(), "pliCompanionLibrary", "pliCompanionLibrary", 64, false},
        {pliFootstep::getStaticMetadata(), "pliFootstep", "footstep", 16, true},
        {pliFootstepMaterial::getStaticMetadata(), "pliFootstepMaterial", "material", 16, true},
        {pliFootstepCharacter::getStaticMetadata(), "pliFootstepCharacter", "character", 32, true},
        {pliFootstepLibrary::getStaticMetadata(), "pliFootstepLibrary", "pliFootstepLibrary", 36, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_EQ(row.type->getParent(), nullptr);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // Finding the same object by name shows that the name leads to this type's own metadata
        // and not to another type with the same hash.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
}

using ZendelTest::LibraryTest;

// --- companions ----------------------------------------------------------------------

class CompanionLibraryTest : public LibraryTest
{
protected:
    // One companion as a test writes it. An interactionCount of 0 means that no interaction array
    // is set.
    struct CompanionRow
    {
        const char* tag;
        const char* actorName;
        uint32_t interactionCount;
    };
    // One level's script with its two slots as plain texts. An unused slot is given as "" and not
    // as null.
    struct ScriptRow
    {
        const char* level;
        const char* slot0;
        const char* slot1;
    };

    // Builds both keyed lists of the library, then writes and loads it. The steps have an order:
    // fill the records, hand over the arrays, rebuild the trees, load. The result is the loader's,
    // and callers wrap it in ASSERT_TRUE so that no lookup runs after a failed load.
    bool loadCompanions(const std::vector<CompanionRow>& companions, const std::vector<ScriptRow>& scripts)
    {
        auto* library = m_builder.create<pliCompanionLibrary>();
        auto* records = m_builder.createArray<pliCompanion>(uint32_t(companions.size()));
        for (size_t i = 0; i < companions.size(); ++i)
        {
            records[i].characterTag.setName(m_builder.text(companions[i].tag));
            records[i].actorName.assign(companions[i].actorName);
            // With a count of 0 the array stays as it was created, with a null pointer, so the
            // file also covers a companion without interactions.
            if (uint32_t count = companions[i].interactionCount)
            {
                // The interaction types are numbered 100 * i + k so that a value tells its owner
                // and position: the second interaction of the first companion holds 1, the first
                // one of the third companion 200. A mix-up between companions would show in the
                // number, as long as a companion has at most 100 interactions.
                auto* interactions = m_builder.createArray<pliInteraction>(count);
                for (uint32_t k = 0; k < count; ++k)
                    interactions[k].interactionType.m_value = int32_t(100 * i + k);
                records[i].interactions.set(interactions, count);
            }
        }
        auto* scriptRecords = m_builder.createArray<pliCompanionScript>(uint32_t(scripts.size()));
        for (size_t i = 0; i < scripts.size(); ++i)
        {
            scriptRecords[i].levelId.setName(m_builder.text(scripts[i].level));
            scriptRecords[i].slot0.assign(scripts[i].slot0);
            scriptRecords[i].slot1.assign(scripts[i].slot1);
        }
        library->companions.getArray().set(records, uint32_t(companions.size()));
        library->companionScripts.getArray().set(scriptRecords, uint32_t(scripts.size()));
        // The trees are rebuilt after the keys and arrays are set, because they index the records
        // present at that moment. Changing a key or an array after this point would need another
        // rebuild.
        EXPECT_TRUE(library->companions.rebuild());
        EXPECT_TRUE(library->companionScripts.rebuild());
        return load(library, pliCompanionLibrary::getStaticMetadata(), "library_companions.zli");
    }
};

TEST_F(CompanionLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* companion = m_builder.create<pliCompanion>();
    ASSERT_NE(companion, nullptr);
    // A key that was never set reads as null, not as an empty string.
    EXPECT_EQ(companion->getCharacterTag(), nullptr);
    EXPECT_TRUE(companion->actorName.isNull());
    // The pointer is checked as well as the count, so a new record refers to no storage at all.
    EXPECT_TRUE(companion->interactions.isEmpty() && companion->interactions.get() == nullptr);

    auto* script = m_builder.create<pliCompanionScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->getLevelId(), nullptr);
    EXPECT_TRUE(script->slot0.isNull());
    EXPECT_TRUE(script->slot1.isNull());

    auto* library = m_builder.create<pliCompanionLibrary>();
    ASSERT_NE(library, nullptr);
    // A keyed list has two parts, the array of records and the tree over it, and both must start
    // empty to agree with each other.
    EXPECT_TRUE(library->companions.getArray().isEmpty() && library->companions.getTree().isEmpty());
    EXPECT_TRUE(library->companionScripts.getArray().isEmpty() && library->companionScripts.getTree().isEmpty());
}

TEST_F(CompanionLibraryTest, LookupsAnswerExactKeysFromTheLoadedLibraryOnly)
{
    EXPECT_EQ(pliCompanionLibrary::getLoaded(), nullptr);
    // The lookups have to answer null before the first load too, so game code may call them at
    // that time.
    EXPECT_EQ(pliCompanionLibrary::findCompanion("kira"), nullptr); // nothing loaded
    EXPECT_EQ(pliCompanionLibrary::findCompanionScript("forest"), nullptr);

    // "kira" and "Kira" share their name hash; only the text tells them apart.
    ASSERT_TRUE(loadCompanions({{"kira", "actor_kira", 2}, {"Kira", "actor_Kira", 0}, {"borin", "actor_borin", 1}},
                               {{"forest", "kira", ""}, {"castle_01", "borin", "kira"}}));
    const pliCompanionLibrary* library = pliCompanionLibrary::getLoaded();
    ASSERT_NE(library, nullptr);

    const pliCompanion* kira = pliCompanionLibrary::findCompanion("kira");
    ASSERT_NE(kira, nullptr);
    EXPECT_STREQ(kira->getCharacterTag(), "kira");
    EXPECT_STREQ(kira->actorName, "actor_kira");
    ASSERT_EQ(kira->interactions.getCount(), 2u);
    // The second element is examined because reading it depends on the right element size, which
    // the first would not show.
    EXPECT_TRUE(kira->interactions[1].isKindOf(pliInteraction::getStaticMetadata()));
    // The companion is at index 0 and the interaction at index 1, so the numbering in
    // loadCompanions gives 100 * 0 + 1 = 1.
    EXPECT_EQ(kira->interactions[1].interactionType.m_value, 1);
    const pliCompanion* upper = pliCompanionLibrary::findCompanion("Kira");
    ASSERT_NE(upper, nullptr);
    EXPECT_STREQ(upper->actorName, "actor_Kira");
    // This companion was given a count of 0, and it must not pick up the interactions of its
    // neighbour with the same hash.
    EXPECT_TRUE(upper->interactions.isEmpty());

    // The array keeps its order: the game state names a companion by its index.
    EXPECT_EQ(library->companions.elementAt(0), kira);
    EXPECT_EQ(library->companions.elementAt(1), upper);
    EXPECT_EQ(library->companions.elementAt(2), pliCompanionLibrary::findCompanion("borin"));

    // The texts try another case, a shortened key, a trailing space, an empty key, and "forest",
    // which is a key among the scripts but not among the companions.
    for (const char* tag : {"KIRA", "kir", "kira ", "", "forest"})
        EXPECT_EQ(pliCompanionLibrary::findCompanion(tag), nullptr) << '"' << tag << '"';
    EXPECT_EQ(pliCompanionLibrary::findCompanion(nullptr), nullptr);

    const pliCompanionScript* castle = pliCompanionLibrary::findCompanionScript("castle_01");
    ASSERT_NE(castle, nullptr);
    EXPECT_STREQ(castle->getLevelId(), "castle_01");
    EXPECT_STREQ(castle->slot0, "borin");
    EXPECT_STREQ(castle->slot1, "kira");
    const pliCompanionScript* forest = pliCompanionLibrary::findCompanionScript("forest");
    ASSERT_NE(forest, nullptr);
    EXPECT_STREQ(forest->slot1, ""); // an empty slot stays empty
    // A level without a script, a level named with its extension or in another case, a companion tag.
    for (const char* level : {"cave", "forest.lvl", "Forest", "kira"})
        EXPECT_EQ(pliCompanionLibrary::findCompanionScript(level), nullptr) << '"' << level << '"';
    EXPECT_EQ(pliCompanionLibrary::findCompanionScript(nullptr), nullptr);

    // A reload answers from the new library only.
    ASSERT_TRUE(loadCompanions({{"borin", "actor_borin_v2", 0}}, {}));
    // "kira" was in the first library alone, so finding it now would mean that old records are
    // still being searched.
    EXPECT_EQ(pliCompanionLibrary::findCompanion("kira"), nullptr);
    ASSERT_NE(pliCompanionLibrary::findCompanion("borin"), nullptr);
    // "borin" is in both libraries. The changed actor name shows which of them answered.
    EXPECT_STREQ(pliCompanionLibrary::findCompanion("borin")->actorName, "actor_borin_v2");
    // The second library has no scripts at all, so this also looks up a key in an empty list.
    EXPECT_EQ(pliCompanionLibrary::findCompanionScript("castle_01"), nullptr);

    // After the unload the static lookups must go back to null. Pointers taken from the library
    // before this line, such as kira and castle, are not to be read any more.
    m_manager->unloadAll();
    EXPECT_EQ(pliCompanionLibrary::getLoaded(), nullptr);
    EXPECT_EQ(pliCompanionLibrary::findCompanion("borin"), nullptr);
}

// --- footsteps ---------------------------------------------------------------------

class FootstepLibraryTest : public LibraryTest
{
protected:
    // A character's materials, each with its footsteps (kind and sound key) in
    // array order; every footstep's bank is "<character id>.bnk".
    struct Step
    {
        int32_t kind;
        const char* soundKey;
    };
    struct Material
    {
        int32_t id;
        std::vector<Step> steps;
    };
    struct Character
    {
        const char* id;
        std::vector<Material> materials;
    };

    // Builds three nested levels: characters, their materials, and the footsteps of each material.
    // An inner array is filled and then attached to its owner before the loop moves on, so the
    // whole tree is complete when it is loaded.
    bool loadFootsteps(const std::vector<Character>& characters)
    {
        auto* library = m_builder.create<pliFootstepLibrary>();
        auto* records = m_builder.createArray<pliFootstepCharacter>(uint32_t(characters.size()));
        for (size_t c = 0; c < characters.size(); ++c)
        {
            records[c].id.setName(m_builder.text(characters[c].id));
            const auto& materials = characters[c].materials;
            auto* materialRecords = m_builder.createArray<pliFootstepMaterial>(uint32_t(materials.size()));
            for (size_t m = 0; m < materials.size(); ++m)
            {
                // The id is cast from a plain number, so tests can use ids without naming the enum
                // values, and can give several materials the same id.
                materialRecords[m].id = pliEPhysicalMaterialType(materials[m].id);
                const auto& steps = materials[m].steps;
                auto* stepRecords = m_builder.createArray<pliFootstep>(uint32_t(steps.size()));
                for (size_t s = 0; s < steps.size(); ++s)
                {
                    stepRecords[s].id = pliEFootstepType(steps[s].kind);
                    stepRecords[s].soundKey.assign(steps[s].soundKey);
                    // The bank is derived from the character, "men" giving "men.bnk", so a
                    // footstep that came from the wrong character can be recognised.
                    stepRecords[s].soundBank.assign((std::string(characters[c].id) + ".bnk").c_str());
                }
                materialRecords[m].footsteps.set(stepRecords, uint32_t(steps.size()));
            }
            records[c].materials.set(materialRecords, uint32_t(materials.size()));
        }
        library->characters.getArray().set(records, uint32_t(characters.size()));
        // Characters alone have a tree to rebuild. Materials and footsteps are plain arrays that
        // findFootstep scans, which is why repeated ids are possible there and the array order
        // decides.
        EXPECT_TRUE(library->characters.rebuild());
        return load(library, pliFootstepLibrary::getStaticMetadata(), "footstep_library.zli");
    }
};

TEST_F(FootstepLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* footstep = m_builder.create<pliFootstep>();
    ASSERT_NE(footstep, nullptr);
    EXPECT_EQ(footstep->getMetadata(), pliFootstep::getStaticMetadata());
    // The default kind 0 is also a kind that the tests below look up, so it does not mark a
    // footstep as unset.
    EXPECT_EQ(int32_t(footstep->id.get()), 0);
    EXPECT_TRUE(footstep->soundKey.isNull());
    EXPECT_TRUE(footstep->soundBank.isNull());

    // Records stored one after another each get their type word.
    auto* materials = m_builder.createArray<pliFootstepMaterial>(2);
    ASSERT_NE(materials, nullptr);
    EXPECT_EQ(materials[1].getMetadata(), pliFootstepMaterial::getStaticMetadata());
    EXPECT_EQ(int32_t(materials[1].id.get()), 0);
    EXPECT_TRUE(materials[1].footsteps.isEmpty());

    auto* character = m_builder.create<pliFootstepCharacter>();
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(character->isKindOf(pliFootstepCharacter::getStaticMetadata()));
    // The negative case matters as much as the positive one: a check that accepted any type word
    // would pass the line above.
    EXPECT_FALSE(character->isKindOf(pliFootstepMaterial::getStaticMetadata()));
    EXPECT_EQ(character->getId(), nullptr);
    EXPECT_TRUE(character->materials.isEmpty());

    auto* library = m_builder.create<pliFootstepLibrary>();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(library->characters.getArray().isEmpty() && library->characters.getTree().isEmpty());
}

TEST_F(FootstepLibraryTest, FindFootstepCharacterAnswersExactIdsFromTheLoadedLibraryOnly)
{
    EXPECT_EQ(pliFootstepLibrary::findFootstepCharacter("men"), nullptr); // nothing loaded
    // Two characters have no materials, and "men" and "Men" differ just in case, so a lookup that
    // ignored case could return the wrong record.
    ASSERT_TRUE(loadFootsteps({{"men", {{3, {{0, "men_grass_walk"}}}}}, {"Men", {}}, {"orc", {}}}));

    pliFootstepCharacter* men = pliFootstepLibrary::findFootstepCharacter("men");
    ASSERT_NE(men, nullptr);
    EXPECT_STREQ(men->getId(), "men");
    EXPECT_EQ(men->getMetadata(), pliFootstepCharacter::getStaticMetadata());
    ASSERT_EQ(men->materials.getCount(), 1u);
    // The call takes the material first and the kind second. Swapped, it would ask for material 0
    // and kind 3, which this character does not have.
    const pliFootstep* step = pliFootstepCharacter::findFootstep(men, 3, 0);
    ASSERT_NE(step, nullptr);
    EXPECT_STREQ(step->soundKey, "men_grass_walk");
    EXPECT_STREQ(step->soundBank, "men.bnk");

    ASSERT_NE(pliFootstepLibrary::findFootstepCharacter("Men"), nullptr);
    // The two spellings must lead to two different records, so finding something for "Men" is not
    // enough.
    EXPECT_NE(pliFootstepLibrary::findFootstepCharacter("Men"), men);
    for (const char* id : {"MEN", "me", "men ", "", "elf"})
        EXPECT_EQ(pliFootstepLibrary::findFootstepCharacter(id), nullptr) << '"' << id << '"';
    EXPECT_EQ(pliFootstepLibrary::findFootstepCharacter(nullptr), nullptr);
}

TEST_F(FootstepLibraryTest, FindFootstepScansMaterialsAndFootstepsInArrayOrder)
{
    // Material id 5 is at positions 0, 2 and 3 on purpose. For kind 2 the scan finds kinds 0 and 1
    // at position 0, skips position 1 because its id is 7, and takes "stone_land" at position 2,
    // before "stone_land_late". A scan that gave up at the first material with the id would answer
    // null.
    ASSERT_TRUE(loadFootsteps({{"men",
                                {
                                    {5, {{0, "stone_walk"}, {1, "stone_run"}}},       // no kind 2
                                    {7, {{2, "wood_land"}}},                          // another material
                                    {5, {{2, "stone_land"}, {2, "stone_land_late"}}}, // same id, has kind 2
                                    {5, {{0, "stone_walk_late"}, {3, "stone_jump"}}},
                                    {14, {}},
                                }}}));
    pliFootstepCharacter* men = pliFootstepLibrary::findFootstepCharacter("men");
    ASSERT_NE(men, nullptr);

    struct Case
    {
        int32_t material;
        int32_t kind;
        const char* expected; // null: no footstep
    };
    // The "late" sounds never appear as expected values: they are duplicates that must lose to an
    // earlier footstep. The negative numbers check that an id or kind outside the data is just a
    // miss.
    const Case cases[] = {
        {5, 0, "stone_walk"},                       // the first material of the id that has the kind wins
        {5, 1, "stone_run"},  {5, 2, "stone_land"}, // found in a later material of the same id; first of two wins
        {5, 3, "stone_jump"},                       // two materials of the id are passed over
        {7, 2, "wood_land"},  {7, 0, nullptr},      {14, 0, nullptr}, // a material without footsteps
        {0, 0, nullptr},                                              // a material the character does not have
        {5, 4, nullptr},      {5, -1, nullptr},     {-5, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "material " << c.material << " kind " << c.kind);
        const pliFootstep* step = pliFootstepCharacter::findFootstep(men, c.material, c.kind);
        // The null cases end here, so the lines below may read through the pointer.
        if (!c.expected)
        {
            EXPECT_EQ(step, nullptr);
            continue;
        }
        // ASSERT leaves the whole test and not just this case, so the cases after a missing
        // footstep are not run.
        ASSERT_NE(step, nullptr);
        EXPECT_STREQ(step->soundKey, c.expected);
        EXPECT_EQ(int32_t(step->id.get()), c.kind);
    }
    EXPECT_EQ(pliFootstepCharacter::findFootstep(nullptr, 5, 0), nullptr);
}

TEST_F(FootstepLibraryTest, FindFootstepAnswersNullWithoutALoadedLibrary)
{
    // A character record made outside any library is not read either.
    auto* loose = m_builder.create<pliFootstepCharacter>();
    // The arguments 0 and 0 are the default ids of a new material and footstep, and no library is
    // loaded at this point.
    EXPECT_EQ(pliFootstepCharacter::findFootstep(loose, 0, 0), nullptr);

    ASSERT_TRUE(loadFootsteps({{"men", {{1, {{1, "dirt_run"}}}}}}));
    pliFootstepCharacter* kept = pliFootstepLibrary::findFootstepCharacter("men");
    ASSERT_NE(kept, nullptr);
    // The same call succeeds while the library is loaded, so the null after the unload can be put
    // down to the unload.
    ASSERT_NE(pliFootstepCharacter::findFootstep(kept, 1, 1), nullptr);

    // Unloading frees the image: the kept record is not dereferenced.
    m_manager->unloadAll();
    EXPECT_EQ(pliFootstepLibrary::getLoaded(), nullptr);
    // kept now points to freed memory and serves as a bare value. findFootstep has to find out
    // that no library is loaded before it reads anything through the pointer, so that check must
    // stay first.
    EXPECT_EQ(pliFootstepCharacter::findFootstep(kept, 1, 1), nullptr);
    EXPECT_EQ(pliFootstepLibrary::findFootstepCharacter("men"), nullptr);
}
} // namespace
