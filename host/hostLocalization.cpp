#include "hostLocalization.h"

namespace ZendelHost
{
void LocalizationService::setText(const std::string& key, const std::string& text)
{
    std::u16string wide;
    for (unsigned char c : text)
        wide += static_cast<char16_t>(c);
    m_texts[key] = wide;
}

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
