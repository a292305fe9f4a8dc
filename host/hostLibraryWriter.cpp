/*
 * Turns a tree of records held in the memory window into the bytes of a compiled library file,
 * compares two such trees, and owns the records and texts made for them. Writing runs in two
 * stages: a walk driven by the type metadata notes the memory ranges, pointers and type words
 * reachable from the root, then a layout step packs the ranges into one data block, turns pointers
 * into offsets and swaps words to big-endian. The finished block and its fixup and swap tables
 * then go into the file behind a header and a name table. Comparison follows the same metadata
 * over two roots side by side and stops at the first difference. Records made through the builder
 * stay valid until it is cleared, so writing and comparing must come before that.
 */
#include "hostLibraryWriter.h"

#include "Common/CommonCore/zdCommonCore.h"
#include "Common/CommonCore/zdLibAttributeMetadata.h"
#include "Common/CommonCore/zdLibBaseElement.h"
#include "Common/CommonCore/zdLibHashMap.h"
#include "hostLibraryService.h"
#include "hostMemoryWindow.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

using CommonCore::zdLibAttributeMetadata;
using CommonCore::zdLibEAttributeKind;
using CommonCore::zdLibElementMetadata;
using CommonCore::zdLibTarget;

namespace ZendelHost
{
// The caller makes sure that four bytes exist from offset on. Bytes 00 00 01 02 give 258, whatever
// the byte order of the host.
uint32_t readBE32(const std::vector<uint8_t>& bytes, size_t offset)
{
    return (uint32_t(bytes[offset]) << 24) | (uint32_t(bytes[offset + 1]) << 16) | (uint32_t(bytes[offset + 2]) << 8) |
           uint32_t(bytes[offset + 3]);
}

// Overwrites four bytes that must already exist; appendBE32 grows the vector first and then calls
// this.
void writeBE32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    bytes[offset] = uint8_t(value >> 24);
    bytes[offset + 1] = uint8_t(value >> 16);
    bytes[offset + 2] = uint8_t(value >> 8);
    bytes[offset + 3] = uint8_t(value);
}

// Reads the ten header numbers as they stand, without comparing them with the length of the file.
// A file shorter than the header returns false and leaves out untouched.
bool LibraryFileLayout::read(const std::vector<uint8_t>& file, LibraryFileLayout& out)
{
    if (file.size() < kHeaderSize)
        return false;
    // The order here is the file format: it must match the header array in composeLibraryFile
    // entry for entry. The numbers take bytes 20 to 59, after the four-byte mark and the 16-byte
    // platform text.
    uint32_t* fields[] = {&out.rootHash,   &out.nameCount,      &out.nameTableSize, &out.dataSize, &out.pointerFixups,
                          &out.typeFixups, &out.fixupTableSize, &out.runs32,        &out.runs64,   &out.runTableSize};
    for (size_t i = 0; i < 10; ++i)
        *fields[i] = readBE32(file, 20 + 4 * i);
    return true;
}

namespace
{
uintptr_t windowBase() { return reinterpret_cast<uintptr_t>(MemoryWindow::instance().base()); }

// The walk behind LibraryWriter::write.
class ImageBuilder
{
public:
    // Walks from the root until no record is left or an error is set, then lays out the result. A
    // virtual root is walked as its own type, which may be derived from rootType, so that the
    // derived fields are written too.
    bool run(const void* root, zdLibElementMetadata* rootType)
    {
        m_base = windowBase();
        uintptr_t rootAddress = reinterpret_cast<uintptr_t>(root);
        const zdLibElementMetadata* type = rootType;
        if (rootType->isVirtual())
        {
            type = typeOf(rootAddress);
            if (!type)
                return false;
            if (!type->isKindOf(rootType))
                return fail("the root record is not of the root type");
        }
        // The root's range must be the first one added: its order of 0 is what puts it at data
        // offset 0 in layout().
        addInterval(rootAddress, type->getSize(), false);
        m_work.push_back({rootAddress, type});
        // An explicit stack instead of recursion, so long chains of records do not use up the call
        // stack. Records come off last in, first out, but the place of a range in the file depends
        // on when it was added, not on when its record is walked.
        while (!m_work.empty() && m_error.empty())
        {
            auto [address, recordType] = m_work.back();
            m_work.pop_back();
            walkRecord(address, recordType);
        }
        return m_error.empty() && layout(rootAddress);
    }

    const std::string& error() const { return m_error; }
    size_t recordCount() const { return m_visited.size(); }
    size_t textCount() const { return m_textCount; }

