#pragma once
// Checks shared by the tests of the effect definition types: a table of
// types (name, tag, size, parent, the defaults of the type's own level) and
// a table of enumerations (a name and its value).

#include "support/HostFixture.h"

#include "Common/CommonCore/zdEnumDictionary.h"
#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibElementMetadata.h"

#include <cstdint>
#include <vector>

namespace ZendelTest
{
// One expected default of a type's own level, at the attribute's offset.
struct EffectDefault
{
    enum Kind
    {
        Int,
        Float,
        Text,
        Vector
    } kind;
    uint32_t offset;
    int32_t i = 0;
    float f[3] = {0, 0, 0};
    const char* text = nullptr;
};
inline EffectDefault I(uint32_t offset, int32_t value) { return {EffectDefault::Int, offset, value}; }
inline EffectDefault F(uint32_t offset, float value) { return {EffectDefault::Float, offset, 0, {value, 0, 0}}; }
inline EffectDefault T(uint32_t offset, const char* text) { return {EffectDefault::Text, offset, 0, {0, 0, 0}, text}; }
inline EffectDefault V(uint32_t offset, float x, float y, float z)
{
    return {EffectDefault::Vector, offset, 0, {x, y, z}};
}

struct EffectTypeRow
{
    CommonCore::zdLibElementMetadata* type;
    const char* name;
    const char* tag;
    uint32_t size;
    CommonCore::zdLibElementMetadata* parent;
    bool isVirtual;
    // Every attribute of the type's own level not listed holds zero (a
    // required text is null, an array empty, an embedded record zeroed).
    std::vector<EffectDefault> defaults;
};

// Name, tag, size, parent and kind of each type, and its place in the registry.
inline void checkRegistration(const std::vector<EffectTypeRow>& rows)
{
    for (const EffectTypeRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.type->getTypeName(), row.name);
        EXPECT_STREQ(row.type->getTag(), row.tag);
        EXPECT_EQ(row.type->getSize(), row.size);
        EXPECT_EQ(row.type->getParent(), row.parent);
        EXPECT_EQ(row.type->isVirtual(), row.isVirtual);
        EXPECT_TRUE(row.type->isRegistered()) << "its name hash is taken by another type";
        EXPECT_EQ(CommonCore::zdLibElementMetadata::findByName(row.name), row.type);
        // A record that holds a vector is 16-aligned and sized to match.
        if (row.type->getAlignment() == 16)
        {
            EXPECT_EQ(row.size % 16, 0u);
        }
    }
}

// A record of each type made by type name holds the defaults of its own
// level. Needs a host (records come from it).
inline void checkDefaults(const std::vector<EffectTypeRow>& rows)
{
    for (const EffectTypeRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        auto* record = static_cast<uint8_t*>(row.type->createInstance());
        ASSERT_NE(record, nullptr);
        if (row.isVirtual)
        {
            EXPECT_EQ(reinterpret_cast<CommonCore::zdLibBaseElement*>(record)->getMetadata(), row.type);
        }
        size_t covered = 0;
        for (const CommonCore::zdLibAttributeMetadata* a = row.type->getAttributes(); a; a = a->getNext())
        {
            SCOPED_TRACE(a->getOffset());
            uint8_t* field = record + a->getOffset();
            const EffectDefault* expected = nullptr;
            for (const EffectDefault& d : row.defaults)
                if (d.offset == a->getOffset())
                    expected = &d;
            if (!expected)
            {
                EXPECT_EQ(std::vector<uint8_t>(field, field + a->getWidth()), std::vector<uint8_t>(a->getWidth(), 0));
                continue;
            }
            ++covered;
            switch (expected->kind)
            {
            case EffectDefault::Int:
                EXPECT_EQ(*reinterpret_cast<int32_t*>(field), expected->i);
                break;
            case EffectDefault::Float:
                EXPECT_EQ(*reinterpret_cast<float*>(field), expected->f[0]);
                break;
            case EffectDefault::Text:
            {
                ASSERT_EQ(a->getKind(), CommonCore::zdLibEAttributeKind::String);
                const char* text = reinterpret_cast<CommonCore::zdLibString*>(field)->get();
                ASSERT_NE(text, nullptr) << "an optional text is an allocated text";
                EXPECT_STREQ(text, expected->text);
                break;
            }
            case EffectDefault::Vector:
            {
                auto* v = reinterpret_cast<CommonCore::zdLibVector3*>(field);
                EXPECT_EQ(v->x, expected->f[0]);
                EXPECT_EQ(v->y, expected->f[1]);
                EXPECT_EQ(v->z, expected->f[2]);
                break;
            }
            }
        }
        EXPECT_EQ(covered, row.defaults.size()) << "a default names no attribute of the type";
        row.type->destroyInstance(record);
    }
}

struct EffectEnumRow
{
    const CommonCore::zdEnumDictionaryEntry* dictionary;
    uint32_t count;
    const char* name;
    int32_t value;
};

// Each dictionary's size, and one of its names both ways.
inline void checkEnums(const std::vector<EffectEnumRow>& rows)
{
    for (const EffectEnumRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CommonCore::getEnumDictionaryCount(row.dictionary), row.count);
        bool found = false;
        EXPECT_EQ(*CommonCore::findEnumValueByName(row.dictionary, row.name, &found), row.value);
        EXPECT_TRUE(found);
        EXPECT_STREQ(CommonCore::findEnumNameByValue(row.dictionary, row.value), row.name);
    }
}
} // namespace ZendelTest
