// What `velloquart show --json` writes of a keymap's unsafe controls, which users' scripts read.
#include "VelloquartCore/Keymap/KeymapParser.h"
#include "velloquart/KeymapJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velloquart {
namespace {

std::vector<std::string> unsafeWritten(const std::string& text) {
    return nlohmann::json::parse(cli::keymapJson(*KeymapParser::parse(text, "excel")))["unsafe"];
}

TEST(KeymapJson, WritesEachUnsafeControlAsItsNormalisedPath) {
    const std::pair<std::string, std::string> cases[] = {
        {"Insert > Chart\u2026", "insert>chart"},
        {"Data > Get\u00A0Data... ", "data>get data"},
        {"Home > Non\u2011Contiguous", "home>non-contiguous"},
        {"Data  >  Get Data", "data>get data"},
        {"Home > ~Cond[button]#2", "home>~cond[button]#2"},
        {"Home > Format > AutoFit", "home>format>autofit"},
        {"Chart", "chart"},
        {"Home>Chart", "home>chart"},
        {" > X", ">x"},
        {"A >  > B", "a>>b"},
        {"A > > B", "a>> b"},
    };
    for (const auto& [line, written] : cases) {
        EXPECT_EQ(unsafeWritten("@unsafe " + line + "\n"), std::vector<std::string>{written}) << line;
    }
}

TEST(KeymapJson, WritesUnsafeControlsSortedAndSpellingsThatNormaliseAlikeOnce) {
    EXPECT_EQ(unsafeWritten("@unsafe Insert > Chart\u2026\n"
                            "@unsafe Data > Get Data\n"
                            "@unsafe insert > CHART\n"
                            "@unsafe Data  >  Get Data...\n"),
              (std::vector<std::string>{"data>get data", "insert>chart"}));
}

}  // namespace
}  // namespace velloquart
