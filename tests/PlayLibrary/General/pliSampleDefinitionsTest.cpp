// The sample definitions: the defaults of records made at run time, the
// record layouts, and the editor properties of the advanced record and of
// the sub-item base (answered by its derived type too).
#include "support/HostFixture.h"

#include "Game/GameCore/gcoLibPropertyTable.h"
#include "Game/GameCore/gcoPropertyDescriptor.h"
#include "Play/PlayLibrary/General/pliSampleAdvanced.h"
#include "Play/PlayLibrary/General/pliSampleSimple.h"
#include "Play/PlayLibrary/General/pliSampleSubItemChild.h"

#include <string>

using namespace ZendelGame;

namespace
{
using SampleDefinitionsTest = ZendelTest::HostTest;

// The stored getter is called through a signature chosen by Value, so Value must fit the property:
// const char* for text, int32_t for enumerations and integers. The getter takes the address of a
// pointer to the object, hence the local `holder`. A null descriptor gives false without a call.
template <typename Value> bool readSampleProperty(const gcoPropertyDescriptor* descriptor, void* element, Value& out)
{
    auto* holder = static_cast<gcoGameObject*>(element);
    return descriptor && gcoPropertyEnumInfo::callbackAs<bool (*)(Value*, gcoGameObject**, int32_t)>(
                             descriptor->value.getter)(&out, &holder, 0);
}
// The setter takes the holder first and the value second, the reverse of the getter. It receives
// the address of a local parameter, which is valid only during the call, so the value has to be
// copied into the record.
template <typename Value> bool writeSampleProperty(const gcoPropertyDescriptor* descriptor, void* element, Value value)
{
    auto* holder = static_cast<gcoGameObject*>(element);
    return descriptor && gcoPropertyEnumInfo::callbackAs<bool (*)(gcoGameObject**, const Value*, int32_t)>(
                             descriptor->value.setter)(&holder, &value, 0);
}

// Needs only the static metadata, so it runs without the host fixture. Types and parents are
// compared by pointer, which relies on getStaticMetadata() returning the same object each time.
// The derived sub-item has its base's size, 12, and is the one row with a parent.
TEST(SampleDefinitionsLayout, TheTypesHaveTheirFileSizesTagsAndParents)
{
    struct Case
    {
        CommonCore::zdLibElementMetadata* type;
        const char* tag;
        uint32_t size;
        CommonCore::zdLibElementMetadata* parent;
        bool isVirtual;
    };
    const Case cases[] = {
        {pliSampleSimple::getStaticMetadata(), "pliSampleSimple", 48, nullptr, false},
        {pliSampleAdvanced::getStaticMetadata(), "pliSampleAdvanced", 96, nullptr, false},
        {pliSampleSubItemBase::getStaticMetadata(), "subItemBase", 12, nullptr, true},
        {pliSampleSubItemChild::getStaticMetadata(), "subItemChild", 12, pliSampleSubItemBase::getStaticMetadata(),
         true},
        {pliSampleSubItem::getStaticMetadata(), "subItem", 8, nullptr, false},
        {pliSampleMultiSubItem::getStaticMetadata(), "pliSampleMultiSubItem", 16, nullptr, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tag);
        EXPECT_STREQ(c.type->getTag(), c.tag);
        EXPECT_EQ(c.type->getSize(), c.size);
        EXPECT_EQ(c.type->getParent(), c.parent);
        EXPECT_EQ(c.type->isVirtual(), c.isVirtual);
    }
    // Records holding a vector are aligned on 16 bytes in memory and files.
    EXPECT_EQ(pliSampleSimple::getStaticMetadata()->getAlignment(), 16u);
    // The sizes in the table agree with this: 48 is 3 x 16 and 96 is 6 x 16, so records laid end
    // to end stay aligned.
    EXPECT_EQ(pliSampleAdvanced::getStaticMetadata()->getAlignment(), 16u);
}

TEST_F(SampleDefinitionsTest, AnAdvancedRecordMadeAtRunTimeHoldsItsDefaults)
{
    // The instance is made and destroyed through the metadata of the same type. The assertion
    // after it ends the test before a null record could be read.
    auto* record = static_cast<pliSampleAdvanced*>(pliSampleAdvanced::getStaticMetadata()->createInstance());
    ASSERT_NE(record, nullptr);
    // Memory that was merely cleared would give 0 here, so 500 shows that the type's own defaults
    // are applied.
    EXPECT_EQ(record->attUInt.m_value, 500u);
    EXPECT_EQ(record->attEnum.get(), pliESampleEnum_POU1);
    EXPECT_TRUE(record->attString.isNull());
    EXPECT_EQ(record->subItemArr.getCount(), 0);
    EXPECT_EQ(record->subItemPtr.get(), nullptr);
    EXPECT_FALSE(bool(record->attBool));
    EXPECT_EQ(record->attInt, 0);
    pliSampleAdvanced::getStaticMetadata()->destroyInstance(record);

    auto* simple = static_cast<pliSampleSimple*>(pliSampleSimple::getStaticMetadata()->createInstance());
    ASSERT_NE(simple, nullptr);
    EXPECT_TRUE(simple->attString.isNull());
    EXPECT_EQ(simple->conditions.getCount(), 0);
    pliSampleSimple::getStaticMetadata()->destroyInstance(simple);
}

TEST_F(SampleDefinitionsTest, TheAdvancedRecordsTextPropertyStoresACopyAndKeepsNullNull)
{
    auto* record = static_cast<pliSampleAdvanced*>(pliSampleAdvanced::getStaticMetadata()->createInstance());
    ASSERT_NE(record, nullptr);
    const gcoPropertyDescriptor* text =
        gcoLibPropertyTable::findForElement(pliSampleAdvanced::getStaticMetadata(), "CATEGORY\\Prop4");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->type, gcoPropertyType::TEXT);

