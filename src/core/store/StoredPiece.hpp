// A placed piece as it is stored: with its y measured from the level's offset, which depends on the screen.
#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "content/Placement.hpp"

namespace crag {

nlohmann::json encodePiece(const PlacedPiece& piece, float yOffset);

/// Nothing for a record without a type or a position.
std::optional<PlacedPiece> decodePiece(const nlohmann::json& record, float yOffset);

}  // namespace crag
