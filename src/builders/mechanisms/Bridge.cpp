/*
 * Lays a bridge of kinematic bricks in columns of three, and lets columns fall once a vehicle
 * touches their top brick. A touch uses up the column's trigger and, a frame later, drops that
 * column together with the columns between it and those already loose. The hole therefore grows as
 * one stretch, even when the vehicle skips some columns.
 */
#include "builders/Builders.hpp"
#include "core/Freeze.hpp"
#include "level/LevelObject.hpp"

namespace crag {
namespace {

/// Three rows of bricks that hang in the air, and fall away in one growing stretch under the vehicle.
class Bridge final : public LevelObject {
public:
    Bridge(Level& level, const Placement& record) : LevelObject(level), bricks_(layers().dynamic->add<Group>({})) {
        livesWith(bricks_);
        layBricks(record.position, record.width.value_or(0));
        // Arming waits until the columns are all laid, because its listeners keep references into
        // columns_, which would dangle if the vector grew afterwards.
        for (std::size_t column = 0; column < columns_.size(); ++column) arm(column);
        pausesWithWorld(scope());
        on<PauseMode>([this] { paused_ = true; });
        on<PlayMode>([this] { paused_ = false; });
    }

private:
    static constexpr float gap = 1;  ///< Between neighbours.
    static constexpr int triggersForPhoto = 10;

    struct Column {
        Ref<Node> bottom;
        Ref<Node> middle;
        Ref<Node> top;
        Handle trigger;

        // The top brick can speak for the column, since drop changes the three together.
        bool isLoose() const { return top->body().type() == BodyType::dynamic; }
    };

    /// The middle row starts and ends with half a brick. The last one belongs to no column.
    void layBricks(Vec2 corner, float width) {
        const Picture block = art().frame("bridge", "block");
        const Picture halfBlock = art().frame("bridge", "halfBlock");
        const Vec2 up{0, -block.size.y};
        Vec2 middle = corner + up;
        // Only whole blocks are laid. With blocks 40 wide, half blocks 20 wide and a width of 100,
        // x takes 0 and 40. The middle row then has a half brick at 0, a block at 20 and the
        // closing half brick at 60, so the rows end together at 80.
        for (float x = 0; x + block.size.x <= width; x += block.size.x) {
            const Picture& staggered = columns_.empty() ? halfBlock : block;
            const Vec2 foot = corner + Vec2{x, 0};
            columns_.push_back({addBrick(foot, block), addBrick(middle, staggered), addBrick(foot + up * 2, block)});
            middle.x += staggered.size.x;
        }
        addBrick(middle, halfBlock);
    }

    Ref<Node> addBrick(Vec2 corner, const Picture& picture) const {
        const auto brick = bricks_->add<Image>(
            {.position = corner, .anchor = anchor::bottomLeft, .size = picture.size - Vec2{gap, 0}}, picture);
        identityOf(*brick).id = "platform";
        // Kinematic bodies ignore gravity, which keeps the bricks in the air until drop makes them
        // dynamic.
        brick->addBody({.type = BodyType::kinematic,
                        .material = {.density = 16, .friction = 5, .bounce = 0},
                        .filter = filterOf(Category::rock)});
        makeDestructible(*brick);
        freeze::withWorld(*brick);
        return brick;
    }

    void arm(std::size_t index) {
        Column& column = columns_[index];
        column.trigger = onContact(column.top, [this, index](const Contact& contact) { touch(index, contact); });
        // This disarms the column's own trigger, but a collapse that spans the column still drops
        // it.
        scope().listen(reactionsOf(*column.top).pushCircle, [&column] { column.trigger.cancel(); });
    }

    void touch(std::size_t index, const Contact& contact) {
        const std::string& other = idOf(*contact.other);
        // A contact with a nameless node or an explosion uses up the trigger without a collapse,
        // even while paused.
        if (other.empty() || other == "explosion") return columns_[index].trigger.cancel();
        if (paused_ || !contact.began || !isVehicle(*contact.other)) return;
        columns_[index].trigger.cancel();
        sound().playSound(Sfx::bridge);
        // Put off by a frame, so that body types do not change while the contact is still being
        // reported.
        nextFrame([this, index] { collapse(columns_[index]); });
    }

    void collapse(const Column& touched) {
        // Counts touches, not fallen columns. The test for equality lets the photo be taken once.
        if (++triggered_ == triggersForPhoto) post(Screenshot{PhotoReason::bridge, 500ms});
        drop(touched);
        const auto first = std::ranges::find_if(columns_, &Column::isLoose);
        // The base of the reverse iterator is one past the last loose column. If column 2 is loose
        // and 5 is touched, first is 2 and last is 6, so 3 and 4 are dropped. Dropping the touched
        // column beforehand ensures that the range is not empty.
        const auto last = std::ranges::find_if(columns_.rbegin(), columns_.rend(), &Column::isLoose).base();
        for (auto column = first; column < last; ++column) {
            if (!column->isLoose()) drop(*column);
        }
    }

    static void drop(const Column& column) {
        for (const auto& brick : {column.bottom, column.middle, column.top}) brick->body().setType(BodyType::dynamic);
    }

    Ref<Group> bricks_;
    std::vector<Column> columns_;
    int triggered_ = 0;
    bool paused_ = false;
};

}  // namespace

void builders::bridge(Level& level, const Placement& record) {
    level.spawn<Bridge>(record);
}

}  // namespace crag
