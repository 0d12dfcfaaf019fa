// What every shipped layout must hold to draw Persian right: a drop-down whose options are
// Persian shapes them (a PersianDropdown); a plain one would draw its caption and its list's
// labels in logical order with the letters unjoined.

#include "app/utilities_support.hpp"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A letter of the Arabic script block (U+0600 to U+06FF) in UTF-8.
bool HasArabicScript(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0xD8 && c <= 0xDB) return true;
    return false;
}

void PlainPersianDropdowns(const boost::json::value& value, const std::string& where, std::vector<std::string>& found) {
    if (value.is_array()) {
        for (const auto& item : value.as_array()) PlainPersianDropdowns(item, where, found);
        return;
    }
    if (!value.is_object()) return;
    const auto& object = value.as_object();
    if (const auto* dropdown = object.if_contains("Dropdown"); dropdown && dropdown->is_object())
        if (const auto* options = dropdown->as_object().if_contains("options"); options && options->is_array())
            for (const auto& option : options->as_array())
                if (option.is_string() && HasArabicScript(option.as_string())) {
                    found.push_back(where);
                    break;
                }
    const std::string name = object.contains("name") && object.at("name").is_string()
                                 ? std::string(object.at("name").as_string())
                                 : std::string();
    for (const auto& [key, child] : object) PlainPersianDropdowns(child, name.empty() ? where : where + "/" + name, found);
}

TEST(ShippedLayouts, PersianOptionsAreShownByPersianDropdowns) {
    const auto assets = UtilitiesTest::ShippedAssets();
    ASSERT_FALSE(assets.empty());
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / "layouts")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        boost::system::error_code error;
        const auto parsed = boost::json::parse(text.str(), error);
        if (error) continue;  // the layout loader's own tests report unreadable files
        PlainPersianDropdowns(parsed, entry.path().filename().string(), found);
    }
    for (const auto& where : found) ADD_FAILURE() << "a plain Dropdown with Persian options: " << where;
}

}  // namespace
