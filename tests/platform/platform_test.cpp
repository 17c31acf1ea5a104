/*
 * Runs the platform layer against real folders, links and environment variables: where files may
 * be written and by whom, how the device identifier and photos are kept, how input, alerts and
 * game services answer, and how frame times turn into game steps. Folder tests mostly drive Files
 * directly, while device tests start a whole Engine on a Sandbox's options. A Files object claims
 * its documents folder while it lives, so scopes and the order of declaration decide which object
 * is the holder. Answers to alerts and services arrive on a later engine.step(), so tests check
 * both before and after it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/base/baked_mark.hpp"
#include "engine/base/startup_error.hpp"
#include "engine/engine.hpp"
#include "engine/platform/controls.hpp"
#include "engine/platform/folders.hpp"
#include "engine/platform/pacer.hpp"
#include "support/another_user.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {
namespace {

namespace fs = std::filesystem;

TEST(Folders, NamesCannotLeaveThemAndAFailedWriteKeepsTheOldFile) {
    Sandbox sandbox;
    // Declared outside the block so that the path outlives Files, whose end must remove the
    // temporary folder.
    fs::path temporary;
    {
        const Files files(sandbox.own_assets(), sandbox.saves());
        for (const char* name : {"", "/etc/passwd", "../assets/x", "a/../../x"}) {
            // Either call succeeding fails the test. The last name goes down one folder and up
            // two, so a/../../x ends as ../x, outside the folder, although it does not begin with
            // dots.
            EXPECT_FALSE(files.path(Folder::documents, name) || files.write(Folder::documents, name, "x")) << name;
        }
        EXPECT_FALSE(files.write(Folder::assets, "x", "x"));
        // The length is given because the literal holds a zero byte: without it the string would
        // end after "a". The bytes \r\n show that nothing translates line ends.
        const std::string bytes("a\0\r\n", 4);
        ASSERT_TRUE(files.write(Folder::documents, "save", bytes));
        // A folder under the draft's name keeps the draft from being created, so the next write
        // fails before it can touch the finished "save".
        fs::create_directory(sandbox.saves() / ("save." + std::to_string(::getpid()) + ".new"));
        EXPECT_FALSE(files.write(Folder::documents, "save", "newer"));
        EXPECT_EQ(files.read(Folder::documents, "save"), bytes);
        EXPECT_FALSE(files.read(Folder::documents, "save." + std::to_string(::getpid()) + ".new"));
        ASSERT_TRUE(files.write(Folder::temporary, "card", ""));
        temporary = files.path(Folder::temporary, "card")->parent_path();
        EXPECT_EQ(fs::status(temporary).permissions(), fs::perms::owner_all);
    }
    EXPECT_FALSE(fs::exists(temporary));
}

TEST(Folders, AWriteSaysWhyTheDocumentsFolderCannotBeMadeAndNamesTheWholePath) {
    Sandbox sandbox;
    std::ofstream(sandbox.saves() / "file") << "in the way";
    const fs::path in_the_way = sandbox.saves() / "file";
    const fs::path link = sandbox.saves() / "link", gone = sandbox.saves() / "unmounted" / "saves";
    // The target's parent does not exist either, so making the folder through the link fails with
    // the target as the missing path.
    fs::create_symlink(gone, link);
    const fs::path loop = sandbox.saves() / "loop";
    // A link to itself can never be resolved, which the system reports as too many levels of
    // links.
    fs::create_symlink(loop, loop);
    // Where the file in the way is not the folder itself, the reason names it, as it names the missing target of a
    // link, of which the system's own words would be that the folder exists.
    const std::pair<fs::path, std::string> cases[] = {
        {in_the_way, "Not a directory"},
        {in_the_way / "saves", "Not a directory: " + in_the_way.string()},
        {in_the_way / "share" / "saves", "Not a directory: " + in_the_way.string()},
        {link, "No such file or directory: " + gone.string()},
        {link / "pellvane", "No such file or directory: " + gone.string()},
        {loop, "Too many levels of symbolic links"},
    };
    for (const auto& [folder, reason] : cases) {
        // Constructing Files on a folder that cannot be made must not throw; the reason comes out
        // in the result of the first write.
        const Files files(sandbox.own_assets(), folder);
        const WriteResult result = files.write(Folder::documents, "data.pvl", "x");
        EXPECT_EQ(result.error, reason) << folder;
        EXPECT_EQ(result.file, folder / "data.pvl");
    }
    // A folder that goes away while the game runs is made again.
    const Files files(sandbox.own_assets(), sandbox.saves() / "later");
    fs::remove_all(sandbox.saves() / "later");
    EXPECT_TRUE(files.write(Folder::documents, "data.pvl", "x"));
    // A folder in place of the file is the file's fault, not the folder's.
    fs::create_directories(sandbox.saves() / "later" / "save-inv.txt");
    EXPECT_TRUE(files.write(Folder::documents, "save-inv.txt", "x").file_at_fault);
}

TEST(Folders, TheDocumentsFolderIsOneWritersAlone) {
    Sandbox sandbox;
    // The first name has the shape that draft_name builds, a file name, a number and .new. The
    // second ends in .new too but has no number, so a sweep by ending alone would wrongly delete
    // it.
    const fs::path left = sandbox.saves() / "save-inv.txt.4000000.new", kept = sandbox.saves() / "notes.new";
    fs::create_directories(sandbox.saves());
    for (const fs::path& file : {left, kept}) std::ofstream(file) << "x";
    {
        // Holds the folder until the end of this block; only then can the Files made after it
        // write there.
        const Files holder(sandbox.own_assets(), sandbox.saves());
        EXPECT_FALSE(holder.documents_taken_elsewhere());
        EXPECT_FALSE(fs::exists(left)) << "a draft that a stopped writer left is cleared";
        EXPECT_TRUE(fs::exists(kept)) << "what is not a draft stays";
        ASSERT_TRUE(holder.write(Folder::documents, "data.pvl", "first"));

        // Both objects live in one process, so the claim has to tell holders apart within it. A
        // classic fcntl record lock belongs to the process and would not do that by itself.
        const Files second(sandbox.own_assets(), sandbox.saves());
        EXPECT_TRUE(second.documents_taken_elsewhere());
        EXPECT_FALSE(second.write(Folder::documents, "data.pvl", "second"));
        EXPECT_FALSE(second.remove(Folder::documents, "data.pvl"));
        EXPECT_FALSE(second.rename(Folder::documents, "data.pvl", "data.pvl.damaged"));
        EXPECT_EQ(second.read(Folder::documents, "data.pvl"), "first") << "it still reads";
    }
    const Files after(sandbox.own_assets(), sandbox.saves());
    EXPECT_FALSE(after.documents_taken_elsewhere());
    EXPECT_TRUE(after.write(Folder::documents, "data.pvl", "after"));
}

// Has to match the name that Files gives its drafts, or the link planted under it would test
// nothing. In process 812, save-inv.txt gives save-inv.txt.812.new.
std::string draft_name(const std::string& name) {
    return name + "." + std::to_string(::getpid()) + ".new";
}

// Reads past Files, so a check does not depend on who holds the folder. It follows links, and a
// file that cannot be opened gives an empty string.
std::string content_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Folders, NothingIsWrittenThroughALinkPlantedWhileTheGameRuns) {
    Sandbox sandbox;
    const fs::path outside = sandbox.own_assets() / "outside.txt";
    fs::create_directories(outside.parent_path());
    std::ofstream(outside) << "the player's own";
    // Started before the links are planted, since claiming a folder clears leftover drafts and
    // might take the planted one with them.
    Engine engine(sandbox.options());
    engine.files.write(Folder::temporary, "card.jpg", "picture");
    const fs::path photos = sandbox.saves() / "photos";
    fs::create_directories(photos);
    // A draft and the file itself, each a link to the outside file; the photo's name, a link to one not made yet.
    for (const fs::path& planted : {sandbox.saves() / draft_name("save-inv.txt"), sandbox.saves() / "save-inv.txt"}) {
        fs::create_symlink(outside, planted);
    }
    const fs::path not_yet = outside.parent_path() / "not-yet.jpg";
    // The link's target does not exist, so a test for existence that follows links would call
    // card.jpg free, and the copy would then create not-yet.jpg outside the folder.
    fs::create_symlink(not_yet, photos / "card.jpg");
    EXPECT_TRUE(engine.files.write(Folder::documents, "save-inv.txt", "scrambled"));
    EXPECT_TRUE(engine.platform.save_to_photo_library(*engine.files.path(Folder::temporary, "card.jpg")));
    EXPECT_EQ(content_of(outside), "the player's own");
    EXPECT_EQ(content_of(sandbox.saves() / "save-inv.txt"), "scrambled");
    // The finished draft is renamed over the link, which replaces the link itself and leaves its
    // target alone.
    EXPECT_FALSE(fs::is_symlink(sandbox.saves() / "save-inv.txt"));
    EXPECT_EQ(content_of(photos / "card-2.jpg"), "picture");
    EXPECT_FALSE(fs::exists(not_yet));

    // A lock file that is a link takes nothing, and then nothing is written.
    const fs::path other = sandbox.saves() / "other";
    fs::create_directories(other);
    fs::create_symlink(outside, other / FolderLock::kFileName);
    const Files files(sandbox.own_assets(), other);
    // Failing to open the lock is not the same as finding another holder, so this stays false and
    // the write carries the reason.
    EXPECT_FALSE(files.documents_taken_elsewhere());
    EXPECT_EQ(files.write(Folder::documents, "data.pvl", "x").error,
              "Too many levels of symbolic links: " + (other / FolderLock::kFileName).string());
    EXPECT_FALSE(fs::exists(other / "data.pvl"));
    EXPECT_EQ(content_of(outside), "the player's own");
}

TEST(Folders, AFolderDeletedWhileTheGameRunsIsTakenAgainOrLeftToWhoeverTookIt) {
    Sandbox sandbox;
    const Files first(sandbox.own_assets(), sandbox.saves());
    ASSERT_TRUE(first.write(Folder::documents, "data.pvl", "first"));
    // The lock file goes with the folder. A lock still held on the deleted file would keep nobody
    // out of a new folder, so the next write has to claim it afresh.
    fs::remove_all(sandbox.saves());
    ASSERT_TRUE(first.write(Folder::documents, "data.pvl", "again"));
    {
        const Files second(sandbox.own_assets(), sandbox.saves());
        EXPECT_TRUE(second.documents_taken_elsewhere()) << "the folder made again is the first copy's";
    }

    // Where another copy comes first to the folder made again, the first writes there no more.
    fs::remove_all(sandbox.saves());
    // Makes the folder again and claims it before the first copy writes, which reverses the order
    // of the block above.
    const Files second(sandbox.own_assets(), sandbox.saves());
    ASSERT_TRUE(second.write(Folder::documents, "data.pvl", "second"));
    // The first copy still believes it is the holder until this write finds the other's claim. The
    // expected text is the system's for EBUSY.
    const WriteResult refused = first.write(Folder::documents, "data.pvl", "first");
    EXPECT_EQ(refused.error, "Device or resource busy");
    EXPECT_TRUE(first.documents_taken_elsewhere());
    EXPECT_FALSE(first.remove(Folder::documents, "data.pvl"));
    EXPECT_EQ(content_of(sandbox.saves() / "data.pvl"), "second");
    EXPECT_TRUE(second.write(Folder::documents, "data.pvl", "still second's"));
}

TEST(Folders, AFolderThatCanBeWrittenButNotReadIsLockedAllTheSame) {
    Sandbox sandbox;
    const fs::path shared = sandbox.saves() / "shared";
    fs::create_directories(shared);
    // The others may pass through and write, but not list; the sandbox above is the owner's alone.
    for (const fs::path& folder : {sandbox.saves().parent_path(), sandbox.saves()}) ::chmod(folder.c_str(), 0711);
    ::chmod(shared.c_str(), 0733);
    // With mode 0733 others get write and search but not read. A lock that had to open the folder
    // itself for reading would fail for them, and they could be taken for writers.
    const Files holder(sandbox.own_assets(), shared);
    ASSERT_TRUE(holder.write(Folder::documents, "data.pvl", "the holder's"));
    // The verdict leaves the lambda as a number, 0 when the second copy is refused everything, and
    // is checked with EXPECT_EQ outside it.
    const int status = as_another_user([&] {
        // The same user is barred from listing the folder as another would be.
        if (!others_apply()) ::chmod(shared.c_str(), 0333);
        const Files second(sandbox.own_assets(), shared);
        const bool refused = second.documents_taken_elsewhere() && !second.write(Folder::documents, "data.pvl", "x") &&
                             !second.remove(Folder::documents, "data.pvl");
        return refused ? 0 : 1;
    });
    ::chmod(shared.c_str(), 0755);
    // The mode is put back before the checks, as under 0333 even the owner could not list the
    // folder to clear it away.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(content_of(shared / "data.pvl"), "the holder's");
}

/// Sets or clears an environment variable for as long as it lives.
class Environment {
public:
    // A null value clears the variable, while "" sets it to nothing. The old value is copied
    // before the change, because setenv and unsetenv may invalidate the pointer that getenv
    // returned.
    Environment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A copy would put the old value back a second time, perhaps over a later change.
    Environment(const Environment&) = delete;
    ~Environment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Kept as a bare pointer, so the name must outlive the object; the tests pass literals.
    const char* name_;
    // Empty means that the variable was not set at all, so the destructor clears it instead of
    // setting it to "".
    std::optional<std::string> old_;
};

TEST(Folders, TheAssetFolderIsTheFirstThatTheBakerFilled) {
    Sandbox sandbox;
    // A build's folder, as the tests run in one.
    const fs::path build = sandbox.options().asset_dir.parent_path();
    EXPECT_EQ(find_asset_folder(build, "pellvane"), build / "assets");

    // An install into a checkout: its asset sources lie beside the installed assets, and are passed over.
    const fs::path prefix = sandbox.own_assets(), sources = prefix / "assets",
                   installed = prefix / "share/games/pellvane";
    fs::create_directories(sources / "_gfx");
    std::ofstream(sources / "_gfx/logo.svg") << "<svg/>";
    fs::create_directories(installed);
    // Caught by hand instead of with EXPECT_THROW because the message matters: it must name both
    // folders, in the order they are tried.
    try {
        find_asset_folder(prefix, "pellvane");
        ADD_FAILURE() << "took unbaked assets";
    } catch (const StartupError& error) {
        EXPECT_EQ(error.what(), "The game's baked pictures and sounds are in neither " + sources.string() + " nor " +
                                    installed.string() + ".");
    }
    std::ofstream(installed / kBakedMark) << "baked";
    EXPECT_EQ(find_asset_folder(prefix, "pellvane"), installed);
    // Both folders now carry the mark, so this tells the order of the search: assets beside the
    // prefix wins over share/games.
    std::ofstream(sources / kBakedMark) << "baked";
    EXPECT_EQ(find_asset_folder(prefix, "pellvane"), sources);
}

TEST(Folders, TheSaveFolderFollowsXdgDataHomeAndIsNamedEvenWhereItCannotBeMade) {
    Sandbox sandbox;
    const fs::path file = sandbox.saves() / "file";
    std::ofstream(file) << "in the way";
    // A null data_home means unset. Unset, empty and relative values all fall back to .local/share
    // under home.
    struct Case {
        const char* data_home;
        const char* home;
        fs::path folder;
    };
    // A relative XDG_DATA_HOME is not to be used; under a file, the folder is still named, for the first save to fail
    // on and tell of.
    for (const auto& [data_home, home, folder] : {
             Case{"/srv/data", "/home/ann", "/srv/data/pellvane"},
             Case{nullptr, "/home/ann", "/home/ann/.local/share/pellvane"},
             Case{"", "/home/ann", "/home/ann/.local/share/pellvane"},
             Case{"data", "/home/ann", "/home/ann/.local/share/pellvane"},
             Case{file.c_str(), "/home/ann", file / "pellvane"},
             Case{nullptr, file.c_str(), file / ".local/share/pellvane"},
         }) {
        // Both variables are set in every round, so the values of the machine running the tests
        // cannot leak in. They are put back at the end of the round.
        const Environment set_data_home("XDG_DATA_HOME", data_home), set_home("HOME", home);
        EXPECT_EQ(find_save_folder("pellvane"), folder) << (data_home ? data_home : "unset") << ", " << home;
    }
    // The objects need names: unnamed ones would be destroyed, and the variables restored, before
    // the call below.
    const Environment no_data_home("XDG_DATA_HOME", nullptr), no_home("HOME", nullptr);
    EXPECT_THROW(find_save_folder("pellvane"), StartupError);
}

TEST(Devices, TheIdBelongsToTheInstallation) {
    Sandbox one, other;
    // The Engine is gone when the lambda returns, so a second call starts a new one and can only
    // agree with the first through what lies in the sandbox.
    const auto id_in = [](Sandbox& sandbox) { return Engine(sandbox.options()).platform.device().device_id; };
    EXPECT_EQ(id_in(one), id_in(one));
    EXPECT_NE(id_in(one), id_in(other));
}

TEST(Devices, AnIdThatTheGameDidNotMakeIsMadeAnewAndNeverReadWhole) {
    // In order: nothing; 31 digits and a line end, which make the right 32 bytes but not 32
    // digits; one letter too many; a control character; and a megabyte of valid digits.
    const std::string held[] = {"", "0123456789abcdef0123456789abcde\n", std::string(33, 'a'), "id\x1b[2J",
                                std::string(1 << 20, '0')};
    for (const std::string& content : held) {
        Sandbox sandbox;
        std::ofstream(sandbox.saves() / "device_id", std::ios::binary) << content;
        const std::string id = Engine(sandbox.options()).platform.device().device_id;
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
        // A second start must find the new identifier on disk. The single log line expected below
        // covers both starts, so the second one had nothing to complain of.
        EXPECT_EQ(Engine(sandbox.options()).platform.device().device_id, id);
        EXPECT_EQ(sandbox.logged("ERROR: " + (sandbox.saves() / "device_id").string() + " holds no device identifier"),
                  1);
    }
    // A file far larger than any the game writes is not even read.
    Sandbox sandbox;
    std::ofstream(sandbox.saves() / "device_id").put('0');
    // Gives the file a length of 100 GiB, mostly as a hole where the file system allows it. The
    // shift needs the wide type, as it would overflow an int.
    fs::resize_file(sandbox.saves() / "device_id", std::uintmax_t{100} << 30);
    EXPECT_EQ(Engine(sandbox.options()).platform.device().device_id.size(), 32u);
    EXPECT_EQ(sandbox.logged("ERROR: " + (sandbox.saves() / "device_id").string() + ": File too large"), 1);
    EXPECT_LT(fs::file_size(sandbox.saves() / "device_id"), 100u);
}

TEST(Devices, EachProfileHasItsOwnControlsAndServices) {
    // The same three inputs go to each profile. Only the desktop hears the mouse, the press is
    // heard as a touch everywhere, and Android hears escape as back.
    const std::pair<DeviceProfile, std::string> cases[]{{DeviceProfile::desktop, "mouse mouse touch escape "},
                                                        {DeviceProfile::ios, "touch escape "},
                                                        {DeviceProfile::android, "touch back "},
                                                        {DeviceProfile::tablet, "touch escape "}};
    for (const auto& [profile, expected] : cases) {
        Sandbox sandbox;
        Engine engine(sandbox.options(profile));
        // Declared before the scope, so that the listeners are gone before the string they write
        // to.
        std::string heard;
        Scope scope(engine);
        scope.listen(engine.input.mouse, [&](const MouseEvent&) { heard += "mouse "; });
        scope.listen(engine.input.touch_seen, [&](const TouchEvent&) { heard += "touch "; });
        scope.listen(engine.input.key, [&](const KeyEvent& key) { heard += key.name + " "; });
        Controls controls(engine);
        controls.move({5, 5});
        controls.set_button(true);
        controls.key({.name = "escape"});
        EXPECT_EQ(heard, expected);
        const bool mobile = profile != DeviceProfile::desktop;
        EXPECT_EQ(engine.platform.can_share(), mobile);
        EXPECT_EQ(engine.platform.game_services() != nullptr, mobile);
        EXPECT_EQ(engine.platform.device().safe_area.left > 0, profile == DeviceProfile::ios);
    }
}

TEST(Devices, AnswersComeLaterAndOnlyToLivingOwners) {
    Sandbox sandbox;
    Engine engine(sandbox.options(DeviceProfile::android));
    std::vector<double> answers;
    Scope gone(engine), living(engine);
    for (Scope* owner : {&gone, &living})
        engine.platform.show_alert(*owner, {}, [&](int button) { answers.push_back(button); });
    // Each call answers the oldest waiting alert: button 0 for gone's, button 1 for living's. With
    // none left the next call returns false.
    EXPECT_TRUE(engine.platform.answer_alert(0) && engine.platform.answer_alert(1));
    EXPECT_FALSE(engine.platform.answer_alert(2));
    GameServices& services = *engine.platform.game_services();
    services.sign_in(living, {});
    // The lower second report must not pull the achievement back, so 60 is what loads.
    for (const double percent : {60, 20}) services.report_achievement({"gourmet", percent});
    services.load_achievements(living, [&](const auto& all) { answers.push_back(all.at(0).percent); });
    // Cleared after its alert was answered but before the answer is delivered, so the 0 never
    // arrives and only living's 1 and 60 do.
    gone.clear();
    EXPECT_TRUE(answers.empty());
    engine.step();
    EXPECT_EQ(answers, (std::vector<double>{1, 60}));
}

/// The texts of the alert on show, in the order drawn.
std::vector<std::string> alert_texts(Engine& engine) {
    std::vector<std::string> texts;
    const auto alert = engine.display.system_layer().find("system-alert");
    if (!alert) return texts;
    const Bounds canvas{0, 0, engine.display.canvas().width, engine.display.canvas().height};
    for (const Ref<DisplayObject>& child : alert->as_group()->find("system-alert-panel")->as_group()->children()) {
        // Only direct children that are Text count, so the panel's other shapes are passed over.
        const auto* text = dynamic_cast<const Text*>(child.get());
        if (!text) continue;
        const Bounds box = text->content_bounds();
        // Two opposite corners are enough to show that an upright box lies within the canvas.
        EXPECT_TRUE(canvas.covers({box.xMin, box.yMin}) && canvas.covers({box.xMax, box.yMax})) << text->text();
        EXPECT_GT(text->content_bounds().height(), 16) << text->text();
        texts.push_back(text->text());
    }
    return texts;
}

TEST(Devices, AlertsAreDrawnInTheWindowOneAtATimeAndTakeEveryTouchAndKey) {
    for (const DeviceProfile profile :
         {DeviceProfile::android, DeviceProfile::ios, DeviceProfile::tablet, DeviceProfile::desktop}) {
        Sandbox sandbox;
        Engine engine(sandbox.options(profile));
        Scope scope(engine);
        std::string heard;
        // As large as the canvas, to catch a tap that gets past the alert; it would then show up
        // as "game " in heard.
        const auto below = engine.display.root().add_rect(engine.display.canvas(), {.at = Point{300, 300}});
        below->on_tap([&](const TapEvent&) { return heard += "game ", true; });
        scope.listen(engine.input.key, [&](const KeyEvent& key) { heard += key.name + " "; });
        // Both alerts are asked for before either is answered, so the second has to wait its turn.
        for (const char* title : {"Quit?", "Later"}) {
            engine.platform.show_alert(scope, {.title = title, .message = "Really?", .buttons = {" NO ", " YES "}},
                                       [&](int button) { heard += std::to_string(button) + " "; });
        }
        EXPECT_EQ(alert_texts(engine), (std::vector<std::string>{"Quit?", "Really?", " NO ", " YES "}));

        // A tap on the second button answers 1, and then the next alert is drawn.
        const auto yes = engine.display.system_layer().find("system-alert-button-2");
        ASSERT_TRUE(yes);
        click(engine, yes->content_bounds().centre());
        click(engine, {5, 5});
        engine.step();
        EXPECT_EQ(alert_texts(engine).at(0), "Later");
        // Escape and the back key count as the first button, and the game hears no key meanwhile.
        Controls controls(engine);
        // Press and release are both sent, since a release let through would reach the game's key
        // listener too.
        for (const bool down : {true, false}) controls.key({.name = "escape", .down = down});
        engine.step();
        // The 1 is YES on the first alert and the 0 is escape on the second. The tap at 5, 5 and
        // the keys leave no trace.
        EXPECT_EQ(heard, "1 0 ");
        EXPECT_FALSE(engine.display.system_layer().find("system-alert"));
        EXPECT_FALSE(engine.platform.answer_alert(0));
    }
}

TEST(Devices, APhotoNeverReplacesAnother) {
    Sandbox sandbox;
    Engine engine(sandbox.options());
    engine.files.write(Folder::temporary, "card.jpg", "picture");
    for (int twice = 0; twice < 2; ++twice)
        engine.platform.save_to_photo_library(*engine.files.path(Folder::temporary, "card.jpg"));
    // A missing source gives false and adds nothing to the journal.
    EXPECT_FALSE(engine.platform.save_to_photo_library("absent.jpg"));
    EXPECT_EQ(engine.platform.journal(), (std::vector<std::string>{"photo card.jpg", "photo card-2.jpg"}));
}

TEST(Pacing, GameTimeFollowsRealTimeOnAnyDisplayAndDropsLongStalls) {
    for (const double rate : {30.0, 50.0, 59.94, 60.0, 62.0, 75.0, 144.0}) {
        Pacer pacer;
        int steps = 0, uneven_frames = 0;
        // Ten seconds of frames: 300 at 30 Hz and 1440 at 144 Hz, both of which must come to about
        // 600 steps at 60 steps a second.
        for (int frame = 0; frame < rate * 10; ++frame) {
            // Frames run long and short by 1 ms in turn, so at 60 Hz they last about 17.7 and 15.7
            // ms around a step of 16.7.
            const int now = pacer.steps_for(Ms{1000 / rate + (frame % 2 ? -1 : 1)});
            steps += now;
            uneven_frames += now != 1;
        }
        EXPECT_NEAR(steps, 600, 2) << rate;
        // Applies to 59.94 and 60 only, where the jitter must not show: all frames but one at most
        // give exactly one step.
        EXPECT_TRUE(std::round(rate) != 60 || uneven_frames <= 1) << rate;
    }
    Pacer pacer;
    // Five seconds would be 300 steps, but one call gives at most 6. The rest is dropped, not
    // owed, so the next millisecond gives none.
    EXPECT_EQ(pacer.steps_for(5s), 6);
    EXPECT_EQ(pacer.steps_for(1ms), 0);
}

}  // namespace
}  // namespace pellvane::test
