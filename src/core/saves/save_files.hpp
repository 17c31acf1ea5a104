#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/saves/json.hpp"
#include "core/switches.hpp"

namespace pellvane {

class Files;
class Log;
struct WriteResult;

/// XORs every byte with the key. Doing it twice gives the text back.
std::string perform_xor(std::string_view text, unsigned char key);

/// What the data of a file must be.
enum class SaveShape { record, list };

/// The record that a save file holds, or why it holds none.
struct DecodedSave {
    std::optional<JsonDocument> record;
    std::string error;  ///< In the words of the form that the file seems to have.
};

/// The record in a save file's content, which may be scrambled, base64 or plain JSON, in its envelope or without one;
/// `expect_scrambled` says which form is tried first. Nested or large beyond what the game's next write of it could
/// read back, it is damaged.
DecodedSave decode_save(std::string_view content, SaveShape shape, bool expect_scrambled);

/// The save folder, which cannot be written, and the system's reason.
struct UnwritableFolder {
    std::filesystem::path folder;
    std::string reason;
    std::filesystem::path file;    ///< Where the fault lies with one file, not with the folder: that file.
    bool taken_elsewhere = false;  ///< Another copy of the game has the folder now.
};

/// Which save files cannot be written, and why, so that a failure which lasts is explained once, and its end told.
class FailingWrites {
public:
    enum class News {
        none,      ///< Nothing new: the file was fine before, or failed before for the same reason.
        trouble,   ///< A reason that no other file fails for.
        also,      ///< The reason for which another file fails already.
        recovered  ///< The last file that failed has been written.
    };

    News failed(const std::string& name, const std::string& reason);
    News written(const std::string& name);

private:
    std::map<std::string, std::string> reasons_;  ///< By file name.
};

/// Reads and writes the files of the documents folder in their envelope, {meta, data}, as scrambled base64 of JSON.
/// For a typed record use a `SaveFile`.
class SaveFiles {
public:
    SaveFiles(const Files& files, Log& log, const Switches& switches, std::string device_id);

    /// Replaces the file whole, or leaves it as it was and gives false. Each failure is an error, the first for its
    /// reason with what it means for the player. A file that failed is written again after the next write that does
    /// not, and the end of all failures is logged when the last failing file is written. Where another copy of the
    /// game held the save folder from the start, it gives false and says nothing; where another took it later, that is
    /// told once, and nothing more is written.
    bool save_table(JsonView record, std::string_view name);
    /// Told of the first write that fails, after which progress is no longer kept. Start-up connects it to an alert.
    std::function<void(const UnwritableFolder&)> on_lost_progress;
    /// The record in the file, which may also be unscrambled, plain JSON or without an envelope. Nothing when the file
    /// is missing or holds no record; a damaged or unreadable file is an error each time, which says what it means for
    /// the player the first time, and again once it has been written or read well in between.
    std::optional<JsonDocument> load_table(std::string_view name, SaveShape shape = SaveShape::record);
    /// Gives whether there was such a file and it is gone. A damaged file that cannot be kept aside stays.
    bool erase(std::string_view name);
    /// The name of the copy of a file that was read as damaged or could not be read, which is kept beside it before
    /// anything replaces or erases it: whatever of it could still be read by hand is not lost. It replaces an older
    /// copy; where something else has that name, the copy takes the first free one of `NAME.damaged-2` and on.
    static std::string damaged_copy(std::string_view name);
    /// The file was read as damaged, or could not be read, and has not been kept aside yet.
    bool damaged(std::string_view name) const { return damaged_.contains(std::string(name)); }
    /// For a file that reads, but whose record its owner cannot use: it is damaged as one that does not read is.
    void mark_damaged(std::string_view name, std::string_view fault);
    /// The name under which the damaged file was last kept aside.
    std::optional<std::string> kept_copy(std::string_view name) const;

    int reads() const { return reads_; }
    int writes() const { return writes_; }

private:
    std::optional<std::string> read_content(std::string_view name);
    /// Says what it means for the player the first time only, until the file is read or written well, and where a
    /// damaged file will be kept.
    void report_unreadable(std::string_view name, std::string_view what, std::string_view kept_as = {});
    std::string path_of(std::string_view name) const;
    /// A retry that fails as it did before says nothing again.
    void tell_of_failure(const std::string& name, const WriteResult& result, bool retry = false);
    void tell_of_success(const std::string& name);
    bool write_content(const std::string& name, const std::string& content, bool retry = false);
    void write_pending();

    enum class Keeping { nothing, kept, left };
    /// Moves the file aside once, where it was read as damaged. Where it cannot, the file is left for nothing to
    /// replace or erase.
    Keeping keep_damaged(std::string_view name);

    const Files& files_;
    Log& log_;
    const Switches& switches_;
    std::string device_id_;
    int reads_ = 0;
    int writes_ = 0;
    FailingWrites failing_;
    std::set<std::string> unreadable_;  ///< Found damaged or unreadable, and explained, since last read or written.
    std::set<std::string> damaged_;     ///< Read as damaged, and not yet kept aside.
    std::map<std::string, std::string> kept_copies_;  ///< By file name, where its damaged copy went.
    std::map<std::string, std::string> pending_;      ///< By file name, what could not be written.
    bool lost_progress_ = false;
};

}  // namespace pellvane
