#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "bake/files.hpp"
#include "bake/workers.hpp"

namespace pellvane::bake {

/// A test with an empty folder of its own to write sources in.
class Workshop : public testing::Test {
protected:
    Workshop() {
        std::string pattern = std::filesystem::temp_directory_path() / "pellvane-bake-XXXXXX";
        folder = mkdtemp(pattern.data());
    }
    ~Workshop() override { std::filesystem::remove_all(folder); }

    std::filesystem::path write(const std::string& name, std::string_view text) const {
        write_file(folder / name, text);
        return folder / name;
    }

    std::filesystem::path folder;
    Workers workers{4};
};

}  // namespace pellvane::bake
