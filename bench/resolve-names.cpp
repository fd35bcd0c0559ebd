// Shows that resolving names costs the same per name however long the list
// of original textures is: N names against an N-line OrigTextur list, for
// N = 50,000, 100,000 and 200,000 (half of the names listed, half missing).
#include "text/NameText.h"
#include "copy/CopyQueue.h"
#include "copy/SourceIndex.h"
#include "copy/TextureResolver.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

int main()
{
    const std::filesystem::path source = std::filesystem::temp_directory_path() / "kelvarn-resolve-names";
    std::filesystem::create_directories(source);
    const CodePage codePage = *CodePage::named(CodePage::defaultName());
    const SourceIndex index(source, codePage, {}, [](Problem) {});
    for (const int count : {50000, 100000, 200000}) {
        std::vector<std::u16string> originals;
        for (int i = 0; i < count; ++i)
            originals.push_back(ascii("act\\orig_" + std::to_string(i)));
        const auto start = std::chrono::steady_clock::now();
        CopyQueue copies(source, source / "target", DifferingTargets::Keep, FileRecords::CountsOnly, {});
        TextureResolver resolver(
            index, source, originals, codePage, [&copies](const std::filesystem::path &file) { copies.add(file); });
        int found = 0;
        for (int i = 0; i < count; ++i)
            found += resolver.resolve(ascii((i % 2 ? "act\\orig_" : "act\\gone_") + std::to_string(i))) ? 1 : 0;
        copies.finish();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%7d names, %7d-line list: %7.1f ms, %.2f us a name (%d found)\n", count, count, ms,
            ms * 1000 / count, found);
    }
    std::filesystem::remove_all(source);
    return 0;
}
