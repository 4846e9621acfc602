#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/device/localization/LocalizationConfig.h"

namespace VantorFramework::Localization {

/// By language and key. No text in it is empty.
using TextTables = std::map<SystemLanguage, std::map<std::string, std::string, std::less<>>>;

/// A spreadsheet of texts: a header that names each column's language, then a row for each key. Nothing is quoted or
/// escaped, and cells beyond the header are ignored.
class TextSheet {
public:
    TextSheet(std::vector<std::string> rows, Extention extention);

    /// Lines end at a line feed, with or without a carriage return before it.
    static TextSheet FromLines(std::string_view text, Extention extention);

    /// False for whatever is no sheet at all: a captive portal's page, a damaged file.
    bool NamesALanguage() const;

    /// Adds the texts that `tables` lacks, so the first text of a key wins.
    void AddTo(TextTables& tables, const std::function<void(const std::string&)>& reportError) const;

private:
    struct Column {
        std::string heading;
        std::optional<SystemLanguage> language;
    };

    std::vector<std::string> rows_;
    std::string_view separator_;
    /// Without the column of the keys.
    std::vector<Column> columns_;
};

}  // namespace VantorFramework::Localization
