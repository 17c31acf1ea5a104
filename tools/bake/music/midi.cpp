/*
 * Walks a MIDI file chunk by chunk and collects the notes of its tracks into one list. Each reader
 * is a view that shrinks as bytes are taken, so calls must follow the order of the bytes, and the
 * data must outlive the readers.
 */
#include "bake/music/midi.hpp"

#include <map>
#include <stdexcept>

namespace pellvane::bake::audio {
namespace {

constexpr unsigned high_bit = 0x80;
constexpr unsigned command_mask = 0xf0;
enum Command : unsigned {
    note_off = 0x80,
    note_on = 0x90,
    program = 0xc0,
    pressure = 0xd0,
    system = 0xf0,
    meta = 0xff
};

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool done() const { return bytes_.empty(); }

    std::string_view take(std::size_t count) {
        if (count > bytes_.size()) throw std::invalid_argument("the MIDI data is cut short");
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return taken;
    }

    unsigned number(std::size_t size) {
        unsigned value = 0;
        for (const unsigned char byte : take(size)) value = value << 8 | byte;
        return value;
    }

    // Seven bits a byte, highest first, with the high bit set on all but the last: 0x81 0x48 is 1
    // * 128 + 72 = 200.
    unsigned variable_number() {
        for (unsigned value = 0;;) {
            const unsigned byte = number(1);
            value = value << 7 | (byte & ~high_bit);
            if (byte < high_bit) return value;
        }
    }

    // Skips the four-letter tag without looking at it, so the file's header is read the same way
    // as a track.
    ByteReader chunk() {
        take(std::string_view("MTrk").size());
        return ByteReader(take(number(4)));
    }

private:
    std::string_view bytes_;
};

/// abc2midi spells out every status byte, so running status is not handled.
void read_track(ByteReader track, double ticks_per_beat, Notes& notes) {
    // From key to index in `notes`; a pointer would dangle when the vector grows.
    std::map<int, std::size_t> held;
    for (unsigned tick = 0; !track.done();) {
        tick += track.variable_number();
        const unsigned status = track.number(1);
        const unsigned command = status & command_mask;
        if (status == meta) track.take(1);
        if (command != note_on && command != note_off) {
            // Meta events take the system branch, as 0xff masks to 0xf0. Their type byte has been
            // taken by now, so the length comes next.
            track.take(command == system ? track.variable_number() : command == program || command == pressure ? 1 : 2);
            continue;
        }
        const int key = static_cast<int>(track.number(1));
        const int velocity = static_cast<int>(track.number(1));
        // A note_on with velocity 0 is a release.
        if (command == note_on && velocity > 0) {
            held[key] = notes.size();
            // abc2midi strikes every note one tick late.
            notes.push_back({(std::max(tick, 1u) - 1) / ticks_per_beat, 0, key, velocity});
        } else if (held.contains(key)) {
            // At 480 ticks a beat, a strike at tick 481 starts on beat 1, and a release at tick
            // 960 makes it 1 beat long.
            notes[held[key]].length = tick / ticks_per_beat - notes[held[key]].start;
        }
    }
}

}  // namespace

Notes read_midi_notes(std::string_view bytes) {
    constexpr std::size_t format_and_track_count = 4;
    ByteReader file(bytes);
    ByteReader header = file.chunk();
    header.take(format_and_track_count);
    const double ticks_per_beat = header.number(2);
    Notes notes;
    while (!file.done()) read_track(file.chunk(), ticks_per_beat, notes);
    return notes;
}

}  // namespace pellvane::bake::audio
