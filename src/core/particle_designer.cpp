/*
 * Turns a particle file into EmitterParams and keeps the result by path. The ending picks the
 * parser, and a small reader struct for each format then hides how that format spells and nests
 * its values. One template, params_from, fills the parameters through either reader, so both
 * formats give the same result for the same values. Every number passes through sane on the way.
 * Failed loads are kept too, as empty entries.
 */
#include "core/particle_designer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>

#include "core/saves/json.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/files.hpp"

namespace pellvane {

namespace {

// Pairs a name in the file with the double that it fills. The name serves as XML element and JSON
// key alike, so only values spelled the same in both formats belong in the table.
struct NumberField {
    const char* name;
    double EmitterParams::*member;
};

constexpr NumberField kNumberFields[] = {
    {"duration", &EmitterParams::duration},
    {"particleLifespanVariance", &EmitterParams::particleLifespanVariance},
    {"angle", &EmitterParams::angle},
    {"angleVariance", &EmitterParams::angleVariance},
    {"startParticleSize", &EmitterParams::startParticleSize},
    {"startParticleSizeVariance", &EmitterParams::startParticleSizeVariance},
    {"finishParticleSize", &EmitterParams::finishParticleSize},
    {"finishParticleSizeVariance", &EmitterParams::finishParticleSizeVariance},
    {"rotationStart", &EmitterParams::rotationStart},
    {"rotationStartVariance", &EmitterParams::rotationStartVariance},
    {"rotationEnd", &EmitterParams::rotationEnd},
    {"rotationEndVariance", &EmitterParams::rotationEndVariance},
    {"speed", &EmitterParams::speed},
    {"speedVariance", &EmitterParams::speedVariance},
    {"radialAcceleration", &EmitterParams::radialAcceleration},
    {"radialAccelVariance", &EmitterParams::radialAccelVariance},
    {"tangentialAcceleration", &EmitterParams::tangentialAcceleration},
    {"tangentialAccelVariance", &EmitterParams::tangentialAccelVariance},
    {"maxRadius", &EmitterParams::maxRadius},
    {"maxRadiusVariance", &EmitterParams::maxRadiusVariance},
    {"minRadius", &EmitterParams::minRadius},
    {"minRadiusVariance", &EmitterParams::minRadiusVariance},
    {"rotatePerSecond", &EmitterParams::rotatePerSecond},
    {"rotatePerSecondVariance", &EmitterParams::rotatePerSecondVariance},
};

/// No real value comes near this; it keeps a damaged file from asking for endless particles.
constexpr double kLargestNumber = 1e6;

// Too large a number, of either sign, becomes 0 instead of being clamped. NaN fails the comparison
// and becomes 0 as well, which keeps the casts to int in params_from within range.
double sane(double number) {
    return std::abs(number) <= kLargestNumber ? number : 0;
}

/// In XML each value is an attribute of a child of the root: <gravity x="0" y="9"/>, <speed value="3"/>.
struct PexFile {
    // A handle into the parsed document, which has to outlive this reader.
    pugi::xml_node root;

    double attribute(const char* element, const char* name) const {
        // pugixml answers a missing child or attribute with an empty handle, and as_double on that
        // gives 0, so no step needs a check of its own.
        return sane(root.child(element).attribute(name).as_double());
    }
    double number(const char* name) const { return attribute(name, "value"); }
    Point point(const char* name) const { return {attribute(name, "x"), attribute(name, "y")}; }
    Color color(const char* name) const {
        return {attribute(name, "red"), attribute(name, "green"), attribute(name, "blue"), attribute(name, "alpha")};
    }
    // Spelled with a capital S here but not in JSON, which is why the lifespan has its own method
    // and no row in kNumberFields.
    double lifespan() const { return number("particleLifeSpan"); }
    // Only the exact text "1" counts as set; "true" reads as false.
    bool flag(const char* name) const { return std::string_view(root.child(name).attribute("value").value()) == "1"; }
    std::string texture() const { return root.child("texture").attribute("name").value(); }
};

/// In JSON the record is flat: "gravityx", "startColorRed", "speed".
struct JsonFile {
    JsonView root;

