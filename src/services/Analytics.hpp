#pragma once

#include <optional>
#include <string>

namespace crag {

enum class Progression { start, complete, fail };

/// The analytics service. It drops every event until it has been started.
class Analytics {
public:
    struct Setup {
        std::string build;
        std::string gameKey;
        std::string gameSecret;
    };

    virtual ~Analytics() = default;

    virtual void start(const Setup& setup) = 0;

    /// `level` is the number across the themes.
    virtual void progression(Progression status, int level, std::optional<int> score = {}) = 0;

    /// `eventId` is such as "social:twitter".
    virtual void design(const std::string& eventId) = 0;
};

}  // namespace crag
