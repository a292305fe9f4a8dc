/*
 * Recognises link nodes and turns their textual path into 0-based child indices, one part at a
 * time.
 */
#include "Play/PlayLibrary/Dialogs/pliDialogNodeLink.h"

#include "Common/CommonCore/zdStringUtil.h"

#include <algorithm>
#include <cstring>

namespace ZendelGame
{
ZD_LIB_DEFINE_TYPE(pliDialogNodeLink, "Link")

const pliDialogNodeLink* pliDialogNodeLink::fromNode(const pliDialogNode* node)
{
    return node && node->isKindOf(getStaticMetadata()) ? static_cast<const pliDialogNodeLink*>(node) : nullptr;
}

// Adds to whatever `path` already holds; it is not cleared here. For "1/2/1" it appends 0, 1, 0,
// or just 1, 0 with skipFirst.
void pliDialogNodeLink::parsePath(const pliDialogNode* node, CommonCore::zdVector<int32_t>& path, bool skipFirst)
{
    const pliDialogNodeLink* link = fromNode(node);
    const char* text = link ? link->link.get() : nullptr;
    if (!text || !text[0])
        return;
    bool first = true;
    for (const char* next = text;;)
    {
        const char* begin = nullptr;
        const char* end = nullptr;
        const char* after = CommonCore::zdStringUtil::nextToken(next, '/', begin, end);
        char part[256];
        const size_t length = std::min<size_t>(static_cast<size_t>(end - begin), sizeof part - 1);
        std::memcpy(part, begin, length);
        part[length] = '\0';
        int value = 0;
        // The first part must be a number even when it is skipped; otherwise nothing is appended.
        if (!CommonCore::zdStringUtil::parseInt(part, value))
            return;
        // Paths count from 1 and getChild from 0. A part "0" gives -1, which getChild's unsigned
        // index turns into null.
        if (!(first && skipFirst))
            path.pushBack(value - 1);
        first = false;
        if (!after)
            return;
        next = after;
    }
}
} // namespace ZendelGame