    std::vector<uint8_t> data;
    std::vector<uint32_t> pointerFixups;
    std::vector<uint32_t> typeFixups;
    std::vector<std::pair<uint32_t, uint32_t>> runs; // skip, length (32-bit words)

private:
    // A piece of window memory to be copied, from start up to but not including start + size. The
    // order is its index at the time it was found, kept because layout() sorts the list by
    // address.
    struct Interval
    {
        uintptr_t start;
        uint32_t size;
        bool isText;
        size_t order;
    };
    // One or more overlapping intervals joined together. The dataOffset is where its first byte
    // lands in the data block, and stays 0 until layout() assigns it.
    struct Block
    {
        uintptr_t start;
        uintptr_t end;
        bool isText;
        size_t order;
        uint32_t dataOffset;
    };
    struct PointerWord
    {
        uintptr_t address;
        bool hasColour; // tree parent words keep the node colour in bit 0
    };

    // Keeps the first error, since later ones may just follow from it. Returns false so that
    // callers can write return fail(...).
    bool fail(const std::string& text)
    {
        if (m_error.empty())
            m_error = text;
        return false;
    }

    // Window words hold offsets from the window's base, with 0 standing for null, so callers test
    // for 0 before they convert.
    uintptr_t targetOf(uint32_t word) const { return m_base + word; }

    const zdLibElementMetadata* typeOf(uintptr_t record)
    {
        const auto* element = reinterpret_cast<const CommonCore::zdLibBaseElement*>(record);
        const zdLibElementMetadata* type = element->getMetadata();
        if (!type)
            fail("a virtual record has no installed type");
        return type;
    }

    // The order is taken from the list's length, so it grows by one with each range kept. Empty
    // ranges are dropped, as they hold no bytes to copy.
    void addInterval(uintptr_t start, uint64_t size, bool isText)
    {
        if (size == 0)
            return;
        m_intervals.push_back({start, uint32_t(size), isText, m_intervals.size()});
    }

    void swapWord(uintptr_t address) { m_swapWords.push_back(address); }

    // A null word is still swapped but gets no fixup, so it stays 0 in the file. Other words are
    // rewritten as data offsets in layout().
    void pointerWord(uintptr_t address, bool hasColour = false)
    {
        swapWord(address);
        if (loadWindowWord(address) != 0)
            m_pointerWords.push_back({address, hasColour});
    }

    // Texts shared by several fields are found by address: each field gets its own pointer fixup,
    // but the characters are added and counted once. The size includes the closing zero.
    void text(uintptr_t field)
    {
        pointerWord(field);
        uint32_t word = loadWindowWord(field);
        if (word == 0)
            return;
        uintptr_t start = targetOf(word);
        if (m_texts.insert(start).second)
        {
            addInterval(start, std::strlen(reinterpret_cast<const char*>(start)) + 1, true);
            ++m_textCount;
        }
    }

    // A record of `target` at `address` (the record's own type for a virtual target).
    void record(uintptr_t address, const zdLibTarget& target, bool ownInterval)
    {
        const zdLibElementMetadata* type = target.metadata;
        if (target.isVirtual)
        {
            type = typeOf(address);
            if (!type)
                return;
            if (target.metadata && !type->isKindOf(target.metadata))
            {
                fail(std::string("a record of ") + type->getTypeName() + " stands where a " +
                     target.metadata->getTypeName() + " is expected");
                return;
            }
        }
        if (!type)
        {
            fail("a record of an undeclared type");
            return;
        }
        if (ownInterval)
            addInterval(address, type->getSize(), false);
        m_work.push_back({address, type});
    }

    // An array field is two words, the count and then the pointer to the items. The items are one
    // range: count slots of 4 bytes for a pointer array, or count elements at a stride of
    // target.size.
    void array(uintptr_t field, const zdLibTarget& target, bool ofPointers)
    {
        uint32_t count = loadWindowWord(field);
        uint32_t items = loadWindowWord(field + 4);
        swapWord(field);
        if (count == 0 || items == 0)
        {
            // Nothing to point at: an empty array is written as {0, null}.
            swapWord(field + 4);
            // If either word is 0, both are written as 0. A leftover pointer with a count of 0
            // therefore gets no fixup and cannot fail as a pointer to unwritten memory.
            m_zeroWords.push_back(field);
            m_zeroWords.push_back(field + 4);
            return;
        }
        pointerWord(field + 4);
        uintptr_t first = targetOf(items);
        if (ofPointers)
        {
            addInterval(first, uint64_t(count) * 4, false);
            for (uint32_t i = 0; i < count; ++i)
            {
                uintptr_t slot = first + 4 * i;
                uint32_t word = loadWindowWord(slot);
                if (word == 0)
                {
                    fail("a pointer array holds a null slot");
                    return;
                }
                pointerWord(slot);
                record(targetOf(word), target, true);
            }
        }
        else
        {
            addInterval(first, uint64_t(count) * target.size, false);
            for (uint32_t i = 0; i < count; ++i)
                record(first + uint64_t(i) * target.size, target, false);
        }
    }

