#include "platform/physics/Fixtures.hpp"

#include <array>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/display/Image.hpp"
#include "platform/physics/ConvexPieces.hpp"
#include "platform/physics/ModifyPhysics.hpp"
#include "platform/physics/Units.hpp"

namespace crag {
namespace {

static_assert(maxPieceCorners <= b2_maxPolygonVertices);

/// Slower impacts, in metres per second, do not bounce. Box2D takes the lower of a pair.
constexpr float bounceThreshold = 20;
constexpr float springyBounceThreshold = 1;

/// Without any mass a dynamic body would neither fall nor yield.
constexpr float leastDensity = 0.01f;

/// From the top-left corner of the node's box to the coordinates of its body.
Outline layOver(const Node& node, Outline outline) {
    outline = moveOutLine(std::move(outline), node.box().point(anchor::topLeft));
    Vec2 scale = node.scale();
    if (scale.x < 0) {
        outline = flipBody(std::move(outline));
        scale.x = -scale.x;
    }
    // A group that anchors its children has its origin away from its position.
    const Vec2 origin = (node.transform().origin - node.position()).rotated(-node.rotation());
    return moveOutLine(scaleBody(std::move(outline), scale), origin);
}

/// Adds one element of a body, whatever its shape.
class ElementMaker {
public:
    ElementMaker(b2Body& body, const BodyElement& element, int number, bool sensor) : body_(body), node_(nodeOf(body)) {
        def_.density = std::max(element.material.density, leastDensity);
        def_.friction = element.material.friction;
        def_.restitution = element.material.bounce;
        def_.restitutionThreshold = element.material.springy ? springyBounceThreshold : bounceThreshold;
        def_.filter.categoryBits = element.filter.category;
        def_.filter.maskBits = element.filter.mask;
        def_.isSensor = sensor;
        def_.userData.pointer = number;
    }

    void operator()(shape::Box) { addOutline(scaleBody({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, node_.box().size())); }

    void operator()(const shape::Polygon& polygon) { addOutline(polygon.outline); }

    void operator()(const shape::Traced& traced) {
        const Picture& picture = traced.picture ? *traced.picture : dynamic_cast<const Image&>(node_).picture();
        addOutline(scaleBody(picture.outline(traced.coarseness), node_.box().size() / picture.size));
    }

    void operator()(shape::Circle circle) {
        b2CircleShape disc;
        disc.m_p = toMetres(layOver(node_, {node_.box().size() / 2}).front());
        disc.m_radius = toMetres(circle.radius);
        add(disc);
    }

private:
    void addOutline(Outline outline) {
        for (const Outline& piece : splitIntoConvexPieces(layOver(node_, std::move(outline)))) {
            std::array<b2Vec2, maxPieceCorners> corners;
            std::ranges::transform(piece, corners.begin(), [](Vec2 corner) { return toMetres(corner); });
            b2PolygonShape polygon;
            polygon.Set(corners.data(), static_cast<int>(piece.size()));
            add(polygon);
        }
    }

    void add(const b2Shape& shape) {
        b2FixtureDef def = def_;
        def.shape = &shape;
        body_.CreateFixture(&def);
    }

    b2Body& body_;
    const Node& node_;
    b2FixtureDef def_;
};

}  // namespace

void addFixtures(b2Body& body, const BodyDef& def) {
    int number = 0;
    const auto add = [&](const BodyElement& element) {
        std::visit(ElementMaker(body, element, ++number, def.sensor), element.shape);
    };
    add({def.shape, def.material, def.filter});
    std::ranges::for_each(def.more, add);
}

}  // namespace crag
