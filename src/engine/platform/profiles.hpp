#pragma once

#include <array>
#include <string_view>

#include "engine/platform/platform.hpp"

namespace pellvane {

/// The device that a profile stands for.
struct ProfileModel {
    DeviceProfile profile;
    std::string_view name;  ///< On the command line.
    OperatingSystem system;
    std::string_view model;
    Size screen;
    Insets cut_outs;  ///< As shares of the screen's width and height.
};

inline constexpr std::array kProfileModels{
    ProfileModel{DeviceProfile::desktop, "desktop", OperatingSystem::gnu_linux, "Desktop", {1136, 640}},
    ProfileModel{DeviceProfile::ios, "ios", OperatingSystem::ios, "iPhone", {2436, 1125}, {0, 0.054, 0.056, 0.054}},
    ProfileModel{DeviceProfile::android, "android", OperatingSystem::android, "Android phone", {1920, 1080}},
    ProfileModel{DeviceProfile::tablet, "tablet", OperatingSystem::ios, "iPad", {2048, 1536}},
};

constexpr const ProfileModel& model_of(DeviceProfile profile) {
    return kProfileModels[static_cast<std::size_t>(profile)];
}

}  // namespace pellvane