    void walkRecord(uintptr_t address, const zdLibElementMetadata* type)
    {
        // The type is part of the key because a record and its first embedded record can share one
        // address and both need walking. This check also ends the walk on cyclic references.
        if (!m_visited.insert({address, type}).second)
            return;
        // The first word of a virtual record means something only in this process, so the image
        // gets the type's hash there and a type fixup that marks the place.
        if (type->isVirtual())
        {
            swapWord(address);
            m_typeWords.push_back({address, type->getHash()});
        }
        // The walk goes from the record's own type up through its parents, each listing only its
        // own attributes. Offsets count from the start of the whole record at each level.
        for (const zdLibElementMetadata* level = type; level; level = level->getParent())
        {
            for (const zdLibAttributeMetadata* a = level->getAttributes(); a; a = a->getNext())
                walkField(address + a->getOffset(), *a);
        }
    }

    // Notes the words of one field by its kind. A word left out here would be copied in the host's
    // byte order, and a pointer left out would keep its window offset, so a new kind needs a case
    // of its own.
    void walkField(uintptr_t field, const zdLibAttributeMetadata& a)
    {
        switch (a.getKind())
        {
        case zdLibEAttributeKind::String:
        case zdLibEAttributeKind::FileName:
            text(field);
            break;
        case zdLibEAttributeKind::Float:
        case zdLibEAttributeKind::Int:
        case zdLibEAttributeKind::UnsignedInt:
        case zdLibEAttributeKind::Bool:
        case zdLibEAttributeKind::Enum:
            swapWord(field);
            break;
        case zdLibEAttributeKind::Vector3:
            // Swaps all four words of the 16-byte slot, although the comparison further down looks
            // at three.
            for (uintptr_t w = 0; w < 16; w += 4)
                swapWord(field + w);
            break;
        case zdLibEAttributeKind::Array:
            array(field, a.getTarget(), false);
            break;
        case zdLibEAttributeKind::PtrArray:
            array(field, a.getTarget(), true);
            break;
        case zdLibEAttributeKind::SubElement:
            record(field, a.getTarget(), false);
            break;
        case zdLibEAttributeKind::SubElementPtr:
        case zdLibEAttributeKind::SubElementDerived:
            pointerWord(field);
            if (uint32_t word = loadWindowWord(field))
                record(targetOf(word), a.getTarget(), true);
            break;
        case zdLibEAttributeKind::HashEntry:
            // Three tree links at +0, +4 and +8, the third carrying the node colour, then the
            // key's hash at +12 and its text at +16.
            pointerWord(field);
            pointerWord(field + 4);
            pointerWord(field + 8, true);
            swapWord(field + 12);
            text(field + 16);
            break;
        case zdLibEAttributeKind::HashMap:
            // The array takes the first 8 bytes of the map, and six link words of the tree header
            // follow. They form two groups of three laid out like an entry's links, so the third
            // and sixth (w of 8 and 20) carry a colour bit.
            array(field, a.getTarget(), a.getMapArrayKind() == zdLibEAttributeKind::PtrArray);
            for (uintptr_t w = 0; w < 24; w += 4)
                pointerWord(field + 8 + w, w == 8 || w == 20);
            break;
        }
    }

