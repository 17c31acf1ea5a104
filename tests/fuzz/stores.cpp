// The stores of every city, "save-garages.txt" and "save-shops.txt". An input holds either or both, each after a line
// "#file NAME".

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "round_trip.hpp"
#include "stores/stock/garage_stock.hpp"
#include "stores/stock/shop_stock.hpp"
#include "world/city.hpp"

namespace pellvane::fuzz {
namespace {

constexpr std::string_view kFiles[] = {file_save_garages, file_save_shops};

/// The services that a store needs, once for the whole run: they keep nothing of a save.
struct StoreServices {
    SaveFolder folder;
    Engine engine{{.asset_dir = folder.path() / "assets", .data_dir = folder.game_folder(), .log_sink = keep_errors()}};
    Core core{engine};
    Kit kit{core};
};

std::string decor_text(const store::Decor& decor) {
    return fmt::format("poster {} {} slots {} {}", decor.poster, decor.postertext, decor.slotmachine, decor.slotname);
}

/// Every city's store of one kind. The game writes them all whenever it stocks one on a first visit: here the first
/// unstocked one from the city that the input picks.
template <class Stock>
struct StoresReader {
    Kit& kit;
    int visited;
    Stock stock{kit};
    std::optional<int> unstocked;

    bool read() {
        return without_errors(kit.core.log, [&] {
            for (int step = 0; step < kCityCount && !unstocked; ++step) {
                const int city = (visited - 1 + step) % kCityCount + 1;
                if (!stock.record(city).stocked()) unstocked = city;
            }
        });
    }
    void change() {}
    bool write() {
        if (!unstocked) return false;
        if constexpr (std::same_as<Stock, store::GarageStock>) {
            stock.stock(*unstocked, {"rocketlauncher"}, false);
        } else {
            stock.stock(*unstocked, false);
        }
        return true;
    }
    std::string state() {
        std::string all;
        for (int city = 1; city <= kCityCount; ++city) all += text_of(stock.record(city)) + "\n";
        return all;
    }

    static std::string text_of(const store::GarageRecord& garage) {
        return fmt::format("{} {} {} {}", garage.name, garage.shelves, garage.inventory, decor_text(garage.decor));
    }
    static std::string text_of(const store::ShopRecord& shop) {
        std::string shelves;
        for (const auto& shelf : shop.shelves) shelves += shelf.robbed ? "robbed " : fmt::format("{} ", shelf.good);
        return fmt::format("{} {}{} {}", shop.name, shelves, shop.inventory, decor_text(shop.decor));
    }
};

}  // namespace
}  // namespace pellvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellvane;
    static fuzz::StoreServices services;
    const std::string_view input = fuzz::text_of({data, size});
    const auto files = fuzz::split_files(input, fuzz::kFiles);
    const int visited = static_cast<int>(std::hash<std::string_view>()(input) % kCityCount) + 1;
    // One seed and one input give one stocking.
    services.engine.random = RandomSource(1);
    services.folder.fill_game_folder(files);
    fuzz::check_round_trip([&] { return fuzz::StoresReader<store::GarageStock>{services.kit, visited}; });
    services.folder.fill_game_folder(files);
    fuzz::check_round_trip([&] { return fuzz::StoresReader<store::ShopStock>{services.kit, visited}; });
    return 0;
}
