/*
 * Decodes sound files to floats through libsndfile, whole for clips kept in memory and in pieces
 * for streams.
 */
#include "platform/audio/Clip.hpp"

#include <fmt/core.h>
#include <sndfile.h>

#include "platform/base/Error.hpp"

namespace crag {

SoundFile::SoundFile(const std::filesystem::path& file) : file_(nullptr, sf_close) {
    const auto failure = [&](std::string_view cause) {
        return Error(fmt::format("cannot read the sound {}: {}", file.string(), cause));
    };
    SF_INFO info{};
    // The member owns the handle before the checks below, so a throw from them still closes the
    // file.
    file_.reset(sf_open(file.c_str(), SFM_READ, &info));
    if (!file_) throw failure(sf_strerror(nullptr));
    if (info.channels > 2) throw failure("it is neither mono nor stereo");
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) throw failure("it is empty or cut short");
    format_ = {info.channels, info.samplerate, static_cast<std::size_t>(info.frames)};
}

std::vector<float> SoundFile::read(std::size_t frames) {
    // As floats: Ogg samples beyond full scale wrap round when they are read as shorts.
    std::vector<float> samples(frames * format_.channels);
    // The library counts single samples, not frames: 8192 stereo frames ask for 16384 floats, and
    // the vector shrinks to what was read.
    samples.resize(sf_read_float(file_.get(), samples.data(), std::ssize(samples)));
    return samples;
}

void SoundFile::rewind() {
    sf_seek(file_.get(), 0, SEEK_SET);
}

Clip::Clip(std::filesystem::path file, Storage storage) : file_(std::move(file)) {
    if (file_.extension() == ".aac") file_.replace_extension(".ogg");
    // Opened even for a clip that stays on disk, which needs the format and should fail here if
    // damaged.
    SoundFile source{file_};
    format_ = source.format();
    if (storage == Storage::memory) samples_ = source.read(format_.frames);
}

}  // namespace crag
