/*
 * Takes Ogg Theora files apart, decodes their frames into images and writes such files from
 * images. Reading splits the file into packets, the first three being headers, and a decoder built
 * from those then takes the frame packets one by one. Writing goes the other way, from padded
 * colour planes through the encoder to Ogg pages. Images count their rows from the bottom and
 * Theora's planes from the top, so both directions flip them.
 */
#include "platform/video/theora.h"

#include <cstring>
#include <optional>

#include <theora/theoradec.h>
#include <theora/theoraenc.h>

#include "platform/base/json.h"

namespace Platform {
namespace {

constexpr std::size_t kHeaderCount = 3;
constexpr int kBlock = 16;  ///< The coded frame is a whole number of these wide and high.

/// One of the libraries' structures, from its set-up to its clean-up.
template <class T, auto Clear>
struct Scoped : T {
    template <class... Args>
    explicit Scoped(auto init, Args... args) : T() {
        init(this, args...);
    }
    ~Scoped() { Clear(this); }
    // A copy would hold the same library pointers, and both destructors would free them.
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
};

using OggStream = Scoped<ogg_stream_state, ogg_stream_clear>;
using Info = Scoped<th_info, th_info_clear>;
using Comment = Scoped<th_comment, th_comment_clear>;

// The packet only points into `bytes`, which must outlive it. The cast is there because ogg_packet
// has no const pointer.
ogg_packet PacketOf(const std::string& bytes, bool isFirst = false) {
    return {reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data())), std::ssize(bytes), isFirst};
}

bool BeginsTheora(const ogg_page& page) {
    // The length is checked first, so that the comparison of seven bytes stays inside the page.
    return ogg_page_bos(&page) && page.body_len >= 7 && std::memcmp(page.body, "\x80theora", 7) == 0;
}

std::vector<std::string> ReadPackets(std::string_view file) {
    Scoped<ogg_sync_state, ogg_sync_clear> pages(ogg_sync_init);
    if (char* buffer = ogg_sync_buffer(&pages, std::ssize(file))) std::ranges::copy(file, buffer);
    ogg_sync_wrote(&pages, std::ssize(file));

    std::optional<OggStream> stream;
    std::vector<std::string> packets;
    // A result of 0 means that no whole page is left, and a negative one that bytes had to be
    // skipped. Either ends the loop, and with it the reading fails.
    for (ogg_page page; ogg_sync_pageout(&pages, &page) == 1;) {
        if (!stream && BeginsTheora(page)) stream.emplace(ogg_stream_init, ogg_page_serialno(&page));
        // The stream refuses pages with another serial number, which is how sound and other
        // streams drop out.
        if (!stream || ogg_stream_pagein(&*stream, &page) != 0) continue;
        ogg_packet packet;
        for (int result = 0; (result = ogg_stream_packetout(&*stream, &packet)) != 0;) {
            // A negative result marks a gap in the page sequence. Later frames build on earlier
            // ones, so reading does not go on past it.
            if (result < 0) throw DataError("a part of the video is missing");
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
        // Only a page that the Theora stream accepted gets this far, so the end of another stream
        // does not count. A file without this page is taken as cut short.
        if (ogg_page_eos(&page)) return packets;
    }
    throw DataError("{}", stream ? "the video is damaged or cut short" : "this is no Ogg Theora video");
}

// Studio-range BT.601, which is what Theora stores.
constexpr Vec3 kBlackLevel{16, 128, 128};
// glm fills matrices by column, so each group is what one of Y, Cb and Cr adds to red, green and
// blue. White, at Y 235, gives 219 * 1.164 = 254.9, which ToBytes rounds to 255.
constexpr glm::mat3 kToRgb{{1.164f, 1.164f, 1.164f}, {0, -0.392f, 2.017f}, {1.596f, -0.813f, 0}};

glm::u8vec3 ToBytes(const Vec3& channels) {
    // Adding a half turns the cut to whole numbers into rounding. The clamp must come before the
    // conversion, which is undefined for a float outside a byte's range.
    return glm::clamp(channels + 0.5f, 0.0f, 255.0f);
}

/// The three planes of a frame, the top row first and with nothing left out.
std::array<std::vector<unsigned char>, 3> ToPlanes(const Image& frame, Int2 codedSize) {
    const glm::mat3 fromRgb = glm::inverse(kToRgb);
    std::array<std::vector<unsigned char>, 3> planes;
    for (int y = 0; y < codedSize.y; ++y) {
        for (int x = 0; x < codedSize.x; ++x) {
            // Flips the rows and repeats the edge pixels into the padding. With a height of 20
            // coded as 32, y 0 reads row 19, y 19 reads row 0, and y 20 to 31 read row 0 again.
            const Pixel pixel = frame.At(std::min(x, frame.Width() - 1), std::max(frame.Height() - 1 - y, 0));
            const glm::u8vec3 coded = ToBytes(fromRgb * Vec3(pixel) + kBlackLevel);
            for (int i = 0; i < 3; ++i) planes[i].push_back(coded[i]);
        }
    }
    return planes;
}

}  // namespace

