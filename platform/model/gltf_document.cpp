/*
 * Parses a glTF file with tinygltf and hands out its numbers and image bytes after checking every
 * range against the data that is really there. The constructor parses, and later calls only read
 * the model. Numbers and Vectors look up an accessor, View bounds the bytes that it points into,
 * Read decodes them to floats, and ApplySparse overwrites single elements. Indices into the
 * parser's lists go through At, so a bad one ends in a DataError and not in a stray read.
 */
#include "platform/model/gltf_document.h"

#include <cstring>

#include <tiny_gltf.h>

namespace Platform::Gltf {
namespace {

/// Bounds what a file can make us allocate, and keeps every vertex index exact as a float.
constexpr std::size_t kMaxElements = 1 << 22;

/// Lets the parser see only what is in and below `folder`.
tinygltf::FsCallbacks FilesIn(Path& folder) {
    // FileExists judges by the name alone, so a file that is absent shows up only when reading it
    // yields nothing. The parser gets a bare pointer to `folder`, which therefore has to outlive
    // the parsing.
    return {
        .FileExists = [](const std::string& name, void*) { return Files::StaysInside(name); },
        .ExpandFilePath = [](const std::string& name, void*) { return name; },
        .ReadWholeFile =
            [](std::vector<unsigned char>* bytes, std::string*, const std::string& name, void* top) {
                const std::optional<std::string> contents = Files::Read(*static_cast<Path*>(top) / name);
                if (contents) bytes->assign(contents->begin(), contents->end());
                return contents.has_value();
            },
        .WriteWholeFile = nullptr,
        .user_data = &folder,
    };
}

/// Keeps an image undecoded. One inside a buffer is left there, because its range has not been checked yet.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*) {
    // A buffer view of -1 means that the image came with bytes of its own. For the others,
    // Document::Image fetches the bytes later through View.
    if (image->bufferView == -1) image->image.assign(bytes, bytes + size);
    return true;
}

// Copies the bytes because they need not be aligned for T. Normalized values are divided by the
// type's largest: 255 becomes 1 for an unsigned byte. For a signed byte, -128 / 127 falls just
// below -1 and is raised to it.
template <class T>
float ReadAs(const unsigned char* bytes, bool isNormalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return isNormalized ? std::max(float(value) / float(std::numeric_limits<T>::max()), -1.0f) : float(value);
}

float ReadComponent(const unsigned char* bytes, int type, bool isNormalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<std::int8_t>(bytes, isNormalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, isNormalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<std::int16_t>(bytes, isNormalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(bytes, isNormalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, isNormalized);
        // Floats ignore the flag, since dividing by the largest float would leave next to nothing.
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
        default: throw DataError("unknown component type {}", type);
    }
}

}  // namespace

Document::Document(std::string_view contents, const Path& folder) : model(std::make_unique<tinygltf::Model>()) {
    // A copy that can be changed, because the callbacks carry a plain `void*`. It lives as long as
    // the parser, which is not used beyond this constructor.
    Path top = folder;
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(FilesIn(top));
    parser.SetImageLoader(&KeepImage, nullptr);

    // The parser forgets the binary chunk's header when it checks that chunk's length, and may read that far beyond.
    std::vector<unsigned char> padded(contents.size() + 8);
    std::ranges::copy(contents, padded.begin());
    const auto size = static_cast<unsigned>(contents.size());
    std::string problem, warning;
    bool isRead = false;
    try {
        // Binary files open with these four letters, and anything else is taken for JSON. The size
        // passed on is that of the contents, without the padding.
        isRead = contents.starts_with("glTF")
                     ? parser.LoadBinaryFromMemory(model.get(), &problem, &warning, padded.data(), size)
                     : parser.LoadASCIIFromString(model.get(), &problem, &warning, contents.data(), size, "");
    } catch (const std::exception& error) {
        // An exception leaves `isRead` false, so it ends in the same DataError as a failure that
        // the parser reports itself.
        problem = error.what();
    }
    if (!isRead) throw DataError("not a valid glTF file: {}", problem.substr(0, problem.find('\n')));
}

// Defined here, where tinygltf::Model is a complete type. The header only declares it, and the
// unique_ptr could not delete it there.
Document::~Document() = default;

// Returns the components in one flat run, with element i starting at i * width.
std::vector<float> Document::Numbers(int index, int width) const {
    const tinygltf::Accessor& accessor = At(model->accessors, index, "accessor");
    if (tinygltf::GetNumComponentsInType(accessor.type) != width)
        throw DataError("accessor {} has the wrong type", index);
    // Checked before anything is sized by the count, which is a number out of the file.
    if (accessor.count > kMaxElements) throw DataError("accessor {} is too long", index);

    // An accessor without a buffer view stands for zeros, on which the sparse values below may
    // then be laid.
    std::vector<float> numbers = accessor.bufferView == -1
                                     ? std::vector<float>(accessor.count * width)
                                     : Read({accessor.bufferView, accessor.byteOffset, accessor.count, width,
                                             accessor.componentType, accessor.normalized});
    if (accessor.sparse.isSparse) ApplySparse(accessor, width, numbers);
    return numbers;
}

std::vector<Vec4> Document::Vectors(int index, const Vec4& rest) const {
    // The clamp makes Numbers refuse what is no vector: a scalar has 1 component but is asked for
    // 2, and a 4x4 matrix has 16 but is asked for 4.
    const int width = std::clamp(tinygltf::GetNumComponentsInType(At(model->accessors, index, "accessor").type), 2, 4);
    const std::vector<float> numbers = Numbers(index, width);
    std::vector<Vec4> vectors(numbers.size() / width, rest);
    // With a width of 3, number 7 goes to component 1 of vector 2. The fourth component keeps the
    // value from `rest`.
    for (std::size_t i = 0; i < numbers.size(); ++i) vectors[i / width][int(i % width)] = numbers[i];
    return vectors;
}

std::string Document::Image(int index) const {
    const tinygltf::Image& image = At(model->images, index, "image");
    const std::span<const unsigned char> bytes = image.bufferView == -1 ? image.image : View(image.bufferView);
    // An image file that could not be read left no bytes behind, and is reported here, when the
    // image is first wanted.
    if (bytes.empty()) throw DataError("the image \"{}\" is not in the model's folder", image.uri);
    return {bytes.begin(), bytes.end()};
}

std::span<const unsigned char> Document::View(int index) const {
    const tinygltf::BufferView& view = At(model->bufferViews, index, "buffer view");
    const std::span<const unsigned char> bytes = At(model->buffers, view.buffer, "buffer").data;
    // Subtracting after the first test avoids a sum that could wrap around. In a buffer of 100
    // bytes, a view of 20 at offset 90 fails because only 10 are left.
    if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset)
        throw DataError("buffer view {} reaches beyond its buffer", index);
    return bytes.subspan(view.byteOffset, view.byteLength);
}

