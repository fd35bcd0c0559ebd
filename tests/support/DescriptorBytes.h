#pragma once

#include <cstdint>
#include <string>

// Texture descriptor bytes as the game's tools write them: chunks of a
// little-endian u32 id, a u32 size and that many bytes.
inline std::string descriptorChunk(std::uint32_t id, const std::string &payload)
{
    std::string bytes;
    for (std::uint32_t value : {id, std::uint32_t(payload.size())})
        for (int i = 0; i < 4; ++i)
            bytes += char((value >> (8 * i)) & 0xff);
    return bytes + payload;
}

// The names a descriptor gives: empty for none; bumpMode 1 is none, 2 used.
struct DescriptorNames {
    std::string detail;
    std::string bump;
    std::string normal;
    std::uint32_t bumpMode = 2;
};

// A whole descriptor with the chunks real ones hold, naming names.
inline std::string descriptorNaming(const DescriptorNames &names)
{
    using namespace std::string_literals;
    const std::string height = "\xcd\xcc\x4c\x3d"s;
    std::string mode;
    for (int i = 0; i < 4; ++i)
        mode += char((names.bumpMode >> (8 * i)) & 0xff);
    return descriptorChunk(0x810, "\x12\x00"s) + descriptorChunk(0x813, std::string(4, '\0'))
        + descriptorChunk(0x812, std::string(32, '\x01')) + descriptorChunk(0x814, std::string(4, '\0'))
        + descriptorChunk(0x815, names.detail + '\0' + "\x00\x00\x80\x3f"s)
        + descriptorChunk(0x816, std::string(8, '\0')) + descriptorChunk(0x817, height + mode + names.bump + '\0')
        + descriptorChunk(0x818, names.normal + '\0') + descriptorChunk(0x819, std::string(1, '\0'));
}
