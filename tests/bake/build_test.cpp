/*
 * Bakes small source trees in a scratch folder and checks the build's report and the files it
 * leaves. Most tests write sources under src, run the build, change something and run it again.
 * The output folder and the cache last from run to run within a test, so the second report tells
 * what was baked anew and what was written.
 */
#include "bake/build.hpp"

#include <fmt/format.h>

#include "bake/preview/preview.hpp"
#include "engine/base/baked_mark.hpp"
#include "workshop.hpp"

namespace pellvane::bake {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The sprite stands on the second line of the text, which is why the errors expected below say
// ":2:". `out` may name several files, parted by spaces.
std::string sprite(const std::string& out, const std::string& body = "<grid>#</grid>") {
    return fmt::format("<svg>\n<svg id='s' width='9' height='9' outline='none' out='{}'>{}</svg></svg>", out, body);
}

class Builds : public Workshop {
protected:
    // Another `out` with the same cache tests what the cache alone can restore.
    BuildReport run(const std::string& out = "out", const std::string& cache = "cache") {
        return build({folder / "src", folder / out, folder / cache}, workers);
    }
    std::vector<fs::path> baked_files() const { return list_files(folder / "out"); }
    std::string baked(const std::string& name) const { return read_source(folder / "out" / name); }
};

TEST_F(Builds, OnlyWhatAChangeReachesIsBakedAgain) {
    write("src/kit/dot.svg", "<svg><grid id='dot'>#</grid></svg>");
    write("src/kit/pair.svg", "<svg><use id='pair' href='dot.svg#dot'/></svg>");
    write("src/a.svg", sprite("a.png", "<use href='kit/pair.svg#pair'/>"));
    write("src/b.svg", sprite("b.png"));
    // All four sources count as baked, even the two in kit that make no file of their own.
    EXPECT_EQ(run().baked, 4);
    EXPECT_EQ(run().written, 0);
    // The new folder has no outputs, yet nothing is baked: the cache supplies them.
    EXPECT_EQ(run("elsewhere").baked, 0);

    write("src/kit/dot.svg", "<svg><grid id='dot'>w</grid></svg>");
    const BuildReport report = run();
    // The change travels along the links: dot.svg, then pair.svg that uses it, then a.svg that
    // uses the pair. Only a.svg has an output, so one file is written.
    EXPECT_EQ(report.baked, 3);
    EXPECT_EQ(report.written, 1);
    EXPECT_NE(baked("a.png"), baked("b.png"));
}

TEST_F(Builds, LostOutputsAndDamagedCacheEntriesAreMadeAgain) {
    write("src/a.svg", sprite("a.png"));
    run();
    const std::string picture = baked("a.png");
    fs::remove(folder / "out/a.png");
    // Both copies have to go. With its cache entry whole, the lost picture could be restored
    // without baking.
    for (const fs::path& entry : list_files(folder / "cache")) fs::resize_file(folder / "cache" / entry, 30);
    EXPECT_EQ(run().baked, 1);
    EXPECT_EQ(baked("a.png"), picture);
}

TEST_F(Builds, AHandMadeFileWinsUntilItIsRemoved) {
    write("src/a.svg", sprite("gfx/a.png"));
    write("src/gfx/a.png", "by hand");
    // A source file at the path of a baked output is no conflict, whereas two sprites that claim
    // one path are an error.
    EXPECT_THAT(run().errors, testing::IsEmpty());
    EXPECT_EQ(baked("gfx/a.png"), "by hand");
    fs::remove(folder / "src/gfx/a.png");
    run();
    EXPECT_THAT(baked("gfx/a.png"), HasSubstr("PNG"));
}

TEST_F(Builds, StaleOutputsGoButStrangersStay) {
    write("src/a.svg", sprite("old/a.png"));
    write("src/smoke.pex", "particles");
    // The build did not make this file, so it must survive the clearing of stale outputs.
    write("out/notes.txt", "mine");
    run();
    write("src/a.svg", sprite("a.png"));
    fs::remove(folder / "src/smoke.pex");
    run();
    EXPECT_THAT(baked_files(), ElementsAre("a.png", "notes.txt"));
    // The folder goes too once its last output has moved.
    EXPECT_FALSE(fs::exists(folder / "out/old"));
}

TEST_F(Builds, AFolderIsMarkedBakedOnlyOnceEveryChangeIsWritten) {
    const fs::path mark = folder / "out" / kBakedMark;
    write("src/notes.txt", "one");
    run();
    EXPECT_TRUE(fs::exists(mark));
    // A bake stopped midway, here by a folder where an output goes, leaves a folder that the game will not take.
    write("src/notes.txt", "two");
    fs::remove(folder / "out/notes.txt");
    // A folder that is not empty now stands where the file must go, so the write fails.
    write("out/notes.txt/in-the-way", "");
    EXPECT_ANY_THROW(run());
    // The mark was there after the first run, so the failed run must have taken it away.
    EXPECT_FALSE(fs::exists(mark));
    fs::remove_all(folder / "out/notes.txt");
    run();
    EXPECT_TRUE(fs::exists(mark));
    EXPECT_EQ(baked("notes.txt"), "two");
}

TEST_F(Builds, ABadSourceKeepsItsLastOutputsAndStopsNoOther) {
    write("src/a.svg", sprite("a.png"));
    run();
    write("src/a.svg", sprite("a.png half.png", "<rect fill='lime'/>"));
    write("src/b.svg", sprite("b.png"));
    write("src/c.svg", sprite("c.png b.png"));
    write("src/d.svg", sprite("../d.png"));
    write("src/e.import", "# fonts\nfont.ttf /nowhere/font.otf fonts-nowhere\n");
    const BuildReport report = run();
    // Only b.svg succeeds. The other sources each give one error, and half.png and c.png are not
    // written.
    EXPECT_EQ(report.baked, 1);
    EXPECT_THAT(
        report.errors,
        ElementsAre(HasSubstr("a.svg:2: unknown colour"), HasSubstr("c.svg:2: \"b.png\" is also made by b.svg:2"),
                    HasSubstr("d.svg:2: \"../d.png\" is not a plain path"),
                    HasSubstr("e.import:2: /nowhere/font.otf is missing: install fonts-nowhere")));
    // a.png is still the picture from the first run. It goes only when its source does, as the end
    // of the test shows.
    EXPECT_THAT(baked_files(), ElementsAre("a.png", "b.png"));
    fs::remove(folder / "src/a.svg");
    run();
    EXPECT_THAT(baked_files(), ElementsAre("b.png"));
}

TEST_F(Builds, TheNumberOfThreadsChangesNoByte) {
    write("src/a.svg", sprite("a.png", R"(<circle id="pea" class="round" r="2" fill="green4" grain="2 2 .8"/>
        <scatter href="#pea" count="9" box="0 0 9 9" spin="90"/><text y="8" font-family="Dosis" fill="ink">a</text>
        <anim frames="20" sheet="s.png"><key part="pea" x="0 1 2"/></anim>)"));
    EXPECT_THAT(run().errors, testing::IsEmpty());
    Workers one(1);
    // The separate cache forces a real bake on one thread, while the shared output folder holds
    // the earlier result. Writing nothing then means that every output came out the same.
    const BuildReport again = build({folder / "src", folder / "out", folder / "other cache"}, one);
    EXPECT_EQ(again.baked, 1);
    EXPECT_EQ(again.written, 0);
}

TEST_F(Builds, APreviewShowsWhatItCanAndReportsTheRest) {
    write("src/a.svg", sprite("a.png", "<anim frames='2' out='walk_{1}.png'/>"));
    write("src/b.svg", sprite("b.png", "<blob/>"));
    // The filter leaves a.png out and keeps the two frames, but it does not hide the error in
    // b.svg.
    const PreviewOptions options{
        .sources = {folder / "src"}, .sheet = folder / "sheet.png", .files = folder / "out", .filter = "walk"};
    EXPECT_THAT(preview(options, workers), ElementsAre(HasSubstr("b.svg:2: unknown element")));
    EXPECT_THAT(read_source(options.sheet), HasSubstr("PNG"));
    EXPECT_THAT(baked_files(), ElementsAre("walk_1.png", "walk_2.png"));
}

}  // namespace
}  // namespace pellvane::bake