    // Builds data, the fixup lists and the runs from what the walk noted. Window memory is only
    // read; all changes are made in the copy.
    bool layout(uintptr_t root)
    {
        // Merge overlapping intervals into blocks.
        std::sort(m_intervals.begin(), m_intervals.end(),
                  [](const Interval& x, const Interval& y) { return x.start < y.start; });
        std::vector<Block> blocks;
        for (const Interval& i : m_intervals)
        {
            // Ranges that merely touch stay apart. For example 0x100 to 0x120 and 0x110 to 0x130
            // become one block from 0x100 to 0x130, while a range starting at 0x130 opens a new
            // one.
            if (!blocks.empty() && i.start < blocks.back().end)
            {
                Block& b = blocks.back();
                b.end = std::max<uintptr_t>(b.end, i.start + i.size);
                // A single record range makes the whole block a record block, which then keeps its
                // alignment. Taking the lowest order keeps the root's block in first place
                // whatever is merged into it.
                b.isText = b.isText && i.isText;
                b.order = std::min(b.order, i.order);
                continue;
            }
            blocks.push_back({i.start, i.start + i.size, i.isText, i.order, 0});
        }
        // Data offsets in order of discovery, the root's block first; a record
        // block keeps its address modulo 16, so every alignment survives.
        std::vector<Block*> order;
        // Pointers are sorted rather than the blocks, since dataOffsetOf needs the blocks to stay
        // in address order. No block may be added from here on, or the pointers would dangle.
        for (Block& b : blocks)
            order.push_back(&b);
        std::sort(order.begin(), order.end(), [](const Block* x, const Block* y) { return x->order < y->order; });
        // If a range starting before the root has merged with it, offset 0 would no longer be the
        // root record.
        if (order.empty() || order.front()->start != root)
            return fail("the root record lies inside another block");
        uint64_t cursor = 0;
        for (Block* b : order)
        {
            // Pads until the offset and the address agree modulo 16. With a start of 0x1008 and a
            // cursor of 5 the remainder is 3, so the block goes to offset 8. Texts are packed
            // without padding.
            if (!b->isText)
                cursor += (b->start - cursor) % 16;
            b->dataOffset = uint32_t(cursor);
            cursor += b->end - b->start;
            // Stopping at 0xFFFFFFF0 leaves room for up to 15 bytes of padding, so the next
            // block's offset still fits 32 bits.
            if (cursor > 0xFFFFFFF0u)
                return fail("the library is larger than 4 GiB");
        }
        // The padding rule gives the first block its address modulo 16 as offset, so this is 0
        // only for an aligned root.
        if (order.front()->dataOffset != 0)
            return fail("the root record is not 16-byte aligned");
        // Filling with zeros first gives the padding between blocks a fixed value, so it does not
        // vary from run to run.
        data.assign(size_t(cursor), 0);
        for (const Block& b : blocks)
            std::memcpy(data.data() + b.dataOffset, reinterpret_cast<const void*>(b.start), b.end - b.start);

        // Finds the last block that starts at or before the address and checks that the address
        // lies inside it. Pointers into the middle of a block, such as to an array element, are
        // thus translated too.
        auto dataOffsetOf = [&blocks](uintptr_t address, uint32_t& offset)
        {
            auto it = std::upper_bound(blocks.begin(), blocks.end(), address,
                                       [](uintptr_t a, const Block& b) { return a < b.start; });
            if (it == blocks.begin())
                return false;
            --it;
            if (address >= it->end)
                return false;
            offset = it->dataOffset + uint32_t(address - it->start);
            return true;
        };
        auto store = [this](uint32_t offset, uint32_t value) { std::memcpy(data.data() + offset, &value, 4); };

        for (const PointerWord& p : m_pointerWords)
        {
            uint32_t word = loadWindowWord(p.address);
            // The colour bit is taken off before the lookup and put back afterwards. A parent word
            // of 0x1231 points at 0x1230; if that lands at offset 0x40, the word stored is 0x41.
            uint32_t colour = p.hasColour ? (word & 1u) : 0u;
            uint32_t position, target;
            if (!dataOffsetOf(p.address, position))
                return fail("a pointer word outside the written records");
            if (!dataOffsetOf(targetOf(word & ~colour), target))
                return fail("a pointer to memory outside the records reached from the root");
            // The value is worked out from the window and not from the copy, so a pointer word
            // noted twice is stored twice with the same result.
            store(position, target | colour);
            pointerFixups.push_back(position);
        }
        for (uintptr_t address : m_zeroWords)
        {
            uint32_t position;
            if (dataOffsetOf(address, position))
                store(position, 0);
        }
        for (const auto& [address, hash] : m_typeWords)
        {
            uint32_t position;
            if (!dataOffsetOf(address, position))
                return fail("a record outside the written blocks");
            store(position, hash);
            typeFixups.push_back(position);
        }
        std::vector<uint32_t> swaps;
        for (uintptr_t address : m_swapWords)
        {
            uint32_t position;
            if (!dataOffsetOf(address, position) || position % 4 != 0)
                return fail("a word to swap is not aligned in the data block");
            swaps.push_back(position);
        }
        // The same word can be noted more than once, for instance when one address is walked under
        // two types. Without removing repeats, a word swapped twice would end up in host order
        // again, and the runs would be wrong.
        for (auto* list : {&pointerFixups, &typeFixups, &swaps})
        {
            std::sort(list->begin(), list->end());
            list->erase(std::unique(list->begin(), list->end()), list->end());
        }
        // To big-endian, and the runs that swap it back.
        uint32_t cursorWord = 0;
        // Joins neighbouring words into runs, each a skip counted from the end of the previous run
        // and a length, both in words. Positions 0, 4, 8 and 20 give (0, 3) and (2, 1).
        for (size_t i = 0; i < swaps.size();)
        {
            size_t j = i + 1;
            while (j < swaps.size() && swaps[j] == swaps[j - 1] + 4)
                ++j;
            uint32_t firstWord = swaps[i] / 4;
            runs.push_back({firstWord - cursorWord, uint32_t(j - i)});
            cursorWord = firstWord + uint32_t(j - i);
            i = j;
        }
        // Swapping must come last, because the offsets and hashes above are stored in host byte
        // order.
        for (uint32_t position : swaps)
        {
            uint32_t value;
            std::memcpy(&value, data.data() + position, 4);
            value = __builtin_bswap32(value);
            std::memcpy(data.data() + position, &value, 4);
        }
        return true;
    }

