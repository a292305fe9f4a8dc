/*
 * Loads key-to-text tables from JSON and answers lookups with UTF-16 texts. A file's bytes pass
 * through the JSON parser and the UTF-8 decoder into a temporary map, which is merged into the
 * service's table once its entries have proved good. Lookups read that table and log the key asked
 * for, whether or not it is found.
 */
#include "hostLocalization.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace ZendelHost
{
namespace
{
// UTF-8 to UTF-16; false for a malformed text.
bool decodeUtf8(const std::string& text, std::u16string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t code = 0;
        size_t extra = 0;
        if (c < 0x80)
            code = c;
        else if ((c & 0xE0) == 0xC0)
            code = c & 0x1F, extra = 1;
        else if ((c & 0xF0) == 0xE0)
            code = c & 0x0F, extra = 2;
        else if ((c & 0xF8) == 0xF0)
            code = c & 0x07, extra = 3;
        else
            return false;
        // Refuses a sequence cut off by the end of the text before its continuation bytes are
        // read.
        if (i + extra >= text.size() && extra)
            return false;
        for (size_t k = 1; k <= extra; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then
            // 0x20AC.
            code = (code << 6) | (next & 0x3F);
        }
        i += extra + 1;
        if (code > 0x10FFFF)
            return false;
        if (code >= 0x10000)
        {
            // A code past 16 bits becomes a surrogate pair: 0x1F600 leaves 0xF600, which gives
            // 0xD83D and 0xDE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
        else
            out.push_back(static_cast<char16_t>(code));
    }
    return true;
}
} // namespace

bool LocalizationService::loadText(const std::string& json, std::string& why)
{
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object())
    {
        why = "a text table is a JSON object";
        return false;
    }
    if (!document.contains("texts") || !document["texts"].is_object())
    {
        why = "\"texts\" must map keys to texts";
        return false;
    }
    // Collected apart so that a bad entry can return without touching m_texts. The merge below
    // replaces keys already there and keeps the others.
    std::map<std::string, std::u16string> texts;
    for (auto it = document["texts"].begin(); it != document["texts"].end(); ++it)
    {
        std::u16string wide;
        if (it.key().empty() || !it.value().is_string() || !decodeUtf8(it.value().get<std::string>(), wide))
        {
            why = "text \"" + it.key() + "\" must be a UTF-8 text";
            return false;
        }
        texts[it.key()] = wide;
    }
    for (auto& entry : texts)
        m_texts[entry.first] = entry.second;
    return true;
}

bool LocalizationService::loadFile(const std::string& path, std::string& why)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        why = "cannot read " + path;
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    return loadText(all.str(), why);
}

void LocalizationService::setText(const std::string& key, const std::string& text)
{
    std::u16string wide;
    // Read as unsigned so that byte 0xE9 widens to 0x00E9 and not to a sign-extended 0xFFE9.
    for (unsigned char c : text)
        wide += static_cast<char16_t>(c);
    m_texts[key] = wide;
}

// The pointer leads into the table's own string, so it holds only until that key is set again or
// removed. A null key is logged as an empty one and reads as missing.
const char16_t* LocalizationService::getLocalizedText(const char* key, bool& found)
{
    m_queries.push_back(key ? key : "");
    const auto it = key ? m_texts.find(key) : m_texts.end();
    found = it != m_texts.end();
    return found ? it->second.c_str() : kPlaceholder;
}

bool LocalizationService::hasLocalizedText(const char* key)
{
    m_queries.push_back(key ? key : "");
    return key && m_texts.count(key) != 0;
}
} // namespace ZendelHost
