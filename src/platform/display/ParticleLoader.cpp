/*
 * Reads a JSON object of emitter settings and builds an Emitter from it under the given parent.
 * Each setting goes through one lenient reader that takes numbers, numeric text and booleans, and
 * falls back to a default for other values. A file that holds no JSON object is refused before the
 * texture is loaded.
 */
#include "platform/display/ParticleLoader.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/Engine.hpp"
#include "platform/base/Error.hpp"

namespace crag {
namespace {

constexpr float mostParticles = 10'000;

std::optional<float> parseNumber(const std::string& text) {
    char* end = nullptr;
    const float number = std::strtof(text.c_str(), &end);
    // Only white space may follow the number, so "12 " gives 12, while "12px" and empty text give
    // nothing.
    const bool whole = end != text.c_str() && std::string_view(end).find_first_not_of(" \t\r\n") == text.npos;
    return whole && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

class Record {
public:
    explicit Record(const std::filesystem::path& file)
        : json_(nlohmann::json::parse(std::ifstream(file), nullptr, false)) {
        // Parsing runs without exceptions, so a missing file and broken JSON both leave a value
        // that is no object and end here.
        if (!json_.is_object()) throw Error("Cannot read the particle parameters " + file.string());
    }

    float number(const std::string& key, float otherwise = 0) const {
        const nlohmann::json value = json_.value(key, nlohmann::json());
        if (value.is_string()) return parseNumber(value).value_or(otherwise);
        return value.is_number() || value.is_boolean() ? value.get<float>() : otherwise;
    }

    // For "angle" the second number comes from "angleVariance"; each is 0 when absent.
    EmitterParameters::Varied varied(const std::string& key) const { return {number(key), number(key + "Variance")}; }

    Color color(const std::string& key) const {
        return {number(key + "Red", 1), number(key + "Green", 1), number(key + "Blue", 1), number(key + "Alpha", 1)};
    }

private:
    nlohmann::json json_;
};

}  // namespace

Ref<Emitter> newEmitter(Engine& engine, Group& parent, const Pose& pose, const std::string& parameterFile,
                        const std::string& textureFile) {
    const Record record(engine.resources / parameterFile);
    // maxParticles is clamped before the cast, since converting a float too large for an int is
    // undefined: 25000 gives 10000, and -5 gives 0.
    const EmitterParameters parameters{
        .texture = engine.pictures.load(textureFile),
        .maxParticles = static_cast<int>(std::clamp(record.number("maxParticles"), 0.0f, mostParticles)),
        .duration = record.number("duration", -1),
        .particleLifespan = record.varied("particleLifespan"),
        .angle = record.varied("angle"),
        .maxRadius = record.varied("maxRadius"),
        .minRadius = record.number("minRadius"),
        .rotatePerSecond = record.varied("rotatePerSecond"),
        .startParticleSize = record.varied("startParticleSize"),
        .finishParticleSize = record.number("finishParticleSize"),
        .startColor = record.color("startColor"),
        .finishColor = record.color("finishColor"),
        .additive = record.number("additive") != 0};
    return parent.add<Emitter>(pose, parameters);
}

}  // namespace crag
