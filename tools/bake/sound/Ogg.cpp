/*
 * Encodes stereo sound as Vorbis in an Ogg stream. Samples pass in chunks to the analysis, which
 * hands back blocks; each block becomes a packet, and packets gather into pages that are written
 * out. An Encoder is good for one sound, as its constructor writes the headers and encode ends the
 * stream.
 */
#include "bake/sound/Ogg.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace crag::bake::sound {
namespace {

/// libsndfile would be shorter to use, but it draws each stream's serial number from the clock.
class Encoder {
public:
    explicit Encoder(std::ostream& out) : out_(out) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, std::tuple_size_v<Stereo>, sampleRate, quality) != 0) {
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        }
        // Each of these structures builds on the one before, so the destructor clears them in
        // reverse.
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, serialNumber);
        writeHeaders();
    }

    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    // The library's structures point to one another, so a copy would refer to the original's and
    // free the same memory again.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void encode(const Stereo& sound) {
        // The first channel sets the length, so the second must be at least as long.
        const auto frames = std::ssize(sound.front().samples());
        for (std::ptrdiff_t first = 0; first < frames; first += chunkFrames) {
            // 10000 frames go in as 4096, 4096 and 1808.
            const auto count = static_cast<int>(std::min(chunkFrames, frames - first));
            float** buffers = vorbis_analysis_buffer(&state_, count);
            for (const Sound& channel : sound) std::copy_n(channel.samples().begin() + first, count, *buffers++);
            submit(count);
        }
        submit(0);  // Marks the end of the stream.
    }

private:
    static constexpr float quality = 0.35F;  ///< About 110 kbit/s.
    // It need only be unique within a file, and each file holds a single stream.
    static constexpr int serialNumber = 1;
    static constexpr std::ptrdiff_t chunkFrames = 4096;

    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers;
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        vorbis_comment_clear(&comment);
        writePages(ogg_stream_flush);  // The audio must begin on a page of its own.
    }

    void submit(int frames) {
        vorbis_analysis_wrote(&state_, frames);
        // The encoder looks ahead, so a chunk may yield no block or several.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet;
            // Writing straight into a packet is allowed only without bitrate management, as in the
            // VBR setup above.
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
            // Takes full pages only, until the packet that ends the stream forces out the rest.
            writePages(ogg_stream_pageout);
        }
    }

    void writePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; nextPage(&stream_, &page) != 0;) {
            // The page points into the stream's own memory, so it must be written before the next
            // one is fetched.
            out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& out_;
    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace

void writeOgg(const Stereo& sound, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    Encoder(out).encode(sound);
    // A failed opening or write leaves its mark on the stream, so this one check after the flush
    // finds them all.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace crag::bake::sound
