// Which bodies meet which.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/physics/Body.hpp"

namespace crag {

/// Each has the bit of its place in this list.
enum class Category {
    // `categoryNamed` casts a place in its own list of names to this type, so both lists must
    // change together.
    player,
    platform,
    foot,
    sensor,
    dirt,
    deadzone,
    coin,
    flag,
    rock,
    ignore,
    explosion,
    ignorePlayer,
    bullet,
    bulletRadius,
};

// Builds the filter from one table in which a pair stands once and counts for both sides. For
// `foot` the bit is 1 << 2 = 4, and its only pair, with `platform`, makes the mask 2.
constexpr Filter filterOf(Category category) {
    using enum Category;
    constexpr std::pair<Category, Category> meetings[]{
        {player, platform}, {player, sensor},     {player, deadzone},       {player, coin},       {player, flag},
        {foot, platform},   {platform, platform}, {platform, dirt},         {platform, ignore},   {platform, deadzone},
        {deadzone, rock},   {rock, player},       {rock, platform},         {rock, rock},         {explosion, player},
        {explosion, rock},  {coin, platform},     {ignorePlayer, platform}, {ignorePlayer, rock}, {bullet, platform},
        {bullet, rock},     {bullet, player},     {bullet, bulletRadius},
    };
    // Sixteen bits are available; the last category, `bulletRadius`, takes 1 << 13.
    const auto bit = [](Category which) { return static_cast<std::uint16_t>(1 << static_cast<int>(which)); };

    Filter filter{bit(category), 0};
    for (const auto& [one, other] : meetings) {
        // Both sides are tested, so the order within a pair is free. A pair such as {rock, rock}
        // sets the same bit twice.
        if (one == category) filter.mask |= bit(other);
        if (other == category) filter.mask |= bit(one);
    }
    return filter;
}

/// Without regard to case.
std::optional<Category> categoryNamed(std::string_view name);

}  // namespace crag