    uintptr_t m_base = 0;
    std::string m_error;
    std::vector<std::pair<uintptr_t, const zdLibElementMetadata*>> m_work;
    // Holds address and type pairs, so its size, reported as the record count, includes embedded
    // records and array elements.
    std::set<std::pair<uintptr_t, const zdLibElementMetadata*>> m_visited;
    std::set<uintptr_t> m_texts;
    size_t m_textCount = 0;
    std::vector<Interval> m_intervals;
    std::vector<uintptr_t> m_swapWords;
    std::vector<PointerWord> m_pointerWords;
    std::vector<uintptr_t> m_zeroWords;
    std::vector<std::pair<uintptr_t, uint32_t>> m_typeWords;
};

void appendBE32(std::vector<uint8_t>& bytes, uint32_t value)
{
    bytes.resize(bytes.size() + 4);
    writeBE32(bytes, bytes.size() - 4, value);
}
} // namespace

// Joins the parts in file order: header, names, data, pointer fixups, type fixups, then the 32-bit
// and 64-bit runs. The parts are not checked against each other.
std::vector<uint8_t> composeLibraryFile(const LibraryFileParts& parts)
{
    // The name table starts with one offset per name, counted from the start of the table, and the
    // zero-ended texts follow. The names "a.zli" and "b" get offsets 8 and 14, in a table of 16
    // bytes.
    std::vector<uint8_t> names(4 * parts.names.size());
    for (size_t i = 0; i < parts.names.size(); ++i)
    {
        writeBE32(names, 4 * i, uint32_t(names.size()));
        names.insert(names.end(), parts.names[i].begin(), parts.names[i].end());
        names.push_back(0);
    }
    std::vector<uint8_t> file(LibraryFileLayout::kHeaderSize, 0);
    file[0] = 'Z';
    file[1] = 'L';
    file[2] = 'I';
    file[3] = 2;
    // Shorter platform texts are padded by the zeros already in the header. LibraryWriter::write
    // refuses 16 characters or more, so its files keep a closing zero in this field.
    std::memcpy(file.data() + 4, parts.platform.data(), std::min<size_t>(parts.platform.size(), 16));
    size_t runCount = parts.runs32.size() + parts.runs64.size();
    // Table sizes are in bytes: 4 for each fixup and 8 for each run, so 3 pointer and 2 type
    // fixups give a fixup table of 20 bytes.
    uint32_t header[10] = {parts.rootHash,
                           uint32_t(parts.names.size()),
                           uint32_t(names.size()),
                           uint32_t(parts.data.size()),
                           uint32_t(parts.pointerFixups.size()),
                           uint32_t(parts.typeFixups.size()),
                           uint32_t(4 * (parts.pointerFixups.size() + parts.typeFixups.size())),
                           uint32_t(parts.runs32.size()),
                           uint32_t(parts.runs64.size()),
                           uint32_t(8 * runCount)};
    for (size_t i = 0; i < 10; ++i)
        writeBE32(file, 20 + 4 * i, header[i]);
    file.insert(file.end(), names.begin(), names.end());
    file.insert(file.end(), parts.data.begin(), parts.data.end());
    for (uint32_t offset : parts.pointerFixups)
        appendBE32(file, offset);
    for (uint32_t offset : parts.typeFixups)
        appendBE32(file, offset);
    for (const auto* runs : {&parts.runs32, &parts.runs64})
    {
        for (const auto& [skip, length] : *runs)
        {
            appendBE32(file, skip);
            appendBE32(file, length);
        }
    }
    return file;
}

LibraryWriter::LibraryWriter() : m_platform(LibraryService::kDefaultPlatform), m_names{"library.zli"} {}

