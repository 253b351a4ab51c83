/*
 * Carries one piece through design mode: a touch picks it up, moves it and drops it, and the spot
 * where it lands decides what follows. An allowed drop settles, which creates or updates the
 * inventory record; a drop on the strip discards the piece; a forbidden one discards a new piece
 * but sends a placed one back to its safe location. A long press ends the drag and opens the
 * options, whose buttons call the mirror, rotate and discard methods. Records hold a corner while
 * the piece works with its centre, so positions are converted on the way in and out.
 */
#include "editor/DesignPiece.hpp"

#include "editor/Obstacles.hpp"
#include "editor/PieceOptions.hpp"
#include "level/LevelObject.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/render/Painter.hpp"

namespace crag {
namespace {

/// A long press stays this near to where it began.
constexpr float holdSlack = 10;

Picture pictureOf(Level& level, const PlacedPiece& record) {
    const TileRecord& tile = level.tile(record.type);
    const Properties& naming = record.properties.has("dragIndex") ? record.properties : tile.properties;
    return level.game.art.tilePicture(tile, naming.text("dragIndex"));
}

float coarsenessOf(const TileRecord& tile) {
    return tile.properties.number("outlineCourseness", 6);
}

Vec2 designSize(const TileRecord& tile) {
    return {tile.properties.number("actualWidth", tile.size.x), tile.properties.number("actualHeight", tile.size.y)};
}

// The offset turns with the piece. Unturned, a piece of 100 by 40 has its centre 50 beside the
// corner and 20 above it.
Vec2 cornerToCenter(Vec2 size, float rotation) {
    return (size * (anchor::center - anchor::bottomLeft)).rotated(rotation);
}

}  // namespace

Ref<DesignPiece> DesignPiece::create(Level& level, UserPieces& pieces, const PlacedPiece& record) {
    const Vec2 size = designSize(level.tile(record.type));
    const Pose pose{.position = record.position + cornerToCenter(size, record.rotation),
                    .rotation = record.rotation,
                    .scale = {record.mirrored ? -1.0f : 1.0f, 1},
                    .size = size};
    const auto piece = level.layers.custom->add<DesignPiece>(pose, level, pieces, record);
    // The touch pad becomes a sibling, so it has to wait until the piece has a parent.
    piece->safeLocation_ = pose.position;
    piece->resetBody();
    piece->addTouchPad();
    return piece;
}

void DesignPiece::prepare(Level& level, const PlacedPiece& record) {
    // Picture and coarseness come from the same helpers that the real body uses, so that the
    // outline traced ahead is the one needed later.
    pictureOf(level, record).prepareOutline(coarsenessOf(level.tile(record.type)));
}

DesignPiece::DesignPiece(Stage& stage, Level& level, UserPieces& pieces, const PlacedPiece& record)
    : Image(stage, pictureOf(level, record)),
      level_(level),
      pieces_(pieces),
      tile_(level.tile(record.type)),
      rank_(record.rank),
      id_(record.id) {
    identityOf(*this).name = record.type;
    onTouch([this](const Touch& touch) {
        feel(touch);
        return touch.phase == Phase::began;  // A pan that passes over the piece goes on.
    });
    scope().on<DeleteAllPieces>([this] { discard(); });
    // Also reaches the piece that posted it, so `pickUp` and `hold` set their marking and options
    // only after the post.
    scope().on<ClearPieceTouch>([this] {
        marking_ = Marking::none;
        options_.remove();
    });
    // The pad and the options hang from other parents than the piece, and so must be removed by
    // hand.
    scope().onClose([this] {
        touchPad_.remove();
        options_.remove();
    });
}

Vec2 DesignPiece::corner() const {
    return position() - cornerToCenter(size(), rotation());
}

// The overlap is tested on the body itself, so the flip comes first and is undone when refused.
// The record is toggled only on success, which keeps it in step with what is shown.
bool DesignPiece::tryMirror() {
    flip();
    if (overlapsObstacle(level_, *this)) {
        flip();
        return false;
    }
    pieces_.flipPiece(id_);
    return true;
}

bool DesignPiece::tryRotation(float degrees) {
    const float before = rotation();
    setRotation(degrees);
    if (overlapsObstacle(level_, *this)) {
        setRotation(before);
        return false;
    }
    // Turning about the centre moves the corner, so the record needs a new position as well as the
    // new rotation.
    settle();
    return true;
}

void DesignPiece::discard() {
    // The record goes before the post, so that the palette recounts with the lowered number in
    // use. A piece that was never placed has an empty id, which matches no record.
    pieces_.removePiece(id_);
    remove();
    level_.game.post(UpdateHowMany{});
}

/// A refused piece fades, but its frame does not, so that it stands out against any ground.
void DesignPiece::draw(Canvas& canvas, const DrawState& state) {
    constexpr float frameWidth = 4;
    const bool refused = marking_ == Marking::refused;
    DrawState tinted = state;
    if (refused) tinted.color = state.color * color::red.withAlpha(0.5f);
    Image::draw(canvas, tinted);
    if (marking_ == Marking::none) return;
    Painter(canvas, state).stroke(roundedBox(box()), {frameWidth, refused ? color::red : color::white});
}

void DesignPiece::resetBody() {
    addBody(sensorBody(Category::platform, shape::Traced{coarsenessOf(tile_)}));
}

/// It lies behind all pieces, so that it takes no touch that is on a neighbour.
void DesignPiece::addTouchPad() {
    // Each side is widened on its own: a long, low piece keeps its width and gains only height.
    const Vec2 reach{std::max(width(), tuning::minSizeForTouch), std::max(height(), tuning::minSizeForTouch)};
    touchPad_ = parent()->add<Rectangle>({.position = position(), .rotation = rotation(), .visible = false}, reach);
    touchPad_->toBack();
    touchPad_->makeTouchable();
    touchPad_->onTouch([this](const Touch& touch) { return touched.emit(touch); });
}

void DesignPiece::flip() {
    setScale({-scale().x, 1});
    resetBody();
}

void DesignPiece::markSpot() {
    marking_ = spot() == Spot::allowed ? Marking::selected : Marking::refused;
}

/// Judged alike during the drag and at the drop, so that the piece is red wherever it would be refused.
DesignPiece::Spot DesignPiece::spot() {
    // The strip is judged before any overlap, because a piece dropped there is discarded whatever
    // it touches. The second test is needed since the world can be scrolled down: a piece may then
    // be over the strip on screen while its own y is still above the threshold.
    if (y() > level_.game.bottomThreshold() || isOverStripOnScreen()) return Spot::strip;
    const bool aboveMap = bounds().bottom() < level_.yOffset;
    return aboveMap || isDropBlocked(level_, *this) ? Spot::forbidden : Spot::allowed;
}

bool DesignPiece::isOverStripOnScreen() const {
    return localToContent({}).y > level_.game.screen().height() - tuning::bottomBlockSize;
}

void DesignPiece::feel(const Touch& touch) {
    if (!drag_ && touch.phase == Phase::began) return pickUp(touch);
    // One finger owns the drag, and touches by others are ignored until it ends.
    if (!drag_ || drag_->finger != touch.finger) return;
    if (touch.phase != Phase::cancelled) follow(touch);
    if (touch.isOver()) drop();
}

void DesignPiece::pickUp(const Touch& touch) {
    level_.game.post(ClearPieceTouch{});
    takeFocus(touch);
    toFront();
    // The grip keeps the distance between finger and centre, so that the piece does not jump to
    // the finger at the first move.
    drag_ = {.finger = touch.finger, .grip = position() - fingerInWorld(touch)};
    // A new piece has no record for the options to change, so it gets no timer.
    if (isPlaced()) drag_->holdTimer = scope().after(tuning::timeBeforeHeld, [this] { hold(); });
    markSpot();
}

void DesignPiece::follow(const Touch& touch) {
    // Measured from the start of the touch: 8 across and 8 down is about 11.3, past the slack of
    // 10. Once cancelled, the timer does not start again, even if the finger returns.
    if ((touch.position - touch.start).length() > holdSlack) drag_->holdTimer.cancel();
    setPosition(fingerInWorld(touch) + drag_->grip);
    markSpot();
}

/// The drag ends here: the piece keeps the focus, and ignores the rest of the touch.
void DesignPiece::hold() {
    if (isOverStripOnScreen()) return;
    drag_.reset();
    level_.game.post(ClearPieceTouch{});
    level_.game.sound.playSound(Sfx::selectOptions);
    // Undoes the small slide that the slack allowed during the press.
    setPosition(safeLocation_);
    marking_ = Marking::selected;
    options_ = level_.layers.overLay->add<PieceOptions>({}, level_.game, *this);
}

void DesignPiece::drop() {
    drag_->holdTimer.cancel();
    drag_.reset();
    const Spot landing = spot();
    level_.game.sound.playSound(landing == Spot::allowed ? Sfx::blip : Sfx::moveCancel);
    if (landing == Spot::allowed) return settle();
    if (landing == Spot::strip || !isPlaced()) return discard();
    setPosition(safeLocation_);
    marking_ = Marking::none;
}

/// Makes the place where it lies the piece's own.
void DesignPiece::settle() {
    safeLocation_ = position();
    touchPad_->setPosition(position());
    touchPad_->setRotation(rotation());
    // A placed piece leaves here still marked as selected. Only the first settling goes on to
    // create a record, and the id it stores is what makes the piece count as placed from then on.
    if (isPlaced()) return pieces_.updatePiece(id_, corner(), rotation());
    id_ = pieces_.createPiece({.type = tile_.type, .rank = rank_, .position = corner()}).value();
    marking_ = Marking::none;
    level_.game.post(UpdateHowMany{});
}

Vec2 DesignPiece::fingerInWorld(const Touch& touch) const {
    return parent()->contentToLocal(touch.position);
}

}  // namespace crag
