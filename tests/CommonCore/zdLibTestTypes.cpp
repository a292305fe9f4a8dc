/*
 * Defines the test record types and fills a library with values that depend only on the item count
 * and the variant, so tests can predict every record. Items are created and filled one by one,
 * then their pointer array is attached and the map rebuilt from it; the tags follow the same
 * order. Records, arrays and key texts come from the caller's builder, and a failed request ends
 * the build with null.
 */
#include "CommonCore/zdLibTestTypes.h"

#include "hostLibraryWriter.h"

#include <cstdio>

namespace ZendelTest
{
// The types in zdLibTestTypesCollide.cpp count on these being registered first.
ZD_LIB_DEFINE_TYPE(zdTestShape, "shape")
ZD_LIB_DEFINE_TYPE(zdTestSphere, "sphere")
ZD_LIB_DEFINE_TYPE(zdTestBox, "box")
ZD_LIB_DEFINE_TYPE(zdTestCube, "cube")
ZD_LIB_DEFINE_TYPE(zdTestSettings, "settings")
ZD_LIB_DEFINE_TYPE(zdTestItem, "item")
ZD_LIB_DEFINE_TYPE(zdTestWeapon, "weapon")
ZD_LIB_DEFINE_TYPE(zdTestShield, "shield")
ZD_LIB_DEFINE_TYPE(zdTestTag, "tag")
ZD_LIB_DEFINE_TYPE(zdTestLibrary, "zdTestLibrary")
ZD_LIB_DEFINE_TYPE(zdTestOtherLibrary, "zdTestOtherLibrary")

const char* testItemName(uint32_t index, char* buffer, uint32_t size)
{
    // Indexes 0 and 1 give the pair of names that differ only in case, so "item0" and "item1"
    // never occur. The result is the caller's buffer, which the next call with it overwrites.
    if (index == 0)
        std::snprintf(buffer, size, "Hero");
    else if (index == 1)
        std::snprintf(buffer, size, "hero");
    else
        std::snprintf(buffer, size, "item%u", index);
    return buffer;
}

zdTestLibrary* buildTestLibrary(ZendelHost::LibraryBuilder& builder, uint32_t itemCount, uint32_t variant)
{
    using namespace CommonCore;
    auto* library = builder.create<zdTestLibrary>();
    if (!library || !library->title.assign(variant ? "Test library, changed" : "Test library"))
        return nullptr;
    library->version = 3 + variant;

    // With no items a null slot array is expected, not a failure.
    zdLibPtr<zdTestItem>* slots = itemCount ? builder.createSlots<zdLibPtr<zdTestItem>>(itemCount) : nullptr;
    if (itemCount && !slots)
        return nullptr;
    zdTestItem* previous = nullptr;
    for (uint32_t i = 0; i < itemCount; ++i)
    {
        // Index 0 is a plain item, 1 a weapon, 2 a shield, 3 a plain item again. Tests rely on
        // this: "hero", index 1, must be a weapon.
        zdLibElementMetadata* type = i % 3 == 1   ? zdTestWeapon::getStaticMetadata()
                                     : i % 3 == 2 ? zdTestShield::getStaticMetadata()
                                                  : zdTestItem::getStaticMetadata();
        auto* item = static_cast<zdTestItem*>(builder.create(type));
        char name[32];
        // The key text is made by the builder because `name` is reused for the label below and
        // ends with this pass.
        const char* key = builder.text(testItemName(i, name, sizeof name));
        if (!item || !key)
            return nullptr;
        item->key.setName(key);
        std::snprintf(name, sizeof name, "Label %u", i);
        if (!item->label.assign(name) || (i % 4 == 0 && !item->icon.assign("icons/item.png")))
            return nullptr;
        item->position.set(float(i), float(variant), -1.0f);
        item->count = int32_t(i);
        item->enabled = (i % 2) == 0;
        item->mode = i % 5 == 0 ? zdTestMode_Unknown : zdTestMode_Slow;
        // Item 4 weighs 2.0, or 3.0 with variant 1.
        item->weight = 0.5f * float(i) + float(variant);
        if (type == zdTestWeapon::getStaticMetadata())
        {
            auto* weapon = static_cast<zdTestWeapon*>(item);
            weapon->damage = 3.0f * float(i);
            weapon->settings->mask = 0xF0F0u + i;
            auto* shapes = builder.createSlots<zdLibPtr<zdTestShape>>(2);
            auto* sphere = builder.create<zdTestSphere>();
            auto* cube = builder.create<zdTestCube>();
            auto* box = builder.create<zdTestBox>();
            auto* parts = builder.createArray<zdTestSphere>(2);
            // One check covers all five requests, before any of them is used.
            if (!shapes || !sphere || !cube || !box || !parts)
                return nullptr;
            sphere->radius = 1.0f + float(i);
            cube->width = 2.0f;
            if (!cube->label.assign(i % 2 ? "small cube" : "big cube"))
                return nullptr;
            // Tests expect the sphere in slot 0 and the cube in slot 1.
            shapes[0] = sphere;
            shapes[1] = cube;
            weapon->settings->shapes.set(shapes, 2);
            box->width = 4.0f;
            weapon->effect = box;
            // Weapons start at index 1, so weapon 1 points to item 0, "Hero", and weapon 4 to item
            // 3.
            weapon->ammo = previous; // null for the first weapon
            parts[0].radius = 0.25f;
            parts[1].scale = 3.0f;
            weapon->parts.set(parts, 2);
        }
        else if (type == zdTestShield::getStaticMetadata())
        {
            auto* shield = static_cast<zdTestShield*>(item);
            shield->armor = 100 + i;
            if (i % 2 == 0 && !shield->motto.assign("Hold the line"))
                return nullptr;
        }
        slots[i] = item;
        // Set only after the weapon branch, so a weapon never names itself as ammo.
        previous = item;
    }
    library->items.getArray().set(slots, itemCount);
    // Needs the array attached and every key set; it fails when two records share a key.
    if (!library->items.rebuild())
        return nullptr;

    auto* tags = builder.createArray<zdTestTag>(3);
    if (!tags)
        return nullptr;
    const char* tagNames[3] = {"red", "Red", "blue"};
    for (uint32_t i = 0; i < 3; ++i)
    {
        const char* key = builder.text(tagNames[i]);
        if (!key)
            return nullptr;
        tags[i].key.setName(key);
        // Gives 0, 10 and 20, or 1, 11 and 21 with variant 1.
        tags[i].value = int32_t(10 * i + variant);
    }
    library->tags.getArray().set(tags, 3);
    if (!library->tags.rebuild())
        return nullptr;

    auto* anything = builder.createSlots<zdLibPtr<zdLibBaseElement>>(2);
    auto* sphere = builder.create<zdTestSphere>();
    if (!anything || !sphere)
        return nullptr;
    anything[0] = sphere;
    // The first item is reachable both here and through the map; without items, both slots share
    // the sphere.
    anything[1] = itemCount ? static_cast<zdLibBaseElement*>(slots[0].get()) : sphere;
    library->anything.set(anything, 2);
    return library;
}
} // namespace ZendelTest
