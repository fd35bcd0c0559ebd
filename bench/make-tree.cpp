// Makes a reproducible synthetic game tree for the benchmark:
//   OUT/models/...   model files with texture names among other strings
//   OUT/textures/... .dds images, .seq sequences with frames, bump variants
//   OUT/OrigTextur.txt
// Usage: make-tree OUT [--models N] [--names N] [--seed S]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    fs::path out;
    int models = 4000;
    int names = 3000;
    unsigned seed = 1;
};

Options parse(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: make-tree OUT [--models N] [--names N] [--seed S]\n");
        std::exit(2);
    }
    Options options;
    options.out = argv[1];
    // Flags are taken in pairs with their values: a last flag without a value is ignored, and an
    // unknown flag is skipped together with its value. A value that is not a number counts as 0.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (flag == "--models")
            options.models = int(value);
        else if (flag == "--names")
            options.names = int(value);
        else if (flag == "--seed")
            options.seed = unsigned(value);
    }
    return options;
}

void writeFile(const fs::path &path, const std::string &bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// A size between low and high, evenly spread on a log scale.
size_t logUniform(std::mt19937_64 &random, double low, double high)
{
    // Drawing the exponent evenly makes each doubling equally likely: between 8e3 and 1.5e6, half
    // of the sizes fall below about 110,000, the square root of their product.
    std::uniform_real_distribution<double> exponent(std::log(low), std::log(high));
    return size_t(std::exp(exponent(random)));
}

// Binary filler that looks like vertex data: small floats, many zero bytes.
void appendFiller(std::string &bytes, std::mt19937_64 &random, size_t count)
{
    std::uniform_int_distribution<int> byte(0, 255);
    const size_t start = bytes.size();
    // The new bytes start as zeros and the loop fills only whole groups of eight, so up to seven
    // bytes at the end stay zero.
    bytes.resize(start + count);
    for (size_t i = start; i + 8 <= bytes.size(); i += 8) {
        const uint64_t word = random();
        // Bytes 3 and 7 become 0x3f, the top byte of a little-endian float from 0.5 to just under
        // 2. Another byte is kept only if one of its two lowest bits is set, which leaves about
        // one in four zero: 0x15 stays, 0x14 becomes 0.
        for (int k = 0; k < 8; ++k)
            bytes[i + size_t(k)] = (k % 4 == 3) ? char(0x3f) : (word >> (8 * k)) & 3 ? char(word >> (8 * k)) : '\0';
    }
}

struct Texture {
    std::string name; // as models write it: "act\act_12"
    // Decides what makeTextures writes for the name: image files, a sequence with its frames, a
    // line in OrigTextur.txt, or nothing.
    enum Kind { Image, Sequence, Original, Missing } kind;
};

std::vector<Texture> makeTextureNames(std::mt19937_64 &random, int count)
{
    static const char *folders[] = {"act", "wpn", "fx", "ui", "prop", "veh", "trees", "terrain", "act\\Variation Mod"};
    std::vector<Texture> textures;
    std::uniform_int_distribution<int> percent(0, 99);
    for (int i = 0; i < count; ++i) {
        const std::string folder = folders[size_t(i) % std::size(folders)];
        // For a folder without a backslash rfind gives npos, and adding 1 wraps to 0, so the whole
        // folder name is used. Index 0 gives "act\act_0", index 8 "act\Variation Mod\Variation
        // Mod_8"; the index keeps names distinct.
        std::string leaf = folder.substr(folder.rfind('\\') + 1) + "_" + std::to_string(i);
        const int p = percent(random);
        // Out of 100 names, about 80 are images, 5 sequences, 5 originals and 10 missing.
        const Texture::Kind kind = p < 80 ? Texture::Image
            : p < 85                      ? Texture::Sequence
            : p < 90                      ? Texture::Original
                                          : Texture::Missing;
        textures.push_back({folder + "\\" + leaf, kind});
    }
    return textures;
}

std::string onDisk(std::string name)
{
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// Some names reach the models in another letter case than their files.
std::string inModelCase(const std::string &name, std::mt19937_64 &random)
{
    if (random() % 10 != 0)
        return name;
    std::string upper = name;
    // The lambda takes unsigned char because toupper is undefined for negative values other than
    // EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

void makeTextures(const fs::path &root, const std::vector<Texture> &textures, std::mt19937_64 &random)
{
    std::string orig;
    for (const Texture &texture : textures) {
        // The base has no extension; each case below appends its own ending to it.
        const fs::path base = root / "textures" / onDisk(texture.name);
        std::string bytes = "DDS ";
        switch (texture.kind) {
        case Texture::Image:
            appendFiller(bytes, random, logUniform(random, 8e3, 1.5e6));
            writeFile(base.string() + ".dds", bytes);
            // About one image in three gets a bump variant, with the same bytes as the image.
            if (random() % 3 == 0)
                writeFile(base.string() + "_bump.dds", bytes);
            break;
        case Texture::Sequence: {
            const std::string leaf = texture.name.substr(texture.name.rfind('\\') + 1);
            const std::string folder = texture.name.substr(0, texture.name.rfind('\\'));
            std::string sequence = "15\r\n";
            for (int frame = 0; frame < 8; ++frame) {
                sequence += folder + "\\" + leaf + "_f" + std::to_string(frame) + ".tga\r\n";
                // bytes is not cleared between frames, so they grow: the first file has 4 + 4096 =
                // 4100 bytes, the eighth 32,772. The sequence lists them as .tga, while the files
                // written are .dds.
                appendFiller(bytes, random, 4096);
                writeFile(base.string() + "_f" + std::to_string(frame) + ".dds", bytes);
            }
            writeFile(base.string() + ".seq", sequence);
            break;
        }
        case Texture::Original:
            orig += texture.name + "\r\n";
            break;
        case Texture::Missing:
            break;
        }
    }
    // Written even when no name is an original; the list is then empty.
    writeFile(root / "OrigTextur.txt", orig);
}

std::string modelBytes(const std::vector<Texture> &textures, std::mt19937_64 &random, size_t size)
{
    std::string bytes("OGF\x04", 4);
    const int names = 1 + int(random() % 8);
    // The filler is split into one block more than there are names, so that it stands before,
    // between and after them: size 100,000 with 4 names gives five blocks of 20,000. The strings
    // come on top of size.
    const size_t step = size / size_t(names + 1);
    for (int n = 0; n < names; ++n) {
        appendFiller(bytes, random, step);
        // The length 8 counts the leading zero byte, which ends the filler before the string;
        // without it the constructor would stop at that byte and give an empty string.
        bytes += std::string("\0shader_", 8) + std::to_string(random() % 100) + '\0';
        // Names are drawn with repeats, from a list that must not be empty, since its size is the
        // divisor.
        bytes += inModelCase(textures[random() % textures.size()].name, random) + '\0';
        bytes += std::string("models\\model_def_lplanes") + '\0';
    }
    appendFiller(bytes, random, step);
    return bytes;
}

void makeModels(const fs::path &root, const std::vector<Texture> &textures, std::mt19937_64 &random, int count)
{
    for (int i = 0; i < count; ++i) {
        // Deep and wide: up to five levels, a few dozen folders per level.
        std::string folder = "models";
        for (int depth = int(random() % 6); depth > 0; --depth)
            folder += "/dir_" + std::to_string(random() % 24);
        // Models 0, 500, 1000 and so on are huge, 20 to 40 MB: 8 of the default 4000.
        const bool huge = i % 500 == 0;
        const size_t size = huge ? logUniform(random, 20e6, 40e6) : logUniform(random, 20e3, 500e3);
        writeFile(root / folder / ("model_" + std::to_string(i) + ".ogf"), modelBytes(textures, random, size));
    }
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = parse(argc, argv);
    // One generator serves every step, so the order of the draws is part of the result. Adding,
    // removing or moving a draw changes all that follows it, and another --names changes the
    // models too.
    std::mt19937_64 random(options.seed);
    // Textures and models share this list, so that the names in the models match the files and the
    // original list.
    const std::vector<Texture> textures = makeTextureNames(random, options.names);
    makeTextures(options.out, textures, random);
    makeModels(options.out, textures, random, options.models);
    return 0;
}
