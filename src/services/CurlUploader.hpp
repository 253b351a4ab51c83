#pragma once

#include <future>
#include <list>
#include <stop_token>

#include "services/Uploader.hpp"

namespace crag {

/// Uploads through libcurl, which checks the server's certificate. Each request has a thread of its own, since even
/// the multi interface can hold up a frame while it loads the certificates or gives up on a host name.
class CurlUploader final : public Uploader {
public:
    explicit CurlUploader(Loop& loop);

    /// Breaks off the requests that are under way.
    ~CurlUploader() override { stop_.request_stop(); }

    void put(Upload upload, Answer<int> answer) override;

private:
    struct Request {
        std::future<Result<int>> result;
        Answer<int> answer;
    };

    void answerFinished();

    std::stop_source stop_;
    std::list<Request> requests_;
    Scope scope_;
};

}  // namespace crag
