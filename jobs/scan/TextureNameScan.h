#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The texture names stored in a model file's bytes, in file order, as the
// file arrives in pieces: the same names whatever the pieces, keeping only
// the bytes a name may still need. A texture name is the zero-terminated
// string that stands immediately before a zero-terminated string beginning
// with "models".
class TextureNameScanner {
public:
    // A name longer than this cannot be given: the scan reports it instead.
    static constexpr std::size_t kMaxNameBytes = std::size_t(1) << 20;

    // Scans the next piece of the file; each name found goes to found.
    // False once a name was longer than kMaxNameBytes.
    [[nodiscard]] bool scan(std::string_view piece, const std::function<void(std::string_view)> &found);

private:
    void keepTail();

    std::string m_kept; // the bytes a name or "models" in later pieces may begin in
    bool m_keptFromStart = true; // m_kept starts at the file's start or at a zero
};
