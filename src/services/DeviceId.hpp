#pragma once

#include <string>

namespace crag {

class Documents;

/// Tells this installation from all others, and nothing about the device or its owner. It is drawn at random when it
/// is first asked for, and kept in the documents folder.
std::string deviceId(Documents& documents);

}  // namespace crag