    // A key that is absent or holds no number reads as 0, to match the XML reader.
    double number(const std::string& name) const { return sane(root[name].number().value_or(0)); }
    Point point(const std::string& name) const { return {number(name + "x"), number(name + "y")}; }
    Color color(const std::string& name) const {
        return {number(name + "Red"), number(name + "Green"), number(name + "Blue"), number(name + "Alpha")};
    }
    double lifespan() const { return number("particleLifespan"); }
    bool flag(const char* name) const { return root[name].flag().value_or(false); }
    std::string texture() const { return root["textureFileName"].text().value_or(""); }
};

// File is PexFile or JsonFile. There is no common base class: a reader only has to offer number,
// point, color, lifespan, flag and texture.
template <class File>
EmitterParams params_from(const File& file) {
    // Takes the values that need a conversion or a type other than double. An emitterType of 1 is
    // radial; anything else, a missing one included, is gravity.
    EmitterParams params{
        .textureFileName = file.texture(),
        .emitterType = file.number("emitterType") == 1 ? EmitterParams::Type::radial : EmitterParams::Type::gravity,
        .maxParticles = static_cast<int>(file.number("maxParticles")),
        .absolutePosition = file.flag("absolutePosition"),
        .sourcePositionVariance = file.point("sourcePositionVariance"),
        .particleLifespan = file.lifespan(),
        .startColor = file.color("startColor"),
        .startColorVariance = file.color("startColorVariance"),
        .finishColor = file.color("finishColor"),
        .finishColorVariance = file.color("finishColorVariance"),
        .blendFuncSource = static_cast<int>(file.number("blendFuncSource")),
        .blendFuncDestination = static_cast<int>(file.number("blendFuncDestination")),
        .gravity = file.point("gravity")};
    // The remaining plain doubles, each written through its member pointer. A new one needs only a
    // row in the table.
    for (const auto& [name, member] : kNumberFields) params.*member = file.number(name);
    return params;
}

std::optional<EmitterParams> loadPexParams(const std::string& text) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    // The parameters are filled before the document goes out of scope, so the node handle stays
    // valid throughout.
    return params_from(PexFile{document.document_element()});
}

std::optional<EmitterParams> loadJsonParams(const std::string& text) {
    std::string error;
    const auto document = JsonDocument::parse(text, error);
    // Valid JSON is not enough: a list or a bare number at the top has no fields to read.
    if (!document || !document->view().is_record()) return std::nullopt;
    return params_from(JsonFile{document->view()});
}

std::string lower_case_ending(const std::filesystem::path& path) {
    std::string ending = path.extension().string();
    // Taken as unsigned char because std::tolower is undefined for negative values, which plain
    // char can hold for non-ASCII letters.
    std::ranges::transform(ending, ending.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending;
}

bool is_particle_file(const std::string& ending) {
    return ending == ".pex" || ending == ".json";
}

std::optional<EmitterParams> load(const Files& files, Log& log, const std::filesystem::path& path) {
    const std::string ending = lower_case_ending(path);
    // A file that can't be read becomes empty text and goes on to the parser, so that missing and
    // damaged files end in the same error below.
    const std::string text = files.read(Folder::assets, path.generic_string()).value_or("");
    auto params = ending == ".pex" ? loadPexParams(text) : loadJsonParams(text);
    if (!params) log.error("Unable to read the particle file " + path.string());
    return params;
}

}  // namespace

const EmitterParams* ParticleDesigner::loadParams(const std::string& path) {
    // Checked before the cache, so other kinds of file leave no entry and are reported at every
    // call.
    if (!is_particle_file(lower_case_ending(path))) {
        log_.print("Unrecognized particle file type for filename: " + path);
        return nullptr;
    }
    // A new entry starts out empty and stays so if loading fails, which stops a bad file from
    // being read and logged again. Map entries don't move when others are added, so pointers given
    // out earlier stay good.
    const auto [entry, is_new] = cache_.try_emplace(path);
    if (is_new) entry->second = load(files_, log_, path);
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace pellvane