// On failure the file is left empty, the counts are 0 and the error is set; results of an earlier
// call are cleared first. The records themselves are not changed.
bool LibraryWriter::write(const void* root, zdLibElementMetadata* rootType, std::vector<uint8_t>& file)
{
    m_error.clear();
    m_recordCount = 0;
    m_textCount = 0;
    file.clear();
    if (!root || !rootType)
    {
        m_error = "no root record";
        return false;
    }
    if (m_platform.size() >= 16)
    {
        m_error = "the platform text takes 16 characters or more";
        return false;
    }
    ImageBuilder image;
    if (!image.run(root, rootType))
    {
        m_error = image.error();
        return false;
    }
    m_recordCount = image.recordCount();
    m_textCount = image.textCount();

    LibraryFileParts parts;
    parts.platform = m_platform;
    // This is the hash of the type passed in. If the root is of a derived type, that type's hash
    // stands in the first word of the data.
    parts.rootHash = rootType->getHash();
    parts.names = m_names;
    parts.data = std::move(image.data);
    parts.pointerFixups = std::move(image.pointerFixups);
    parts.typeFixups = std::move(image.typeFixups);
    parts.runs32 = std::move(image.runs);
    file = composeLibraryFile(parts);
    return true;
}

// --- comparison ------------------------------------------------------------------
namespace
{
class Comparer
{
public:
    // Compares two records field by field, with the path built up for the error text. A pair met
    // before counts as equal: it has been compared or is being compared further up, and a
    // difference there ends the whole run anyway. This also ends cycles.
    bool records(uintptr_t a, uintptr_t b, const zdLibElementMetadata* type, const std::string& path)
    {
        if (!m_seen.insert({a, b}).second)
            return true;
        if (type->isVirtual())
        {
            auto* ta = reinterpret_cast<const CommonCore::zdLibBaseElement*>(a)->getMetadata();
            auto* tb = reinterpret_cast<const CommonCore::zdLibBaseElement*>(b)->getMetadata();
            if (!ta || ta != tb)
                return differ(path + ": record types differ");
            // Going on with the installed type, the same for both records here, brings the fields
            // of derived types into the comparison.
            type = ta;
        }
        for (const zdLibElementMetadata* level = type; level; level = level->getParent())
        {
            for (const zdLibAttributeMetadata* at = level->getAttributes(); at; at = at->getNext())
            {
                std::string where = path + "." + level->getTypeName() + "@" + std::to_string(at->getOffset());
                if (!field(a + at->getOffset(), b + at->getOffset(), *at, where))
                    return false;
            }
        }
        return true;
    }

    std::string difference;

private:
    bool differ(const std::string& text)
    {
        difference = text;
        return false;
    }

    static const char* textAt(uintptr_t field)
    {
        return static_cast<const char*>(CommonCore::offsetToPointer(loadWindowWord(field)));
    }

    bool texts(uintptr_t a, uintptr_t b, const std::string& where)
    {
        const char* x = textAt(a);
        const char* y = textAt(b);
        // Null and an empty text count as different; two nulls are equal.
        if (!x != !y || (x && std::strcmp(x, y) != 0))
            return differ(where + ": texts differ ('" + (x ? x : "<null>") + "' / '" + (y ? y : "<null>") + "')");
        return true;
    }

    // Compares what two pointers lead to, not the pointers themselves, since equal libraries may
    // be loaded at different places. The type is taken from the first record, and records() then
    // checks that a virtual second one has the same.
    bool target(uint32_t wordA, uint32_t wordB, const zdLibTarget& t, const std::string& where)
    {
        if (!wordA != !wordB)
            return differ(where + ": one pointer is null");
        if (!wordA)
            return true;
        uintptr_t a = reinterpret_cast<uintptr_t>(CommonCore::offsetToPointer(wordA));
        uintptr_t b = reinterpret_cast<uintptr_t>(CommonCore::offsetToPointer(wordB));
        const zdLibElementMetadata* type = t.metadata;
        if (t.isVirtual)
            type = reinterpret_cast<const CommonCore::zdLibBaseElement*>(a)->getMetadata();
        if (!type)
            return differ(where + ": record without type");
        return records(a, b, type, where);
    }

