#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/display/Node.hpp"

namespace crag {

class GpuImage;
struct TextLayout;

enum class Align { left, center, right };

struct TextStyle {
    std::string_view font;  ///< A name that Fonts knows; any other gives its first font.
    float size = 32;
    float wrapWidth = 0;  ///< 0 breaks lines at "\n" only.
    Align align = Align::left;
    float shadow = 0;  ///< How far down and right a dark copy lies behind it, so that it reads on any ground.
};

/// White text, sharp at every scale; the node's tint colours it. Its size is that of the laid-out lines.
class Text final : public Node {
public:
    Text(Stage& stage, std::string text, TextStyle style);
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    void draw(Canvas& canvas, const DrawState& state) override;

protected:
    Vec2 contentSize() const override;

private:
    void layOut();
    void print(const Canvas& canvas, float scale);

    std::string text_;
    std::string font_;
    TextStyle style_;
    std::unique_ptr<TextLayout> layout_;
    std::unique_ptr<GpuImage> printed_;
    float printedScale_ = 0;
};

}  // namespace crag
