#pragma once
// gcoPropertyEnumInfo: the enumeration part of a property descriptor, read by
// the property interface: getter, setter, range, a spare word and the enum
// dictionary that names the values.
//
// Descriptors are static tables; a static initialiser calls init() once per
// enumerated property:
//
//     static gcoPropertyEnumInfo s_stanceInfo;
//     static const bool s_stanceInfoReady =
//         (s_stanceInfo.init(&getStance, &setStance, 0, 0, 0, kStanceNames), true);
//
// With a dictionary, init() takes the range from it: the smallest and largest
// value of its entries (the closing pair excluded), compared as unsigned.

#include "Common/CommonCore/zdEnumDictionary.h"

#include <type_traits>

namespace ZendelGame
{
struct gcoPropertyEnumInfo
{
    // Getter and setter are kept untyped: their arguments depend on the
    // descriptor (static or not); the property interface casts them back
    // with callbackAs().
    using Callback = void (*)();

    Callback getter = nullptr;
    Callback setter = nullptr;
    // The lower range word. Integer, float (its bits) and enumeration ranges
    // use its low 32 bits; a reference property (object or library element)
    // keeps the class record or element type it requires here, so the word is
    // pointer-wide.
    uintptr_t minimum = 0;
    uint32_t maximum = 0;
    uintptr_t extra = 0;
    const CommonCore::zdEnumDictionaryEntry* dictionary = nullptr;

    // Stores the six words; with a dictionary, minimum and maximum are then
    // replaced by the range of its values.
    void init(Callback getter, Callback setter, uintptr_t minimum, uint32_t maximum, uintptr_t extra,
              const CommonCore::zdEnumDictionaryEntry* dictionary);

    // The same for callbacks of any function type (or nullptr).
    template <typename Getter, typename Setter>
    void init(Getter getter, Setter setter, uintptr_t minimum, uint32_t maximum, uintptr_t extra,
              const CommonCore::zdEnumDictionaryEntry* dictionary)
    {
        init(toCallback(getter), toCallback(setter), minimum, maximum, extra, dictionary);
    }

    // The class record or element type a reference property requires (kept in
    // the lower range word).
    void setReferenceType(const void* type) { minimum = reinterpret_cast<uintptr_t>(type); }
    template <typename Type> const Type* getReferenceType() const { return reinterpret_cast<const Type*>(minimum); }

    template <typename Function> static Callback toCallback(Function function)
    {
        if constexpr (std::is_null_pointer_v<Function>)
            return nullptr;
        else
        {
            static_assert(std::is_pointer_v<Function> && std::is_function_v<std::remove_pointer_t<Function>>,
                          "property callbacks are plain function pointers");
            return reinterpret_cast<Callback>(function);
        }
    }

    template <typename Function> static Function callbackAs(Callback callback)
    {
        return reinterpret_cast<Function>(callback);
    }
};
} // namespace ZendelGame