    bool arrays(uintptr_t a, uintptr_t b, const zdLibTarget& t, bool ofPointers, const std::string& where)
    {
        uint32_t count = loadWindowWord(a);
        if (count != loadWindowWord(b))
            return differ(where + ": counts differ");
        // With no items the item pointers do not matter, which agrees with the writer storing an
        // empty array as two zeros.
        if (count == 0)
            return true;
        uintptr_t itemsA = reinterpret_cast<uintptr_t>(CommonCore::offsetToPointer(loadWindowWord(a + 4)));
        uintptr_t itemsB = reinterpret_cast<uintptr_t>(CommonCore::offsetToPointer(loadWindowWord(b + 4)));
        if (!itemsA || !itemsB)
            return differ(where + ": items missing");
        for (uint32_t i = 0; i < count; ++i)
        {
            std::string at = where + "[" + std::to_string(i) + "]";
            if (ofPointers)
            {
                if (!target(loadWindowWord(itemsA + 4 * i), loadWindowWord(itemsB + 4 * i), t, at))
                    return false;
            }
            else
            {
                const zdLibElementMetadata* type = t.metadata;
                uintptr_t ea = itemsA + uint64_t(i) * t.size;
                if (t.isVirtual)
                    type = reinterpret_cast<const CommonCore::zdLibBaseElement*>(ea)->getMetadata();
                // When records() fails it has already described the difference, so text is set
                // here only for a missing type.
                if (!type || !records(ea, itemsB + uint64_t(i) * t.size, type, at))
                    return type ? false : differ(at + ": record without type");
            }
        }
        return true;
    }

    // Lists hash and name of each entry in the tree's own order, so two trees with the same
    // sequence but another shape or colouring are equal. The limit on entries ends the loop even
    // if the links run in a circle.
    static std::vector<std::pair<uint32_t, std::string>> keys(uintptr_t header)
    {
        std::vector<std::pair<uint32_t, std::string>> out;
        const auto* tree = reinterpret_cast<const CommonCore::zdLibHashTree*>(header);
        for (CommonCore::zdLibHashTree::Iterator it(*tree); it.isValid() && out.size() < 10000000; it.next())
            out.push_back({it.current()->getHash(), it.current()->getName() ? it.current()->getName() : ""});
        return out;
    }

    bool field(uintptr_t a, uintptr_t b, const zdLibAttributeMetadata& at, const std::string& where)
    {
        switch (at.getKind())
        {
        case zdLibEAttributeKind::String:
        case zdLibEAttributeKind::FileName:
            return texts(a, b, where);
        case zdLibEAttributeKind::Float:
        case zdLibEAttributeKind::Int:
        case zdLibEAttributeKind::UnsignedInt:
        case zdLibEAttributeKind::Bool:
        case zdLibEAttributeKind::Enum:
            // Values are compared as raw words, so for floats 0.0 and -0.0 differ while two NaNs
            // with the same bits are equal.
            return loadWindowWord(a) == loadWindowWord(b) || differ(where + ": values differ");
        case zdLibEAttributeKind::Vector3:
            // Only x, y and z count; the last 4 bytes of the 16-byte slot may differ.
            return std::memcmp(reinterpret_cast<const void*>(a), reinterpret_cast<const void*>(b), 12) == 0 ||
                   differ(where + ": vectors differ");
        case zdLibEAttributeKind::Array:
            return arrays(a, b, at.getTarget(), false, where);
        case zdLibEAttributeKind::PtrArray:
            return arrays(a, b, at.getTarget(), true, where);
        case zdLibEAttributeKind::SubElement:
        {
            zdLibTarget t = at.getTarget();
            const zdLibElementMetadata* type =
                t.isVirtual ? reinterpret_cast<const CommonCore::zdLibBaseElement*>(a)->getMetadata() : t.metadata;
            return type ? records(a, b, type, where) : differ(where + ": record without type");
        }
        case zdLibEAttributeKind::SubElementPtr:
        case zdLibEAttributeKind::SubElementDerived:
            return target(loadWindowWord(a), loadWindowWord(b), at.getTarget(), where);
        case zdLibEAttributeKind::HashEntry:
            // The links at +0 to +8 are left out because they depend on where the records were
            // loaded. The order of the tree is checked by the map's own case.
            return (loadWindowWord(a + 12) == loadWindowWord(b + 12) || differ(where + ": key hashes differ")) &&
                   texts(a + 16, b + 16, where + ".key");
        case zdLibEAttributeKind::HashMap:
            return arrays(a, b, at.getTarget(), at.getMapArrayKind() == zdLibEAttributeKind::PtrArray, where) &&
                   (keys(a + 8) == keys(b + 8) || differ(where + ": tree keys differ"));
        }
        return differ(where + ": unknown kind");
    }

    std::set<std::pair<uintptr_t, uintptr_t>> m_seen;
};
} // namespace

