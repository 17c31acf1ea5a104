#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/saves/save_file.hpp"
#include "stores/stock/decor.hpp"

namespace pellvane::store {

inline constexpr char kRockets[] = "garage-rocket";
inline constexpr char kPropane[] = "garage-propane";
inline constexpr char kToolkit[] = "toolkit";

inline constexpr std::size_t kGarageShelves = 3;
inline constexpr std::size_t kGoodsToAShelf = 2;

/// One city's garage.
struct GarageRecord {
    std::string name;
    /// Places in the stock, from 1, as they stand on each shelf. Empty until the garage is stocked.
    std::vector<std::vector<int>> shelves;
    std::vector<std::string> inventory;  ///< Item ids, in the order placed.
    Decor decor;

    bool stocked() const { return !shelves.empty(); }
    bool operator==(const GarageRecord&) const = default;
};

/// Whether the rocket that the tutorial practises with stands first on the first shelf.
bool has_tutorial_rocket(const GarageRecord& garage, const std::vector<std::string>& parts);

/// Every city's garage and their save file. A garage is stocked on the first visit and then stays as it is for the
/// game: what the truck carries is merely not shown.
class GarageStock {
public:
    explicit GarageStock(Kit& kit);

    /// The garage as this visit finds it. A first stocking suits the truck's parts.
    const GarageRecord& stock(int city, const std::vector<std::string>& parts, bool tutorial);
    /// As it stands, stocked or not.
    GarageRecord& record(int city);
    /// For a garage that has one.
    void remove_tutorial_rocket(int city);

    /// Deletes the file and makes every garage anew, unstocked.
    void erase();

private:
    void load_all_garages();
    void complete_records();
    void fill(GarageRecord& garage, const std::vector<std::string>& parts, bool tutorial);
    void add_upgrades(GarageRecord& garage, const std::vector<std::string>& parts);
    void add(GarageRecord& garage, const std::string& id);
    void shelve(GarageRecord& garage, int place);

    Kit& kit_;
    Core& core_;
    SaveFile<std::map<int, GarageRecord>> file_;
    std::map<int, GarageRecord> all_garages_;  ///< Empty until first needed.
};

}  // namespace pellvane::store

namespace pellvane {

/// The saved form of a garage, as the garages' file holds it.
template <>
struct JsonCodec<store::GarageRecord> {
    static bool read(JsonView json, store::GarageRecord& garage);
    static void write(JsonSlot json, const store::GarageRecord& garage);
};

}  // namespace pellvane
