#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/Placement.hpp"

namespace crag {

class Level;

/// So many pieces of one kind, or of one design group of a kind.
struct InventoryEntry {
    std::string type;
    int rank = 0;  ///< Its place in the inventory, counted from 1.
    int amount = 0;
    int used = 0;
    Properties userPiece;  ///< Of the design group; every piece that is taken from it carries them.

    int remaining() const { return amount - used; }
};

/// The pieces that a level offers, and those that the player has placed. It belongs to one visit.
class UserPieces {
public:
    explicit UserPieces(Level& level);

    /// Registers the piece and returns its new id, unless its rank and type name no entry. Its category and
    /// properties are the level's, whatever the record says.
    std::optional<std::string> createPiece(PlacedPiece piece);

    /// These three ignore an id that no piece has.
    void updatePiece(const std::string& id, Vec2 position, float rotation);
    void flipPiece(const std::string& id);
    void removePiece(const std::string& id);

    /// Stores the placed pieces under a level number.
    void levelSaveData(int level) const;

    const std::vector<InventoryEntry>& returnSummaryTable() const { return piecesSummary_; }

    /// In the order of their placing, and in world coordinates.
    const std::vector<PlacedPiece>& returnUserTable() const { return userPieces_; }

private:
    void offer(const TileRecord& tile, const Properties& object);
    std::vector<PlacedPiece>::iterator find(const std::string& id);

    Level& level_;
    std::vector<InventoryEntry> piecesSummary_;
    std::vector<PlacedPiece> userPieces_;
    int registered_ = 0;
};

}  // namespace crag
