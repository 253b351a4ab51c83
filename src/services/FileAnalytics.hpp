#pragma once

#include <nlohmann/json_fwd.hpp>

#include "services/Analytics.hpp"

namespace crag {

class Documents;
class System;

/// Appends each event as a line of JSON to a file in the documents folder, and sends nothing anywhere.
class FileAnalytics final : public Analytics {
public:
    static constexpr std::string_view fileName = "analytics.jsonl";

    /// In bytes. A file that would outgrow it loses its older half.
    static constexpr std::size_t sizeLimit = 64 * 1024;

    FileAnalytics(Documents& documents, const System& system) : documents_(documents), system_(system) {}

    void start(const Setup& setup) override { build_ = setup.build; }
    void progression(Progression status, int level, std::optional<int> score) override;
    void design(const std::string& eventId) override;

private:
    void record(nlohmann::json event);

    Documents& documents_;
    const System& system_;
    std::optional<std::string> build_;  ///< Known once it has been started.
};

}  // namespace crag
