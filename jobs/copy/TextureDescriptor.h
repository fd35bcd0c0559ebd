#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// A texture descriptor (NAME.thm beside NAME.dds): a sequence of chunks, each
// a little-endian u32 id, a u32 size and that many bytes. Three of them name
// other textures the game draws the texture with. Real descriptors are not
// all well formed (a last chunk running past the end, bytes after the last
// whole chunk, sizes that cut a name short): what can be read is used.
struct TextureDescriptor {
    // How far the bytes could be read: every chunk whole; some chunks
    // (those before a flaw, or all but one whose name is not ended); not one.
    enum class Reading { Whole, Partly, Not };
    Reading reading = Reading::Not;
    // The names, in the code page's bytes as models write texture names
    // ("act\act_a"); empty when the descriptor names none.
    std::string detail; // the detail texture
    std::string bump; // the bump map, when its mode says it is used
    std::string normal; // the extra normal map
};

// Reads a descriptor's bytes; never reads past their end.
TextureDescriptor readTextureDescriptor(std::string_view bytes);

// The largest descriptor read; real ones are a few hundred bytes.
constexpr std::uint64_t kMaxDescriptorBytes = std::uint64_t(1) << 20;

// A descriptor file as read: its names, or (reason set) why it could not be
// read at all: the system's reason, its size, or no whole chunk in it.
struct DescriptorFile {
    TextureDescriptor descriptor;
    std::string reason;
};

// Reads the descriptor file at path; never waits on a special file.
DescriptorFile readDescriptorFile(const std::filesystem::path &path);