TheoraStream TheoraStream::Read(std::string_view file) {
    std::vector<std::string> packets = ReadPackets(file);
    if (packets.size() <= kHeaderCount) throw DataError("the video has no frames");
    std::vector<std::string> headers(packets.begin(), packets.begin() + kHeaderCount);
    packets.erase(packets.begin(), packets.begin() + kHeaderCount);
    // Made only to check the headers and to read the size and rate from them; it decodes no frame.
    // It must be built before the headers are moved away below.
    const TheoraDecoder decoder(headers);
    return {decoder.Size(), decoder.FramesPerSecond(), std::move(headers), std::move(packets)};
}

struct TheoraDecoder::State {
    // The setup is allocated while the headers are read and stays the caller's to free, even once
    // a decoder has been made from it.
    ~State() { th_setup_free(setup); }

    Info info{th_info_init};
    th_setup_info* setup = nullptr;
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> context{nullptr, &th_decode_free};
    bool hasPicture = false;
};

TheoraDecoder::TheoraDecoder(const std::vector<std::string>& headers) : state(std::make_unique<State>()) {
    Comment comment(th_comment_init);
    for (const std::string& header : headers) {
        ogg_packet packet = PacketOf(header, &header == &headers.front());
        // A header gives a positive result. 0 means that a frame came where a header was due, and
        // a negative result is an error.
        if (th_decode_headerin(&state->info, &comment, &state->setup, &packet) <= 0)
            throw DataError("the video's headers are damaged");
    }
    // Checked before th_decode_alloc, which reserves memory for the whole frame.
    if (std::max(state->info.frame_width, state->info.frame_height) > Image::kLargestSide)
        throw DataError("the video is too large");
    state->context.reset(th_decode_alloc(&state->info, state->setup));
    if (!state->context) throw DataError("the video is of a kind that cannot be decoded");
}

TheoraDecoder::~TheoraDecoder() = default;

Int2 TheoraDecoder::Size() const {
    // The visible picture, not the coded frame around it: a width of 50 is coded as 64.
    return {state->info.pic_width, state->info.pic_height};
}

double TheoraDecoder::FramesPerSecond() const {
    return static_cast<double>(state->info.fps_numerator) / state->info.fps_denominator;
}

void TheoraDecoder::Decode(const std::string& frame) {
    const ogg_packet packet = PacketOf(frame);
    // A packet that merely repeats the last frame gives TH_DUPFRAME, not 0, and needs nothing
    // done, as the picture is already there.
    if (th_decode_packetin(state->context.get(), &packet, nullptr) == 0) state->hasPicture = true;
}

Image TheoraDecoder::Picture() const {
    Image picture(Size(), ToPixel(kBlack));
    th_ycbcr_buffer planes;
    // Until a first frame has been decoded, the picture is plain black in the video's size.
    if (!state->hasPicture || th_decode_ycbcr_out(state->context.get(), planes) != 0) return picture;

    // Each comparison yields 0 or 1 and serves as the shift: x 7 reads sample 3 of a plane of half
    // width and sample 7 of a full one.
    const auto sample = [&](const th_img_plane& plane, Int2 at) {
        // A colour plane may have half as many samples either way.
        return plane.data[(at.y >> (plane.height < planes[0].height)) * plane.stride +
                          (at.x >> (plane.width < planes[0].width))];
    };
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // The picture may begin anywhere inside the coded frame, hence the offset.
            const Int2 at = Int2(state->info.pic_x, state->info.pic_y) + Int2(x, picture.Height() - 1 - y);
            const Vec3 coded(sample(planes[0], at), sample(planes[1], at), sample(planes[2], at));
            picture.At(x, y) = {ToBytes(kToRgb * (coded - kBlackLevel)), 255};
        }
    }
    return picture;
}

std::string WriteTheora(std::span<const Image> frames, int framesPerSecond) {
    if (frames.empty() || frames[0].IsEmpty()) throw Error("A video needs a frame");
    // Rounds up to whole blocks: 50 becomes 65 / 16 * 16 = 64, while 64 stays 64.
    const Int2 size = frames[0].Size(), coded = (size + kBlock - 1) / kBlock * kBlock;
    Info info(th_info_init);
    info.frame_width = coded.x;
    info.frame_height = coded.y;
    info.pic_width = size.x;
    info.pic_height = size.y;
    info.fps_numerator = framesPerSecond;
    info.fps_denominator = 1;
    // Colour is kept at full resolution, which matches the three equally large planes from
    // ToPlanes.
    info.pixel_fmt = TH_PF_444;
    info.quality = 48;
    const std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder(th_encode_alloc(&info), &th_encode_free);
    if (!encoder)
        throw Error("A video of {} by {} at {} frames a second cannot be encoded", size.x, size.y, framesPerSecond);

    std::string file;
    OggStream stream(ogg_stream_init, 1);
    ogg_packet packet;
    const auto writePacket = [&] {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after every packet gives each its own page, as the first header must have. It
        // loops because a large packet can span several pages.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };
    Comment comment(th_comment_init);
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) writePacket();
    for (const Image& frame : frames) {
        std::array<std::vector<unsigned char>, 3> samples = ToPlanes(frame, coded);
        th_ycbcr_buffer planes;
        for (int i = 0; i < 3; ++i) planes[i] = {coded.x, coded.y, coded.x, samples[i].data()};
        // The encoder reads the planes through bare pointers, so `samples` has to live until this
        // call is done.
        th_encode_ycbcr_in(encoder.get(), planes);
        while (th_encode_packetout(encoder.get(), &frame == &frames.back(), &packet) > 0) writePacket();
    }
    return file;
}

}  // namespace Platform
