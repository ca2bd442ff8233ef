/*
 * Turns WAV bytes into float samples and back. `ReadWav` finds the format and data chunks, checks
 * that the format is one it can decode, and converts sample by sample; `WriteWav` writes 16-bit
 * integers whatever the source was. Header fields, chunks and samples are read through `Slice`,
 * which throws where bytes are missing.
 */
#include "platform/audio/wave.h"

#include <bit>

#include "platform/base/json.h"

namespace Platform {
namespace {

enum Encoding : std::uint32_t { kInteger = 1, kFloat = 3, kExtensible = 0xFFFE };

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint32_t kHighestSampleRate = 384000;

std::string_view Slice(std::string_view bytes, std::size_t offset, std::size_t size) {
    // Subtracts instead of adding `offset` and `size`, whose sum could wrap around.
    if (offset > bytes.size() || size > bytes.size() - offset) throw DataError("the sound is cut short");
    return bytes.substr(offset, size);
}

std::uint32_t Number(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t number = 0;
    int shift = 0;
    for (const unsigned char byte : Slice(bytes, offset, size)) {
        // The lowest byte comes first: 0x80 0xBB gives 128 + 187 * 256 = 48000.
        number |= std::uint32_t{byte} << std::exchange(shift, shift + 8);
    }
    return number;
}

void Append(std::string& bytes, std::size_t number, int size) {
    // Writes the lowest byte first and drops what lies above `size` bytes, so a negative sample
    // keeps its two's complement form: -1 becomes FF FF.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
}

std::string_view Chunk(std::string_view file, std::string_view name) {
    for (std::size_t offset = kFileHeaderSize;;) {
        // Also ends the search: past the last chunk there is no header left to read, so a missing
        // chunk throws as a file cut short.
        const std::string_view contents = Slice(file, offset + kChunkHeaderSize, Number(file, offset + 4, 4));
        if (file.substr(offset, 4) == name) return contents;
        // Chunks start at even offsets: one with 5 bytes of contents takes up 8 + 5 + 1 = 14.
        offset += kChunkHeaderSize + contents.size() + contents.size() % 2;
    }
}

float Decode(std::uint32_t stored, std::uint32_t encoding, std::uint32_t bits) {
    if (encoding == kFloat) {
        const auto sample = std::bit_cast<float>(stored);
        // `clamp` alone would let a NaN through.
        return std::isnan(sample) ? 0 : std::clamp(sample, -1.0f, 1.0f);
    }
    if (bits == 8) stored ^= 0x80;  // The only size that is stored without a sign.
    // Moving the sample to the top of the word puts its sign bit in place for any size: 0x4000 in
    // 16 bits becomes 0x40000000, which is 0.5.
    return float(static_cast<std::int32_t>(stored << (32 - bits))) * 0x1p-31f;
}

}  // namespace

Wave ReadWav(std::string_view file) {
    if (!file.starts_with("RIFF") || Slice(file, 8, 4) != "WAVE") throw DataError("this is not a WAV file");
    const std::string_view format = Chunk(file, "fmt ");
    // The extensible format holds its real encoding at the start of a longer identifier, 24 bytes
    // in.
    const std::uint32_t encoding = Number(format, Number(format, 0, 2) == kExtensible ? 24 : 0, 2);
    const std::uint32_t channels = Number(format, 2, 2), rate = Number(format, 4, 4), bits = Number(format, 14, 2);
    // With 0 bits the unsigned subtraction wraps to a huge number and fails the test, which leaves
    // 8, 16, 24 and 32.
    const bool isKnown = encoding == kFloat ? bits == 32 : encoding == kInteger && bits % 8 == 0 && bits - 1 < 32;
    if (!isKnown || channels < 1 || channels > 2 || rate < 1 || rate > kHighestSampleRate) {
        throw DataError("cannot play encoding {} with {} bits and {} channels at {} Hz", encoding, bits, channels,
                        rate);
    }

    const std::string_view data = Chunk(file, "data");
    const std::size_t size = bits / 8;
    // The divisions drop an incomplete last frame: 10 bytes of 16-bit stereo give 10 / 2 / 2 * 2 =
    // 4 samples.
    Wave wave{int(rate), int(channels), std::vector<float>(data.size() / size / channels * channels)};
    for (std::size_t i = 0; i < wave.Samples.size(); ++i) {
        wave.Samples[i] = Decode(Number(data, i * size, size), encoding, bits);
    }
    return wave;
}

std::string WriteWav(const Wave& wave) {
    constexpr int kSampleSize = 2, kFormatSize = 16;
    const std::size_t dataSize = wave.Samples.size() * kSampleSize;
    const std::size_t frameSize = std::size_t(wave.Channels) * kSampleSize;

    std::string file = "RIFF";
    // Counts everything after this field: 36 bytes of headers and format, then the samples.
    Append(file, 4 + kChunkHeaderSize + kFormatSize + kChunkHeaderSize + dataSize, 4);
    file += "WAVEfmt ";
    Append(file, kFormatSize, 4);
    Append(file, kInteger, 2);
    Append(file, wave.Channels, 2);
    Append(file, wave.SampleRate, 4);
    Append(file, wave.SampleRate * frameSize, 4);
    Append(file, frameSize, 2);
    Append(file, std::size_t{kSampleSize} * 8, 2);
    file += "data";
    Append(file, dataSize, 4);
    for (const float sample : wave.Samples) {
        // Undoes the scale of `Decode`, so 16-bit samples survive a round trip unchanged. A full 1
        // would be 32768, one too many, and is held at 32767.
        Append(file, std::lrint(std::clamp(sample * 32768, -32768.0f, 32767.0f)), kSampleSize);
    }
    return file;
}

}  // namespace Platform
