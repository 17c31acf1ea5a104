/*
 * Checks how texts are looked up, filled in and switched between languages, and that the English
 * table serves the whole catalogue. The Translation fixture writes small, partly faulty tables
 * into a sandbox and then builds Strings on them, so each gap in a table leads to a known
 * fallback. The last test uses the baked assets instead and relies on the count of logged errors.
 */
#include "core/catalogue.hpp"
#include "kit/fixture.hpp"

namespace pellvane::test {
namespace {

TEST(FillIn, KnowsFourPlaceholdersAndLeavesAllElseAlone) {
    // With %02d, 5 is padded to "05" and 30.9 is cut to "30", not rounded.
    EXPECT_EQ(fill_in("%d:%02d:%02d on %s", {1, 5, 30.9, "Easy"}), "1:05:30 on Easy");
    EXPECT_EQ(fill_in("%s for %s, %d", {40, 2.5, "many"}), "40 for 2.5, many");
    // A double percent sign yields one and uses no argument, so "x" is still there for the lone
    // %s. Unknown forms and a trailing percent sign stay as they are.
    EXPECT_EQ(fill_in("100%% %%s %n %5x %s %", {"x"}), "100% %s %n %5x x %");
    // An inserted text is not scanned again, and a placeholder without an argument stays.
    EXPECT_EQ(fill_in("%s and %s", {"%s"}), "%s and %s");
    EXPECT_EQ(fill_in("none", {1, 2}), "none");
}

/// A Spanish table of two files, and no other asset.
class Translation : public ::testing::Test {
protected:
    // The body runs after the engine and core members are built, so the files are there only for
    // what is read later, by the Strings that in() makes.
    Translation() {
        sandbox.write_asset("_data/string_data/es/a.json", R"({"reverse_dollarsign": true, "#yes": "SÍ", "#no": ""})");
        sandbox.write_asset("_data/string_data/es/b.json", R"({"#shop_tutorial_mobile": ["uno", ""], "#ok": 3})");
        sandbox.write_asset("_data/string_data/it/a.json", "{broken");
    }

    // The setting must be written first, since the constructor takes its language from it.
    Strings in(const char* language) {
        core.settings.language = language;
        return Strings(core);
    }

    Sandbox sandbox;
    Engine engine{sandbox.options_with_own_assets()};
    Core core{engine};
};

TEST_F(Translation, SwitchesTextsFontAndCurrencyBothWays) {
    Strings strings = in(en_ES);
    EXPECT_EQ(strings.getString("#yes"), "SÍ");
    EXPECT_EQ(strings.money(12), "12$");
    EXPECT_EQ(core.env.order_font, number_font);

    // An unsupported id is logged and changes nothing.
    strings.setLanguage("no");
    EXPECT_EQ(sandbox.logged("Unsupported language id: no"), 1);
    EXPECT_EQ(strings.getLanguage(), en_ES);

    strings.setLanguage(en_US);
    EXPECT_EQ(strings.getString("#yes"), " YES ");
    EXPECT_EQ(strings.money(12), "$12");
    EXPECT_EQ(core.env.order_font, original_order_font);
    EXPECT_EQ(core.settings.language, en_US);
}

TEST_F(Translation, FallsBackToEnglishAndThenToTheId) {
    const Strings strings = in(en_ES);
    const char* list = "#shop_tutorial_mobile";
    // The Spanish entry is blank and the one for "#ok" is a number; both count as missing and give
    // way to English.
    EXPECT_EQ(strings.getString("#no"), " NO ");
    EXPECT_EQ(strings.getString("#ok"), "OK");
    EXPECT_EQ(strings.getStringWithArguments("#killed-by-in", "Buzzy", "Fargo"), "Killed by Buzzy in Fargo");
    EXPECT_EQ(strings.getStringWithArguments("#nothing", 1), "#nothing");
    EXPECT_EQ(strings.getRandomStringWithArguments("#nothing-%d", 1), "#nothing-%d");
    EXPECT_EQ(strings.getString(list), list);
    // A single text answers to any index here, while indices into a list start at 1.
    EXPECT_EQ(strings.getindex("#yes", 4), "SÍ");
    EXPECT_EQ(strings.getindex(list, 1), "uno");
    // Index 2 is blank in Spanish and 3 lies past its end, so both come from English. Indices 0
    // and 4 fit neither list and return the id.
    for (const int n : {2, 3}) EXPECT_EQ(strings.getindex(list, n), strings.getindexEN(list, n));
    for (const int n : {0, 4}) EXPECT_EQ(strings.getindex(list, n), list);
    EXPECT_EQ(strings.getRandomString("#victory-text"), strings.getindexEN("#victory-text", 1));
    EXPECT_EQ(strings.count(list), 2);
    // getCount looks at the current language alone, while count falls back to English.
    EXPECT_EQ(strings.getCount("#rovaz-hintstack"), 0);
    EXPECT_EQ(strings.count("#rovaz-hintstack"), 16);
}

TEST_F(Translation, ARandomPickOfAPartlyTranslatedListIsNeverBlank) {
    const Strings strings = in(en_ES);
    const char* list = "#shop_tutorial_mobile";
    std::set<std::string> picked;
    // With two equally likely results, 40 picks miss one of them about twice in a trillion runs.
    for (int pick = 0; pick < 40; ++pick) picked.insert(strings.getRandomString(list));
    EXPECT_EQ(picked, (std::set<std::string>{"uno", strings.getindexEN(list, 2)}));
    EXPECT_GT(sandbox.logged("String #shop_tutorial_mobile has no index 2 for language es"), 0);
}

TEST_F(Translation, ProbingIsQuiet) {
    const Strings strings = in(en_ES);
    const int errors = engine.log.error_count();
    EXPECT_EQ(strings.find("#pre-boombarrel"), "a");
    EXPECT_EQ(strings.find("#pre-devilson"), std::nullopt);
    EXPECT_EQ(strings.find_own("#pre-boombarrel"), std::nullopt);
    EXPECT_EQ(strings.find_own("#yes"), "SÍ");
    // This builds a second Strings on the same core, where English is itself the chosen language
    // and so counts as its own.
    EXPECT_EQ(in(en_US).find_own("#pre-boombarrel"), "a");
    EXPECT_EQ(engine.log.error_count(), errors);
}

TEST_F(Translation, ABadSavedLanguageOrFileLeavesEnglish) {
    EXPECT_EQ(in("fr").getLanguage(), en_US);
    EXPECT_EQ(core.settings.language, en_US);
    EXPECT_EQ(in(en_IT).getString("#yes"), " YES ");
    EXPECT_EQ(sandbox.logged("Cannot read the string table"), 1);
}

using English = KitTest;

TEST_F(English, IsSoundAndNamesEveryItem) {
    for (const ItemDefinition& item : catalogue().all()) {
        // The result is dropped; the call is there for the error a missing text would log, counted
        // at the end.
        if (item.name.starts_with('#')) kit.strings.getString(item.name);
        if (item.category == Category::garage || item.category == Category::garage_truck_front) {
            // The placeholder must be there exactly when the item has armor, so a description
            // neither hides a value nor shows a bare %d.
            const bool tells_armor = kit.strings.getString("#desc-" + item.id).find("%d") != std::string::npos;
            EXPECT_EQ(tells_armor, item.stats.armor > 0) << item.id;
        }
    }
    EXPECT_EQ(engine.log.error_count(), 0) << ::testing::PrintToString(sandbox.lines);
}

}  // namespace
}  // namespace pellvane::test
