#pragma once

#include <chrono>
#include <map>

#include "services/Answer.hpp"

namespace crag {

struct Upload {
    std::string url;
    std::map<std::string, std::string> headers;
    std::string contentType;
    std::string body;
    std::chrono::milliseconds timeout{};  ///< Of real time, for the whole request.
};

/// Sends HTTP PUT requests.
class Uploader {
public:
    virtual ~Uploader() = default;

    /// Answers with the HTTP status, whichever it is, or with an error when none came.
    virtual void put(Upload upload, Answer<int> answer) = 0;
};

}  // namespace crag
