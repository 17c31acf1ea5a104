/*
 * Runs abc2midi on a score as a child process and reads the tune from the MIDI file that it
 * writes. Its standard output goes to a second temporary file, which is searched for complaints
 * before the MIDI is read. Both files are removed on leaving `read_melody`, even by an exception.
 */
#include "bake/music/melody.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <regex>

#include "bake/music/midi.hpp"
#include "bake/source.hpp"

namespace pellvane::bake::audio {
namespace {

class TemporaryFile {
public:
    TemporaryFile() : path_(std::filesystem::temp_directory_path() / "pellvane-XXXXXX") {
        // Fills in the X's in place and creates the file, which reserves the name; from then on
        // the file is opened by name.
        const int descriptor = mkstemp(path_.data());
        if (descriptor < 0) throw std::invalid_argument("cannot make a temporary file");
        close(descriptor);
    }
    ~TemporaryFile() { unlink(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const char* path() const { return path_.c_str(); }

private:
    std::string path_;
};

bool run_abc2midi(const std::filesystem::path& score, const TemporaryFile& midi, const TemporaryFile& log) {
    const std::array<const char*, 5> arguments{PELLVANE_ABC2MIDI, score.c_str(), "-o", midi.path(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.path(), O_WRONLY, 0);
    pid_t child = 0;
    const int error =
        posix_spawn(&child, arguments[0], &actions, nullptr, const_cast<char**>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // Waits only if the child was started. A status of 0 means that it exited normally with code
    // 0.
    return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

void raise_first_complaint(const std::filesystem::path& score, const std::string& log) {
    static const std::regex complaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
    if (std::smatch match; std::regex_search(log, match, complaint)) {
        throw SourceError(score, std::stoi(match[1]), match[2]);
    }
}

}  // namespace

Notes read_melody(const std::filesystem::path& file) {
    const TemporaryFile midi;
    const TemporaryFile log;
    const bool succeeded = run_abc2midi(file, midi, log);
    // Comes before the test of the exit status, because a complaint names the line to blame, and a
    // warning counts as a mistake even if the run succeeded.
    raise_first_complaint(file, read_source(log.path()));
    if (!succeeded) throw SourceError(file, 1, "abc2midi failed");
    return read_midi_notes(read_source(midi.path()));
}

}  // namespace pellvane::bake::audio
