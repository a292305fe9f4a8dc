// The character preview library: registration, layouts and defaults of its
// types, and the preview lookup over libraries written by the stand-in host's
// writer and loaded by the module's loader.
#include "support/LibraryTest.h"

#include "Play/PlayLibrary/Bodies/pliCharacterPreviewLibrary.h"

#include <vector>

using namespace ZendelGame;

namespace
{
using CommonCore::zdLibElementMetadata;

// Loads libraries straight from the stand-in host's library service.

void expectVector(const CommonCore::zdLibVector3& v, float x, float y, float z)
{
    // The comparison is exact, not within a tolerance, so it suits values that are stored and read
    // back without arithmetic.
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

// The sizes and alignments are fixed numbers, so a change to a record that alters its layout fails
// here until the matching row is updated.
TEST(CharacterPreviewLibraryTypes, AreRegisteredWithTheirNamesTagsSizesAndFields)
{
    struct Row
    {
        zdLibElementMetadata* type;
        const char* name;
        const char* tag;
        uint32_t size;
        uint32_t alignment;
    };
    // The two 16-aligned element types and the 96-byte preview have sizes that are multiples of 16
    // (48 = 3 * 16, 96 = 6 * 16), so neighbours in an array stay aligned. The library itself needs
    // an alignment of just 4.
    const Row rows[] = {
        {pliCamera::getStaticMetadata(), "pliCamera", "camera", 48, 16},
        {pliPreviewLight::getStaticMetadata(), "pliPreviewLight", "light", 48, 16},
        {pliCharacterPreview::getStaticMetadata(), "pliCharacterPreview", "character", 96, 16},
        {pliCharacterPreviewLibrary::getStaticMetadata(), "pliCharacterPreviewLibrary", "pliCharacterPreviewLibrary",
         32, 4},
    };
    for (const Row& row : rows)
    {
        // The trace adds the type name to a failure message, since the checks below are shared by
        // the four rows.
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->getAlignment(), row.alignment);
        EXPECT_FALSE(row.type->isVirtual());
        EXPECT_EQ(row.type->getParent(), nullptr);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        // The lookup by name has to return the very metadata object that getStaticMetadata gives,
        // not an equal one.
        EXPECT_EQ(zdLibElementMetadata::findByName(row.name), row.type);
    }
    // The map holds the previews themselves, each beginning with its key.
    const auto* map = pliCharacterPreviewLibrary::getStaticMetadata()->getAttributes();
    // An Array map stores its records in place, so the target size of 96 below must equal the size
    // of pliCharacterPreview in the rows above. The key sits at offset 0 because the preview is
    // not virtual and has no parent whose fields would come first.
    EXPECT_EQ(map->getMapArrayKind(), CommonCore::zdLibEAttributeKind::Array);
    EXPECT_EQ(map->getKeyOffset(), 0u);
    EXPECT_EQ(map->getTarget().size, 96u);
}

class CharacterPreviewLibraryTest : public ZendelTest::LibraryTest
{
protected:
    // Writes the records reachable from the library and loads them.
    bool load(pliCharacterPreviewLibrary* library)
    {
        // The call is qualified because this one-argument load hides the inherited overloads of
        // the same name.
        return LibraryTest::load(library, pliCharacterPreviewLibrary::getStaticMetadata(),
                                 "character_preview_library.zli");
    }
};

// These defaults matter beyond this test: the lookup test leaves some fields unset and expects to
// read these values back after loading.
TEST_F(CharacterPreviewLibraryTest, NewRecordsHoldTheirDefaults)
{
    auto* camera = m_builder.create<pliCamera>();
    ASSERT_NE(camera, nullptr);
    expectVector(camera->position, 0.0f, 0.0f, 0.0f);
    expectVector(camera->rotation, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(float(camera->rotateCharacterZ), 0.0f);
    EXPECT_EQ(float(camera->FOV), 45.0f);

    auto* light = m_builder.create<pliPreviewLight>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(float(light->intensity), 1.0f);
    // The default colour is 255 in each channel, not 1.
    expectVector(light->color, 255.0f, 255.0f, 255.0f);
    expectVector(light->position, 200.0f, 0.0f, 100.0f);

    auto* preview = m_builder.create<pliCharacterPreview>();
    ASSERT_NE(preview, nullptr);
    // A new record has no key until setName is called on its tag.
    EXPECT_EQ(preview->getTag(), nullptr);
    EXPECT_TRUE(preview->lights.isEmpty());

    auto* library = m_builder.create<pliCharacterPreviewLibrary>();
    EXPECT_TRUE(library->characters.getTree().isEmpty());
}

TEST_F(CharacterPreviewLibraryTest, FindPreviewAnswersExactTagsFromTheLoadedLibraryOnly)
{
    // Nothing has been loaded yet, so this fixes the starting state that the final unload has to
    // restore.
    EXPECT_EQ(pliCharacterPreviewLibrary::getLoaded(), nullptr);
    EXPECT_EQ(pliCharacterPreviewLibrary::findPreview("Hero"), nullptr); // nothing loaded
    EXPECT_EQ(pliCharacterPreviewLibrary::findPreview(nullptr), nullptr);

    // "Hero" and "hero" share their name hash; only the text tells them apart.
    const char* tags[] = {"Hero", "hero", "Companion_Mage"};
    auto* previews = m_builder.createArray<pliCharacterPreview>(3);
    for (uint32_t i = 0; i < 3; ++i)
    {
        previews[i].tag.setName(m_builder.text(tags[i]));
        // The three previews get 30, 31 and 32, so a lookup that returns the wrong record is
        // noticed by its FOV as well as by its tag.
        previews[i].camera->FOV = 30.0f + float(i);
    }
    previews[0].camera->position.set(0.0f, -250.0f, 120.0f);
    previews[0].camera->rotateCharacterZ = 35.0f;
    // The first light is left at its defaults and the second is changed, which shows later that
    // both kinds of value survive writing and loading.
    auto* lights = m_builder.createArray<pliPreviewLight>(2);
    lights[1].intensity = 0.4f;
    lights[1].color.set(255.0f, 128.0f, 0.0f);
    previews[0].lights.set(lights, 2);
    auto* library = m_builder.create<pliCharacterPreviewLibrary>();
    library->characters.getArray().set(previews, 3);
    // The tags and the array have to be in place before the rebuild, since the search tree is made
    // from them, and the rebuild has to come before the load.
    ASSERT_TRUE(library->characters.rebuild());
    ASSERT_TRUE(load(library));
    ASSERT_NE(pliCharacterPreviewLibrary::getLoaded(), nullptr);

    // The records are looked up again rather than read through previews, because loading empties
    // the builder. The tags are string literals and stay valid.
    for (uint32_t i = 0; i < 3; ++i)
    {
        const pliCharacterPreview* found = pliCharacterPreviewLibrary::findPreview(tags[i]);
        ASSERT_NE(found, nullptr) << tags[i];
        EXPECT_STREQ(found->getTag(), tags[i]);
        EXPECT_EQ(float(found->camera->FOV), 30.0f + float(i));
    }
    // The misses are a key in other case, a prefix, a trailing space, an empty text and a
    // lower-case spelling of an existing tag.
    for (const char* tag : {"HERO", "Her", "Hero ", "", "companion_mage"})
        EXPECT_EQ(pliCharacterPreviewLibrary::findPreview(tag), nullptr) << '"' << tag << '"';
    EXPECT_EQ(pliCharacterPreviewLibrary::findPreview(nullptr), nullptr);

    // The loaded preview carries its camera and lights.
    const pliCharacterPreview* hero = pliCharacterPreviewLibrary::findPreview("Hero");
    ASSERT_NE(hero, nullptr);
    expectVector(hero->camera->position, 0.0f, -250.0f, 120.0f);
    EXPECT_EQ(float(hero->camera->rotateCharacterZ), 35.0f);
    ASSERT_EQ(hero->lights.getCount(), 2u);
    EXPECT_EQ(float(hero->lights[0].intensity), 1.0f);
    expectVector(hero->lights[0].position, 200.0f, 0.0f, 100.0f);
    EXPECT_EQ(float(hero->lights[1].intensity), 0.4f);
    expectVector(hero->lights[1].color, 255.0f, 128.0f, 0.0f);
    // The preview "hero" was given no lights, so the two lights of "Hero" must not show up here.
    EXPECT_TRUE(pliCharacterPreviewLibrary::findPreview("hero")->lights.isEmpty());

    // A reload answers from the new library only.
    auto* second = m_builder.createArray<pliCharacterPreview>(1);
    // The new library holds "hero" alone, so the lookup of "Hero" must fail after the reload:
    // libraries replace each other and are not merged. The pointer hero from the first library is
    // not read again.
    second[0].tag.setName(m_builder.text("hero"));
    auto* next = m_builder.create<pliCharacterPreviewLibrary>();
    next->characters.getArray().set(second, 1);
    ASSERT_TRUE(next->characters.rebuild());
    ASSERT_TRUE(load(next));
    EXPECT_EQ(pliCharacterPreviewLibrary::findPreview("Hero"), nullptr);
    EXPECT_NE(pliCharacterPreviewLibrary::findPreview("hero"), nullptr);

    // After unloading, a key that was found a moment ago has to give null, as it did before the
    // first load.
    m_manager->unloadAll();
    EXPECT_EQ(pliCharacterPreviewLibrary::getLoaded(), nullptr);
    EXPECT_EQ(pliCharacterPreviewLibrary::findPreview("hero"), nullptr);
}
} // namespace
