/*
 * Turns comma-separated text assets into upgrade rows, matching header cells to the row class's
 * public fields through reflection, and holds the cache of loaded tables. GetInfo reaches
 * ParseTable through Load, which passes in a factory for new rows; each data line then fills one
 * row, cell by cell, through SetCell. A table enters the cache only after it has parsed and been
 * indexed completely, so a failed load is tried again at the next GetInfo.
 */
#include "game/store/upgrade_manager.h"

#include <optional>
#include <string>

#include "framework/extension/string_extension.h"
#include "game/store/store_coins.h"
#include "platform/engine/resources.h"
#include "platform/engine/text_asset.h"
#include "platform/lang/reflection.h"

namespace UpgradeDetail {

namespace {

Engine::String Text(int32_t value) { return Engine::String(std::to_string(value)); }

// Where a failure happened, for its message.
Engine::String Where(const Engine::String& path, int32_t line) {
    return path + " line " + Text(line + 1) + ": ";
}

// The field's type picks the conversion. A FormatException is thrown again with the table path,
// line, cell and field name in its message; other exceptions pass through unchanged.
void SetCell(const Engine::Reflection::Member& field, const rttr::instance& row, const Engine::String& cell,
             const Engine::String& where) {
    namespace StringExtension = Veko::Extension::StringExtension;
    const rttr::type type = field.Type();
    try {
        if (type == rttr::type::get<int32_t>()) {
            field.SetValue(row, StringExtension::AsInt(cell));
        } else if (type == rttr::type::get<float>()) {
            field.SetValue(row, StringExtension::AsFloat(cell));
        } else if (type == rttr::type::get<Engine::String>()) {
            field.SetValue(row, cell);
        }
        // A field of any other type keeps its default.
    } catch (const Engine::FormatException& e) {
        throw Engine::FormatException(where + "\"" + cell + "\" is no " + Engine::String(type.get_name().to_string()) +
                                      " for " + field.Name() + " (" + e.Message() + ")");
    }
}

}  // namespace

// A class registered as "Game.SpeedRow" gives "SpeedRow", and a name without a dot is returned
// whole. The result is part of the table's path and is the key of the saved level, so renaming a
// row class changes both.
Engine::String RowName(const rttr::type& rowType) {
    const std::string name = rowType.get_name().to_string();
    const auto dot = name.rfind('.');
    return Engine::String(dot == std::string::npos ? name : name.substr(dot + 1));
}

void SavePaidUpgrade(UpgradeData& row) {
    // The cast gives null for a row of any other class, so upgrading such a row stores no record
    // here.
    if (dynamic_cast<CostUpgradeData*>(&row) != nullptr) StoreCoins::SaveRecord();
}

void ThrowNoRow(const rttr::type& rowType, int32_t index, int32_t count) {
    throw Engine::ArgumentOutOfRangeException("index", RowName(rowType) + " has no row " + Text(index) + " (" +
                                                           Text(count) + " rows).");
}

void ThrowNoID(const rttr::type& rowType, int32_t id) {
    throw Engine::KeyNotFoundException(RowName(rowType) + " has no row with the ID " + Text(id) + ".");
}

void ThrowDuplicateID(const rttr::type& rowType, int32_t id) {
    throw Engine::ArgumentException(RowName(rowType) + " has two rows with the ID " + Text(id) + ".");
}

std::vector<std::shared_ptr<UpgradeData>> ParseTable(const rttr::type& rowType, const Engine::String& path,
                                                     const std::function<NewRow()>& make) {
    const Engine::Ref<Engine::TextAsset> asset = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!asset) throw Engine::ArgumentNullException(path, Engine::String("No upgrade table at \"") + path + "\".");

    // Header cell -> the field it names (none for a name that is no public field; that fails at
    // the first data row, where the field's type is needed).
    Engine::Dictionary<Engine::String, std::optional<Engine::Reflection::Member>> header;
    const auto fields = Engine::Reflection::Fields(rowType, Engine::BindingFlags::Instance | Engine::BindingFlags::Public);
    std::vector<std::shared_ptr<UpgradeData>> rows;
    const std::vector<Engine::String> lines = asset->Text().Split(u'\n');
    for (int32_t i = 0; i < static_cast<int32_t>(lines.size()); ++i) {
        const Engine::String line = lines[static_cast<size_t>(i)].Trim();
        // Blank lines are skipped but still counted in i, which keeps the line numbers in error
        // messages equal to those of the text.
        if (Engine::String::IsNullOrEmpty(line)) continue;
        // Cells are used as split: a space after a comma stays in the cell, so a header cell "
        // Cost" does not match the field Cost.
        const std::vector<Engine::String> cells = line.Split(u',');
        if (i == 0) {
            for (const Engine::String& cell : cells) {
                std::optional<Engine::Reflection::Member> field;
                for (const auto& f : fields)
                    if (f.Name() == cell) {
                        field = f;
                        break;
                    }
                if (!header.TryAdd(cell, field))
                    throw Engine::ArgumentException(Where(path, i) + "the header names \"" + cell + "\" twice.");
            }
            continue;
        }
        // Surplus cells are ignored, missing ones are an error: under three header names, a line
        // of two cells throws and a line of four has its first three read.
        if (cells.size() < static_cast<size_t>(header.Count())) {
            throw Engine::IndexOutOfRangeException(Where(path, i) + Text(static_cast<int32_t>(cells.size())) +
                                                   " cells where the header names " + Text(header.Count()) + ".");
        }
        NewRow row = make();
        size_t j = 0;
        // Cells are paired with names by position, so this relies on the dictionary yielding its
        // entries in the order the header added them.
        for (const auto& [name, field] : header) {
            if (!field) {
                throw Engine::ArgumentException(Where(path, i) + "the header cell \"" + name + "\" names no public field of " +
                                                RowName(rowType) + ".");
            }
            SetCell(*field, row.Fields, cells[j++], Where(path, i));
        }
        // A row joins the list only once its cells are all set; a throw on a later line still
        // discards the whole list.
        rows.push_back(std::move(row.Row));
    }
    return rows;
}

}  // namespace UpgradeDetail

UpgradeManager::InfoMap& UpgradeManager::ConfigDic() {
    static InfoMap dic;
    return dic;
}

// Callers that hold a table keep it alive through their shared_ptr, while the next GetInfo parses
// a separate one with its own rows.
void UpgradeManager::ResetConfigDic() { ConfigDic() = InfoMap(); }
