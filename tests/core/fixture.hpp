#pragma once

#include <gtest/gtest.h>

#include "core/core.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {

inline constexpr const char* kGunIds[] = {"m16",  "shotgun", "tommygun",     "uzi",      "rpg",
                                          "ak47", "bazooka", "supershotgun", "thompson", "grenade"};

/// The core services on a headless engine, with an empty save folder and nothing read yet.
class BareCore : public ::testing::Test {
protected:
    void put_file(std::string_view name, std::string_view content) {
        ASSERT_TRUE(engine.files.write(Folder::documents, name, content));
    }

    std::string file(std::string_view name) { return engine.files.read(Folder::documents, name).value_or(""); }

    /// Makes every write of that file fail.
    void block_file(std::string_view name) { std::filesystem::create_directories(sandbox.saves() / name / "blocker"); }

    Sandbox sandbox;
    Engine engine{sandbox.options()};
    Core core{engine};
    Group& root = engine.display.root();
    Scope scope{engine};
};

}  // namespace pellvane::test
