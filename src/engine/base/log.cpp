#include "engine/base/log.hpp"

#include <fmt/format.h>

#include <filesystem>

namespace pellvane {

namespace {
constexpr std::string_view kInfo = "LOG";
constexpr std::string_view kWarning = "WARNING";
constexpr std::string_view kError = "ERROR";
}  // namespace

Log::Log(Sink sink) : sink_(std::move(sink)) {
    if (!sink_) sink_ = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
}

void Log::info(std::string_view message, Where where) {
    write(kInfo, message, where);
}

void Log::warning(std::string_view message, Where where) {
    write(kWarning, message, where);
}

void Log::error(std::string_view message, Where where) {
    write(kError, message, where);
}

void Log::error_once(const std::string& message, Where where) {
    if (reported_.insert(message).second) error(message, where);
}

void Log::write(std::string_view level, std::string_view message, Where where) {
    if (level == kInfo && !verbose) return;
    if (level == kError) ++error_count_;
    if (!show_origin) return sink_(fmt::format("{}: {}", level, message));
    const std::string file = std::filesystem::path(where.file_name()).filename().string();
    sink_(fmt::format("{}: {}:{}, {}", level, file, where.line(), message));
}

void Log::print(std::string_view line) {
    if (verbose) sink_(line);
}

}  // namespace pellvane
