/*
 * Runs each upload on a thread of its own and hands the outcome back through a future. The loop
 * looks at the futures between frames and calls the answers there, so callers never hear from an
 * upload's thread. The stop token reaches into running transfers: on destruction it is set first,
 * and the futures then wait for their threads to end.
 */
#include "services/CurlUploader.hpp"

#include <memory>

#include <curl/curl.h>

namespace crag {
namespace {

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList headersOf(const Upload& upload) {
    // The empty "Expect" sends the body at once, without asking the server first.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    // libcurl copies the text, so the temporary string may go, and returns the list to continue
    // with.
    list = curl_slist_append(list, ("Content-Type: " + upload.contentType).c_str());
    for (const auto& [name, value] : upload.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    return {list, curl_slist_free_all};
}

std::size_t discardResponse(char*, std::size_t size, std::size_t count, void*) {
    // Any other count would make libcurl fail the transfer. Without this function it would print
    // the response to standard output.
    return size * count;
}

int isStopped(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A result other than 0 makes libcurl break off the transfer, which then ends as an error.
    return static_cast<std::stop_token*>(token)->stop_requested();
}

Result<int> perform(const Upload& upload, std::stop_token stop) {
    const HeaderList headers = headersOf(upload);
    const Easy easy{curl_easy_init(), curl_easy_cleanup};
    // The option call is variadic and converts nothing, so numbers must be passed as exactly long
    // or curl_off_t. The body is not copied either: upload must live until the transfer is over.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, upload.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_CUSTOMREQUEST, "PUT");
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_POSTFIELDS, upload.body.data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.body.size()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(upload.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &discardResponse);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &isStopped);
    set(CURLOPT_XFERINFODATA, &stop);

    if (const CURLcode code = curl_easy_perform(easy.get()); code != CURLE_OK)
        return {.error = curl_easy_strerror(code)};
    // A status such as 404 is still a value here, as only a failed transfer counts as an error.
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.value = static_cast<int>(status)};
}

}  // namespace

CurlUploader::CurlUploader(Loop& loop) : scope_(loop) {
    scope_.listen(loop.betweenFrames, [this] { answerFinished(); });
}

void CurlUploader::put(Upload upload, Answer<int> answer) {
    requests_.push_back(
        {std::async(std::launch::async, perform, std::move(upload), stop_.get_token()), std::move(answer)});
}

void CurlUploader::answerFinished() {
    // An answer may add a request, which leaves the list's iterators valid.
    for (auto request = requests_.begin(); request != requests_.end();) {
        if (request->result.wait_for(0s) == std::future_status::ready) {
            request->answer(request->result.get());
            request = requests_.erase(request);
        } else {
            ++request;
        }
    }
}

}  // namespace crag
