#pragma once

#include <functional>
#include <set>
#include <source_location>
#include <string>
#include <string_view>

namespace pellvane {

/// The text with its control characters and the bytes that are not UTF-8 written as "\xNN", so that what it quotes
/// of a file can neither break the line nor work the terminal.
std::string printable(std::string_view text);

/// The one console that everything writes to. Messages are plain text, never formats, and each is one printable line.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;
    using Where = std::source_location;

    /// Without a sink, lines go to standard error.
    explicit Log(Sink sink = {});

    /// Level "LOG": written only while `verbose`.
    void info(std::string_view message, Where where = Where::current());
    void warning(std::string_view message, Where where = Where::current());
    void error(std::string_view message, Where where = Where::current());
    /// An error that is written the first time only, however often it happens.
    void error_once(const std::string& message, Where where = Where::current());
    /// Writes "LEVEL: message" for any level.
    void write(std::string_view level, std::string_view message, Where where = Where::current());
    /// A bare debugging line, written only while `verbose`.
    void print(std::string_view line);

    int error_count() const { return error_count_; }

    bool verbose = false;
    /// Adds the caller's file and line to each line.
    bool show_origin = false;

private:
    Sink sink_;
    std::set<std::string> reported_;
    int error_count_ = 0;
};

}  // namespace pellvane