std::vector<float> Document::Read(const Run& run) const {
    const std::span<const unsigned char> bytes = View(run.View);
    const int componentSize = tinygltf::GetComponentSizeInBytes(run.ComponentType);
    if (componentSize <= 0) throw DataError("unknown component type {}", run.ComponentType);
    const std::size_t elementSize = std::size_t(componentSize) * run.Width;
    // A stride of 0 means that elements are packed, so their own size takes over. Three floats
    // then lie 12 bytes apart, while a stride of 32 is kept.
    const std::size_t stride = std::max(model->bufferViews[run.View].byteStride, elementSize);
    // Has to come before the check below, where Count - 1 would wrap around for 0.
    if (run.Count == 0) return {};
    // Dividing keeps a huge count from overflowing. For 100 bytes, elements of 12 and a stride of
    // 32, (100 - 12) / 32 = 2, so at most 3 elements fit. The last needs only its own size and not
    // a full stride.
    if (run.Offset > bytes.size() || elementSize > bytes.size() - run.Offset ||
        run.Count - 1 > (bytes.size() - run.Offset - elementSize) / stride)
        throw DataError("an accessor reaches beyond buffer view {}", run.View);

    std::vector<float> numbers(run.Count * run.Width);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Element first, then component: with a width of 3, floats and a stride of 32, number 4
        // lies at 1 * 32 + 1 * 4 = 36 from the offset.
        const std::size_t place = run.Offset + i / run.Width * stride + i % run.Width * componentSize;
        numbers[i] = ReadComponent(&bytes[place], run.ComponentType, run.IsNormalized);
        // A NaN would pass the range checks made on these numbers later, because every comparison
        // with it is false.
        if (!std::isfinite(numbers[i])) throw DataError("buffer view {} holds a number that is not finite", run.View);
    }
    return numbers;
}

// Replaces the elements named by one list with values from another, which has the accessor's own
// component type. A negative count or offset becomes a huge one when cast, and Read refuses it. If
// a place is named twice, the later value stays.
void Document::ApplySparse(const tinygltf::Accessor& accessor, int width, std::vector<float>& numbers) const {
    const auto& sparse = accessor.sparse;
    const auto count = std::size_t(sparse.count);
    const std::vector<float> places = Read({sparse.indices.bufferView, std::size_t(sparse.indices.byteOffset), count, 1,
                                            sparse.indices.componentType, false});
    const std::vector<float> values = Read({sparse.values.bufferView, std::size_t(sparse.values.byteOffset), count,
                                            width, accessor.componentType, accessor.normalized});
    for (std::size_t i = 0; i < count; ++i) {
        // The accessor's length has been capped by Numbers, so it is exact as a float and the
        // comparison is too.
        if (places[i] < 0 || places[i] >= float(accessor.count)) throw DataError("a sparse index is out of range");
        std::copy_n(&values[i * width], width, &numbers[std::size_t(places[i]) * width]);
    }
}

}  // namespace Platform::Gltf
