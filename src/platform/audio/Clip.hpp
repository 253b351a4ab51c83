// Sound files, and the clips that are played from them.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/Time.hpp"

struct sf_private_tag;

namespace crag {

struct SoundFormat {
    int channels = 1;
    int rate = 0;
    std::size_t frames = 0;
};

/// Decodes a mono or stereo file piece by piece.
class SoundFile {
public:
    /// Throws an Error that names a missing or damaged file.
    explicit SoundFile(const std::filesystem::path& file);

    const SoundFormat& format() const { return format_; }

    /// Interleaved samples; fewer than were asked for at the end of the file.
    std::vector<float> read(std::size_t frames);
    void rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    SoundFormat format_;
};

class Clip {
public:
    enum class Storage { memory, disk };

    /// No AAC decoder is linked, so the ".ogg" of the same name stands in for an ".aac".
    Clip(std::filesystem::path file, Storage storage);

    const std::filesystem::path& file() const { return file_; }
    const SoundFormat& format() const { return format_; }
    Millis length() const { return Millis{1s} * static_cast<double>(format_.frames) / format_.rate; }

    /// Empty for a clip that stays on disk.
    const std::vector<float>& samples() const { return samples_; }

private:
    std::filesystem::path file_;
    SoundFormat format_;
    std::vector<float> samples_;
};

}  // namespace crag
