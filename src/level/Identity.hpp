// How the things in a level recognise each other, and what they can do to each other.
#pragma once

#include <string>

#include "platform/display/Node.hpp"

namespace crag {

enum class Terrain { none, mud, water };

struct Identity {
    std::string id;    ///< Empty for what has none, such as a bullet.
    std::string name;  ///< The run-time type of the tile that it was built from.
    Terrain terrainType = Terrain::none;
    bool ignoreProjectile = false;  ///< Rockets and the harpoon pass through.
    bool rocketIgnore = false;
    bool ignoreRay = false;  ///< A crusher looks past it for the ground.
};

/// A node offers one of these by listening to it.
struct Reactions {
    Signal<> destroy;
    Signal<> preDestroy;      ///< A blast has caught it, and it will be destroyed once it has faded.
    Signal<float> emp;        ///< Carries the grey level that it turns to.
    Signal<Vec2> pushCircle;  ///< Carries the unit vector toward the blast that is about to push it.
};

inline Identity& identityOf(Node& node) {
    return node.attachment<Identity>();
}
inline Reactions& reactionsOf(Node& node) {
    return node.attachment<Reactions>();
}
inline const std::string& idOf(Node& node) {
    return identityOf(node).id;
}

inline bool isVehicle(Node& node) {
    const std::string& id = idOf(node);
    return id == "player" || id == "wheel1" || id == "wheel2";
}

/// Whether a wheel can drive on it.
inline bool isGround(Node& node) {
    return idOf(node).starts_with("platform");
}

/// Lets blasts and the kill boundaries remove the node.
inline void makeDestructible(Node& node) {
    node.scope().listen(reactionsOf(node).destroy, [&node] { node.remove(); });
}

}  // namespace crag
