// Every picture, sound, track and text that the code names by a whole literal exists, and every translation is
// complete and keeps English's placeholders.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "kit/audio/songs.hpp"
#include "kit/audio/sound_table.hpp"
#include "kit/fixture.hpp"

namespace pellvane::test {
namespace {

namespace fs = std::filesystem;

/// What a literal names, and where. A literal that something is added to is the start of names.
struct Named {
    std::string name;
    std::string where;
    bool start = false;
};

/// Every source file of the game, read whole.
std::vector<std::pair<std::string, std::string>> game_sources() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(PELLVANE_SOURCE_DIR)) {
        const std::string extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".hpp") continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        files.emplace_back(fs::relative(entry.path(), PELLVANE_SOURCE_DIR).string(), text.str());
    }
    return files;
}

/// The first group of every match of `pattern` in the sources; a second group that matched makes it a start.
std::vector<Named> named_in_sources(const std::regex& pattern) {
    std::vector<Named> found;
    for (const auto& [file, text] : game_sources()) {
        for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
             ++match) {
            found.push_back({(*match)[1].str(), file, match->size() > 2 && (*match)[2].matched});
        }
    }
    return found;
}

using Names = KitTest;

TEST_F(Names, EveryWholePicturePathInTheCodeIsBaked) {
    // A literal that ends in a file's extension, or a folder. Those with "{}" are completed elsewhere.
    const auto paths =
        named_in_sources(std::regex(R"re("((?:[a-z_]+/)*_gfx/[a-z0-9_/.-]*(?:\.png|\.json|\.pex|/))")re"));
    ASSERT_GT(paths.size(), 50u);
    for (const auto& [path, where, start] : paths) {
        EXPECT_TRUE(engine.files.exists(Folder::assets, path) || fs::is_directory(sandbox.options().asset_dir / path))
            << path << " in " << where;
    }
}

TEST_F(Names, EverySoundAndTrackThatTheCodePlaysByNameExists) {
    const auto effects = named_in_sources(std::regex(R"re(sound_?\.play(?:_named)?\(\s*"([^"]+)"(\s*\+)?)re"));
    ASSERT_GT(effects.size(), 100u);
    for (const auto& [id, where, start] : effects) {
        const auto begins = [&id](const auto& row) { return row.first.starts_with(id); };
        EXPECT_TRUE(start ? std::ranges::any_of(audio_files(), begins) : audio_files().contains(id))
            << id << " in " << where;
    }

    const auto tracks = named_in_sources(std::regex(R"re(music_?\.play(?:_once)?\(\s*"([^"]+)")re"));
    for (const auto& [id, where, start] : tracks) {
        EXPECT_TRUE(std::ranges::count(songs(), id, &Song::id)) << id << " in " << where;
    }
}

TEST_F(Names, EveryTextIdInTheCodeIsEnglish) {
    // A whole id, or the start of a family ("#desc-" and an item's id, "#shop-poster" and a number).
    const StringTable english = english_table(engine.log);
    const auto ids = named_in_sources(std::regex(R"re("(#[A-Za-z0-9_.-]+)")re"));
    ASSERT_GT(ids.size(), 300u);
    for (const auto& [id, where, start] : ids) {
        const auto begins = [&id](const auto& entry) { return entry.first.starts_with(id); };
        EXPECT_TRUE(english.find(id) || std::ranges::any_of(english.entries, begins)) << id << " in " << where;
    }
}

/// The placeholders of a text, in order, without "%%".
std::vector<std::string> placeholders(const std::string& text) {
    static const std::regex pattern("%(?:%|s|d|02d)");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
         ++match) {
        if (match->str() != "%%") found.push_back(match->str());
    }
    return found;
}

TEST_F(Names, EveryTranslationIsCompleteAndKeepsThePlaceholders) {
    const StringTable english = english_table(engine.log);
    for (const std::string_view language : language_ids) {
        if (language == en_US) continue;
        const StringTable table = load_translation(language, engine.files, engine.log);
        for (const auto& [id, entry] : english.entries) {
            const StringEntry* own = table.find(id);
            // Irish has no indefinite article.
            if (!own && id.starts_with("#pre-") && language == en_GA) continue;
            ASSERT_TRUE(own) << language << " lacks " << id;
            EXPECT_EQ(own->is_list, entry.is_list) << language << " " << id;
            EXPECT_EQ(own->texts.size(), entry.texts.size()) << language << " " << id;
            for (std::size_t n = 0; n < std::min(own->texts.size(), entry.texts.size()); ++n) {
                EXPECT_FALSE(own->texts[n].empty()) << language << " " << id << " " << n + 1;
                EXPECT_EQ(placeholders(own->texts[n]), placeholders(entry.texts[n]))
                    << language << " " << id << " " << n + 1 << ": " << own->texts[n];
            }
        }
        for (const auto& [id, entry] : table.entries) EXPECT_TRUE(english.find(id)) << language << " has " << id;
    }
    EXPECT_EQ(engine.log.error_count(), 0) << ::testing::PrintToString(sandbox.lines);
}

}  // namespace
}  // namespace pellvane::test
