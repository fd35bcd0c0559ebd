// Feeds any bytes to the texture descriptor reader (which the sanitizers
// watch for a read past their end); checks that each name it gives is a
// zero-free run of the input, and that a descriptor not read gives none.
#include "copy/TextureDescriptor.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool isPartOf(const std::string &name, std::string_view bytes)
{
    return name.find('\0') == std::string::npos && bytes.find(name) != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const TextureDescriptor descriptor = readTextureDescriptor(bytes);
    for (const std::string *name : {&descriptor.detail, &descriptor.bump, &descriptor.normal}) {
        if (!isPartOf(*name, bytes))
            std::abort();
        if (descriptor.reading == TextureDescriptor::Reading::Not && !name->empty())
            std::abort();
    }
    return 0;
}
