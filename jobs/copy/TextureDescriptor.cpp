#include "copy/TextureDescriptor.h"

#include "text/TextFile.h"

#include <cstdint>
#include <optional>
#include <set>

namespace {

constexpr std::uint32_t kDetailChunk = 0x815; // the detail name, then a float scale
constexpr std::uint32_t kBumpChunk = 0x817; // a float height, a u32 mode, then the bump map's name
constexpr std::uint32_t kNormalChunk = 0x818; // the extra normal map's name
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kBumpHeader = 8;
// Bump modes: 1 none, 2 used, 3 used with parallax.
constexpr std::uint32_t kBumpUsed = 2;
constexpr std::uint32_t kBumpParallax = 3;

std::uint32_t u32At(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

// The zero-ended name at the start of payload; nullopt when the chunk ends first.
std::optional<std::string> nameAt(std::string_view payload)
{
    const std::size_t end = payload.find('\0');
    if (end == std::string_view::npos)
        return std::nullopt;
    return std::string(payload.substr(0, end));
}

// Takes a name chunk's name into name; false when the chunk holds none whole.
bool takeName(std::uint32_t id, std::string_view payload, TextureDescriptor &descriptor)
{
    if (id == kDetailChunk || id == kNormalChunk) {
        const std::optional<std::string> name = nameAt(payload);
        if (name)
            (id == kDetailChunk ? descriptor.detail : descriptor.normal) = *name;
        return name.has_value();
    }
    if (payload.size() < kBumpHeader)
        return false;
    const std::uint32_t mode = u32At(payload, 4);
    const std::optional<std::string> name = nameAt(payload.substr(kBumpHeader));
    if (name && (mode == kBumpUsed || mode == kBumpParallax))
        descriptor.bump = *name;
    return name.has_value();
}

} // namespace

TextureDescriptor readTextureDescriptor(std::string_view bytes)
{
    TextureDescriptor descriptor;
    bool flawed = false;
    bool anyChunk = false;
    std::set<std::uint32_t> named; // the name chunks met
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kChunkHeader || bytes.size() - at - kChunkHeader < u32At(bytes, at + 4)) {
            flawed = true; // a header cut short, or a chunk running past the end: nothing after it is a chunk
            break;
        }
        const std::uint32_t id = u32At(bytes, at);
        const std::string_view payload = bytes.substr(at + kChunkHeader, u32At(bytes, at + 4));
        anyChunk = true;
        // The first chunk of each kind tells; a chunk with the engine's
        // compressed mark (the id's high bit) holds no plain name and is passed over.
        const bool namesTexture = id == kDetailChunk || id == kBumpChunk || id == kNormalChunk;
        if (namesTexture && named.insert(id).second && !takeName(id, payload, descriptor))
            flawed = true;
        at += kChunkHeader + payload.size();
    }
    if (anyChunk)
        descriptor.reading = flawed ? TextureDescriptor::Reading::Partly : TextureDescriptor::Reading::Whole;
    return descriptor;
}

DescriptorFile readDescriptorFile(const std::filesystem::path &path)
{
    const FileBytes file = readFileBytes(path, kMaxDescriptorBytes);
    if (file.read == FileBytes::Read::Failed)
        return {{}, file.reason};
    if (file.read == FileBytes::Read::TooLarge)
        return {{}, "it is larger than 1 MiB"};
    TextureDescriptor descriptor = readTextureDescriptor(file.bytes);
    if (descriptor.reading == TextureDescriptor::Reading::Not)
        return {{}, "it holds no whole chunk"};
    return {std::move(descriptor), {}};
}
