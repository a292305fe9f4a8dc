// The two sample-script libraries of the sample data: each compiles and
// loads with the rest of the sample game under the root type the file names,
// and the advanced one keeps the derived sub-item apart from its base.
#include "support/LibraryTest.h"

#include "Play/PlayLibrary/General/pliSampleAdvanced.h"
#include "Play/PlayLibrary/General/pliSampleSimple.h"
#include "Play/PlayLibrary/General/pliSampleSubItemChild.h"
#include "hostLibrarySource.h"

#include <fstream>
#include <sstream>
#include <string>

using namespace ZendelGame;

namespace ZendelTest
{
namespace
{
// Fixture for tests that each compile one JSON source, load the resulting image through the
// inherited manager, then read the records back through the library type's metadata.
class SampleScriptDataTest : public LibraryTest
{
protected:
    // Returns void because the ASSERT macros need it. A failed one leaves only this helper, so the
    // calling test runs on and stops at its own null check of the current instance.
    void loadSource(const char* name)
    {
        std::ifstream in(std::string(ZENDEL_DATA_SOURCES) + "/" + name, std::ios::binary);
        ASSERT_TRUE(in.good()) << name;
        std::ostringstream text;
        text << in.rdbuf();
        ZendelHost::LibrarySource source;
        std::vector<uint8_t> file;
        ASSERT_TRUE(source.compile(text.str(), name, file)) << source.error();
        ASSERT_TRUE(m_manager->loadLibraryImage(file.data(), uint32_t(file.size()))) << name;
    }
};

TEST_F(SampleScriptDataTest, TheSimpleLibraryHoldsEachSimpleKindAndItsCondition)
{
    loadSource("lib_sample_simple.json");
    // The cast is unchecked and keeps a null pointer null, so the assertion after it still catches
    // a library that did not load.
    auto* simple = static_cast<pliSampleSimple*>(pliSampleSimple::getStaticMetadata()->getCurrentInstance());
    ASSERT_NE(simple, nullptr);
    EXPECT_TRUE(bool(simple->attBool));
    EXPECT_EQ(simple->attInt, -12);
    EXPECT_FLOAT_EQ(simple->attFloat, 2.5f);
    EXPECT_FLOAT_EQ(simple->attVector3.z, 3.0f);
    EXPECT_STREQ(simple->attString.get(), "sample text");
    // The count must hold before element 0 is read, so a mismatch ends the test here.
    ASSERT_EQ(simple->conditions.getCount(), 1);
    EXPECT_NE(simple->conditions[0], nullptr);
}

TEST_F(SampleScriptDataTest, TheAdvancedLibraryKeepsItsEmbeddedAndDerivedRecords)
{
    loadSource("lib_sample_advanced.json");
    auto* advanced = static_cast<pliSampleAdvanced*>(pliSampleAdvanced::getStaticMetadata()->getCurrentInstance());
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(advanced->attUInt.m_value, 1000u);
    EXPECT_EQ(advanced->attEnum.get(), pliESampleEnum_POU2);
    EXPECT_STREQ(advanced->attString.get(), "advanced sample");
    // The nested records hold different numbers (1, 2, 3.5, 5, 6.5), so a value read from the
    // wrong record fails its check.
    EXPECT_EQ(advanced->subItem->attInt, 1);
    EXPECT_EQ(advanced->multiSubItem->sub1->attInt, 2);
    EXPECT_FLOAT_EQ(advanced->multiSubItem->sub2->attFloat, 3.5f);
    ASSERT_EQ(advanced->subItemArr.getCount(), 2);
    const CommonCore::zdLibElementMetadata* child = pliSampleSubItemChild::getStaticMetadata();
    // Element 0 must not be of the child kind and element 1 must be, which shows that the type is
    // kept per element and not once for the whole array.
    EXPECT_FALSE(advanced->subItemArr[0]->isKindOf(child));
    EXPECT_TRUE(advanced->subItemArr[1]->isKindOf(child));
    EXPECT_EQ(advanced->subItemArr[1]->attInt, 5);
    ASSERT_NE(advanced->subItemPtr.get(), nullptr);
    EXPECT_TRUE(advanced->subItemPtr->isKindOf(child));
    EXPECT_FLOAT_EQ(advanced->subItemPtr->attFloat, 6.5f);
}
} // namespace
} // namespace ZendelTest
