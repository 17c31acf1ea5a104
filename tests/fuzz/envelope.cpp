// The save envelope: any bytes as a save file, in each of the forms that reading tries, and as a record or a list.

#include "round_trip.hpp"

namespace pellvane::fuzz {
namespace {

constexpr char kName[] = "save.txt";

struct Envelope {
    SaveFolder& folder;
    SaveShape shape;
    std::optional<JsonDocument> document;

    bool read() {
        return without_errors(folder.log, [&] { document = folder.saves.load_table(kName, shape); }) && document;
    }
    void change() {}
    bool write() { return document && folder.saves.save_table(document->view(), kName); }
    std::string state() const { return document ? document->dump() : ""; }
};

}  // namespace
}  // namespace pellvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pellvane;
    static fuzz::SaveFolder folder;
    for (const bool scrambled : {true, false}) {
        for (const SaveShape shape : {SaveShape::record, SaveShape::list}) {
            folder.switches.encode_save_data = scrambled;
            folder.fill(fuzz::kName, fuzz::text_of({data, size}));
            fuzz::check_round_trip([&] { return fuzz::Envelope{folder, shape, {}}; });
        }
    }
    return 0;
}
