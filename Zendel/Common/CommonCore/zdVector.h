#pragma once
// zdVector: a growable array on the host's allocator.
//
// The element block comes from CommonCore::memoryAlloc (source
// "commoncore\zdVector") and is released with CommonCore::memoryFree; the
// vector never touches another heap. pushBack grows the block by exactly
// kGrowth elements, never by doubling, so memory stays close to the count.
//
// Elements are never moved bitwise (no realloc, no memcpy) unless their type
// is trivially copyable: on growth each element is constructed in the new
// block by its own move constructor (its copy constructor when it has none)
// and the old one is destroyed. A move does not allocate, so a string element
// cannot lose its text because the host refused a buffer half-way through.
//
// Every operation that needs a block answers false when the host refuses it
// and then leaves the vector exactly as it was. The same holds when copying a
// value (a string) loses its text to a refused block (see
// CommonCore::isLostCopy): the vector does not take an emptied copy.
//
// Counts and indices are signed 32-bit numbers; a negative capacity or size
// is ignored.

#include "Common/CommonCore/zdAssert.h"
#include "Common/CommonCore/zdCommonCore.h"

#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace CommonCore
{
template <typename T> class zdVector
{
public:
    static constexpr int32_t kGrowth = 20;

    zdVector() = default;

    // An empty vector that takes the source's capacity and a copy of each element.
    // When the host refuses memory the copy stays empty.
    zdVector(const zdVector& other) { assign(other); }

    zdVector(zdVector&& other) noexcept : m_items(other.m_items), m_capacity(other.m_capacity), m_count(other.m_count)
    {
        other.m_items = nullptr;
        other.m_capacity = 0;
        other.m_count = 0;
    }

    // Assignment keeps this vector unchanged when the host refuses the new block
    // (see assign).
    zdVector& operator=(const zdVector& other)
    {
        assign(other);
        return *this;
    }

    zdVector& operator=(zdVector&& other) noexcept
    {
        if (this != &other)
        {
            release(kLineAssign);
            m_items = other.m_items;
            m_capacity = other.m_capacity;
            m_count = other.m_count;
            other.m_items = nullptr;
            other.m_capacity = 0;
            other.m_count = 0;
        }
        return *this;
    }

    ~zdVector() { release(kLineDestructor); }

    // Replaces the content with a copy of the other vector's. Elements that
    // copy bitwise go into the block held when it has room for them (its
    // capacity stays); otherwise, and always for other elements, into a new
    // block of the other's capacity, since a copy that loses its memory must
    // leave this vector as it was. False, and nothing changed, when the host
    // refuses the block.
    bool assign(const zdVector& other)
    {
        if (this == &other)
            return true;
        if (other.m_capacity == 0)
        {
            release(kLineAssign);
            return true;
        }
        if constexpr (std::is_trivially_copyable_v<T>)
            if (m_items && m_capacity >= other.m_count)
            {
                if (other.m_count > 0)
                    std::memcpy(static_cast<void*>(m_items), other.m_items,
                                sizeof(T) * static_cast<size_t>(other.m_count));
                m_count = other.m_count;
                return true;
            }
        T* block = allocateBlock(other.m_capacity, kLineSetCapacityAlloc);
        if (!block)
            return false;
        for (int32_t i = 0; i < other.m_count; ++i)
        {
            ::new (static_cast<void*>(block + i)) T(other.m_items[i]);
            if (isLostCopy(block[i], other.m_items[i]))
            {
                destroyRange(block, 0, i + 1);
                memoryFree(block, kSource, kLineSetCapacityFree);
                return false;
            }
        }
        release(kLineAssign);
        m_items = block;
        m_capacity = other.m_capacity;
        m_count = other.m_count;
        return true;
    }

    // --- size and access
    int32_t getCount() const { return m_count; }
    int32_t getCapacity() const { return m_capacity; }
    bool isEmpty() const { return m_count == 0; }
    T* getItems() { return m_items; }
    const T* getItems() const { return m_items; }

    // The index must lie in [0, count) (ZD_ASSERT); at() is the checked form.
    T& operator[](int32_t index)
    {
        ZD_ASSERT(isIndexValid(index));
        return m_items[index];
    }
    const T& operator[](int32_t index) const
    {
        ZD_ASSERT(isIndexValid(index));
        return m_items[index];
    }
    // Null for an index outside [0, count).
    T* at(int32_t index) { return isIndexValid(index) ? m_items + index : nullptr; }
    const T* at(int32_t index) const { return isIndexValid(index) ? m_items + index : nullptr; }
    bool isIndexValid(int32_t index) const { return index >= 0 && index < m_count; }

    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[m_count - 1]; }
    const T& back() const { return (*this)[m_count - 1]; }

    T* begin() { return m_items; }
    T* end() { return m_items + m_count; }
    const T* begin() const { return m_items; }
    const T* end() const { return m_items + m_count; }

    // --- capacity
    // Takes a block of exactly n elements (none for 0), keeps the first
    // min(count, n) elements and destroys the rest. Nothing for n < 0; false,
    // and nothing changed, when the host refuses the block.
    bool setCapacity(int32_t n) { return n >= 0 && rebuild(n, kLineSetCapacityAlloc, kLineSetCapacityFree); }

    // Like setCapacity, then default-constructs the elements from the old count
    // up to n (zero for plain values) and sets count to n.
    bool resize(int32_t n)
    {
        if (n < 0 || !rebuild(n, kLineResizeAlloc, kLineResizeFree))
            return false;
        for (int32_t i = m_count; i < n; ++i)
            ::new (static_cast<void*>(m_items + i)) T();
        m_count = n;
        return true;
    }

    // Makes room for at least n elements without changing the count.
    bool reserve(int32_t n) { return n <= m_capacity ? true : setCapacity(n); }
    // Makes room for one more element the way pushBack grows (kGrowth at a
    // time), so that the push after it cannot fail.
    bool reserveForPush()
    {
        if (m_count < m_capacity)
            return true;
        int64_t grown = static_cast<int64_t>(m_capacity) + kGrowth;
        return grown <= 0x7FFFFFFF && setCapacity(static_cast<int32_t>(grown));
    }

    // --- adding
    // Appends a copy of the value, growing by kGrowth elements when full. The
    // value may be an element of this vector. False, and nothing changed, when
    // the host refuses the block.
    bool pushBack(const T& value) { return emplaceAt(m_count, value); }
    bool pushBack(T&& value) { return emplaceAt(m_count, std::move(value)); }

    // Inserts before the element at index (index == count appends); false for
    // an index outside [0, count] or when the host refuses the block.
    bool insertAt(int32_t index, const T& value) { return emplaceAt(index, value); }
    bool insertAt(int32_t index, T&& value) { return emplaceAt(index, std::move(value)); }

    // --- removing
    // Removes the element at index and shifts the following ones down; nothing
    // for an index outside [0, count).
    void removeAt(int32_t index)
    {
        if (!isIndexValid(index))
            return;
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            std::memmove(static_cast<void*>(m_items + index), m_items + index + 1,
                         sizeof(T) * static_cast<size_t>(m_count - index - 1));
        }
        else
        {
            m_items[index].~T();
            for (int32_t i = index; i + 1 < m_count; ++i)
            {
                ::new (static_cast<void*>(m_items + i)) T(moveOrCopy(m_items[i + 1]));
                m_items[i + 1].~T();
            }
        }
        --m_count;
    }

    // Removes the last element equal to the value; false when there is none.
    bool removeValue(const T& value)
    {
        int32_t index = findLastIndex(value);
        if (index < 0)
            return false;
        removeAt(index);
        return true;
    }

    void popBack()
    {
        if (m_count > 0)
            removeAt(m_count - 1);
    }

    // Destroys every element; the block is kept (setCapacity(0) frees it).
    void clear() { truncate(0); }

    // --- searching (linear, with operator==)
    int32_t findIndex(const T& value) const
    {
        for (int32_t i = 0; i < m_count; ++i)
            if (m_items[i] == value)
                return i;
        return -1;
    }
    int32_t findLastIndex(const T& value) const
    {
        for (int32_t i = m_count - 1; i >= 0; --i)
            if (m_items[i] == value)
                return i;
        return -1;
    }
    bool contains(const T& value) const { return findIndex(value) >= 0; }

    // --- ordering
    // An order for sort: compare(a, b) answers whether a may stand before b.
    class Comparer
    {
    public:
        virtual ~Comparer() = default;
        virtual bool compare(const T& a, const T& b) const = 0;
    };

    // An exchange sort: for each position i, every later position j (in
    // order) whose element makes compare(element i, element j) false is
    // swapped with position i. Not stable: among equal keys the later swaps
    // decide the order.
    void sort(const Comparer& comparer)
    {
        for (int32_t i = 0; i < m_count; ++i)
            for (int32_t j = i + 1; j < m_count; ++j)
                if (!comparer.compare(m_items[i], m_items[j]))
                {
                    using std::swap;
                    swap(m_items[i], m_items[j]);
                }
    }

