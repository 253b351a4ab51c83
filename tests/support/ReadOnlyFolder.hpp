#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace crag {

/// While it lives, nothing in the folder can be made, changed, renamed or removed by this thread or the threads that it
/// starts meanwhile: the folder and its files are read-only, and root's power to write there all the same is laid down.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        using enum std::filesystem::perms;
        for (const auto& entry : std::filesystem::directory_iterator{folder_}) permissions(entry, owner_read);
        permissions(folder_, owner_read | owner_exec);
        if (syscall(SYS_capget, &header_, usual_) != 0) return;
        __user_cap_data_struct bare[_LINUX_CAPABILITY_U32S_3];
        std::ranges::copy(usual_, bare);
        bare[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        laidDown_ = syscall(SYS_capset, &header_, bare) == 0;
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        using enum std::filesystem::perms;
        if (laidDown_) syscall(SYS_capset, &header_, usual_);
        permissions(folder_, owner_all);
        for (const auto& entry : std::filesystem::directory_iterator{folder_})
            permissions(entry, owner_read | owner_write);
    }

    /// False where a file can be made there all the same.
    bool holds() const {
        const auto probe = folder_ / "probe";
        const bool made = static_cast<bool>(std::ofstream{probe});
        if (made) std::filesystem::remove(probe);
        return !made;
    }

private:
    std::filesystem::path folder_;
    // A thread's own, which a new thread takes from the thread that starts it.
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct usual_[_LINUX_CAPABILITY_U32S_3]{};
    bool laidDown_ = false;
};

}  // namespace crag
