/*
 * Parses the command line into the options of one of two commands, starts the workers and runs
 * that command on them. Both commands hand back a list of error messages, which are printed to
 * stderr and decide the exit status. An exception that escapes a command is turned into such a
 * list as well, so failures leave by the same path.
 */
#include <fmt/format.h>
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "bake/build.hpp"
#include "bake/preview/preview.hpp"

namespace {

using namespace pellvane::bake;

int report(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// CLI11 keeps references into `options` and fills them in while parsing, so the struct must
// outlive the parse. The returned command tells afterwards whether it was chosen.
CLI::App* add_build(CLI::App& app, BuildOptions& options) {
    CLI::App* command = app.add_subcommand("build", "Bring a folder of baked assets up to date");
    command->add_option("sources", options.sources, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    command->add_option("out", options.out, "The folder to bake into")->required();
    command->add_option("--cache", options.cache, "Where results are kept for reuse")->capture_default_str();
    return command;
}

int run_build(const BuildOptions& options, Workers& workers) {
    const BuildReport result = build(options, workers);
    fmt::print("{} sources: {} baked, {} failed, {} files written\n", result.sources, result.baked,
               result.errors.size(), result.written);
    return report(result.errors);
}

void add_preview(CLI::App& app, PreviewOptions& options) {
    CLI::App* command = app.add_subcommand("preview", "Draw a labelled contact sheet of picture sources");
    command->add_option("sources", options.sources, ".svg files, or folders of them")->required();
    command->add_option("-o,--output", options.sheet, "The PNG to write")->required();
    command->add_option("-z,--zoom", options.look.zoom, "Enlarge the baked pictures (default 1)")
        ->check(CLI::Range(1, 16));
    command->add_option_function<std::string>(
        "-b,--background", [&](const std::string& text) { options.look.background = parse_background(text); },
        "A palette name such as ash2, or RRGGBB");
    command->add_option("-f,--filter", options.filter, "Show only ids, frame names and paths that match this regex");
    command->add_option("-w,--width", options.look.width, "Where rows break (default 1600)");
    command->add_option("--files", options.files, "Also write the baked files under this folder");
    command->add_flag("-a,--all", options.all, "Also show sprites that bake to nothing");
}

int run(int argc, char** argv) {
    CLI::App app("Bakes Pellvane's pictures, sounds and music from their text sources.");
    // Exactly one command must be given. Commands copy the fallthrough setting when they are
    // added, so it is set first; it lets `-j` stand after the command's name too.
    app.require_subcommand(1)->fallthrough();
    // hardware_concurrency() returns 0 where the number of cores is unknown; the default is then
    // one thread.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    app.add_option("-j,--jobs", threads, "Threads to use (default: one for each core)")->check(CLI::PositiveNumber);
    BuildOptions build_options;
    const CLI::App* build_command = add_build(app, build_options);
    PreviewOptions preview_options;
    add_preview(app, preview_options);
    // The macro returns from `run` on bad arguments and on --help, so the workers start only after
    // a good parse, when `threads` is final.
    CLI11_PARSE(app, argc, argv);
    Workers workers(threads);
    return build_command->parsed() ? run_build(build_options, workers) : report(preview(preview_options, workers));
}

}  // namespace

int main(int argc, char** argv) {
    // Each synthesiser reads the sound font into many small blocks, and many open it at once. Grown a page at a time,
    // the allocator's pools keep every thread waiting on the kernel, so they grow in large steps.
    constexpr int pool_growth_bytes = 64 << 20;
    mallopt(M_TOP_PAD, pool_growth_bytes);
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        return report({error.what()});
    }
}