    // "camp" and "gone" have the same length, so the later assignment can overwrite the same
    // buffer. A record that had kept the pointer would then read "gone".
    std::string written = "camp";
    EXPECT_TRUE(writeSampleProperty<const char*>(text, record, written.c_str()));
    written = "gone"; // the record keeps its own copy
    EXPECT_STREQ(record->attString.get(), "camp");
    const char* read = nullptr;
    EXPECT_TRUE(readSampleProperty(text, record, read));
    // This compares addresses, not characters: the getter hands out the record's own text without
    // copying it, so the pointer must not be used after the text is replaced or the record
    // destroyed.
    EXPECT_EQ(read, record->attString.get());

    // Null must come back as a null text and not as an empty one.
    EXPECT_TRUE(writeSampleProperty<const char*>(text, record, nullptr));
    EXPECT_TRUE(record->attString.isNull());
    pliSampleAdvanced::getStaticMetadata()->destroyInstance(record);
}

TEST_F(SampleDefinitionsTest, TheEnumerationPropertyNamesAndBoundsItsValues)
{
    auto* record = static_cast<pliSampleAdvanced*>(pliSampleAdvanced::getStaticMetadata()->createInstance());
    ASSERT_NE(record, nullptr);
    const gcoPropertyDescriptor* choice =
        gcoLibPropertyTable::findForElement(pliSampleAdvanced::getStaticMetadata(), "CATEGORY\\Prop3");
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->type, gcoPropertyType::ENUM);
    EXPECT_EQ(choice->value.dictionary, pliESampleEnumEnumDict);
    EXPECT_EQ(choice->value.minimum, 0u);
    EXPECT_EQ(choice->value.maximum, 1u);
    EXPECT_TRUE(writeSampleProperty<int32_t>(choice, record, pliESampleEnum_POU2));
    EXPECT_EQ(record->attEnum.get(), pliESampleEnum_POU2);
    // Starting from -1, outside the range 0 to 1, shows that the getter really wrote the value.
    int32_t value = -1;
    EXPECT_TRUE(readSampleProperty(choice, record, value));
    EXPECT_EQ(value, pliESampleEnum_POU2);
    // The sub-item base's properties are not the advanced record's.
    EXPECT_EQ(gcoLibPropertyTable::findForElement(pliSampleAdvanced::getStaticMetadata(), "CATEGORY\\Prop1"), nullptr);
    pliSampleAdvanced::getStaticMetadata()->destroyInstance(record);
}

// The lookup is made with each type's own metadata, so the second pass shows that the derived type
// finds the properties declared for its base. The record is handled through a base pointer in both
// passes.
TEST_F(SampleDefinitionsTest, BothIntegerPropertiesOfTheSubItemsReadTheSameFieldAlsoOnTheDerivedType)
{
    for (CommonCore::zdLibElementMetadata* type :
         {pliSampleSubItemBase::getStaticMetadata(), pliSampleSubItemChild::getStaticMetadata()})
    {
        SCOPED_TRACE(type->getTypeName());
        auto* record = static_cast<pliSampleSubItemBase*>(type->createInstance());
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->isKindOf(type));
        const gcoPropertyDescriptor* prop1 = gcoLibPropertyTable::findForElement(type, "CATEGORY\\Prop1");
        const gcoPropertyDescriptor* prop2 = gcoLibPropertyTable::findForElement(type, "CATEGORY\\Prop2");
        ASSERT_NE(prop1, nullptr);
        ASSERT_NE(prop2, nullptr);
        EXPECT_EQ(prop2->value.minimum, 0u);
        EXPECT_EQ(prop2->value.maximum, 8u);
        // Prop1 has a maximum of 0 and still accepts the 6 written below, so the bounds are
        // information in the descriptor and this setter does not clamp to them.
        EXPECT_EQ(prop1->value.maximum, 0u);

        // A write through one property must be visible through the other: 6 goes in by Prop1 and
        // is read by both, then 3 goes in by Prop2 and is found in attInt.
        EXPECT_TRUE(writeSampleProperty<int32_t>(prop1, record, 6));
        int32_t one = 0, two = 0;
        EXPECT_TRUE(readSampleProperty(prop1, record, one));
        EXPECT_TRUE(readSampleProperty(prop2, record, two));
        EXPECT_EQ(one, 6);
        EXPECT_EQ(two, 6);
        EXPECT_TRUE(writeSampleProperty<int32_t>(prop2, record, 3));
        EXPECT_EQ(record->attInt, 3);
        type->destroyInstance(record);
    }
}
} // namespace
