// The inventory, "save-inv.txt", with its special records.

#include "round_trip.hpp"

namespace pellvane::fuzz {
namespace {

// The inventory is built from the folder's saves and log, so the folder has to stay the first
// member.
struct InventoryReader {
    SaveFolder& folder;
    Inventory inv{folder.saves, folder.log};

    bool read() {
        return without_errors(folder.log, [&] { inv.read(); });
    }
    // Touches a plain count and a special record; the statistics are created if the input held
    // none, so there is always something to change.
    void change() {
        inv.addItem("cash", 1);
        ++inv.ensure<Statistics>()->kills["entity_cow"];
    }
    bool write() { return inv.write(); }
    std::string state() const { return state_of(inv); }
};

}  // namespace
}  // namespace pellvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return pellvane::fuzz::check_file<pellvane::fuzz::InventoryReader>(pellvane::file_save_inv, {data, size});
}
