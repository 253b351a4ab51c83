/*
 * Tells whether a circle touches a static polygon at a corner that lies buried in another static
 * shape, as where tiles overlap. It takes the touched corner from the contact, steps slightly into
 * the polygon, and looks for a second fixture there.
 */
#include "platform/physics/Seams.hpp"

#include <span>

#include <box2d/b2_contact.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/physics/Fixtures.hpp"
#include "platform/physics/Units.hpp"

namespace crag {
namespace {

/// Less than the one unit by which neighbouring tiles overlap.
constexpr float probeDepth = toMetres(0.3f);

bool isGroundFor(b2Fixture& fixture, b2Fixture& wheel) {
    return fixture.GetBody()->GetType() == b2_staticBody && !fixture.IsSensor() &&
           b2ContactFilter().ShouldCollide(&fixture, &wheel);
}

// Exact comparison works because Box2D copies the vertex itself into the manifold when a circle
// meets a corner; on a side it gives the middle of that side.
bool isCornerOf(const b2PolygonShape& polygon, b2Vec2 point) {
    return std::ranges::any_of(std::span(polygon.m_vertices, polygon.m_count),
                               [&](b2Vec2 corner) { return corner == point; });
}

}  // namespace

bool isWheelOnBuriedCorner(b2Contact& contact) {
    // Of a polygon and a circle, Box2D always names the polygon first.
    b2Fixture& tile = *contact.GetFixtureA();
    b2Fixture& wheel = *contact.GetFixtureB();
    if (tile.GetType() != b2Shape::e_polygon || wheel.GetType() != b2Shape::e_circle) return false;
    if (!isGroundFor(tile, wheel)) return false;

    const auto& polygon = *static_cast<const b2PolygonShape*>(tile.GetShape());
    const b2Vec2 touched = contact.GetManifold()->localPoint;
    if (!isCornerOf(polygon, touched)) return false;

    // With tiles from 0 to 10 and from 9 to 19, the corner (10, 0) gives a probe near (9.79,
    // 0.21), well inside the second tile.
    b2Vec2 inward = polygon.m_centroid - touched;
    inward.Normalize();
    const b2Vec2 probe = tile.GetBody()->GetWorldPoint(touched + probeDepth * inward);
    bool buried = false;
    forFixturesNear(*tile.GetBody()->GetWorld(), {probe, probe}, [&](b2Fixture& other) {
        buried |= &other != &tile && isGroundFor(other, wheel) && other.TestPoint(probe);
    });
    return buried;
}

}  // namespace crag
