/*
 * Keeps a level's inventory and the list of placed pieces in agreement. The constructor gathers
 * the level's custom pieces into ranked entries; creating a piece raises its entry's number in use
 * and removing it lowers that again, while moving and flipping change only the piece's own record.
 */
#include "editor/UserPieces.hpp"

#include <fmt/core.h>

#include "level/Level.hpp"

namespace crag {
namespace {

std::optional<std::string> groupOf(const Properties& properties) {
    return properties.text("seperateDesignElementGroup");
}

}  // namespace

UserPieces::UserPieces(Level& level) : level_(level) {
    for (const auto& [type, objects] : level.map.customPieces) {
        for (const Properties& object : objects) offer(level.tile(type), object);
    }
}

void UserPieces::offer(const TileRecord& tile, const Properties& object) {
    // Kinds without this mark get empty properties, so all their objects share one entry. For a
    // marked kind, objects of groups a, a and b give two entries, with amounts 2 and 1.
    const Properties userPiece = tile.properties.has("seperateDesignElement") ? object : Properties{};
    const auto known = std::ranges::find_if(piecesSummary_, [&](const InventoryEntry& entry) {
        return entry.type == tile.type && groupOf(entry.userPiece) == groupOf(userPiece);
    });
    if (known != piecesSummary_.end()) {
        ++known->amount;
    } else {
        // The rank is the index plus one, and `removePiece` relies on that: entries must not be
        // reordered or erased.
        const int rank = static_cast<int>(piecesSummary_.size()) + 1;
        piecesSummary_.push_back({.type = tile.type, .rank = rank, .amount = 1, .userPiece = userPiece});
    }
}

std::optional<std::string> UserPieces::createPiece(PlacedPiece piece) {
    const auto entry = std::ranges::find(piecesSummary_, piece.rank, &InventoryEntry::rank);
    if (entry == piecesSummary_.end() || entry->type != piece.type) return std::nullopt;
    ++entry->used;
    // The counter never goes back, so the id of a removed piece is not given out again. It is
    // written in hexadecimal: the tenth piece is `xa`.
    piece.id = fmt::format("x{:x}", ++registered_);
    piece.category = level_.tile(piece.type).category();
    piece.properties = entry->userPiece;
    return userPieces_.emplace_back(std::move(piece)).id;
}

void UserPieces::updatePiece(const std::string& id, Vec2 position, float rotation) {
    const auto piece = find(id);
    if (piece == userPieces_.end()) return;
    piece->position = position;
    piece->rotation = rotation;
}

void UserPieces::flipPiece(const std::string& id) {
    if (const auto piece = find(id); piece != userPieces_.end()) piece->mirrored = !piece->mirrored;
}

void UserPieces::removePiece(const std::string& id) {
    const auto piece = find(id);
    if (piece == userPieces_.end()) return;
    --piecesSummary_[piece->rank - 1].used;
    userPieces_.erase(piece);
}

void UserPieces::levelSaveData(int level) const {
    level_.game.progress.setLevelPieces(level, userPieces_, level_.yOffset);
}

std::vector<PlacedPiece>::iterator UserPieces::find(const std::string& id) {
    return std::ranges::find(userPieces_, id, &PlacedPiece::id);
}

}  // namespace crag
