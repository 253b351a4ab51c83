#include "services/DeviceId.hpp"

#include <random>
#include <tuple>

#include "platform/system/Documents.hpp"

namespace crag {

std::string deviceId(Documents& documents) {
    constexpr std::string_view fileName = "deviceId.txt";
    constexpr std::string_view digits = "0123456789abcdef";
    constexpr std::size_t length = 32;

    // It ends up in a request header and in an address, so an edited one is not trusted.
    std::string id = documents.read(fileName).value_or("");
    if (id.size() == length && id.find_first_not_of(digits) == std::string::npos) return id;

    std::random_device entropy;
    id.resize(length);
    for (char& digit : id) digit = digits[entropy() % digits.size()];
    // One that cannot be kept still serves for this upload.
    std::ignore = documents.write(fileName, id);
    return id;
}

}  // namespace crag
