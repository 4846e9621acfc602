/*
 * Splits a sheet into rows, reads the languages from the first row once, and on request copies the
 * cells below into tables by language and key. The constructor sets up the columns that
 * NamesALanguage and AddTo both rely on.
 */
#include "services/device/localization/TextSheet.h"

#include <algorithm>
#include <utility>

#include "base/text/NumberText.h"
#include "base/text/Strings.h"

namespace VantorFramework::Localization {
namespace {

constexpr std::string_view kNonBreakingSpace = "\u00A0";

std::optional<SystemLanguage> ParseLanguage(std::string_view heading) {
    if (const auto number = ParseNumber<int>(heading)) return static_cast<SystemLanguage>(*number);
    SystemLanguage language;
    if (boost::describe::enum_from_string(std::string(Trim(heading)).c_str(), language)) return language;
    return std::nullopt;
}

}  // namespace

TextSheet::TextSheet(std::vector<std::string> rows, Extention extention)
    : rows_(std::move(rows)), separator_(extention == Extention::CSV ? "," : "\t") {
    if (rows_.empty()) return;
    const std::vector<std::string> header = Split(Replace(rows_.front(), kNonBreakingSpace, " "), separator_);
    // Cell 0 heads the keys, so columns_[0] stands for cell 1. A header of Key, English, Notes
    // gives English, then Notes without a language.
    for (std::size_t cell = 1; cell < header.size(); ++cell) {
        columns_.push_back({header[cell], ParseLanguage(header[cell])});
    }
}

TextSheet TextSheet::FromLines(std::string_view text, Extention extention) {
    std::vector<std::string> lines = Split(Replace(text, "\r\n", "\n"), "\n");
    // A final line feed leaves an empty last piece: "a\nb\n" splits into three, and two are kept.
    // Empty text ends up with no rows.
    if (lines.back().empty()) lines.pop_back();
    return {std::move(lines), extention};
}

bool TextSheet::NamesALanguage() const {
    return std::ranges::any_of(columns_, [](const Column& column) { return column.language.has_value(); });
}

void TextSheet::AddTo(TextTables& tables, const std::function<void(const std::string&)>& reportError) const {
    for (std::size_t row = 1; row < rows_.size(); ++row) {
        const std::vector<std::string> cells = Split(rows_[row], separator_);
        const std::string_view key = Trim(cells.front());
        // A blank line has one cell, so 1 - 1 = 0 cells are read. Four cells under two columns
        // give min(3, 2) = 2.
        for (std::size_t index = 0; index < std::min(cells.size() - 1, columns_.size()); ++index) {
            const Column& column = columns_[index];
            if (!column.language) {
                reportError("Cannot parse language " + column.heading);
                continue;
            }
            auto& texts = tables[*column.language];
            if (const std::string& text = cells[index + 1]; !text.empty()) texts.emplace(key, text);
        }
    }
}

}  // namespace VantorFramework::Localization
