// Any wide text and delimiters split as the Application page splits a path list: the
// pieces, each trimmed and the empty ones dropped, are the pieces between the delimiters.
#include <zkstring.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <vector>

namespace {

using Pieces = std::vector<CStdStrW>;

// The first unit says how many delimiters follow (1 to 4); the rest is the text.
struct Input {
    CStdStrW delimiters;
    CStdStrW text;
};

Input readInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<wchar_t> units(size / sizeof(wchar_t));
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof(wchar_t));
    Input input;
    if (units.empty())
        return input;
    const std::size_t count = std::min<std::size_t>(1 + (std::uint32_t(units[0]) & 3), units.size() - 1);
    // A delimiter list ends at its first null.
    for (std::size_t i = 1; i <= count; ++i)
        input.delimiters += units[i] == L'\0' ? L';' : units[i];
    if (input.delimiters.empty())
        input.delimiters = L";";
    input.text.assign(units.begin() + std::ptrdiff_t(1 + count), units.end());
    return input;
}

// As the page does it.
Pieces tokenized(const Input& input)
{
    Pieces pieces;
    int position = 0;
    for (CStdStrW token = input.text.Tokenize(input.delimiters.c_str(), position); !token.empty();
         token = input.text.Tokenize(input.delimiters.c_str(), position)) {
        if (position != -1 && position != int(input.text.size())
            && input.delimiters.find(input.text[std::size_t(position)]) == CStdStrW::npos)
            std::abort();  // a token ends at a delimiter or at the end
        token.TrimLeft().TrimRight();
        if (!token.empty())
            pieces.push_back(token);
    }
    return pieces;
}

bool isSpace(wchar_t c) { return std::iswspace(std::wint_t(c)) != 0; }

// Cut at every delimiter, trimmed, empty pieces dropped.
Pieces expected(const Input& input)
{
    Pieces pieces;
    CStdStrW piece;
    const auto flush = [&pieces, &piece] {
        std::size_t first = 0, end = piece.size();
        while (first < end && isSpace(piece[first]))
            ++first;
        while (end > first && isSpace(piece[end - 1]))
            --end;
        if (end > first)
            pieces.push_back(piece.substr(first, end - first));
        piece.clear();
    };
    for (wchar_t c : input.text) {
        if (input.delimiters.find(c) != CStdStrW::npos)
            flush();
        else
            piece += c;
    }
    flush();
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The host runs in the user's character classification; UTF-8 as on most systems.
    static const char* locale = std::setlocale(LC_CTYPE, "C.UTF-8");
    (void)locale;
    const Input input = readInput(data, size);
    if (tokenized(input) != expected(input))
        std::abort();
    return 0;
}
