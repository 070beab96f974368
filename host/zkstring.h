// The host SDK's wide string classes: 32-bit characters, as the host takes and returns text.
#pragma once

#include <string>
#include <vector>

template <class CT>
class CStdStr : public std::basic_string<CT> {
public:
    using Base = std::basic_string<CT>;
    using Base::Base;
    CStdStr() = default;
    CStdStr(const Base& other) : Base(other) {}
    CStdStr(Base&& other) : Base(std::move(other)) {}

    // Splits at any of `delimiters`; empty pieces are dropped.
    std::vector<CStdStr> Tokenize(const CT* delimiters) const
    {
        std::vector<CStdStr> pieces;
        typename Base::size_type start = 0;
        while (start <= this->size()) {
            const auto end = this->find_first_of(delimiters, start);
            const auto piece = this->substr(start, end == Base::npos ? Base::npos : end - start);
            if (!piece.empty())
                pieces.emplace_back(piece);
            if (end == Base::npos)
                break;
            start = end + 1;
        }
        return pieces;
    }
};

using CStdStrW = CStdStr<wchar_t>;

// The host's own string class, in which it keeps path settings and project names.
class ZkString : public CStdStrW {
public:
    using CStdStrW::CStdStrW;
    ZkString() = default;
    ZkString& operator=(const wchar_t* text)
    {
        assign(text ? text : L"");
        return *this;
    }
    const wchar_t* kwszPtr() const { return c_str(); }
};