// If any argument is null, the result says just whether a and b are the same pointer, so two nulls
// are equal. The difference text is filled in that case as well; otherwise it is empty when the
// records are equal.
bool recordsEqual(const void* a, const void* b, zdLibElementMetadata* type, std::string* difference)
{
    if (!a || !b || !type)
    {
        if (difference)
            *difference = "null record or type";
        return a == b;
    }
    Comparer comparer;
    bool equal = comparer.records(reinterpret_cast<uintptr_t>(a), reinterpret_cast<uintptr_t>(b), type, "root");
    if (difference)
        *difference = comparer.difference;
    return equal;
}

// --- builder ---------------------------------------------------------------------
void* LibraryBuilder::create(zdLibElementMetadata* type)
{
    void* record = type ? type->createInstance() : nullptr;
    if (record)
        m_blocks.push_back({record, type, 0, false});
    return record;
}

void* LibraryBuilder::createArray(zdLibElementMetadata* type, uint32_t count)
{
    // The total is worked out in 64 bits and must fit 32 bits, so that the size passed to the
    // allocation cannot wrap round. Null is returned for an empty array too.
    if (!type || count == 0 || uint64_t(count) * type->getSize() >= 0xFFFFFFFFull)
        return nullptr;
    char* block = static_cast<char*>(
        CommonCore::memoryAlloc(count * type->getSize(), "host\\hostLibraryWriter", __LINE__, "LibraryArray"));
    if (!block)
        return nullptr;
    for (uint32_t i = 0; i < count; ++i)
    {
        if (!type->initInstance(block + uint64_t(i) * type->getSize()))
        {
            // Undoes the elements set up before the failing one, in order, and frees the block.
            // Nothing has been added to m_blocks yet, so clear() will not touch it again.
            for (uint32_t j = 0; j < i; ++j)
                type->releaseInstance(block + uint64_t(j) * type->getSize());
            CommonCore::memoryFree(block, "host\\hostLibraryWriter", __LINE__);
            return nullptr;
        }
    }
    m_blocks.push_back({block, type, count, false});
    return block;
}

// Makes the slots of a pointer array, all null at first. Each must be filled before writing, as
// the writer refuses a null slot. The limit keeps 4 * count within 32 bits.
void* LibraryBuilder::createSlots(uint32_t count)
{
    if (count == 0 || count >= 0x3FFFFFFFu)
        return nullptr;
    void* block = CommonCore::memoryAlloc(4 * count, "host\\hostLibraryWriter", __LINE__, "LibrarySlots");
    if (!block)
        return nullptr;
    std::memset(block, 0, 4 * size_t(count));
    m_blocks.push_back({block, nullptr, count, false});
    return block;
}

// Copies the text into memory owned by the builder. The copy takes the whole string, but the
// writer measures it up to the first zero byte.
const char* LibraryBuilder::text(const std::string& value)
{
    char* copy =
        CommonCore::memoryStringAlloc(uint32_t(value.size() + 1), "host\\hostLibraryWriter", __LINE__, "String");
    if (!copy)
        return nullptr;
    std::memcpy(copy, value.c_str(), value.size() + 1);
    m_blocks.push_back({copy, nullptr, 0, true});
    return copy;
}

// Frees the blocks in the reverse order of their creation, each by the way it was made: text,
// single instance, or array and slots. Pointers handed out earlier are invalid afterwards, and the
// builder can be used again.
void LibraryBuilder::clear()
{
    for (auto it = m_blocks.rbegin(); it != m_blocks.rend(); ++it)
    {
        if (it->isText)
        {
            CommonCore::memoryStringFree(static_cast<char*>(it->address), "host\\hostLibraryWriter", __LINE__);
        }
        else if (it->type && it->count == 0)
        {
            it->type->destroyInstance(it->address);
        }
        else
        {
            if (it->type)
            {
                for (uint32_t i = 0; i < it->count; ++i)
                {
                    // An element may have been given a type derived from the
                    // array's (one that fits its stride): its own fields go too.
                    char* element = static_cast<char*>(it->address) + uint64_t(i) * it->type->getSize();
                    CommonCore::zdLibElementMetadata* type = it->type;
                    if (type->isVirtual())
                    {
                        CommonCore::zdLibElementMetadata* installed =
                            reinterpret_cast<CommonCore::zdLibBaseElement*>(element)->getMetadata();
                        // The size test keeps the release of a derived element within its own
                        // stride, so it cannot reach into the next element.
                        if (installed && installed->isKindOf(type) && installed->getSize() <= type->getSize())
                            type = installed;
                    }
                    type->releaseInstance(element);
                }
            }
            CommonCore::memoryFree(it->address, "host\\hostLibraryWriter", __LINE__);
        }
    }
    m_blocks.clear();
}
} // namespace ZendelHost
