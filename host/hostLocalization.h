#pragma once
// The stand-in host's localised texts: a table of key -> text that the tests
// fill. Every key asked for is recorded in order.

#include "Interfaces/zdiLocalizationService.h"

#include <map>
#include <string>
#include <vector>

namespace ZendelHost
{
class LocalizationService final : public Zendel::zdiLocalizationService
{
public:
    // The text a missing key reads as.
    static constexpr const char16_t* kPlaceholder = u"@NULL";

    void setText(const std::string& key, const std::u16string& text) { m_texts[key] = text; }
    // Widens each byte (enough for the ASCII texts of the tests).
    void setText(const std::string& key, const std::string& text);
    void removeText(const std::string& key) { m_texts.erase(key); }
    void clear() { m_texts.clear(); }
    // Adds the texts of a table file: {"language": NAME, "texts": {KEY: TEXT}}
    // with UTF-8 texts. False, with the reason, for a file that is not one
    // (nothing is added then).
    bool loadFile(const std::string& path, std::string& why);
    bool loadText(const std::string& json, std::string& why);
    size_t size() const { return m_texts.size(); }
    const std::vector<std::string>& queries() const { return m_queries; }

    const char16_t* getLocalizedText(const char* key, bool& found) override;
    bool hasLocalizedText(const char* key) override;

private:
    std::map<std::string, std::u16string> m_texts;
    std::vector<std::string> m_queries;
};
} // namespace ZendelHost