private:
    // Source lines the host's allocator is told (the block's owner is found by them).
    static constexpr uint32_t kLineDestructor = 83;
    static constexpr uint32_t kLineAssign = 195;
    static constexpr uint32_t kLineResizeAlloc = 287;
    static constexpr uint32_t kLineResizeFree = 298;
    static constexpr uint32_t kLineSetCapacityAlloc = 320;
    static constexpr uint32_t kLineSetCapacityFree = 326;
    static constexpr const char* kSource = "commoncore\\zdVector";

    static T* allocateBlock(int32_t n, uint32_t line)
    {
        static_assert(alignof(T) <= 16, "the host aligns blocks to 16 bytes");
        uint64_t bytes = static_cast<uint64_t>(n) * sizeof(T);
        if (n <= 0 || bytes > 0xFFFFFFFFu)
            return nullptr;
        return static_cast<T*>(memoryAlloc(static_cast<uint32_t>(bytes), kSource, line, nullptr));
    }

    static decltype(auto) moveOrCopy(T& item)
    {
        if constexpr (std::is_move_constructible_v<T>)
            return std::move(item);
        else
            return static_cast<const T&>(item);
    }

    // Makes the block exactly n elements (none for 0), keeping the first
    // min(count, n) elements and destroying the rest; the same block when its
    // capacity already is n. False, and nothing changed, when refused.
    bool rebuild(int32_t n, uint32_t allocLine, uint32_t freeLine)
    {
        if (n == m_capacity)
        {
            truncate(n);
            return true;
        }
        T* block = nullptr;
        if (n > 0)
        {
            block = allocateBlock(n, allocLine);
            if (!block)
                return false;
        }
        int32_t keep = m_count < n ? m_count : n;
        moveInto(block, keep);
        replaceBlock(block, n, keep, freeLine);
        return true;
    }

    // Constructs the first `keep` elements in the new block from the old ones
    // (the old ones are destroyed by replaceBlock).
    void moveInto(T* block, int32_t keep)
    {
        if (keep <= 0 || !block)
            return;
        if constexpr (std::is_trivially_copyable_v<T>)
            std::memcpy(static_cast<void*>(block), m_items, sizeof(T) * static_cast<size_t>(keep));
        else
            for (int32_t i = 0; i < keep; ++i)
                ::new (static_cast<void*>(block + i)) T(moveOrCopy(m_items[i]));
    }

    void destroyRange(T* items, int32_t from, int32_t to)
    {
        if constexpr (!std::is_trivially_destructible_v<T>)
            for (int32_t i = from; i < to; ++i)
                items[i].~T();
    }

    void replaceBlock(T* block, int32_t capacity, int32_t count, uint32_t freeLine)
    {
        destroyRange(m_items, 0, m_count);
        if (m_items)
            memoryFree(m_items, kSource, freeLine);
        m_items = block;
        m_capacity = capacity;
        m_count = count;
    }

    void truncate(int32_t n)
    {
        if (n < m_count)
        {
            destroyRange(m_items, n, m_count);
            m_count = n;
        }
    }

    void release(uint32_t line)
    {
        destroyRange(m_items, 0, m_count);
        if (m_items)
            memoryFree(m_items, kSource, line);
        m_items = nullptr;
        m_capacity = 0;
        m_count = 0;
    }

    template <typename V> bool emplaceAt(int32_t index, V&& value)
    {
        if (index < 0 || index > m_count)
            return false;
        if (m_count < m_capacity)
        {
            if (index == m_count)
            {
                T* slot = ::new (static_cast<void*>(m_items + m_count)) T(std::forward<V>(value));
                if (isLostCopy(*slot, static_cast<const T&>(value)))
                {
                    slot->~T();
                    return false;
                }
                ++m_count;
                return true;
            }
            // The value may live in this vector: take it before shifting.
            T copy(std::forward<V>(value));
            if (isLostCopy(copy, static_cast<const T&>(value)))
                return false;
            shiftUp(index);
            ::new (static_cast<void*>(m_items + index)) T(std::move(copy));
            ++m_count;
            return true;
        }
        // Full: the new element is built in the new block first, so a value that
        // is an element of this vector is read before the old block goes.
        int64_t grown = static_cast<int64_t>(m_capacity) + kGrowth;
        if (grown > 0x7FFFFFFF)
            return false;
        T* block = allocateBlock(static_cast<int32_t>(grown), kLineSetCapacityAlloc);
        if (!block)
            return false;
        T* slot = ::new (static_cast<void*>(block + index)) T(std::forward<V>(value));
        if (isLostCopy(*slot, static_cast<const T&>(value)))
        {
            slot->~T();
            memoryFree(block, kSource, kLineSetCapacityFree);
            return false;
        }
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            if (index > 0)
                std::memcpy(static_cast<void*>(block), m_items, sizeof(T) * static_cast<size_t>(index));
            if (m_count > index)
                std::memcpy(static_cast<void*>(block + index + 1), m_items + index,
                            sizeof(T) * static_cast<size_t>(m_count - index));
        }
        else
        {
            for (int32_t i = 0; i < m_count; ++i)
                ::new (static_cast<void*>(block + (i < index ? i : i + 1))) T(moveOrCopy(m_items[i]));
        }
        replaceBlock(block, static_cast<int32_t>(grown), m_count + 1, kLineSetCapacityFree);
        return true;
    }

    // Opens a hole at index (count < capacity); the hole holds no object.
    void shiftUp(int32_t index)
    {
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            std::memmove(static_cast<void*>(m_items + index + 1), m_items + index,
                         sizeof(T) * static_cast<size_t>(m_count - index));
        }
        else
        {
            for (int32_t i = m_count; i > index; --i)
            {
                ::new (static_cast<void*>(m_items + i)) T(moveOrCopy(m_items[i - 1]));
                m_items[i - 1].~T();
            }
        }
    }

    T* m_items = nullptr;
    int32_t m_capacity = 0;
    int32_t m_count = 0;
};
} // namespace CommonCore
